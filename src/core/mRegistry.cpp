/*
 * Reads and writes settings through the shared gRegistry object. Each access first resets its key
 * with SetRegBase, then appends the section and sets the value name and type before the actual
 * read or write. That state is overwritten by every call, so nothing may rely on it staying put
 * between two accesses.
 */
#include "core/mRegistry.h"

#include "core/Numbers.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "platform/cRegistry.h"

namespace mRegistry {
namespace {
std::optional<QVariant> Read(const QString& section, const QString& name, int kind) {
    // The reset has to come first: the section is appended with +=, so without it sections would
    // pile up from call to call.
    SetRegBase();
    gRegistry->SectionKey += '\\' + section;
    gRegistry->ValueKey = name;
    gRegistry->ValueType = kind;
    return gRegistry->Value();
}

bool Write(const QString& section, const QString& name, int kind, const QVariant& value) {
    SetRegBase();
    gRegistry->SectionKey += '\\' + section;
    gRegistry->ValueKey = name;
    gRegistry->ValueType = kind;
    return gRegistry->SetValue(value);
}
} // namespace

void SetRegBase() {
    gRegistry->ClassKey = cRegistry::HKEY_LOCAL_MACHINE;
    gRegistry->SectionKey =
        QLatin1String("Software\\Quenmoor Technologies\\") + gData->ProdName() + '\\' + gData->Version();
}

QString GetRegString(const QString& section, const QString& name, const QString& def) {
    auto v = Read(section, name, cRegistry::REG_SZ);
    return v ? v->toString() : def;
}

bool SaveRegString(const QString& section, const QString& name, const QString& value) {
    return Write(section, name, cRegistry::REG_SZ, value);
}

// The values go out in a single SetValues call instead of repeated SaveRegString calls, which
// could stop halfway.
bool SaveRegStrings(const QString& section, const QList<QPair<QString, QString>>& values) {
    QList<QPair<QString, QVariant>> stored;
    for (const auto& [name, value] : values)
        stored.append({name, QVariant(value)});
    SetRegBase();
    gRegistry->SectionKey += '\\' + section;
    // front() must not be called on an empty list, hence the test.
    gRegistry->ValueKey = values.isEmpty() ? QString() : values.front().first;
    gRegistry->ValueType = cRegistry::REG_SZ;
    return gRegistry->SetValues(stored);
}

qint16 GetRegInt(const QString& section, const QString& name, qint16 def, bool* ok) {
    if (ok) *ok = true;
    auto v = Read(section, name, cRegistry::REG_DWORD);
    if (!v) return def;
    // The value is parsed as text whatever its stored type. A stored 40000 is a number but exceeds
    // 32767, so it ends in the error branch just as a word would.
    auto number = ParseNumber(v->toString().trimmed());
    auto value = number ? ToInt16(*number) : std::nullopt;
    if (!value) {
        if (ok) *ok = false;
        return def;
    }
    return *value;
}

bool SaveRegInt(const QString& section, const QString& name, qint16 value) {
    // Widened to 32 bits, the size of a REG_DWORD; the sign is kept.
    return Write(section, name, cRegistry::REG_DWORD, QVariant(static_cast<qint32>(value)));
}

} // namespace mRegistry
