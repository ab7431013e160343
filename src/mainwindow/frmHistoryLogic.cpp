#include "mainwindow/frmHistoryLogic.h"

#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mGen1.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"
#include "platform/mFileDialogs.h"

#include <QFileInfo>

namespace frmHistoryLogic {
namespace {
const QString kExtension = QStringLiteral(".txt");
}

// With from = 1, pile 2 and pos 0 read "(Pile 3, Card 1)"; with from = 0 they read "(Pile 2, Card
// 0)". The sums are made as int, so they cannot overflow qint16.
QString PlaceText(qint16 cell, qint16 pile, qint16 pos, int from) {
    return mGen1::CellName(cell) + QLatin1String(" (Pile ") + QString::number(pile + from) +
           QLatin1String(", Card ") + QString::number(pos + from) + ')';
}

QString SourceText(qint16 n) {
    return PlaceText(gEngine->SCell(n), gEngine->SPile(n), gEngine->SPos(n), 1);
}

QString DestinationText(qint16 n) {
    return PlaceText(gEngine->DCell(n), gEngine->DPile(n), gEngine->DPos(n), 1);
}

// The engine holds one less than the number of cards moved: 0 reads "1" and 2 reads "3".
QString CardsText(qint16 n) {
    return QString::number(gEngine->mCards(n) + 1);
}

QVector<HistoryRow> FillHistory() {
    // current is the last move applied and top the last one recorded; undoing leaves current
    // behind top. With top 10 and current 7, moves 1 to 6 are normal, 7 is the last move and 8 to
    // 10 are undone. With current 0 every row is undone.
    const qint16 current = gEngine->GetTransID();
    const qint16 top = gEngine->GetTransTop();
    QVector<HistoryRow> rows;
    rows.reserve(top);
    // The n > 0 test ends the loop when top is 32767: there ++n wraps to a negative number, and n
    // <= top alone would stay true for ever.
    for (qint16 n = 1; n <= top && n > 0; ++n) {
        HistoryRow row{QString::number(n), SourceText(n), DestinationText(n), CardsText(n)};
        if (n == current)
            row.Colour = RowColour::LastMove;
        else if (n > current)
            row.Colour = RowColour::Undone;
        rows.append(std::move(row));
    }
    return rows;
}

// Undone moves are written like the others, with nothing to tell them apart, so the file can list
// more moves than have been applied to the table.
QString HistoryText() {
    using TextForm::PrintLine;
    using TextForm::Sep;
    QString text;
    text +=
        PrintLine().Text(QStringLiteral("Game Name: "), Sep::Semicolon).Text(gGamePlay->GameName).Finish();
    text += PrintLine().Text(QStringLiteral("Game Number: "), Sep::Semicolon).Var(gGamePlay->GameNo).Finish();
    text += PrintLine()
                .Text(QStringLiteral("Player: "), Sep::Semicolon)
                .Text(mCustomize::GetCurPlayer())
                .Finish();
    text += PrintLine().Text(QStringLiteral("Moves: "), Sep::Semicolon).Int(gGamePlay->Moves()).Finish();
    text += PrintLine().Text(QStringLiteral("Time: "), Sep::Semicolon).Text(gGamePlay->TimeString()).Finish();
    text += PrintLine().Text(QStringLiteral("Score: "), Sep::Semicolon).Int(gGamePlay->Score()).Finish();
    // This is the moment of the export, not the date the game was played.
    text += PrintLine().Text(QStringLiteral("Date :"), Sep::Semicolon).Date(Clock::Now()).Finish();
    text += PrintLine().Text(QStringLiteral("-------Game History-------")).Finish();
    const qint16 top = gEngine->GetTransTop();
    for (qint16 n = 1; n <= top && n > 0; ++n) {
        // Used twice, as the count and to choose the word: the text "1" takes " Card", anything
        // else " Cards".
        const QString cards = CardsText(n);
        text += PrintLine()
                    .Int(n, Sep::Semicolon)
                    .Text(QStringLiteral("  "), Sep::Semicolon)
                    .Text(SourceText(n), Sep::Semicolon)
                    .Text(QStringLiteral("  "), Sep::Semicolon)
                    .Text(QStringLiteral("->"), Sep::Semicolon)
                    .Text(DestinationText(n), Sep::Semicolon)
                    .Text(QStringLiteral("  "), Sep::Semicolon)
                    .Text(cards, Sep::Semicolon)
                    .Text(cards == QLatin1String("1") ? QStringLiteral(" Card") : QStringLiteral(" Cards"),
                          Sep::Semicolon)
                    .Text(QStringLiteral(" Moved"))
                    .Finish();
    }
    return text;
}

bool ExportHistory(const QString& path, QString* error) {
    // Only a regular file is replaced: a folder, a pipe or a device of that name stays.
    const QFileInfo target(path);
    // A path where nothing exists yet passes, as the file is then new. error may be null, so it is
    // tested before use.
    if (target.exists() && !target.isFile()) {
        if (error) *error = QStringLiteral("It is not a regular file.");
        return false;
    }
    return TextFile::Write(path, HistoryText(), error);
}

QString ProposedName() {
    // The extension is added before the call, so SafeFileName is given the whole name and not just
    // its stem.
    return FileNames::SafeFileName(gGamePlay->GameName + '-' + GameText::NoText(gGamePlay->GameNo) +
                                   kExtension);
}

void Export() {
    const QString filter =
        gData->ProdName() + QLatin1String(" Game History (") + mFile::FilterPattern(kExtension) + ')';
    const QString proposed = cFileSystem::BuildPath(mGen1::GetSaveInitDir(), ProposedName());
    const QString path =
        mFile::AskSaveFile(QStringLiteral("Export Game History"), proposed, filter, kExtension);
    // A cancelled dialog, a bare name (no folder part) or a folder that is not there exports
    // nothing and says nothing.
    const QFileInfo chosen(path);
    if (path.isEmpty() || !chosen.isAbsolute() || !cFileSystem::FolderExists(chosen.absolutePath())) return;
    QString why;
    if (!ExportHistory(path, &why)) {
        // Both values go into a single arg() call. Chained calls would go wrong on a path
        // containing "%2", which would be taken for the place of the error text.
        UserMessages::MsgBox(
            QStringLiteral("The game history could not be exported to \"%1\".\n%2").arg(path, why),
            UserMessages::Buttons::Ok, UserMessages::Icon::Critical);
        return;
    }
    UserMessages::MsgBox(QStringLiteral("Successfully Exported"), UserMessages::Buttons::Ok,
                         UserMessages::Icon::Information);
}

} // namespace frmHistoryLogic
