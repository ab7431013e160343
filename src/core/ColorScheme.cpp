#include "core/ColorScheme.h"

#include "core/TextForm.h"
#include "platform/RgbValue.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// A scheme line is 73 characters; this leaves room for hand edits and nothing more.
constexpr qint64 kMaxSchemeBytes = 4096;
} // namespace

qint32 ColorScheme::TopColor() const {
    return RgbValue::FromRgb(TopR, TopG, TopB);
}

qint32 ColorScheme::BottomColor() const {
    return RgbValue::FromRgb(BottomR, BottomG, BottomB);
}

QString ColorScheme::Line() const {
    using TextForm::Sep;
    TextForm::PrintLine line;
    line.Int(TopR, Sep::Comma)
        .Int(TopG, Sep::Comma)
        .Int(TopB, Sep::Comma)
        .Int(BottomR, Sep::Comma)
        .Int(BottomG, Sep::Comma)
        .Int(BottomB);
    return line.Finish();
}

std::optional<ColorScheme> ColorScheme::Parse(const QString& text) {
    TextForm::ListReader in(text);
    qint16 v[6];
    for (qint16& value : v) {
        std::optional<qint32> n = in.Int32();
        if (!n) return std::nullopt;
        value = static_cast<qint16>(std::clamp<qint32>(*n, 0, 255));
    }
    return ColorScheme{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::optional<ColorScheme> ColorScheme::ReadFile(const QString& path) {
    // Only a regular file: a FIFO would block and a device never end.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxSchemeBytes) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.read(kMaxSchemeBytes + 1);
    if (bytes.size() > kMaxSchemeBytes) return std::nullopt; // grew since it was looked at
    return Parse(TextFile::Decode(bytes));
}

bool ColorScheme::WriteFile(const QString& path, QString* error) const {
    return TextFile::Write(path, Line(), error);
}
