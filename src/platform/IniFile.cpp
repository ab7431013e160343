#include "platform/IniFile.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
QString Hex(QChar c) {
    return QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString IniFile::Escape(const QString& text, bool isKey) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool edge = (i == 0 || i == text.size() - 1) && (c == ' ' || c == '\t');
        bool special = c == '%' || c == '\r' || c == '\n' || c.unicode() < 0x20 ||
                       (isKey && (c == '=' || c == '[' || c == ']' || c == ';' || c == '#'));
        out += edge || special ? Hex(c) : QString(c);
    }
    return out;
}

QString IniFile::Unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bool ok = false;
            int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

IniFile::Sections IniFile::Load(const QString& path, bool* readable) {
    Sections sections;
    if (readable) *readable = true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (readable) *readable = !f.exists();
        return sections;
    }
    // A hand edit in the old code page still reads back as the characters that were typed.
    QString text = TextFile::Decode(f.readAll());
    Values* current = nullptr;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            sections.append({Unescape(line.mid(1, line.size() - 2)), {}});
            current = &sections.back().second;
            continue;
        }
        qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        if (!current) {
            sections.append({QString(), {}});
            current = &sections.back().second;
        }
        current->append({Unescape(line.left(eq).trimmed()), Unescape(line.mid(eq + 1).trimmed())});
    }
    return sections;
}

bool IniFile::Save(const QString& path, const Sections& sections, QString* error) {
    QString text;
    for (const auto& [name, values] : sections) {
        if (!text.isEmpty()) text += QLatin1String("\n");
        text += '[' + Escape(name, true) + QLatin1String("]\n");
        for (const auto& [key, value] : values)
            text += Escape(key, true) + '=' + Escape(value, false) + '\n';
    }
    QSaveFile f(path);
    QByteArray bytes = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

std::optional<QString> IniFile::Get(const Sections& sections, const QString& section, const QString& name) {
    for (const auto& [sname, values] : sections) {
        if (sname != section) continue;
        for (const auto& [key, value] : values) {
            if (key == name) return value;
        }
    }
    return std::nullopt;
}

void IniFile::Set(Sections& sections, const QString& section, const QString& name, const QString& value) {
    for (auto& [sname, values] : sections) {
        if (sname != section) continue;
        for (auto& [key, old] : values) {
            if (key == name) {
                old = value;
                return;
            }
        }
        values.append({name, value});
        return;
    }
    sections.append({section, {{name, value}}});
}
