#pragma once

#include <QString>

// Root writes into read-only folders and over read-only files, so a test of those failures
// runs as an ordinary user while this lives (when the tests run as root). The real and
// effective user change; the saved one stays root, so the destructor can go back. Everything
// under `openFolder` is opened to that user first, so the test's own files stay usable.
class AsPlainUser {
public:
    explicit AsPlainUser(const QString& openFolder);
    ~AsPlainUser();
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;

private:
    bool m_switched = false;
};
