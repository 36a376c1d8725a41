/*
 * Lets only one copy of the program run per user. A start picks a private folder from the
 * candidates, then tries to take a lock file there. The winner opens a local socket server next to
 * the lock; a later start connects to that socket and writes the wake-up message. start() chains
 * tryBecomePrimary, wakePrimary and holderPid into one of three outcomes plus a reason for the
 * user. The server keeps a bounded list of client sockets, each with its own receive buffer and a
 * one-second deadline, and emits wakeRequested only for the exact message; a timer listens again
 * whenever the server has stopped.
 */
#include "shell/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The message a second start sends; the toolbar window restores itself or
// comes to the front when it arrives.
constexpr char kWake[] = "TVX-WAKE 0x1400\n";

// A client that has not sent the whole message by then is cut off.
constexpr int kClientTimeoutMs = 1000;
// How often a server that stopped listening tries again.
constexpr int kRelistenMs = 500;

// Needs a real directory owned by the current user with no group or other permission bits: mode
// 0700 passes, 0750 fails because 0750 & 077 is 050.
bool ownedAndPrivate(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// `mayCreate`: the folder is the program's own, so it may be made or closed.
bool usable(const QString& folder, bool mayCreate)
{
    // An empty candidate is rejected before any file-system call is made.
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    // lstat examines a symbolic link itself, not its target. Any error other than "missing"
    // rejects the candidate, and so does a missing folder that may not be made.
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT || !mayCreate)
            return false;
        // Parents are made first so that the mkdir of the last part can succeed; the result is not
        // checked here because a failing mkdir below reports it.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        // Made with 0700 and read back, so the ownership and mode checks below see what was really
        // created; the umask can only remove bits, never add them.
        if (::mkdir(path.constData(), 0700) != 0 || ::lstat(path.constData(), &st) != 0)
            return false;
    }
    // Only an existing own directory that the program may change is tightened. After a successful
    // chmod the cached mode is cleared of group and other bits instead of calling lstat again. A
    // folder with mayCreate false is never changed, so it must already be private.
    if (mayCreate && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) != 0 &&
        ::chmod(path.constData(), 0700) == 0)
        st.st_mode &= ~static_cast<mode_t>(077);
    return ownedAndPrivate(st); // lstat: a link to a folder is no folder
}

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : SingleInstance(key, defaultFolders(), parent)
{
}

// The folder is chosen once, here. An empty result stores a failure_ that lists every candidate;
// tryBecomePrimary and wakePrimary then return false at once, and start() hands that text on.
SingleInstance::SingleInstance(const QString& key, const QStringList& folders, QObject* parent)
    : QObject(parent), folder_(choosePrivateFolder(folders)), key_(key)
{
    if (folder_.isEmpty())
        failure_ = QStringLiteral("Trovanex Voze cannot start: none of these folders is a private folder of yours "
                                  "for its lock file:\n%1\n"
                                  "A folder must belong to you and be closed to other users.")
                       .arg(folders.join(QLatin1Char('\n')));
}

// server_ is a child and is deleted only by the QObject base destructor, which runs after lock_
// has released the lock; closing it here ends listening before the lock goes.
SingleInstance::~SingleInstance()
{
    if (server_ != nullptr)
        server_->close();
}

// The key ends in the numeric user id, so uid 1000 gets a name ending in "-1000".
QString SingleInstance::defaultKey()
{
    // The user id is always set, unlike the user name.
    return QStringLiteral("trovanex-voze-%1").arg(static_cast<qulonglong>(::getuid()));
}

QByteArray SingleInstance::wakeMessage()
{
    return QByteArray(kWake);
}

// The runtime folder is offered only when the variable is set. The cache falls back to ~/.cache.
// The temporary-folder name carries the uid, so users who share one temporary folder get different
// candidates.
QStringList SingleInstance::defaultFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders << runtime;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    folders << cache + QStringLiteral("/trovanex-voze");
    folders << QDir::tempPath() + QStringLiteral("/trovanex-voze-%1").arg(static_cast<qulonglong>(::getuid()));
    return folders;
}

QString SingleInstance::choosePrivateFolder(const QStringList& candidates)
{
    // Candidates are compared with the runtime folder by plain string equality; only an exact
    // match is treated as system-given and left uncreated and unchanged.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    for (const QString& folder : candidates) {
        if (usable(folder, folder != runtime))
            return folder;
    }
    return {};
}

QString SingleInstance::socketPath() const
{
    return QDir(folder_).filePath(key_ + QStringLiteral(".socket"));
}

// A separate QLockFile only reads the holder's details and never takes the lock. The result is 0
// when no folder was found or the lock file cannot be read.
qint64 SingleInstance::holderPid() const
{
    if (folder_.isEmpty())
        return 0;
    QLockFile probe(QDir(folder_).filePath(key_ + QStringLiteral(".lock")));
    qint64 pid = 0;
    QString host;
    QString app;
    return probe.getLockInfo(&pid, &host, &app) ? pid : 0;
}

bool SingleInstance::tryBecomePrimary()
{
    // After a successful call, later calls return true without touching the lock again.
    if (server_ != nullptr)
        return true;
    if (folder_.isEmpty())
        return false;
    const QString lockPath = QDir(folder_).filePath(key_ + QStringLiteral(".lock"));
    lock_ = std::make_unique<QLockFile>(lockPath);
    // With 0, age alone never makes the lock stale, so a primary that runs for a long time does
    // not lose its lock to a later start.
    lock_->setStaleLockTime(0);
    // tryLock(0) returns at once. LockFailedError means another process holds the lock: failure_
    // stays empty, so start() goes on to wake that process. Any other error is a real failure and
    // is recorded.
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError)
            failure_ = QStringLiteral("Trovanex Voze cannot start: its lock file \"%1\" cannot be created or read.")
                           .arg(QDir::toNativeSeparators(lockPath));
        // A failed attempt keeps no lock object, so isPrimary stays false and a later call starts
        // afresh.
        lock_.reset();
        return false;
    }
    server_ = new QLocalServer(this);
    // UserAccessOption limits who may connect to the socket to the current user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(MaxClients);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    // A failed listen only logs a warning; the watchdog below retries every 500 ms.
    listen();
    // A server whose accept failed (no descriptors left) stops listening for
    // good; listen again as soon as it can.
    watchdog_ = new QTimer(this);
    watchdog_->setInterval(kRelistenMs);
    connect(watchdog_, &QTimer::timeout, this, [this]() {
        if (!server_->isListening())
            listen();
    });
    watchdog_->start();
    return true;
}

void SingleInstance::listen()
{
    // This runs only while the lock is held, so a socket file at this path cannot belong to
    // another running primary; without removing it, listen would fail because the name is taken.
    QLocalServer::removeServer(socketPath()); // left behind by a crashed run or a failed server
    if (!server_->listen(socketPath()))
        qWarning("Cannot listen for wake-up messages: %s", qPrintable(server_->errorString()));
}

SingleInstance::Start SingleInstance::start(QString& why, int wakeTimeoutMs)
{
    // The lock is tried first. A wake is attempted only when nothing went wrong beyond the lock
    // being held by someone else.
    if (tryBecomePrimary())
        return Start::Primary;
    if (failure_.isEmpty() && wakePrimary(wakeTimeoutMs))
        return Start::Woken;
    why = failure_;
    if (why.isEmpty()) {
        // A pid of 4321 gives " (process 4321)" in the text; a pid of 0 adds nothing.
        const qint64 pid = holderPid();
        why = QStringLiteral("Trovanex Voze is already running%1, but it did not answer.\n"
                             "Close it, or end that process, and start the program again.")
                  .arg(pid > 0 ? QStringLiteral(" (process %1)").arg(pid) : QString());
    }
    return Start::Refused;
}

bool SingleInstance::wakePrimary(int timeoutMs)
{
    if (folder_.isEmpty())
        return false;
    QElapsedTimer timer;
    timer.start();
    // The primary may hold the lock but not listen yet: retry briefly.
    while (timer.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(200)) {
            socket.write(wakeMessage());
            // The result only says the bytes were written within 500 ms, not that the primary
            // acted on them.
            const bool sent = socket.waitForBytesWritten(500);
            // The socket is closed and given time to disconnect before it goes out of scope at the
            // end of the loop body.
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(200);
            return sent;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::onNewConnection()
{
    // Every pending connection is drained in this one call.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Entries are QPointers that turn null once their socket is deleted, for example after
        // disconnected triggered deleteLater; they are pruned before the count is checked.
        clients_.removeAll(nullptr);
        // With 8 live clients, a ninth makes the first entry in the list be aborted, so the list
        // stays at MaxClients.
        if (clients_.size() >= MaxClients) {
            // A flood: the client that has been silent longest gives its
            // descriptor back, so a real wake-up always gets through.
            QLocalSocket* oldest = clients_.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
        clients_.append(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer lives on the heap so that the readyRead lambda can keep data across reads;
        // the destroyed handler below deletes it together with the socket.
        auto* buffer = new QByteArray;
        QPointer<QLocalSocket> guard(socket);
        const QByteArray expected = wakeMessage();
        // guard makes a call after the socket was deleted do nothing.
        connect(socket, &QLocalSocket::readyRead, this, [this, guard, buffer, expected]() {
            if (!guard)
                return;
            buffer->append(guard->readAll());
            // The message may arrive in pieces: each partial read that is still a prefix of the
            // expected bytes is kept. A byte that differs, or more bytes than the message holds,
            // drops the client at once.
            if (buffer->size() > expected.size() || !expected.startsWith(*buffer)) {
                forget(guard); // anything but the wake-up message is dropped
                return;
            }
            // On an exact match the buffer is emptied and the client disconnected, which triggers
            // its deleteLater, before the signal is emitted.
            if (*buffer == expected) {
                buffer->clear();
                guard->disconnectFromServer();
                emit wakeRequested();
            }
        });
        connect(socket, &QObject::destroyed, this, [buffer]() { delete buffer; });
        // The socket is the timer's context, so the deadline is cancelled if the socket is deleted
        // first. Otherwise it drops the client after one second whatever was received; forget
        // ignores a null guard.
        QTimer::singleShot(kClientTimeoutMs, socket, [this, guard]() { forget(guard); });
    }
}

void SingleInstance::forget(QLocalSocket* socket)
{
    if (socket == nullptr)
        return;
    clients_.removeAll(socket);
    // abort frees the descriptor at once instead of waiting for pending data to flush; removing
    // the socket from clients_ first keeps the flood count exact.
    socket->abort();
    socket->deleteLater();
}
