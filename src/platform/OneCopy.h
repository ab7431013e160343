#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running copy of the program per data folder. The first copy holds a lock file there
// (a lock left by a process that died is taken over) and listens on a local socket named
// after the folder, so two homes never meet; a later copy hands its command line to it
// instead of running.
class OneCopy : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,      // this copy runs: it holds the lock and listens
        HandedOver, // the running copy took the command line; this one is to end
        Failed,     // another copy runs but did not take it; this one is to end as well
        Unguarded,  // no lock can be made, or no socket listened on (*why tells): this copy runs all the same
    };

    // lockPath: the lock file; its folder is created only when no copy holds it.
    explicit OneCopy(const QString& lockPath, QObject* parent = nullptr);
    ~OneCopy() override;

    // Becomes the first copy, or hands commandLine to the one that is, trying for up to
    // waitMs (a copy that is still starting, or just ending, answers a little later).
    // *why tells what failed.
    Start Begin(const QString& commandLine, int waitMs, QString* why);

    // In the first copy: each later start's command line, on the GUI thread.
    std::function<void(const QString& commandLine)> Received;
    // Takes no further command lines (the program is ending); the lock stays until the end.
    void StopListening();

    // The socket a lock file's running copy listens on, as it noted beside the lock; without
    // the note, the one it would choose here: in the user's own runtime folder, named after
    // the lock file's absolute path.
    static QString ServerName(const QString& lockPath);

    // What the running copy answers a later copy's command line with, and what the later copy
    // confirms it with; a message over kMaxMessage is dropped.
    static constexpr qint64 kMaxMessage = 64 * 1024;
    static constexpr char kAnswer[] = "taken\n";
    static constexpr char kConfirm[] = "go\n";

private:
    bool Listen(QString* why);
    void Accept();
    bool HandOver(const QString& commandLine, int waitMs, QString* why);

    QString m_lockPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
