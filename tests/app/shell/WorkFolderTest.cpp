#include "shell/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Seeding the user's working folder from the shipped files of an installed program.
class WorkFolderTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    // An installed layout (<prefix>/bin beside <prefix>/share/trovanex-voze)
    // is recognised; a build folder is not.
    void shippedFolderIsFoundFromTheExecutable()
    {
        QTemporaryDir prefix;
        QDir().mkpath(prefix.path() + QStringLiteral("/bin"));
        QCOMPARE(WorkFolder::shippedFolder(prefix.path() + QStringLiteral("/bin")), QString());
        QDir().mkpath(prefix.path() + QStringLiteral("/share/trovanex-voze/Resources"));
        QCOMPARE(WorkFolder::shippedFolder(prefix.path() + QStringLiteral("/bin")),
                 prefix.path() + QStringLiteral("/share/trovanex-voze"));
    }

    void userFolderFollowsTheEnvironment()
    {
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldHome = qgetenv("TVX_HOME");
        qunsetenv("TVX_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/tvx-data-home");
        QCOMPARE(WorkFolder::userFolder(), QStringLiteral("/tmp/tvx-data-home/trovanex-voze"));
        qputenv("TVX_HOME", "/tmp/tvx-own");
        QCOMPARE(WorkFolder::userFolder(), QStringLiteral("/tmp/tvx-own"));
        oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
        oldHome.isNull() ? qunsetenv("TVX_HOME") : qputenv("TVX_HOME", oldHome);
    }

    // Missing files and folders are copied, whatever their names; a file the
    // user already has keeps its content, even when shipped differently.
    void seedCopiesOnlyWhatIsMissing()
    {
        QTemporaryDir shipped;
        QTemporaryDir work;
        QVERIFY(write(shipped.path() + QStringLiteral("/Data/DataFixture.dbd"), "shipped fixtures"));
        QVERIFY(write(shipped.path() + QStringLiteral("/Data/Extra Catalogue.dbd"), "extra"));
        QVERIFY(write(shipped.path() + QStringLiteral("/Resources/Bulboff.bmp"), "bulb"));
        QVERIFY(write(shipped.path() + QStringLiteral("/Resources/Sub/Deep.txt"), "deep"));
        QVERIFY(write(work.path() + QStringLiteral("/Data/DataFixture.dbd"), "user fixtures"));

        QCOMPARE(WorkFolder::seed(work.path(), shipped.path()), QStringList());
        QCOMPARE(read(work.path() + QStringLiteral("/Data/DataFixture.dbd")), QByteArray("user fixtures"));
        QCOMPARE(read(work.path() + QStringLiteral("/Data/Extra Catalogue.dbd")), QByteArray("extra"));
        QCOMPARE(read(work.path() + QStringLiteral("/Resources/Bulboff.bmp")), QByteArray("bulb"));
        QCOMPARE(read(work.path() + QStringLiteral("/Resources/Sub/Deep.txt")), QByteArray("deep"));
        QVERIFY(QDir(work.path() + QStringLiteral("/Data")).entryList({QStringLiteral("*.seeding")}).isEmpty());

        // The user removes a picture and edits a catalogue: the next start
        // brings back only the picture.
        QVERIFY(QFile::remove(work.path() + QStringLiteral("/Resources/Bulboff.bmp")));
        QVERIFY(write(work.path() + QStringLiteral("/Data/Extra Catalogue.dbd"), "edited"));
        QCOMPARE(WorkFolder::seed(work.path(), shipped.path()), QStringList());
        QCOMPARE(read(work.path() + QStringLiteral("/Resources/Bulboff.bmp")), QByteArray("bulb"));
        QCOMPARE(read(work.path() + QStringLiteral("/Data/Extra Catalogue.dbd")), QByteArray("edited"));
    }

    // Installed files are read-only; the user's copies must stay writable,
    // since the program saves the default catalogues back.
    void seededCopiesAreWritable()
    {
        QTemporaryDir shipped;
        QTemporaryDir work;
        const QString source = shipped.path() + QStringLiteral("/Data/DataManufacturer.dbd");
        QVERIFY(write(source, "makers"));
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(WorkFolder::seed(work.path(), shipped.path()), QStringList());
        QVERIFY(QFileInfo(work.path() + QStringLiteral("/Data/DataManufacturer.dbd")).permissions() &
                QFileDevice::WriteOwner);
    }

    // Without shipped files (a build folder) the two folders are still made.
    void seedWithoutShippedFilesMakesTheFolders()
    {
        QTemporaryDir work;
        QCOMPARE(WorkFolder::seed(work.path(), QString()), QStringList());
        QVERIFY(QFileInfo(work.path() + QStringLiteral("/Data")).isDir());
        QVERIFY(QFileInfo(work.path() + QStringLiteral("/Resources")).isDir());
    }
};

QTEST_MAIN(WorkFolderTest)
#include "WorkFolderTest.moc"
