#pragma once

#include <QString>

// A small tmpfs mounted over a folder, so writes there meet a real full disk ("No space
// left on device"). Mounting needs root (as CI runs); elsewhere Mounted() is false and
// Why() says so, for the test to skip with.
class FullDisk {
public:
    explicit FullDisk(const QString& folder, int kilobytes = 2048);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    QString Why() const { return m_why; }
    // Takes every free byte, so the next write of any size fails.
    void Fill();
    // Gives the filled space back.
    void Free();

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};
