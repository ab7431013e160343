#include "platform/cRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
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
    if (loc.File.isEmpty() || ValueKey.isEmpty() || !QFileInfo(loc.File).isFile()) return std::nullopt;
    QSettings s(loc.File, QSettings::IniFormat);
    if (!loc.Group.isEmpty()) s.beginGroup(loc.Group);
    if (!s.contains(ValueKey)) return std::nullopt;
    QVariant v = s.value(ValueKey);
    // A hand-edited value with commas reads back as a list; the store only knows texts.
    if (v.typeId() == QMetaType::QStringList) return QVariant(v.toStringList().join(','));
    return v;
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
    m_error = {};
    Location loc = Locate();
    if (loc.File.isEmpty() || ValueKey.isEmpty()) return Fail(kKeyError, value);
    QString folder = QFileInfo(loc.File).absolutePath();
    if (!QDir().mkpath(folder)) return Fail(kKeyError, value);

    QVariant stored = ValueType == REG_DWORD ? QVariant(static_cast<qint32>(value.toInt())) : QVariant(value.toString());
    QSettings s(loc.File, QSettings::IniFormat);
    if (!loc.Group.isEmpty()) s.beginGroup(loc.Group);
    bool had = s.contains(ValueKey);
    QVariant old = had ? s.value(ValueKey) : QVariant();
    s.setValue(ValueKey, stored);
    s.sync();
    if (s.status() == QSettings::NoError) return true;

    // Settings objects share one cache per file: put the old state back so no later read
    // sees a value that never reached the disk.
    if (had)
        s.setValue(ValueKey, old);
    else
        s.remove(ValueKey);
    return Fail(kValueError, value);
}
