#include "platform/cRegistry.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

cRegistry::Location cRegistry::Locate() const {
    if (ClassKey != HKEY_LOCAL_MACHINE) return {};
    QStringList parts = SectionKey.split('\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // maker, product, version (the product name already carries it), then the section.
    if (parts.size() < 3) return {};
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + QLatin1String("/.config");
    Location loc;
    loc.File = config + '/' + parts[0] + '/' + parts[1] + QLatin1String(".ini");
    loc.Group = parts.mid(3).join('/');
    return loc;
}

std::optional<QVariant> cRegistry::Value() const {
    Location loc = Locate();
    if (loc.File.isEmpty() || ValueKey.isEmpty()) return std::nullopt;
    auto v = IniFile::Get(IniFile::Load(loc.File), loc.Group, ValueKey);
    if (!v) return std::nullopt;
    return QVariant(*v);
}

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

    bool readable = true;
    IniFile::Sections sections = IniFile::Load(loc.File, &readable);
    if (!readable) return Fail(kValueError, first); // writing now would drop every other setting
    for (const auto& [name, value] : values)
        IniFile::Set(sections, loc.Group, name,
                     ValueType == REG_DWORD ? QString::number(value.toInt()) : value.toString());
    if (!IniFile::Save(loc.File, sections)) return Fail(kValueError, first);
    return true;
}
