/*
 * Drives the main window's toolbar toggle to open the fixture database, manufacturer database and
 * preferences windows, then checks that the preferences' default-database checkbox changes the
 * rows an already open manufacturer window shows. It also checks that toggling the fixture window
 * shut writes the user fixture file. The one test builds a ShellFixture, writes a manufacturer
 * catalogue file before start-up, and opens each window through the static open helper, which
 * finds the window's slot by class name in the module table.
 */
#include "shell/ShellFixture.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/TFormFixtureDatabase.h"
#include "catalogue/TFormManufacturerDatabase.h"
#include "shell/ModuleTable.h"
#include "shell/TFormPreference.h"
#include "table/RecordTableModel.h"
#include "widgets/RecordGrid.h"

#include <QCheckBox>
#include <QtTest>

// Both database windows as the toolbar opens them, and the Preferences'
// "Use Default Database" reaching a window that is open.
class CatalogueWindowsFromToolbarTest : public QObject {
    Q_OBJECT

    template <typename Window>
    static Window* open(TFormMain& main, const char* windowClass)
    {
        // The same index both toggles the module and fetches its window, so the cast also checks
        // that the slot holds the requested class.
        const std::size_t index = moduleIndexOfClass(windowClass);
        main.toggleModule(index);
        auto* w = qobject_cast<Window*>(main.moduleWindow(index));
        if (w == nullptr)
            qFatal("%s did not open", windowClass);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("%s is not active", windowClass);
        return w;
    }

private slots:
    void toolbarOpensBothWindowsAndPreferencesReachThem()
    {
        ShellFixture f;
        {
            QDir().mkpath(f.folder() + QStringLiteral("Data"));
            QFile makers(f.folder() + QStringLiteral("Data/DataManufacturer.dbd"));
            QVERIFY(makers.open(QIODevice::WriteOnly));
            // A header line and two manufacturer rows, so the makers window is expected to show
            // exactly 2 rows while the default database is in use.
            makers.write("\"Manufacturer\",\"Website\",\r\n\"DefCo\",\"-\",\r\n\"OtherCo\",\"-\",\r\n");
        }
        TFormMain& main = f.start();
        auto* fixtures = open<TFormFixtureDatabase>(main, "TFormFixtureDatabase");
        QCOMPARE(fixtures->windowTitle(), QStringLiteral("TVX Fixture Database"));
        auto* makers = open<TFormManufacturerDatabase>(main, "TFormManufacturerDatabase");
        QCOMPARE(makers->windowTitle(), QStringLiteral("TVX Manufacturer Database"));
        QCOMPARE(makers->grid()->recordModel()->rowCount(), 2);

        auto* prefs = open<TFormPreference>(main, "TFormPreference");
        // The first click turns the default database off and the manufacturer grid empties to 0
        // rows; the second click turns it back on and the 2 rows return.
        prefs->findChild<QCheckBox*>(QStringLiteral("CheckBoxUseDefaultDatabase"))->click();
        QCOMPARE(makers->grid()->recordModel()->rowCount(), 0);
        prefs->findChild<QCheckBox*>(QStringLiteral("CheckBoxUseDefaultDatabase"))->click();
        QCOMPARE(makers->grid()->recordModel()->rowCount(), 2);

        // The toolbar's button closes the fixture window, which writes the catalogues.
        const QString userFile = f.folder() + QStringLiteral("Data/DataFixtureUser.dbu");
        // Removed first, so the existence check below proves the close wrote the file rather than
        // finding one left from earlier.
        QFile::remove(userFile);
        main.toggleModule(moduleIndexOfClass("TFormFixtureDatabase"));
        // The window may be gone only after the event loop has run, so the check polls until the
        // module's slot is empty.
        QTRY_VERIFY(main.moduleWindow(moduleIndexOfClass("TFormFixtureDatabase")) == nullptr);
        QVERIFY(QFile::exists(userFile));
        QVERIFY(f.prompts.asked().isEmpty());
    }
};

QTEST_MAIN(CatalogueWindowsFromToolbarTest)
#include "CatalogueWindowsFromToolbarTest.moc"
