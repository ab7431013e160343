/*
 * Builds the sound module's possible paths, in the order to try them, without checking that they
 * exist.
 */
#include "platform/SoundModule.h"

#include <QDir>

#ifndef LOOMWELL_INSTALL_LIBDIR
#define LOOMWELL_INSTALL_LIBDIR "lib"
#endif

namespace SoundModule {

QStringList Candidates(const QString& programFolder) {
    const QDir prefix(programFolder + QStringLiteral("/.."));
    // For /usr/bin and "lib", the second path comes out as /usr/lib/loomwell/libloomwell_sound.so
    // once cleanPath folds the "..".
    const QString installed =
        QDir(prefix.filePath(QStringLiteral(LOOMWELL_INSTALL_LIBDIR))).filePath(QStringLiteral("loomwell"));
    return {QDir(programFolder).filePath(QLatin1String(kFileName)),
            QDir::cleanPath(QDir(installed).filePath(QLatin1String(kFileName)))};
}

} // namespace SoundModule
