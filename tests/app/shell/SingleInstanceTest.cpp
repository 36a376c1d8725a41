/*
 * Exercises SingleInstance, which lets only one copy of the program run per key: the first to call
 * tryBecomePrimary holds a lock and listens on a local socket, and later ones send the wake
 * message to it. The tests check that only the exact wake message counts, that the lock is
 * released with its owner, that the server survives floods and an accept failing for lack of
 * descriptors, that the lock and socket live only in a private folder owned by the user, and that
 * start reports why a lock could not be taken.
 */
#include "shell/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>
#include <vector>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class SingleInstanceTest : public QObject {
    Q_OBJECT
private:
    // A fresh UUID in each key keeps tests and parallel runs from finding each other's lock or
    // socket.
    static QString uniqueKey() { return QStringLiteral("tvx-test-") + QUuid::createUuid().toString(QUuid::Id128); }

private slots:
    void secondStartWakesTheFirst()
    {
        const QString key = uniqueKey();
        SingleInstance first(key);
        QVERIFY(first.tryBecomePrimary());
        QSignalSpy woken(&first, &SingleInstance::wakeRequested);

        SingleInstance second(key);
        // The second instance finds the lock held, so it is not primary and must wake the first
        // instead.
        QVERIFY(!second.tryBecomePrimary());
        QVERIFY(second.wakePrimary());
        // QTRY_COMPARE keeps processing events until the signal arrives, since the primary reads
        // the message asynchronously.
        QTRY_COMPARE(woken.count(), 1);
    }

    void anyOtherMessageIsIgnored()
    {
        const QString key = uniqueKey();
        SingleInstance first(key);
        QVERIFY(first.tryBecomePrimary());
        QSignalSpy woken(&first, &SingleInstance::wakeRequested);

        const QString socketPath = first.socketPath();
        // The three messages are plain text, the wake message with one extra byte, and 100000
        // bytes; none of them may count as a wake.
        for (const QByteArray& junk : {QByteArray("hello\n"), SingleInstance::wakeMessage() + "x",
                                       QByteArray(100000, 'A')}) {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            QVERIFY(socket.waitForConnected(1000));
            socket.write(junk);
            socket.waitForBytesWritten(1000);
            // The short wait lets the server read and drop each client before the next connects.
            QTest::qWait(100);
        }
        QTest::qWait(100);
        QCOMPARE(woken.count(), 0);
    }

    void lockIsFreedWhenThePrimaryEnds()
    {
        const QString key = uniqueKey();
        {
            SingleInstance first(key);
            QVERIFY(first.tryBecomePrimary());
        }
        SingleInstance next(key);
        QVERIFY(next.tryBecomePrimary());
        SingleInstance nobody(uniqueKey());
        // With no primary for a fresh key, wakePrimary gives up after 300 ms and reports failure.
        QVERIFY(!nobody.wakePrimary(300));
    }

    void survivesFloodsAndRunningOutOfDescriptors()
    {
        const QString key = uniqueKey();
        SingleInstance first(key);
        QVERIFY(first.tryBecomePrimary());
        QSignalSpy woken(&first, &SingleInstance::wakeRequested);

        // Counts open descriptors by probing numbers 0 to 4095 with F_GETFD, which fails on a
        // closed number.
        auto openDescriptors = []() {
            int open = 0;
            for (int fd = 0; fd < 4096; ++fd)
                open += ::fcntl(fd, F_GETFD) != -1;
            return open;
        };
        // A flood of silent clients: the server keeps only a few of them.
        const int before = openDescriptors();
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int i = 0; i < 100; ++i) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(first.socketPath());
            socket->waitForConnected(100);
            flood.push_back(std::move(socket));
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        // The 100 client sockets account for 100 descriptors; the server may hold at most
        // MaxClients of the accepted ones, plus 2 more, for the check to pass.
        QVERIFY(openDescriptors() <= before + 100 + SingleInstance::MaxClients + 2);
        flood.clear();

        // No descriptor left when a client knocks: the accept fails and the
        // server stops listening.
        const int knock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(knock >= 0);
        struct rlimit old {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &old), 0);
        struct rlimit none = old;
        // Descriptors are numbered from the lowest free one: fill every gap
        // below the highest in use, then allow no number above it.
        int highest = 0;
        for (int fd = 0; fd < 4096; ++fd)
            highest = ::fcntl(fd, F_GETFD) != -1 ? fd : highest;
        std::vector<int> fillers;
        for (;;) {
            // Each dup takes the lowest free number; once one comes back above highest, every gap
            // has been filled, and that extra copy is closed again.
            const int fd = ::dup(knock);
            if (fd < 0)
                break;
            if (fd > highest) {
                ::close(fd);
                break;
            }
            fillers.push_back(fd);
        }
        // With the limit set to highest + 1, every allowed number is in use, so the server's
        // accept finds no descriptor.
        none.rlim_cur = static_cast<rlim_t>(highest + 1);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
        struct sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(first.socketPath());
        // At most sizeof sun_path - 1 bytes are copied, so the zero-initialised address keeps a
        // terminating zero.
        std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
        QCOMPARE(::connect(knock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // Listening is read before the limit is restored, because the server may start listening
        // again as soon as descriptors are free.
        const bool stopped = !first.isListening();
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &old), 0);
        for (const int fd : fillers)
            ::close(fd);
        ::close(knock);
        QVERIFY(stopped);

        // It listens again and still wakes.
        QTRY_VERIFY_WITH_TIMEOUT(first.isListening(), 3000);
        SingleInstance second(key);
        QVERIFY(!second.tryBecomePrimary());
        // An empty failure means the second instance found the primary's lock normally, not
        // through an error.
        QVERIFY(second.failure().isEmpty());
        QVERIFY(second.wakePrimary());
        QTRY_COMPARE(woken.count(), 1);
    }

    void lockAndSocketLiveOnlyInAPrivateFolderOfTheUser()
    {
        QTemporaryDir base;
        const QString root = base.path();
        QVERIFY(QDir().mkpath(root + "/private"));
        // The link points at a real private folder; the expected result below shows that a
        // symbolic link as candidate is not chosen.
        QVERIFY(QFile::link(root + "/private", root + "/link"));
        QVERIFY(QDir().mkpath(root + "/open"));
        QFile::setPermissions(root + "/open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        QStringList candidates{root + "/link", root + "/fresh/tvx"};
        // Only root can hand a folder to another user, so the case with a folder owned by someone
        // else runs only as root.
        if (::getuid() == 0) {
            // A folder another user made for us first is never used.
            QVERIFY(QDir().mkpath(root + "/theirs"));
            // Changes the folder's owner and group to another user's id so it is no longer ours.
            QCOMPARE(::chown(QFile::encodeName(root + "/theirs").constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(root + "/theirs").constData(), 0700), 0);
            candidates.insert(1, root + "/theirs");
        }
        // The result is the fresh path, which choosePrivateFolder creates with both levels.
        QCOMPARE(SingleInstance::choosePrivateFolder(candidates), root + "/fresh/tvx");
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(root + "/fresh/tvx").constData(), &st), 0);
        // Only the owner may read, write or enter the created folder: mode 0700.
        QCOMPARE(st.st_mode & 0777, 0700u);
        // An own folder open to others is closed before it is used.
        QCOMPARE(SingleInstance::choosePrivateFolder({root + "/open"}), root + "/open");
        QCOMPARE(::stat(QFile::encodeName(root + "/open").constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);

        SingleInstance none(uniqueKey(), QStringList{root + "/link"});
        QVERIFY(!none.tryBecomePrimary());
        // With only the link as candidate no folder is usable, and the failure says the program
        // cannot start.
        QVERIFY(none.failure().contains(QStringLiteral("cannot start")));
    }

    void aLockThatCannotBeTakenIsExplained()
    {
        QTemporaryDir base;
        const QString folder = base.path() + "/run";
        const QString key = uniqueKey();
        // A folder with content where the lock file belongs keeps the lock from being taken, and
        // no process listens for it.
        QVERIFY(QDir().mkpath(folder + "/" + key + ".lock/inside"));
        // Something else sits where the lock file goes: nobody answers.
        SingleInstance blocked(key, QStringList{folder});
        QString why;
        // start waits 300 ms for an answer, then returns Refused and puts the reason into why.
        QCOMPARE(blocked.start(why, 300), SingleInstance::Start::Refused);
        QVERIFY2(why.contains(QStringLiteral("did not answer")), qPrintable(why));

        // A running one is woken and the start ends.
        const QString other = uniqueKey();
        SingleInstance first(other, QStringList{folder});
        QCOMPARE(first.start(why), SingleInstance::Start::Primary);
        SingleInstance second(other, QStringList{folder});
        // With a primary running, start on the same key wakes it and returns Woken instead of
        // becoming primary.
        QCOMPARE(second.start(why), SingleInstance::Start::Woken);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
