#include "core/cCustom.h"
#include "core/mStudio.h"

#include "core/FileNames.h"
#include "core/GameHeader.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "platform/ArtProvider.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"

#include <QFileInfo>
#include <QPainter>

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace {
constexpr qint64 kMaxStudioFileSize = 64 * 1024;
} // namespace

// Tries the exact path first and then searches the folder. When nothing matches it still returns
// the plain path, which a new file is saved under, so callers must check that the file exists.
QString cCustom::StudioFilePath(const QString& gName) {
    const QString folder = gData->GamesFolder();
    const QString path = cFileSystem::BuildPath(folder, gName + QLatin1String(".gam"));
    if (cFileSystem::FileExists(path)) return path;
    // The list of created games takes the ending in any case; so does finding the file again.
    for (const QString& file : cFileSystem::GetFiles(folder)) {
        // The length test keeps "Foo" from matching "Foobar.gam". The name itself must match in
        // case, and the ending need not: "Foo" finds "Foo.GAM".
        if (file.size() == gName.size() + 4 && file.startsWith(gName) &&
            file.right(4).compare(QLatin1String(".gam"), Qt::CaseInsensitive) == 0)
            return cFileSystem::BuildPath(folder, file);
    }
    return path;
}

bool cCustom::Init(const QString& gName) {
    // Refresh_NewGames marks created games as original. A name not in the table counts as not
    // original and goes to LoadStdGame.
    if (gData->IsOriginal(gName)) return LoadStudioFile(gName);
    return mStudio::LoadStdGame(gName, *this);
}

bool cCustom::LoadStudioFile(const QString& gName) {
    // The name is checked before it becomes part of a path.
    if (!FileNames::IsGameFileName(gName)) return false;
    QString path = StudioFilePath(gName);
    // A game file is a few short lines: anything but a small regular file is not one, and a
    // FIFO or device would block or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxStudioFileSize) return false;
    QString content;
    if (!TextFile::Read(path, &content)) return false;

    TextForm::ListReader in(content);
    auto name = in.Text();
    qint16 v[7] = {};
    // A failed read puts 0 here but also marks the reader as failed, so the single check after the
    // last read covers all the values.
    for (qint16& x : v)
        x = in.Int16().value_or(0);
    // Lines the file does not have keep the current values: with GameCode 2 neither goal nor
    // reserve is read, with 1 the goal alone, with 0 both.
    qint16 g[3] = {GOrder, GBase, GCards};
    qint16 r[2] = {RPiles, RCards};
    if (gData->GameCode() != 2)
        for (qint16& x : g)
            x = in.Int16().value_or(0);
    if (gData->GameCode() == 0)
        for (qint16& x : r)
            x = in.Int16().value_or(0);
    // A damaged file leaves the definition as it was: the name must make a file name again
    // and the values must lay out a table.
    if (in.Failed() || !name || !FileNames::IsGameFileName(*name) ||
        !GameHeaders::RuleValuesInRange(v[0], v[1], v[2], v[3], v[4], v[6], v[5]))
        return false;
    // Nothing can fail from here on, so name and values change together. The name is the one
    // written inside the file, not gName.
    GameName = *name;
    Home(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    Goal(g[0], g[1], g[2]);
    Res(r[0], r[1]);
    return true;
}

// The parameters follow the order of the values in the file, with cSuits before cMOrder, whereas
// RuleValuesInRange is given MOrder first. All are qint16, so a swap would compile unnoticed.
void cCustom::Home(qint16 cHPiles, qint16 cHOrder, qint16 cHSpace, qint16 cHAK, qint16 cHMulti, qint16 cSuits,
                   qint16 cMOrder) {
    HPiles = cHPiles;
    HOrder = cHOrder;
    HSpace = cHSpace;
    HAK = cHAK;
    HMulti = cHMulti;
    Suits = cSuits;
    MOrder = cMOrder;
}

void cCustom::Goal(qint16 cGOrder, qint16 cGBase, qint16 cGCards) {
    GOrder = cGOrder;
    GBase = cGBase;
    GCards = cGCards;
}

void cCustom::Res(qint16 cRPiles, qint16 cRCards) {
    RPiles = cRPiles;
    RCards = cRCards;
}

// Checks the name, asks before replacing a file, writes it and refreshes the game table. GameName
// takes the new name first and keeps it even when the save is refused or fails.
bool cCustom::SaveStudioGame(const QString& gameName, bool mAdd, bool mGameEdit) {
    GameName = gameName;
    if (!FileNames::IsValidGameName(gameName)) {
        MsgBox(QStringLiteral("Please Enter a valid Game Name"));
        return false;
    }
    QString path = StudioFilePath(gameName);
    // The question is asked just for a newly added game; an edited one replaces its file directly.
    // With no message hook the answer is No, and the file stays.
    if (mAdd && !mGameEdit && cFileSystem::FileExists(path)) {
        if (MsgBox(QStringLiteral("Another Game exists with the same name. Do you want to overwrite ?"),
                   Buttons::YesNo, Icon::Critical) != Answer::Yes)
            return false;
    }
    QString content = TextForm::ListLine().Text(gameName).Finish();
    TextForm::ListLine rules;
    // This order must match the one in which LoadStudioFile fills its array, since the file holds
    // bare numbers without names.
    for (qint16 x : {HPiles, HOrder, HSpace, HAK, HMulti, Suits, MOrder})
        rules.Int(x);
    content += rules.Finish();
    if (gData->GameCode() != 2) content += TextForm::ListLine().Int(GOrder).Int(GBase).Int(GCards).Finish();
    if (gData->GameCode() == 0) content += TextForm::ListLine().Int(RPiles).Int(RCards).Finish();

    QString error;
    if (!TextFile::Write(path, content, &error)) {
        MsgBox(QStringLiteral("Could not save the game \"%1\": %2").arg(gameName, error), Buttons::Ok,
               Icon::Critical);
        return false;
    }
    MsgBox(QLatin1String("Successfully Saved Game : ") + gameName, Buttons::Ok, Icon::Information);
    // The refresh lists the folder again, so it must follow the write for a new game to receive an
    // id.
    gData->Refresh_NewGames();
    return true;
}

bool cCustom::LoadGameFile(const QString& path, QString* error) {
    auto h = GameHeaders::Read(path, error);
    if (!h) return false;
    SetFromHeader(*h);
    return true;
}

void cCustom::SetFromHeader(const GameHeader& h) {
    GameName = h.GameName;
    // Assigns just the RuleValues part of this object; GameName lies outside it and is copied
    // separately.
    static_cast<RuleValues&>(*this) = h;
}

QStringList cCustom::GetStudioGames() const {
    return gData->StudioGames();
}

void cCustom::Update_Pic(QPaintDevice* target) const {
    // gArtProvider is null before the shared objects are created and after their release; nothing
    // is drawn then.
    if (!target || !gArtProvider) return;
    QPainter p(target);
    p.drawPixmap(0, 0, gArtProvider->ReservePreview(RPiles, RCards));
    p.drawPixmap(125, 0, gArtProvider->GoalPreview(GBase, GCards));
    p.drawPixmap(0, 36, gArtProvider->HomePreview(HPiles, Suits));
}
