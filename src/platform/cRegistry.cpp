#include "platform/cRegistry.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

cRegistry::Location cRegistry::Locate() const {
    if (ClassKey != HKEY_LOCAL_MACHINE) return {};
    // Settings are read on every deal and move: each key is taken apart once, and its file
    // name put together again only when the configuration folder changes.
    struct Parsed {
        QString maker, product, group, config, file;
        bool valid = false;
    };
    // Shared by all cRegistry objects and not locked, so calls must not run on several threads at
    // once. Invalid keys are kept too and are not split again.
    static QHash<QString, Parsed> parsed;
    auto it = parsed.find(SectionKey);
    if (it == parsed.end()) {
        QStringList parts = SectionKey.split('\\', Qt::SkipEmptyParts);
        // "Software\M\P\1.0\Game\Moves" gives maker M, product P and group "Game/Moves"; the
        // leading "Software" is optional, in any case.
        if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
            parts.removeFirst();
        Parsed p;
        // maker, product, version (the product name already carries it), then the section.
        p.valid = parts.size() >= 3;
        if (p.valid) {
            p.maker = parts[0];
            p.product = parts[1];
            p.group = parts.mid(3).join('/');
        }
        it = parsed.insert(SectionKey, p);
    }
    if (!it->valid) return {};
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + QLatin1String("/.config");
    // The folder is asked for on each call and compared with the one the cached path was built
    // from.
    if (config != it->config || it->file.isEmpty()) {
        it->config = config;
        it->file = config + '/' + it->maker + '/' + it->product + QLatin1String(".ini");
    }
    return {it->file, it->group};
}

std::optional<QVariant> cRegistry::Value() const {
    Location loc = Locate();
    if (loc.File.isEmpty() || ValueKey.isEmpty()) return std::nullopt;
    auto v = IniFile::Get(IniFile::Load(loc.File), loc.Group, ValueKey);
    if (!v) return std::nullopt;
    return QVariant(*v);
}

// Returns false so that a caller can record the error and leave in one statement.
bool cRegistry::Fail(qint32 number, const QVariant& value) {
    m_error.Number = number;
    m_error.Source = QCoreApplication::applicationName() + QLatin1String(".cRegistry");
    m_error.Description = QLatin1String("Failed to set registry value Key: '") + QString::number(ClassKey) +
                          QLatin1String("',Section: '") + SectionKey + QLatin1String("',Key: '") + ValueKey +
                          QLatin1String("' to value: '") + value.toString() + QLatin1String("'");
    return false;
}

bool cRegistry::SetValue(const QVariant& value) {
    return Store({{ValueKey, value}});
}

bool cRegistry::SetValues(const QList<QPair<QString, QVariant>>& values) {
    return Store(values);
}

bool cRegistry::Store(const QList<QPair<QString, QVariant>>& values) {
    m_error = {};
    const QVariant first = values.isEmpty() ? QVariant() : values.front().second;
    Location loc = Locate();
    if (loc.File.isEmpty() || values.isEmpty()) return Fail(kKeyError, first);
    for (const auto& v : values)
        if (v.first.isEmpty()) return Fail(kKeyError, v.second);
    QString folder = QFileInfo(loc.File).absolutePath();
    if (!QDir().mkpath(folder)) return Fail(kKeyError, first);

    const auto change = [&](IniFile::Sections& sections) {
        for (const auto& [name, value] : values)
            IniFile::Set(sections, loc.Group, name,
                         ValueType == REG_DWORD ? QString::number(value.toInt()) : value.toString());
    };
    if (!IniFile::Update(loc.File, change)) return Fail(kValueError, first);
    return true;
}
