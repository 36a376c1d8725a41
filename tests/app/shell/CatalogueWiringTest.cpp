/*
 * Checks how the application shell loads, merges, filters and saves the fixture and manufacturer
 * catalogues, using a main window started through ShellFixture. Each test seeds a Data folder with
 * a default (.dbd) and a user (.dbu) file for fixtures and for manufacturers, then starts the
 * form, so every catalogue is read at start-up. The fixture's prompts object records each message
 * the user would see (asked, askedTexts) and hands out queued replies (queueAnswer, queuePath) in
 * order. Tests then compare the merged tables, the message texts and the bytes left on disk after
 * a save or close.
 */
#include "ShellFixture.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/DataSource.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/ModuleTable.h"
#include "shell/TFormPreference.h"
#include "table/TableFile.h"

#include <QAction>
#include <QCheckBox>
#include <QtTest>

namespace {

// QVERIFY inside a void helper records the failure and returns from the helper only, so the
// calling test goes on running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file never equals any
// non-empty expected content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The header row shared by every fixture file: three quoted field names, each followed by a comma,
// with CRLF line ends.
const QByteArray FixtureHeader = "\"Fixture Name\",\"Manufacturer\",\"Weight\",\r\n";

} // namespace

class CatalogueWiringTest : public QObject {
    Q_OBJECT

    static void seed(ShellFixture& f)
    {
        // The seed gives each catalogue one default row and one user row, so each merged table
        // holds 2 rows before any filter. "Bolt" appears only in the user files.
        QDir().mkpath(f.folder() + "Data");
        writeFile(f.folder() + "Data/DataFixture.dbd", FixtureHeader + "\"Par 64\",\"Acme\",\"3\",\r\n");
        writeFile(f.folder() + "Data/DataFixtureUser.dbu", FixtureHeader + "\"My Spot\",\"Bolt\",\"12\",\r\n");
        writeFile(f.folder() + "Data/DataManufacturer.dbd", "\"Manufacturer\",\r\n\"Acme\",\r\n");
        writeFile(f.folder() + "Data/DataManufacturerUser.dbu", "\"Manufacturer\",\r\n\"Bolt\",\r\n");
    }

private slots:
    void startUpLoadsAndMergesTheCatalogues()
    {
        ShellFixture f;
        seed(f);
        TFormMain& main = f.start();
        QVERIFY(f.prompts.asked().isEmpty());
        AppContext& c = main.context();
        // The source data source must point at TableFixtureMerge2 and the fixture data source at
        // TableFixtureMerge. Each merged table counts default plus user rows: 1 + 1 = 2.
        QCOMPARE(c.DataSourceSource().table(), &c.catalogues().TableFixtureMerge2());
        QCOMPARE(c.DataSourceFixture().table(), &c.catalogues().TableFixtureMerge());
        QCOMPARE(c.catalogues().TableFixtureMerge2().recordCount(), std::size_t(2));
        QCOMPARE(c.catalogues().TableManufacturerMerge().recordCount(), std::size_t(2));
    }

    void catalogueFilterStoredOnAppliesAtStartUp()
    {
        ShellFixture f;
        seed(f);
        tvx::SetupRecord record;
        // With the stored filter on and set to "Bolt", only the user row "My Spot" passes, so
        // TableFixtureMerge shows 1 row while TableFixtureMerge2 reports itself filtered.
        record.set(tvx::setup::FixtureDatabaseFilterOn, 1);
        record.set(tvx::setup::FixtureDatabaseFilter, "Bolt");
        f.writeSetup(record);
        TFormMain& main = f.start();
        tvx::catalogue::CatalogueSet& c = main.context().catalogues();
        QCOMPARE(c.TableFixtureMerge().recordCount(), std::size_t(1));
        QVERIFY(c.TableFixtureMerge2().isFiltered());
    }

    void damagedCatalogueIsReportedAndTheProgramStarts()
    {
        ShellFixture f;
        seed(f);
        // The second row has "one" in the numeric Weight field. Only "Good", the row before it, is
        // kept; "Lost" is valid but still dropped, so totalCount is 1.
        writeFile(f.folder() + "Data/DataFixtureUser.dbu",
                  FixtureHeader + "\"Good\",\"Bolt\",\"1\",\r\n\"Bad\",\"Bolt\",\"one\",\r\n\"Lost\",\"Bolt\",\"1\",\r\n");
        TFormMain& main = f.start();
        QCOMPARE(f.prompts.asked().size(), 1);
        QVERIFY(f.prompts.asked().first().text.startsWith(
            QStringLiteral("'one' is not a valid floating point value for field 'Weight'")));
        QCOMPARE(main.context().catalogues().TableFixtureUser().totalCount(), std::size_t(1));
        // A damaged catalogue produces exactly one message, and start-up still goes on to show the
        // main window.
        QVERIFY(main.isVisible());
    }

    void damagedCatalogueIsLeftIntactAtExit()
    {
        ShellFixture f;
        seed(f);
        const QByteArray damaged = "\"Fixtur Nme\",\"Maker\",\r\n\"My Spot\",\"Bolt\",\r\n";
        writeFile(f.folder() + "Data/DataFixtureUser.dbu", damaged);
        TFormMain& main = f.start();
        QCOMPARE(f.prompts.asked().size(), 1);
        const QString told = f.prompts.asked().first().text;
        QVERIFY2(told.contains(QStringLiteral("DataFixtureUser.dbu\", line 1. Nothing was loaded.")), qPrintable(told));
        QVERIFY(told.contains(QStringLiteral("kept as \"DataFixtureUser.dbu.bak\"")));
        // Closing with no edits asks nothing more and leaves both the damaged file and its .bak
        // copy byte-identical to what was written.
        QVERIFY(main.close());
        QCOMPARE(f.prompts.asked().size(), 1); // nothing changed: nothing more to say
        QCOMPARE(readFile(f.folder() + "Data/DataFixtureUser.dbu"), damaged);
        QCOMPARE(readFile(f.folder() + "Data/DataFixtureUser.dbu.bak"), damaged);
    }

    void changedDamagedCatalogueIsWrittenOnlyWhenTheUserSaysSo()
    {
        // The last row "Cut" has no closing quote, so the load reports the file as cut short. The
        // loop runs the whole scenario once for each reply to the save question at close.
        const QByteArray damaged = FixtureHeader + "\"My Spot\",\"Bolt\",\"12\",\r\n\"Cut";
        for (const Prompts::Answer answer : {Prompts::Answer::Cancel, Prompts::Answer::No, Prompts::Answer::Yes}) {
            ShellFixture f;
            seed(f);
            writeFile(f.folder() + "Data/DataFixtureUser.dbu", damaged);
            TFormMain& main = f.start();
            QVERIFY(f.prompts.asked().first().text.startsWith(QStringLiteral("The file seems cut short")));
            tvx::RecordTable& user = main.context().catalogues().TableFixtureUser();
            // Appending and posting a record changes the damaged user table, so closing must ask
            // before overwriting the file.
            user.append();
            user.setField(tvx::catalogue::fixture::FixtureName, std::string("Added"));
            user.post();
            f.prompts.queueAnswer(answer);
            // Cancel stops the close, so close() returns false; No and Yes both let the window
            // close.
            QCOMPARE(main.close(), answer != Prompts::Answer::Cancel);
            QCOMPARE(f.prompts.asked().size(), 2);
            QVERIFY(f.prompts.asked().last().text.startsWith(
                QStringLiteral("\"DataFixtureUser.dbu\" did not load cleanly when the program started")));
            const QByteArray now = readFile(f.folder() + "Data/DataFixtureUser.dbu");
            // Only Yes rewrites the file with the added row; for Cancel and No the damaged bytes
            // stay as they were.
            QCOMPARE(now.contains("Added"), answer == Prompts::Answer::Yes);
            if (answer != Prompts::Answer::Yes)
                QCOMPARE(now, damaged);
            // In all three cases the .bak file keeps the damaged original.
            QCOMPARE(readFile(f.folder() + "Data/DataFixtureUser.dbu.bak"), damaged);
        }
    }

    void saveDatabasesNowWritesADamagedCatalogue()
    {
        ShellFixture f;
        seed(f);
        writeFile(f.folder() + "Data/DataFixtureUser.dbu", FixtureHeader + "\"My Spot\",\"Bolt\",\"x\",\r\n");
        TFormMain& main = f.start();
        // An explicit save writes a damaged catalogue without asking. Only the load message is
        // recorded, and the file matches writeTableText of the table in memory.
        main.findChild<QAction*>(QStringLiteral("SaveDatabasesNow1"))->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        QCOMPARE(readFile(f.folder() + "Data/DataFixtureUser.dbu"),
                 QByteArray::fromStdString(tvx::writeTableText(main.context().catalogues().TableFixtureUser())));
    }

    void cancelledImportSaysSoAndChangesNothing()
    {
        ShellFixture f;
        seed(f);
        TFormMain& main = f.start();
        // No path is queued, so the file request gets nothing back. The only message is "Cannot
        // Import File", and the default fixture table keeps its single row.
        main.findChild<QAction*>(QStringLiteral("Import1"))->trigger();
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Cannot Import File")});
        QCOMPARE(main.context().catalogues().TableFixture().totalCount(), std::size_t(1));
    }

    void importTellsWhereTheFixturesGo()
    {
        ShellFixture f;
        seed(f);
        const QString file = f.folder() + "more.csv";
        writeFile(file, FixtureHeader + "\"Fresnel\",\"Acme\",\"4\",\r\n\"Flood\",\"Acme\",\"5\",\r\n");
        TFormMain& main = f.start();
        const QByteArray defaultBefore = readFile(f.folder() + "Data/DataFixture.dbd");
        // The queued path answers the import's file request.
        f.prompts.queuePath(file);
        main.findChild<QAction*>(QStringLiteral("Import1"))->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        const QString told = f.prompts.asked().first().text;
        QVERIFY(told.startsWith(QStringLiteral("2 fixtures were added")));
        QVERIFY(told.contains(QStringLiteral("only when \"Save Default Data\" is set")));
        // 2 seeded rows plus 2 imported rows give 4 merged rows.
        QCOMPARE(main.context().catalogues().TableFixtureMerge2().recordCount(), std::size_t(4));

        // Without "Save Default Data" the default file stays as it was.
        main.findChild<QAction*>(QStringLiteral("SaveDatabasesNow1"))->trigger();
        QCOMPARE(readFile(f.folder() + "Data/DataFixture.dbd"), defaultBefore);
        // Switching "Save Default Data" on lets the next save rewrite DataFixture.dbd with the
        // imported rows.
        main.saveDefaultDataAction()->setVisible(true);
        main.saveDefaultDataAction()->trigger();
        main.findChild<QAction*>(QStringLiteral("SaveDatabasesNow1"))->trigger();
        QVERIFY(readFile(f.folder() + "Data/DataFixture.dbd").contains("Fresnel"));
    }

    void saveFailureIsReported()
    {
        ShellFixture f;
        seed(f);
        TFormMain& main = f.start();
        QFile::remove(f.folder() + "Data/DataRoadCase.dbu");
        // The roadcase user file is replaced by a directory that has an entry inside it, so the
        // save fails. The error message names the file by its title and gives the system's reason
        // on a second line.
        QDir().mkpath(f.folder() + "Data/DataRoadCase.dbu/blocked");
        main.findChild<QAction*>(QStringLiteral("SaveDatabasesNow1"))->trigger();
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Cannot Save \"User Roadcase Data File\"\nIs a directory")});
        QCOMPARE(f.prompts.asked().first().icon, Prompts::Icon::Error);
    }

    void exitWritesTheUserCataloguesByteExact()
    {
        ShellFixture f;
        seed(f);
        TFormMain& main = f.start();
        QVERIFY(main.close());
        // Closing writes the user file exactly as writeTableText renders the table, starting with
        // the seeded field names.
        QCOMPARE(readFile(f.folder() + "Data/DataFixtureUser.dbu"),
                 QByteArray::fromStdString(tvx::writeTableText(main.context().catalogues().TableFixtureUser())));
        QVERIFY(readFile(f.folder() + "Data/DataFixtureUser.dbu").startsWith("\"Fixture Name\",\"Manufacturer\","));
    }

    void useDefaultDatabaseRebuildsManufacturersAtOnce()
    {
        ShellFixture f;
        seed(f);
        TFormMain& main = f.start();
        const std::size_t index = moduleIndexOfClass("TFormPreference");
        // Ticking "Use Default Database" rebuilds the manufacturers at once, leaving only the
        // default "Acme" row. The fixture merge keeps 2 rows until UpdateMergeTable runs and then
        // drops to 1.
        main.toggleModule(index);
        auto* prefs = qobject_cast<TFormPreference*>(main.moduleWindow(index));
        // loadControls runs before the click, so the checkbox starts from the loaded state.
        prefs->loadControls();
        prefs->findChild<QCheckBox*>(QStringLiteral("CheckBoxUseDefaultDatabase"))->click();
        tvx::catalogue::CatalogueSet& c = main.context().catalogues();
        QCOMPARE(c.TableManufacturerMerge().recordCount(), std::size_t(1));
        // Fixtures follow at their next rebuild.
        QCOMPARE(c.TableFixtureMerge2().recordCount(), std::size_t(2));
        c.UpdateMergeTable();
        QCOMPARE(c.TableFixtureMerge2().recordCount(), std::size_t(1));
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(CatalogueWiringTest)
#include "CatalogueWiringTest.moc"
