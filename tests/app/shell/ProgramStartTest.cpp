/*
 * Runs the built program as a child process twice in one temporary working folder, using the
 * offscreen platform. It checks that the second start exits at once with code 0 while the first
 * keeps running. Each test waits for the first run to create Data/TvxSetup.tvx before starting the
 * second. XDG_RUNTIME_DIR points at a temporary folder; the second test makes that folder writable
 * by others and expects the program to keep its lock in a private folder under XDG_CACHE_HOME
 * instead. Each test ends by terminating the first process, and kills it if it has not stopped
 * within 3 seconds.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real program twice in a fresh working folder.
class ProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void secondStartExitsAtOnce()
    {
        QTemporaryDir work;
        QTemporaryDir runtime;
        // The runtime folder is set to owner-only read, write and execute.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(work.path());
        first.start(QStringLiteral(TVX_PROGRAM_PATH), {});
        QVERIFY(first.waitForStarted());
        // A fresh folder gets its folders and a zeroed setup file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work.path() + QStringLiteral("/Data/TvxSetup.tvx")), 10000);
        QVERIFY(QFileInfo(work.path() + QStringLiteral("/Resources")).isDir());
        // The setup file size is compared exactly with the size expected for a fresh setup file.
        QCOMPARE(QFileInfo(work.path() + QStringLiteral("/Data/TvxSetup.tvx")).size(), 58376);

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(work.path());
        second.start(QStringLiteral(TVX_PROGRAM_PATH), {});
        // The second instance must end by itself within 5 seconds, with a normal exit and code 0.
        // The first must still be running afterwards.
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // terminate asks the process to stop; kill is the fallback, so no child outlives the test.
        first.terminate();
        if (!first.waitForFinished(3000)) {
            first.kill();
            first.waitForFinished(3000);
        }
    }

    // A runtime folder others may write to (one they made for us first) is
    // passed over for a private folder of the user's own.
    void anOpenRuntimeFolderIsNotUsed()
    {
        QTemporaryDir work;
        QTemporaryDir open;
        QTemporaryDir cache;
        QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), open.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(work.path());
        first.start(QStringLiteral(TVX_PROGRAM_PATH), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work.path() + QStringLiteral("/Data/TvxSetup.tvx")), 10000);
        const QString own = cache.path() + QStringLiteral("/trovanex-voze");
        // Waits up to 5 seconds for a *.lock file, hidden files included, to appear in the
        // program's own folder under the cache home.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(own).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty(),
                                 5000);
        // The private folder must have no group or other read or write bits.
        QCOMPARE(QFileInfo(own).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
        // Nothing may be created in the open runtime folder.
        QVERIFY(QDir(open.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(work.path());
        second.start(QStringLiteral(TVX_PROGRAM_PATH), {});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        if (!first.waitForFinished(3000)) {
            first.kill();
            first.waitForFinished(3000);
        }
    }
};

QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
