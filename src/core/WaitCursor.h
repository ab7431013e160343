#pragma once

#include <QtGlobal>

// The wait cursor while something long runs on the one thread, when there is a screen to
// show it on; put back when it goes out of scope.
class WaitCursor {
public:
    explicit WaitCursor(bool show = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // How many times it has been put up in this run.
    static qint64 Shown();

private:
    bool m_shown = false;
};
