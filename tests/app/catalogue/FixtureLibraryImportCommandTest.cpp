/*
 * Tests the main window's two fixture-definition import menu items, with ScriptedPrompts supplying
 * the chosen paths and recording each file dialog and message instead of showing them. Each slot
 * starts a fresh shell, queues paths, triggers an item found by object name, then checks the
 * summary message and the row counts of the catalogue tables. Definition files are read from the
 * qxf folder under the test data directory.
 */
#include "shell/ShellFixture.h"

#include "catalogue/CatalogueSet.h"
#include "catalogue/FixtureImportMessages.h"
#include "shell/AppContext.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// The toolbar's import of fixture definition files, answered by scripted
// prompts.
class FixtureLibraryImportCommandTest : public QObject {
    Q_OBJECT
    const QString data = QStringLiteral(TVX_TEST_DATA_DIR "/qxf/");

    // Stops the whole run when the item is missing, because every caller triggers the returned
    // action at once.
    static QAction* item(TFormMain& main, const char* name)
    {
        QAction* a = main.findChild<QAction*>(QLatin1String(name));
        if (a == nullptr)
            qFatal("no menu item %s", name);
        return a;
    }

private slots:
    void itemsSitInTheProgramMenuAfterImport()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        const QMenu* program = main.findChild<QMenu*>(QStringLiteral("Program1"));
        QVERIFY(program != nullptr);
        QStringList names;
        for (const QAction* a : program->actions())
            names << a->objectName();
        // The two import items must sit directly after Import1; value() returns an empty string
        // past the end of the list, so a missing item fails the comparison instead of reading out
        // of range.
        const qsizetype import = names.indexOf(QStringLiteral("Import1"));
        QVERIFY(import >= 0);
        QCOMPARE(names.value(import + 1), QStringLiteral("ImportFixtureDefinitions1"));
        QCOMPARE(names.value(import + 2), QStringLiteral("ImportFixtureFolder1"));
    }

    void filesAreImportedOnceAndRefusedFilesNamed()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        tvx::catalogue::CatalogueSet& c = main.context().catalogues();
        // Three files from one dialog: one valid definition and two that are refused, each for a
        // different reason.
        f.prompts.queuePaths({data + "TwoModes.qxf", data + "NotXml.qxf", data + "NotFixture.qxf"});
        item(main, "ImportFixtureDefinitions1")->trigger();
        QCOMPARE(f.prompts.fileDialogs().size(), 1);
        QVERIFY(f.prompts.fileDialogs().front().filter.contains(QStringLiteral("*.qxf")));
        // Refused files make the single summary a warning; it counts 2 fixtures added from
        // TwoModes.qxf and names each refused file with its reason.
        QCOMPARE(f.prompts.asked().size(), 1);
        QCOMPARE(f.prompts.asked().front().icon, Prompts::Icon::Warning);
        const QString text = f.prompts.asked().front().text;
        QVERIFY2(text.contains(QStringLiteral("2 fixtures added")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2 files refused")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("NotXml.qxf: is not an XML file")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("NotFixture.qxf: is not a fixture definition")), qPrintable(text));
        // Only the valid file adds rows: 2 fixtures in the merged and user tables and 1
        // manufacturer in the merged manufacturer table.
        QCOMPARE(c.TableFixtureMerge2().recordCount(), std::size_t(2));
        QCOMPARE(c.TableFixtureUser().totalCount(), std::size_t(2));
        QCOMPARE(c.TableManufacturerMerge().recordCount(), std::size_t(1));

        f.prompts.clear();
        // Importing the same file again adds nothing: its 2 fixtures are skipped, the summary
        // becomes information and the merged count stays at 2.
        f.prompts.queuePaths({data + "TwoModes.qxf"});
        item(main, "ImportFixtureDefinitions1")->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        QCOMPARE(f.prompts.asked().front().icon, Prompts::Icon::Information);
        QVERIFY(f.prompts.asked().front().text.startsWith(QStringLiteral("0 fixtures added")));
        QVERIFY(f.prompts.asked().front().text.contains(QStringLiteral("2 fixtures skipped")));
        QCOMPARE(c.TableFixtureMerge2().recordCount(), std::size_t(2));
    }

    void folderImportReadsEveryDefinitionBelowIt()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        // The folder import gets the whole qxf folder, so it meets the same two refused files as
        // the file import.
        f.prompts.queuePath(data);
        item(main, "ImportFixtureFolder1")->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        const QString text = f.prompts.asked().front().text;
        QVERIFY2(text.startsWith(QStringLiteral("2 fixtures added")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2 files refused")), qPrintable(text));
        QCOMPARE(main.context().catalogues().TableFixtureMerge2().recordCount(), std::size_t(2));
    }

    void cancelledOrEmptyChoicesAddNothing()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        // With no path queued each dialog counts as cancelled, and neither item says anything.
        item(main, "ImportFixtureDefinitions1")->trigger(); // cancelled: nothing said
        item(main, "ImportFixtureFolder1")->trigger();
        QVERIFY(f.prompts.asked().isEmpty());

        // The fresh Resources folder holds no definitions, so the one message starts with the
        // no-definitions text and the merged table stays empty.
        f.prompts.queuePath(f.folder() + QStringLiteral("Resources"));
        item(main, "ImportFixtureFolder1")->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        QVERIFY(f.prompts.asked().front().text.startsWith(
            QString::fromUtf8(tvx::catalogue::qxfmsg::NoDefinitionsInFolder)));
        QCOMPARE(main.context().catalogues().TableFixtureMerge2().recordCount(), std::size_t(0));
    }
};

QTEST_MAIN(FixtureLibraryImportCommandTest)
#include "FixtureLibraryImportCommandTest.moc"
