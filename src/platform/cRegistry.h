#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

// The settings store. The registry path "Software\<maker>\<product>\<version>\<section>"
// maps to one INI file per product in the user's XDG config folder,
// "<config>/<maker>/<product>.ini", with the section as its group. Values are texts or
// 32-bit integers; a missing value and an empty text are told apart. Every access asks
// the INI store, which re-reads the file only when it changed on disk.
class cRegistry {
public:
    enum RootKey : qint32 {
        HKEY_CLASSES_ROOT = static_cast<qint32>(0x80000000u),
        HKEY_LOCAL_MACHINE = static_cast<qint32>(0x80000002u),
    };
    enum ValueKind { REG_SZ = 1, REG_DWORD = 4 };

    struct Error {
        qint32 Number = 0;
        QString Source;
        QString Description;
    };

    qint32 ClassKey = HKEY_LOCAL_MACHINE;
    QString SectionKey;
    QString ValueKey;
    int ValueType = REG_SZ;

    // The value named by the properties; nothing when the section or value is missing.
    std::optional<QVariant> Value() const;
    // Stores the value; false, with LastError() set and nothing stored, when it fails.
    bool SetValue(const QVariant& value);
    // Stores several values of the section named by SectionKey, all of ValueType, in one
    // replacement of the file: either every one is stored or, on failure, none.
    bool SetValues(const QList<QPair<QString, QVariant>>& values);

    const Error& LastError() const { return m_error; }

    // The INI file and group a section key lives in; empty file for a key outside the product.
    struct Location {
        QString File;
        QString Group;
    };
    Location Locate() const;

    static constexpr qint32 kKeyError = 26001;
    static constexpr qint32 kValueError = static_cast<qint32>(0x800469A9u);

private:
    bool Fail(qint32 number, const QVariant& value);
    bool Store(const QList<QPair<QString, QVariant>>& values);
    Error m_error;
};
