#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The four accessors of the settings store. Every read goes to the store; every write is
// stored at once and its failure reported (false, with gRegistry->LastError() set).
namespace mRegistry {

// Points gRegistry at the product's settings key, rebuilt from gData's name and version.
void SetRegBase();

QString GetRegString(const QString& section, const QString& name, const QString& def);
bool SaveRegString(const QString& section, const QString& name, const QString& value);
// Several texts of one section in one write: all of them are stored, or none.
bool SaveRegStrings(const QString& section, const QList<QPair<QString, QString>>& values);

// A stored value that is no 16-bit integer (after rounding half to even) is a conversion
// error: *ok becomes false and the default comes back, so a hand-edited setting never
// stops the program. A missing value gives the default with *ok true.
qint16 GetRegInt(const QString& section, const QString& name, qint16 def, bool* ok = nullptr);
bool SaveRegInt(const QString& section, const QString& name, qint16 value);

} // namespace mRegistry
