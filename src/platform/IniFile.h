#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// A small INI file: "[section]" lines and "name=value" lines, in the order they were added.
// Read whole on every access and replaced whole on every write, so nothing is cached and a
// failed write leaves the file, and every later read, exactly as before.
class IniFile {
public:
    using Values = QList<QPair<QString, QString>>;
    using Sections = QList<QPair<QString, Values>>;

    // A missing file reads as empty; *readable becomes false for a file that is there but
    // cannot be read, which a writer must then leave alone.
    static Sections Load(const QString& path, bool* readable = nullptr);
    static bool Save(const QString& path, const Sections& sections, QString* error = nullptr);

    static std::optional<QString> Get(const Sections& sections, const QString& section, const QString& name);
    static void Set(Sections& sections, const QString& section, const QString& name, const QString& value);

    static QString Escape(const QString& text, bool isKey);
    static QString Unescape(const QString& text);
};
