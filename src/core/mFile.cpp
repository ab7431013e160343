#include "core/mFile.h"

#include "core/FileNames.h"
#include "core/TextForm.h"
#include "platform/TextFile.h"

namespace mFile {

std::optional<FavRec> ReadFavFile(const QString& path, QString* error) {
    QString content;
    if (!TextFile::Read(path, &content, error)) return std::nullopt;
    TextForm::ListReader in(content);
    FavRec f;
    auto name = in.Text();
    auto no = in.Var();
    auto by = in.Text();
    auto date = in.Date();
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

} // namespace mFile
