/*
 * Tests the main toolbar window through ShellFixture, which supplies a test folder, a setup file
 * and prompts that record what was asked and return queued answers. The tests cover the setup file
 * written on a first start, the status text, the button layout, how each button, menu and tray
 * entry toggles its module, minimising and closing all modules, and exit with and without
 * confirmation. Replacing the module factory lets tests insert a window that refuses to close or a
 * factory that throws, to check that exit stops or the failure is reported.
 */
#include "ShellFixture.h"

#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/ModuleTable.h"
#include "widgets/ModuleWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {

std::size_t indexOf(const char* windowClass)
{
    // Gives the module table index for a window class name; tests use it to address a module by
    // name.
    return moduleIndexOfClass(windowClass);
}

// A module window that refuses to close, as a list window does when its
// "save the list?" question is cancelled.
class ListKeepingWindow : public ModuleWindow {
public:
    using ModuleWindow::ModuleWindow;
    // Tests switch this on to let the window close after it has stopped an exit.
    bool allowClose = false;

protected:
    // Returning false from canClose makes the window refuse to close.
    bool canClose() override { return allowClose; }
};

} // namespace

class TFormMainTest : public QObject {
    Q_OBJECT
private slots:
    void freshStartWritesNewSetupAndShowsDefaultDatabaseOn()
    {
        ShellFixture f;
        TFormMain& main = f.start(false);
        QCOMPARE(main.windowTitle(), QStringLiteral("Trovanex Voze 1.02 Build 1"));
        QFile file(f.setupFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The written file has exactly 58376 bytes, of which all but one are zero.
        QCOMPARE(bytes.size(), 58376);
        // Zero but for "Confirm save list when closing a module", which a new record has on.
        QCOMPARE(bytes.count('\0'), 58375);
        // The one non-zero byte, at ConfirmSaveList's offset, holds 1.
        QCOMPARE(bytes.at(tvx::setup::ConfirmSaveList.offset), '\x01');
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(), QStringLiteral("Default Database ON"));
        // Both default catalogue files are missing from the fresh folder, and the messages must
        // come in this order.
        QCOMPARE(f.prompts.askedTexts(), QStringList({QStringLiteral("The default manufacturer File was not found"),
                                                      QStringLiteral("The default Fixture File was not found")}));
        // Each data file checked here must exist in the Data folder after the first start.
        for (const char* name : {"DataFixture.dbd", "DataFixtureUser.dbu", "DataManufacturer.dbd",
                                 "DataManufacturerUser.dbu", "DataRoadCase.dbu"})
            QVERIFY2(QFile::exists(f.folder() + QStringLiteral("Data/") + QLatin1String(name)), name);
    }

    void statusBarShowsDefaultDatabaseOff()
    {
        ShellFixture f;
        tvx::SetupRecord record;
        // A record that excludes the default catalogues must make the status panel read OFF.
        record.set(tvx::setup::DefaultCataloguesExcluded, 1);
        f.writeSetup(record);
        TFormMain& main = f.start();
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(),
                 QStringLiteral("Default Database OFF"));
    }

    void toolbarLayoutFollowsTheModuleTable()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        const QStringList expected = {"SpeedButtonPhotometric", "SpeedButtonElectricalBasicFormula",
                                      "SpeedButtonElectricalPhaseLoad", "SpeedButtonElectricalLoadList",
                                      "SpeedButtonElectricalVoltageDrop", "SpeedButtonResistanceColorCode",
                                      "SpeedButtonRigging", "SpeedButtonWeightLoadList",
                                      "SpeedButtonTruckLoadVolume", "SpeedButtonGeneralConverter",
                                      "SpeedButtonDMXAddress", "SpeedButtonManufacturerDatabase",
                                      "SpeedButtonFixtureDatabase", "SpeedButtonRoadCaseDatabase",
                                      "SpeedButtonPreference", "SpeedButtonHelp", "SpeedButtonMinimizedAllWindow",
                                      "SpeedButtonCloseAllWindows", "SpeedButtonSendToTrayIcon"};
        for (int i = 0; i < expected.size(); ++i) {
            auto* b = main.findChild<QToolButton*>(expected[i]);
            QVERIFY2(b != nullptr, qPrintable(expected[i]));
            // Buttons are 26 pixels square with 3 pixels between them, starting at x 2; for
            // example, the third button, i = 2, sits at x 60.
            QCOMPARE(b->geometry(), QRect(2 + 29 * i, 3, 26, 26));
        }
        QVERIFY(!main.findChild<QToolButton*>(QStringLiteral("SpeedButtonHelp"))->isEnabled());
        // The tooltip text is compared exactly as the program sets it.
        QCOMPARE(main.findChild<QToolButton*>(QStringLiteral("SpeedButtonWeightLoadList"))->toolTip(),
                 QStringLiteral("Weigth Load List"));
    }

    void eachEntryTogglesItsModule_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("caption");
        // The same module is reached from its button and from its menu entry, so both rows expect
        // the same window and caption.
        QTest::newRow("button") << "SpeedButtonElectricalBasicFormula" << "TFormElectricalBasicFormula"
                                << "TVX Basic Electrical Formula";
        QTest::newRow("Modules menu") << "ElectricalBasicLaws1" << "TFormElectricalBasicFormula"
                                      << "TVX Basic Electrical Formula";
        QTest::newRow("tray popup") << "DMXAddress3" << "TFormDMXAddress2" << "TVX DMX Address Calculator";
        QTest::newRow("preferences") << "Preference1" << "TFormPreference" << "TVX Preferences";
    }

    void eachEntryTogglesItsModule()
    {
        QFETCH(QString, control);
        QFETCH(QString, windowClass);
        QFETCH(QString, caption);
        ShellFixture f;
        TFormMain& main = f.start();
        const std::size_t index = indexOf(windowClass.toLatin1().constData());
        auto trigger = [&]() {
            // A tool button is clicked with the mouse; any other control name is taken to be an
            // action and triggered.
            if (auto* b = main.findChild<QToolButton*>(control))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                main.findChild<QAction*>(control)->trigger();
        };
        trigger();
        QWidget* w = main.moduleWindow(index);
        QVERIFY(w != nullptr);
        QCOMPARE(TFormMain::windowClassOf(w), windowClass);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isVisible());
        // A QPointer becomes null when the widget is deleted, which lets the test wait for that.
        QPointer<QWidget> guard(w);
        trigger();
        // The module slot empties at once, while the widget itself is deleted later, hence the
        // wait below.
        QVERIFY(main.moduleWindow(index) == nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    void rightPressRestoresAMinimizedModuleAndLeavesItOpen()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        const std::size_t rigging = indexOf("TFormRigging");
        main.toggleModule(rigging);
        QWidget* w = main.moduleWindow(rigging);
        w->setWindowState(Qt::WindowMinimized);
        QVERIFY(w->isMinimized());
        // A right press and release on the module button restore the minimised window and leave it
        // open.
        QTest::mousePress(main.moduleButton(rigging), Qt::RightButton);
        QTest::mouseRelease(main.moduleButton(rigging), Qt::RightButton);
        QCOMPARE(main.moduleWindow(rigging), w);
        QVERIFY(!w->isMinimized());
    }

    void minimizeAllTouchesOnlyModules()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        main.minimizeAllModules();
        // With no module open, minimising all must leave the toolbar window itself alone.
        QVERIFY(!main.isMinimized());

        main.toggleModule(indexOf("TFormPhotometric"));
        main.toggleModule(indexOf("TFormRigging"));
        main.findChild<QToolButton*>(QStringLiteral("SpeedButtonMinimizedAllWindow"))->click();
        QVERIFY(main.moduleWindow(indexOf("TFormPhotometric"))->isMinimized());
        QVERIFY(main.moduleWindow(indexOf("TFormRigging"))->isMinimized());
        QVERIFY(!main.isMinimized());
    }

    void closeAllVisitsPreferencesFirst()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        QStringList order;
        for (const char* cls : {"TFormRigging", "TFormPhotometric", "TFormPreference"}) {
            const std::size_t i = indexOf(cls);
            main.toggleModule(i);
            auto* w = qobject_cast<ModuleWindow*>(main.moduleWindow(i));
            // Each closed signal appends the class name, so the list shows the order in which
            // windows closed.
            connect(w, &ModuleWindow::closed, this, [&order, cls]() { order << QString::fromLatin1(cls); });
        }
        main.findChild<QAction*>(QStringLiteral("Closeallwindows1"))->trigger();
        // Windows were opened in the order rigging, photometric, preferences; they must close in
        // the order preferences, photometric, rigging.
        QCOMPARE(order, QStringList({"TFormPreference", "TFormPhotometric", "TFormRigging"}));
        for (std::size_t i = 0; i < ModuleCount; ++i)
            QVERIFY(main.moduleWindow(i) == nullptr);
    }

    void exitWithoutConfirmationSavesEverything()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        main.move(123, 45);
        // The folder is passed without a trailing slash; the saved value must end with one.
        main.context().setLastListFolder(f.folder() + QStringLiteral("Lists"));
        main.toggleModule(indexOf("TFormPhotometric"));
        QVERIFY(main.close());
        QVERIFY(f.prompts.asked().isEmpty());
        QVERIFY(main.moduleWindow(indexOf("TFormPhotometric")) == nullptr);
        const tvx::SetupRecord saved = f.savedSetup();
        // SaveMarker is 1 only in a setup file saved at exit; the tests below expect 0 when the
        // exit was stopped or refused.
        QCOMPARE(saved.get(tvx::setup::SaveMarker), 1);
        QCOMPARE(saved.get(tvx::setup::ToolbarLeft), main.x());
        QCOMPARE(saved.get(tvx::setup::ToolbarTop), main.y());
        QCOMPARE(QString::fromStdString(saved.get(tvx::setup::LastListFolder)), f.folder() + QStringLiteral("Lists/"));
    }

    void exitConfirmation_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        // The answer is stored as an int and converted back below, so the enum needs no metatype
        // registration for the data column.
        QTest::newRow("Yes") << int(Prompts::Answer::Yes) << true;
        QTest::newRow("No") << int(Prompts::Answer::No) << false;
    }

    void exitConfirmation()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        ShellFixture f;
        tvx::SetupRecord record;
        record.set(tvx::setup::ConfirmClose, 1);
        f.writeSetup(record);
        TFormMain& main = f.start();
        f.prompts.queueAnswer(Prompts::Answer(answer));
        QCOMPARE(main.close(), closes);
        // The question text is compared exactly, with a warning icon.
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Do you want to close the  program?")});
        QCOMPARE(f.prompts.asked().first().icon, Prompts::Icon::Warning);
        QCOMPARE(f.savedSetup().get(tvx::setup::SaveMarker), closes ? 1 : 0);
    }

    void moduleThatKeepsItsWindowStopsTheExit()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        ListKeepingWindow* keeper = nullptr;
        // The factory replaces module creation for every module opened afterwards, so the list
        // window becomes a ListKeepingWindow.
        main.setModuleFactory([&keeper](std::size_t, AppContext& context) {
            keeper = new ListKeepingWindow(context);
            return keeper;
        });
        const std::size_t list = indexOf("TFormElectricalLoadList");
        main.toggleModule(list);
        // The refusing window stops the whole exit: the toolbar stays open, the window stays
        // registered and the setup is not saved.
        QVERIFY(!main.close());
        QCOMPARE(main.moduleWindow(list), keeper);
        QCOMPARE(f.savedSetup().get(tvx::setup::SaveMarker), 0);

        keeper->allowClose = true;
        QVERIFY(main.close());
        QCOMPARE(f.savedSetup().get(tvx::setup::SaveMarker), 1);
    }

    void failingModuleIsReportedAndNotLeftOpen()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        // A factory that throws stands for a module failing while it is built.
        main.setModuleFactory([](std::size_t, AppContext&) -> ModuleWindow* { throw std::runtime_error("no memory"); });
        main.toggleModule(indexOf("TFormRigging"));
        QVERIFY(main.moduleWindow(indexOf("TFormRigging")) == nullptr);
        QCOMPARE(f.prompts.asked().size(), 1);
        // Exactly one message is asked, and it carries the exception's text.
        QVERIFY(f.prompts.asked().first().text.contains(QStringLiteral("no memory")));
    }

    void shortSetupFileIsReportedAndKept()
    {
        ShellFixture f;
        QDir().mkpath(f.folder() + QStringLiteral("Data"));
        QFile file(f.setupFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A 100-byte file is far shorter than a full setup record.
        file.write(QByteArray(100, '\x01'));
        file.close();
        TFormMain& main = f.start();
        QCOMPARE(f.prompts.asked().size(), 1);
        // The short file is kept beside the setup file under the .bad suffix.
        QVERIFY(QFile::exists(f.setupFile() + QStringLiteral(".bad")));
        // ToolbarLeft reads 0x01010101, so each of its four bytes comes from the short file.
        QCOMPARE(main.context().setup().get(tvx::setup::ToolbarLeft), 0x01010101);
    }

    void doubleClickRevealsSaveDefaultData()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        QVERIFY(!main.saveDefaultDataAction()->isVisible());
        // A double click at this point of the central widget makes the hidden action visible,
        // still unchecked.
        QTest::mouseDClick(main.centralWidget(), Qt::LeftButton, {}, QPoint(545, 10));
        QVERIFY(main.saveDefaultDataAction()->isVisible());
        QVERIFY(!main.saveDefaultDataAction()->isChecked());
    }

    void sendToTrayWithoutTrayMinimizesToTaskBar()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        main.toggleModule(indexOf("TFormPhotometric"));
        // Sending to the tray minimises both the toolbar and open module windows.
        main.findChild<QToolButton*>(QStringLiteral("SpeedButtonSendToTrayIcon"))->click();
        QVERIFY(main.isMinimized());
        QVERIFY(main.moduleWindow(indexOf("TFormPhotometric"))->isMinimized());
        // wakeUp restores the toolbar and the module windows that were minimised with it.
        main.wakeUp();
        QVERIFY(!main.isMinimized());
        QVERIFY(!main.moduleWindow(indexOf("TFormPhotometric"))->isMinimized());
    }
};

QTEST_MAIN(TFormMainTest)
#include "TFormMainTest.moc"
