/*
 * Gathers what the game library shows about favorites and saved games, without loading a game.
 * GetGameFiles supplies full paths, and ReadHeaders turns such paths into list entries. A file
 * that does not read as expected yields an empty optional, with the reason in the error text.
 */
#include "core/mFile.h"

#include "core/FileNames.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/cData.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"

namespace mFile {

std::optional<FavRec> ReadFavFile(const QString& path, QString* error) {
    // One line; the favorites folders may hold anything, so only a small regular file's
    // first line is looked at.
    QString content;
    if (!TextFile::ReadHead(path, 1, 4096, &content, error)) return std::nullopt;
    TextForm::ListReader in(content);
    FavRec f;
    auto name = in.Text();
    auto no = in.Var();
    auto by = in.Text();
    auto date = in.Date();
    // The four fields are read in their stored order, since the reader moves along the line; one
    // bad field rejects the whole file.
    if (!name || !no || !by || !date || !FileNames::IsSafeFileName(*name) ||
        !GameHeaders::IsGameNumber(*no)) {
        if (error) *error = QStringLiteral("The file is not a favorite game.");
        return std::nullopt;
    }
    f.GameName = *name;
    f.GameNo = *no;
    f.AddedBy = *by;
    f.DateAdded = *date;
    return f;
}

QStringList GetGameFiles(const QString& folder, const QStringList& extensions) {
    QStringList wanted;
    for (const QString& e : extensions)
        wanted << e.toUpper();
    QStringList paths;
    // Four characters are compared, dot included, so "GAME.LW0" matches ".lw0", while an extension
    // of another length would find nothing in longer names.
    for (const QString& name : cFileSystem::GetFiles(folder))
        if (wanted.contains(name.right(4).toUpper())) paths << cFileSystem::BuildPath(folder, name);
    return paths;
}

QStringList GetSavedGames() {
    return GetGameFiles(gData->SavedFolder(), {gData->IncExt(), gData->FinExt()});
}

QVector<ListedGame> ReadHeaders(const QStringList& paths) {
    QVector<ListedGame> games;
    games.reserve(paths.size());
    for (const QString& path : paths) {
        ListedGame g{path, std::nullopt, QString()};
        g.Header = ReadGameHeader(path, &g.Error);
        games.append(std::move(g));
    }
    return games;
}

} // namespace mFile
