#include "platform/OneCopy.h"
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
// A later copy that connected gets this long to say what it wants.
constexpr int kIdleMs = 5000;
constexpr int kRetryMs = 100;

// Beside the lock: the socket the running copy really listens on. A later start may see
// another runtime folder (one started through sudo or ssh, say), so it reads the name the
// running copy wrote rather than working it out from its own surroundings.
QString SocketNoteFile(const QString& lockPath) {
    const QFileInfo lock(lockPath);
    return lock.absolutePath() + '/' + lock.completeBaseName() + QStringLiteral(".socket");
}

QString OwnServerName(const QString& lockPath) {
    const QByteArray key = QFile::encodeName(QDir::cleanPath(QFileInfo(lockPath).absoluteFilePath()));
    const QString name = QStringLiteral("loomwell-") +
                         QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    // The runtime folder is the user's own (mode 0700), so no one else can take the name.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + '/' + name;
}
} // namespace

OneCopy::OneCopy(const QString& lockPath, QObject* parent)
    : QObject(parent), m_lockPath(QFileInfo(lockPath).absoluteFilePath()), m_lock(m_lockPath) {
    // A copy may run for days: only a holder that is no longer running makes the lock stale.
    m_lock.setStaleLockTime(0);
}

OneCopy::~OneCopy() {
    StopListening();
    if (m_lock.isLocked()) QFile::remove(SocketNoteFile(m_lockPath));
}

QString OneCopy::ServerName(const QString& lockPath) {
    QString noted;
    if (TextFile::ReadHead(SocketNoteFile(lockPath), 1, 4096, &noted)) {
        noted = noted.trimmed();
        if (QDir::isAbsolutePath(noted)) return noted;
    }
    return OwnServerName(lockPath);
}

OneCopy::Start OneCopy::Begin(const QString& commandLine, int waitMs, QString* why) {
    const QDeadlineTimer deadline(waitMs);
    QString failure;
    for (;;) {
        // Without its folder no copy can hold the lock; only then is the folder made.
        const QString folder = QFileInfo(m_lockPath).absolutePath();
        if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
        if (m_lock.tryLock(0)) {
            if (!Listen(why)) return Start::Unguarded;
            return Start::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (why)
                *why = QStringLiteral("the lock file \"%1\" cannot be made, so a second copy is not kept out")
                           .arg(m_lockPath);
            return Start::Unguarded;
        }
        if (HandOver(commandLine, int(qMax<qint64>(deadline.remainingTime(), 0)), &failure))
            return Start::HandedOver;
        if (deadline.hasExpired()) {
            if (why) *why = failure;
            return Start::Failed;
        }
        // The running copy may be starting (lock taken, not listening yet) or ending.
        QThread::msleep(kRetryMs);
    }
}

bool OneCopy::Listen(QString* why) {
    const QString name = OwnServerName(m_lockPath);
    // Holding the lock, any socket of that name is a dead copy's.
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        if (why) *why = QStringLiteral("no later start can hand it a file: ") + m_server->errorString();
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &OneCopy::Accept);
    // Without the note a later start with the same runtime folder still finds the socket.
    TextFile::Write(SocketNoteFile(m_lockPath), m_server->fullServerName() + QStringLiteral("\r\n"));
    return true;
}

void OneCopy::StopListening() {
    if (!m_server) return;
    m_server->close();
    m_server.reset();
}

void OneCopy::Accept() {
    // A later copy sends its command line and a zero byte; this copy answers kAnswer; the
    // later copy confirms with kConfirm and ends. Only a confirmed command line is acted on, so
    // a later copy that gave up waiting (and said so) has nothing opened behind its back.
    struct Talk {
        QByteArray buffer;
        QString commandLine;
        bool answered = false;
    };
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        // Owned by this object, not the server, so stopping to listen ends no answer half-way.
        socket->setParent(this);
        // Goes with the connection below, which goes with the socket.
        auto talk = std::make_shared<Talk>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, talk] {
            talk->buffer += socket->readAll();
            if (talk->buffer.size() > kMaxMessage) {
                socket->abort();
                return;
            }
            // A copy that is ending takes nothing more: the later start, unanswered (or not
            // let to go on), tries again and runs by itself once this copy has gone.
            if (!m_server) {
                socket->abort();
                return;
            }
            if (!talk->answered) {
                const qsizetype end = talk->buffer.indexOf('\0');
                if (end < 0) return;
                talk->commandLine = QString::fromUtf8(talk->buffer.left(end));
                talk->buffer.remove(0, end + 1);
                talk->answered = true;
                socket->write(kAnswer);
                socket->flush();
            }
            if (!talk->buffer.startsWith(kConfirm)) return;
            socket->disconnectFromServer();
            // Out of the socket's own handler: opening a game runs the event loop.
            QTimer::singleShot(0, this, [this, commandLine = talk->commandLine] {
                if (Received) Received(commandLine);
            });
        });
    }
}

bool OneCopy::HandOver(const QString& commandLine, int waitMs, QString* why) {
    const QDeadlineTimer deadline(qMax(waitMs, 1));
    QLocalSocket socket;
    socket.connectToServer(ServerName(m_lockPath));
    if (!socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
        *why = QStringLiteral("it cannot be reached: ") + socket.errorString();
        return false;
    }
    socket.write(commandLine.toUtf8() + '\0');
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 1)));
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
            answer += socket.readAll();
            break;
        }
        answer += socket.readAll();
    }
    if (answer != kAnswer) {
        *why = QStringLiteral("it did not answer");
        return false;
    }
    socket.write(kConfirm);
    if (!socket.waitForBytesWritten(1000) && socket.bytesToWrite() > 0) {
        *why = QStringLiteral("it ended before it took the file");
        return false;
    }
    return true;
}
