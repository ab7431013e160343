#include "library/frmSelectLogic.h"

#include "core/DateText.h"
#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mFile.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "core/mGen1.h"
#include "core/mStudio.h"
#include "platform/ArtProvider.h"

using mSelect::State;

namespace {

bool IsOneOf(const QString& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == QLatin1String(k)) return true;
    return false;
}

// In these categories the entry's key is the path of a saved game. "Pend" is among them for
// reading, though Play starts it by its own route.
bool FileGroup(const QString& category) {
    return IsOneOf(category, {"Inc", "Fin", "Pend", "Save", "rSave", "rOpen"});
}

} // namespace

void SelectLogic::Load() {
    m_players = mCustomize::GetPlayerNames();
    // The first player stands in when the current one is not in the list, and -1 means there are
    // no players.
    m_playerIndex = m_players.isEmpty() ? -1 : 0;
    const qsizetype current = m_players.indexOf(mCustomize::GetCurPlayer());
    if (current >= 0) m_playerIndex = int(current);

    QString key = mSelect::GetMainKey();
    if (mSelect::GetCaption(key).isEmpty()) key = QStringLiteral("All");
    OpenCategory(key);
    if (gSound) gSound->SelectDialog();
}

int SelectLogic::CategoryIndex() const {
    return int(mSelect::CategoryKeys().indexOf(State().CurCategory));
}

void SelectLogic::OpenCategory(const QString& key) {
    // Must be set before ChooseNode, which reads the category from the shared state.
    State().CurCategory = key;
    m_tree = mSelect::FillCategory(key);
    ChooseNode(m_tree.Selected);
}

void SelectLogic::Clear() {
    m_known = m_playable = false;
    m_preview = QImage();
    m_details.clear();
    m_rules.clear();
}

void SelectLogic::ChooseNode(int index) {
    if (index < 0 || index >= m_tree.Nodes.size()) return;
    m_node = index;
    const mSelect::TreeNode& node = m_tree.Nodes[index];
    mSelect::SelectState& s = State();
    // Cleared before anything can return early, so no result of the previous entry stays on show.
    Clear();
    s.SelGName = node.Root ? QString() : node.Tag;
    // Roots and nodes without a tag show the blank panels, and the remembered entry is left as it
    // was.
    if (s.SelGName.isEmpty()) {
        s.SelKey.clear();
        return;
    }
    s.SelKey = node.Key;
    mSelect::SetSubKey(s.CurCategory, s.SelKey);
    // The preview shows the game as it is defined now, before a file's own values are read.
    m_known = gData->GameExists(s.SelGName) && m_custom.Init(s.SelGName);
    if (m_known) DrawPreview();
    if (FileGroup(s.CurCategory))
        ChooseFile(s.SelKey);
    else if (s.CurCategory == QLatin1String("Fav"))
        ChooseFavorite(s.SelKey);
    else
        ChooseGame(s.SelKey);
}

void SelectLogic::ChooseFile(const QString& path) {
    auto h = mFile::ReadGameHeader(path);
    // Loading the file replaces the table's definition in m_custom, so the rules listed below are
    // the file's own.
    if (!h || !m_custom.LoadGameFile(path)) return; // gone or damaged since the tree was built
    const QString category = State().CurCategory;
    m_details = {"Game Name :" + h->GameName,
                 "Game Number :" + GameText::NoText(h->GameNo),
                 "Date Played :" + h->DatePlayed,
                 "Total Moves :" + QString::number(h->Moves),
                 "Score Achieved :" + QString::number(h->Score),
                 "Time Taken : " + mFunc::FormatSeconds(h->Time)};
    if (category != QLatin1String("Fin"))
        m_details.append("Percentage Completed :" + QString::number(h->Percentage) + "%");
    // The file holds its own rules, so it can be dealt even when its game has gone.
    if (!m_known) DrawPreview();
    m_rules = RulesLines(m_custom);
    m_playable = true;
}

void SelectLogic::ChooseGame(const QString& key) {
    const QString name = State().SelGName;
    // Only "rPlay" keys carry a game number; the other categories that come here are dealt a
    // random one in Play.
    const QString number = State().CurCategory == QLatin1String("rPlay") ? mSelect::SplitGNo(key).toString()
                                                                         : QStringLiteral("Random");
    m_details = {"Game Name : " + name, "Game Number : " + number,
                 QStringLiteral("Game Type :") + (gData->IsOriginal(name) ? "Created" : "Standard"),
                 "No of Decks :" + gData->GetDeck(name),
                 QStringLiteral("Hot Game :") + (mGen1::GetHotGame(name) == 1 ? "Yes" : "No")};
    // A game no longer in the table is never dealt with another game's rules.
    if (!m_known) return;
    m_rules = RulesLines(m_custom);
    m_playable = true;
}

void SelectLogic::ChooseFavorite(const QString& path) {
    auto fav = mFile::ReadFavFile(path);
    if (!fav) return;
    m_details = {"Game Name :" + fav->GameName, "Game Number :" + GameText::NoText(fav->GameNo),
                 "Date Added :" + DateText::ShownDateTime(fav->DateAdded), "Added By :" + fav->AddedBy};
    if (!m_known) return;
    m_rules = RulesLines(m_custom);
    m_playable = true;
}

void SelectLogic::DrawPreview() {
    // The size matches the window's preview label. A new QImage holds undefined pixels, so it is
    // filled before drawing.
    m_preview = QImage(252, 159, QImage::Format_ARGB32_Premultiplied);
    m_preview.fill(Qt::transparent);
    m_custom.Update_Pic(&m_preview);
}

QStringList SelectLogic::RulesLines(const RuleValues& r) {
    return {"Tableau Card Order : " + mStudio::OrderName(r.HOrder),
            "Space Filling Card : " + mGen::SpaceCardName(r.HSpace),
            "No of Tableau Piles : " + QString::number(r.HPiles),
            "Ace-King Wrapping  : " + mGen::BoolName(r.HAK),
            "No of Suits : " + mGen::SuitsName(r.Suits),
            "Multi Card Order : " + mStudio::OrderName(r.MOrder)};
}

bool SelectLogic::Play(int playerIndex) {
    if (!PlayShown()) return false;
    if (gArtProvider) gArtProvider->PreviewsDone();
    // The player is switched before the game starts; an index outside the list keeps the current
    // one.
    if (playerIndex >= 0 && playerIndex < m_players.size()) mCustomize::SetCurPlayer(m_players[playerIndex]);
    // A copy, so the route and the category remembered at the end stay the chosen ones even if
    // starting a game changes the shared state.
    const mSelect::SelectState s = State();
    bool started = false;
    if (FileGroup(s.CurCategory) && s.CurCategory != QLatin1String("Pend"))
        started = gGamePlay->PlayFile(s.SelKey, true);
    else if (s.CurCategory == QLatin1String("Pend"))
        started = gGamePlay->PlayPendFile(s.SelKey);
    else if (s.CurCategory == QLatin1String("Fav"))
        started = gGamePlay->PlayFavFile(s.SelKey);
    else if (s.CurCategory == QLatin1String("rPlay"))
        started = gGamePlay->PlayString(s.SelKey);
    else
        started = gGamePlay->StartGame(s.SelGName, mFunc::RandomGameNo(), ltNew, 0, 0, 0);
    // Remembered even when the start failed, so the next Load opens this category again.
    mSelect::SetMainKey(s.CurCategory);
    return started;
}

void SelectLogic::Cancel() {
    if (gArtProvider) gArtProvider->PreviewsDone();
}

void SelectLogic::ShowRules() const {
    if (RulesShown()) gData->ShowRules(State().SelGName, 1);
}
