#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalSocket;
class QTimer;

// One running program per user. The first start holds a lock file and listens
// on a local socket in a private folder of the user's own; a later start
// cannot take the lock, sends the wake-up message and ends. The socket accepts
// nothing but that message, holds only a few connections at a time and
// listens again when a flood or a lack of descriptors made it stop.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: the per-user name; tests pass their own to stay apart.
    explicit SingleInstance(const QString& key = defaultKey(), QObject* parent = nullptr);
    // folders: the candidate folders for the lock and the socket, in order of
    // preference (tests); the first one that is the user's own and private is used.
    SingleInstance(const QString& key, const QStringList& folders, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();
    static QByteArray wakeMessage();
    // The runtime folder, a folder of the program in the user's cache, and
    // one in the temporary folder.
    static QStringList defaultFolders();
    // The first candidate that is a real folder (no link) owned by the user
    // and closed to everyone else (0700). A missing one is created so; an
    // own folder open to others is closed first, except the runtime folder
    // given by the system. Empty when none fits.
    static QString choosePrivateFolder(const QStringList& candidates);

    // Takes the lock and starts listening. False when another instance holds
    // it, or when the lock could not be taken at all (failure() says why).
    bool tryBecomePrimary();
    // What a start does: runs as the primary, or woke the running instance
    // and ends, or cannot run; then `why` says so for the user.
    enum class Start { Primary, Woken, Refused };
    Start start(QString& why, int wakeTimeoutMs = 2000);
    // Sends the wake-up message to the primary instance; false if none answered.
    bool wakePrimary(int timeoutMs = 2000);

    bool isPrimary() const { return server_ != nullptr; }
    bool isListening() const { return server_ != nullptr && server_->isListening(); }
    // Why this start cannot run, for the user; empty when it can, or when
    // another instance simply holds the lock.
    QString failure() const { return failure_; }
    // The process that holds the lock, 0 when unknown.
    qint64 holderPid() const;
    QString folder() const { return folder_; }
    QString socketPath() const;

    // At most this many connections are served at a time; a new one beyond
    // that drops the oldest.
    static constexpr int MaxClients = 8;

signals:
    void wakeRequested();

private:
    void onNewConnection();
    void listen();
    // Drops a client: its descriptor is given back at once.
    void forget(QLocalSocket* socket);

    QString folder_;
    QString key_;
    QString failure_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QTimer* watchdog_ = nullptr;
    QList<QPointer<QLocalSocket>> clients_; // oldest first
};
