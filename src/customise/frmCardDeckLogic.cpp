#include "customise/frmCardDeckLogic.h"

#include "core/SharedObjects.h"
#include "core/cPlay.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "platform/ArtProvider.h"
#include "platform/cRegistry.h"

#include <algorithm>

namespace {
std::function<void()> g_changeDecks;
}

QList<frmCardDeckLogic::Group> frmCardDeckLogic::BuildTree(const QStringList& groups, int deckCount,
                                                           const std::function<int(int)>& groupOf) {
    // The list's own count is trusted only as far as the names it really holds.
    int count = groups.isEmpty() ? 0 : std::min<qsizetype>(groups.front().toInt(), groups.size() - 1);
    QList<Group> tree;
    for (int g = 1; g <= count; ++g) {
        Group group{groups[g], {}};
        for (int i = 1; i <= deckCount; ++i) {
            if (groupOf(i) == g)
                group.Decks.append({group.Name + ' ' + QString::number(group.Decks.size() + 1), i});
        }
        tree.append(group);
    }
    return tree;
}

void frmCardDeckLogic::Load() {
    m_deck = mCustomize::GetDeckIndex();
    m_groups = BuildTree(gArtProvider->DeckGroups(), gArtProvider->DeckCount(),
                         [](int i) { return gArtProvider->DeckGroup(i); });
    gSound->Deck();
}

void frmCardDeckLogic::NodeClick(int deck) {
    if (deck >= 1) m_deck = deck;
}

bool frmCardDeckLogic::OK(const std::function<void()>& hide) {
    if (!mCustomize::SetDeckIndex(static_cast<qint16>(m_deck))) {
        UserMessages::MsgBox(gRegistry->LastError().Description, UserMessages::Buttons::Ok,
                             UserMessages::Icon::Critical);
        return false;
    }
    if (hide) hide();
    if (g_changeDecks)
        g_changeDecks();
    else if (gPlay)
        gPlay->ChangeDecks();
    gArtProvider->BackgroundDone();
    return true;
}

void frmCardDeckLogic::Cancel() {
    gArtProvider->BackgroundDone();
}

void frmCardDeckLogic::SetChangeDecks(std::function<void()> changeDecks) {
    g_changeDecks = std::move(changeDecks);
}
