#pragma once

#include <QString>
#include <optional>

// The saved-game file types and the program that opens them, on a freedesktop desktop:
// a MIME package, an icon per type and a desktop entry, per user, and our entry made the
// default of both types in mimeapps.list.
namespace mReg {

// The desktop id of the program's entry.
inline constexpr char kDesktopId[] = "loomwell.desktop";
// Carried by every file the association writes, so it can be told from an installed one
// (which is left alone) and found to remove by hand.
inline constexpr char kMarker[] = "Written by Loomwell for this user's saved-game files";

// The value behind one of the association's keys; "" when it is missing:
// ".lw0"/".lw1" the MIME type of such a file name, "<ProdNameX>.Finished"/".Incomplete" the
// comment of its type, and with "\shell\open\command" the Exec of the type's default entry,
// with "\DefaultIcon" the type's icon name.
QString GetClassValue(const QString& key);

// True when our entry is the default of both saved-game types.
bool IsDefault();

// The Exec value that starts the program at programPath with the opened file; nothing
// when the path cannot be written into a desktop entry faithfully.
std::optional<QString> ExecValue(const QString& programPath);

// Writes the association for the running program; a file installed by a package or by
// `cmake --install` is kept. False when something could not be written.
bool AssociateFileTypes();
bool AssociateFileTypes(const QString& programPath);

// The start-up check: associates the types unless both extensions already have a type.
void AssociateWhenMissing();

} // namespace mReg
