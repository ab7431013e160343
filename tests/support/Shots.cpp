/*
 * Grabs a window to PNG files, walking through its tabs if it has any. The last tab stays selected
 * afterwards.
 */
#include "Shots.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

void SaveShots(QWidget* window, QTabWidget* tabs, const QString& name) {
    const QString folder = qEnvironmentVariable("LOOMWELL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const int count = tabs ? tabs->count() : 1;
    for (int t = 0; t < count; ++t) {
        if (tabs) tabs->setCurrentIndex(t);
        // Lets the event loop run briefly so that the newly chosen tab is laid out before the
        // grab.
        QTest::qWait(50);
        window->grab().save(folder + '/' + name + (tabs ? QString("_%1").arg(t) : QString()) + ".png");
    }
}
