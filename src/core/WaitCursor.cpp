#include "core/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
qint64 g_shown = 0;
} // namespace

WaitCursor::WaitCursor(bool show) {
    if (!show || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
    ++g_shown;
}

WaitCursor::~WaitCursor() {
    if (m_shown) QGuiApplication::restoreOverrideCursor();
}

qint64 WaitCursor::Shown() {
    return g_shown;
}
