// The truck load window: rows, totals and gauge in both unit systems, the
// units coming from the road-case window, the shared road-case order, and
// the report.
#include "ModuleFixture.h"
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/TFormRoadcaseDatabase.h"
#include "loadplan/TFormTruckLoadVolume.h"
#include "loadplan/TFormTruckLoadVolumePrint.h"
#include "loadplan/TruckListSchema.h"
#include "reports/ReportLayout.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"
#include "shell/ModuleTable.h"
#include "shell/ShellFixture.h"
#include "table/RecordTableModel.h"
#include "widgets/CataloguePane.h"
#include "widgets/ListGrid.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace rc = tvx::catalogue::roadcase;
namespace truckl = tvx::loadplan::truckl;

namespace {

// One road case as entered in the table, its four measures read in whatever unit system the
// setting selects; the same numbers serve metric and imperial tests.
struct Case {
    const char* name;
    double length, width, height, weight;
};

// The units setting is written before open(), so the window starts in that system (0 metric, 1
// imperial).
struct Fixture : ModuleFixture<TFormTruckLoadVolume> {
    explicit Fixture(int units)
    {
        QLocale::setDefault(QLocale::c());
        context->catalogues().openAll();
        setup().set(tvx::setup::RoadCaseUnits, units);
        open();
    }

    // Puts a road case into the table and makes it current.
    void putCase(const Case& c)
    {
        tvx::RecordTable& t = context->catalogues().TableRoadCase();
        t.append();
        t.setField(rc::Name, std::string(c.name));
        t.setField(rc::Length, c.length);
        t.setField(rc::Width, c.width);
        t.setField(rc::Height, c.height);
        t.setField(rc::Weight, c.weight);
        t.post();
    }
    // RC_Add appends the current road case as the last row of the truck list; any quantity other
    // than 1 is then written into column 0 of that row through the model, as typing in the cell
    // would.
    void addCase(const Case& c, int qty)
    {
        putCase(c);
        get<QToolButton>(QStringLiteral("RC_Add"))->click();
        if (qty != 1) {
            RecordTableModel* m = window->listGrid()->model();
            const int row = m->rowCount() - 1;
            // A failed QVERIFY here returns from this helper only, but the failure is still
            // recorded for the test.
            QVERIFY(m->setData(m->index(row, 0), QString::number(qty)));
        }
    }
    // Sets the truck dimension edits as text; an empty string leaves that dimension blank.
    void truck(const char* length, const char* width, const char* height)
    {
        get<QLineEdit>(QStringLiteral("TruckLengthEdit"))->setText(QLatin1String(length));
        get<QLineEdit>(QStringLiteral("TruckWidthEdit"))->setText(QLatin1String(width));
        get<QLineEdit>(QStringLiteral("TruckHeightEdit"))->setText(QLatin1String(height));
    }
    QString text(const char* name) { return get<QLabel>(QLatin1String(name))->text(); }
    QProgressBar* gauge() { return get<QProgressBar>(QStringLiteral("GaugeTruckVolume")); }
    // The table behind the truck list, read to check row values apart from their display.
    tvx::RecordTable& list() { return window->list().table(); }
};

} // namespace

class TFormTruckLoadVolumeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Worked numbers: a 24 x 8 x 8 foot truck holds 1536 cubic feet; each 48 x 24 x 30 inch case
    // is 34560 cubic inches, or 20 cubic feet, so two make 40; 40 / 1536 is about 2.6 %, so the
    // gauge reads 3 in the blue band.
    void imperialTruckFillsThreePercent()
    {
        Fixture f(1);
        f.truck("24", "8", "8");
        QCOMPARE(f.text("ResultVolumeTruck"), QStringLiteral("1536.0"));
        f.addCase({"Dimmer", 48, 24, 30, 150}, 2);
        // The totals follow the added row after a delay, hence the retrying compare.
        QTRY_COMPARE(f.text("ResultTotalVolume"), QStringLiteral("40.00"));
        QCOMPARE(f.text("ResultTotalWeight"), QStringLiteral("300.00"));
        QCOMPARE(f.text("ResultTotalRoadCase"), QStringLiteral("2"));
        QCOMPARE(f.list().valueAt(0, truckl::ColTotalVolume), tvx::Value(40.0));
        QCOMPARE(f.gauge()->value(), 3);
        QCOMPARE(f.gauge()->property("gaugeColour").toString(), QStringLiteral("blue"));
        QCOMPARE(f.text("LabelTruckLength"), QStringLiteral("Length (foot)"));
        QCOMPARE(f.text("LabelTotalVolumeUnit"), QStringLiteral("Cubic feet"));
        QCOMPARE(f.text("LabelSelectedMesurementUnit"), QStringLiteral("Inch/lbs"));
        // Column 8 of the list grid is the row's total volume; its title carries the volume unit.
        QCOMPARE(f.window->listGrid()->columnTitle(8), QStringLiteral("Total (Cubic foot)"));
    }

    // Metric: 120 x 80 x 100 cm is 0.96 cubic metres, times 3 is 2.88; the weight total 45.125 x 3
    // = 135.375 is stored as 135.4.
    void metricRowAndCasesCopiedAsNumbers()
    {
        Fixture f(0);
        f.addCase({"Rack", 120, 80, 100, 45.125}, 3);
        QTRY_COMPARE(f.text("ResultTotalVolume"), QStringLiteral("2.88"));
        QCOMPARE(f.list().valueAt(0, truckl::ColTotalVolume), tvx::Value(2.88));
        // The unit weight keeps every decimal the road case has.
        QCOMPARE(f.list().valueAt(0, truckl::ColWeight), tvx::Value(45.125));
        QCOMPARE(f.list().valueAt(0, truckl::ColTotalWeight), tvx::Value(135.4));
        QCOMPARE(f.text("LabelTotalWeightUnit"), QStringLiteral("Kg"));
        QCOMPARE(f.window->listGrid()->columnTitle(9), QStringLiteral("Total Weight (Kg)"));
    }

    // Percent filled against the expected gauge value and colour: 80 is still blue, 81 yellow, 90
    // orange, 100 red, and 150 is clamped to 100.
    void gaugeColourBands_data()
    {
        QTest::addColumn<int>("cases");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("colour");
        QTest::newRow("80 %") << 80 << 80 << QStringLiteral("blue");
        QTest::newRow("81 %") << 81 << 81 << QStringLiteral("yellow");
        QTest::newRow("90 %") << 90 << 90 << QStringLiteral("orange");
        QTest::newRow("100 %") << 100 << 100 << QStringLiteral("red");
        QTest::newRow("150 %, kept at 100") << 150 << 100 << QStringLiteral("red");
    }
    void gaugeColourBands()
    {
        QFETCH(int, cases);
        QFETCH(int, value);
        QFETCH(QString, colour);
        Fixture f(0);
        f.truck("10", "10", "1"); // 100 cubic metres
        f.addCase({"Cube", 100, 100, 100, 10}, cases); // one cubic metre each
        QTRY_COMPARE(f.gauge()->value(), value);
        QCOMPARE(f.gauge()->property("gaugeColour").toString(), colour);
        // Without a truck volume the gauge keeps its value.
        f.truck("", "10", "1");
        // A blank length gives a truck volume of zero, shown as "0.0".
        QCOMPARE(f.text("ResultVolumeTruck"), QStringLiteral("0.0"));
        QCOMPARE(f.gauge()->value(), value);
    }

    // Metric first: two 48 x 24 x 30 cm cases are 2 x 0.03456 = 0.06912 cubic metres, shown as
    // "0.07"; after the switch the same stored 48 is read as inches, giving 40.00 cubic feet while
    // the Length column still holds 48.0.
    void unitsSwitchLabelsAndFactorNeverNumbers()
    {
        Fixture f(0);
        f.addCase({"Dimmer", 48, 24, 30, 150}, 2);
        QTRY_COMPARE(f.text("ResultTotalVolume"), QStringLiteral("0.07"));
        // The road-case window switches the units; the truck window follows on
        // its next activation.
        auto* cases = new TFormRoadcaseDatabase(*f.context);
        cases->show();
        cases->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cases));
        cases->findChild<QRadioButton*>(QStringLiteral("UnitImperial"))->click();
        QCOMPARE(f.setup().get(tvx::setup::RoadCaseUnits), 1);
        cases->close();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        // The recalculation follows the activation, so the total is polled until it turns to the
        // imperial 40.00.
        QTRY_COMPARE(f.text("ResultTotalVolume"), QStringLiteral("40.00"));
        QCOMPARE(f.list().valueAt(0, truckl::ColLength), tvx::Value(48.0));
        QCOMPARE(f.text("LabelTruckWidth"), QStringLiteral("Width (foot)"));
        QCOMPARE(f.text("LabelTotalWeightUnit"), QStringLiteral("Lbs"));
    }

    // Clicking the weight column reorders the road-case table itself by weight (Cable 40, Amp 80,
    // Dimmer 120), and a save writes the records in that order.
    void sortingTheCasesReordersTheTableAndItsFile()
    {
        Fixture f(0);
        f.putCase({"Amp", 60, 60, 60, 80});
        f.putCase({"Cable", 120, 60, 60, 40});
        f.putCase({"Dimmer", 80, 60, 60, 120});
        RecordGrid* pane = f.window->cataloguePane()->grid();
        // sectionClicked is a signal, so calling it emits it as a header click would.
        pane->horizontalHeader()->sectionClicked(6); // Weight
        tvx::RecordTable& cases = f.context->catalogues().TableRoadCase();
        const std::size_t name = cases.requireIndex(rc::Name);
        QCOMPARE(cases.valueAt(0, name), tvx::Value(std::string("Cable")));
        QCOMPARE(cases.valueAt(2, name), tvx::Value(std::string("Dimmer")));
        // Column 1 of the pane's grid shows the name.
        QCOMPARE(pane->recordModel()->displayText(0, 1), QStringLiteral("Cable"));
        // The save is expected to return an empty collection.
        QVERIFY(f.context->catalogues().SaveAllDatabase(false).empty());
        QFile file(f.folder() + QStringLiteral("Data/DataRoadCase.dbu"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Byte offsets of the names give their order in the saved file.
        QVERIFY(bytes.indexOf("Cable") < bytes.indexOf("Amp"));
        QVERIFY(bytes.indexOf("Amp") < bytes.indexOf("Dimmer"));
    }

    // Both the ChangeMesurement1 action and a click on the jump label emit moduleRequested, so the
    // spy sees two signals, the first naming the road-case window class.
    void changeMesurementAsksForTheRoadCaseWindow()
    {
        Fixture f(0);
        QSignalSpy spy(f.context.get(), &AppContext::moduleRequested);
        f.window->findChild<QAction*>(QStringLiteral("ChangeMesurement1"))->trigger();
        QTest::mouseClick(f.get<QLabel>(QStringLiteral("LabelClickJumpDatabase")), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("TFormRoadcaseDatabase"));
    }

    // Through the real main window: opening the truck module and triggering ChangeMesurement1
    // opens the road-case module, which had no window before.
    void fromTheToolbarChangeMesurementOpensTheRoadCaseWindow()
    {
        ShellFixture shell;
        TFormMain& main = shell.start();
        const std::size_t truck = moduleIndexOfClass("TFormTruckLoadVolume");
        const std::size_t cases = moduleIndexOfClass("TFormRoadcaseDatabase");
        main.toggleModule(truck);
        QWidget* window = main.moduleWindow(truck);
        QVERIFY(qobject_cast<TFormTruckLoadVolume*>(window) != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("TVX Truck Load and Volume"));
        QVERIFY(main.moduleWindow(cases) == nullptr);
        window->findChild<QAction*>(QStringLiteral("ChangeMesurement1"))->trigger();
        QVERIFY(qobject_cast<TFormRoadcaseDatabase*>(main.moduleWindow(cases)) != nullptr);
        // Asked again, the open window comes forward; no second one is made.
        QWidget* opened = main.moduleWindow(cases);
        window->findChild<QAction*>(QStringLiteral("ChangeMesurement1"))->trigger();
        QCOMPARE(main.moduleWindow(cases), opened);
        // CloseModule is expected to report success.
        QVERIFY(main.CloseModule());
    }

    // Report from the imperial list of two Dimmer cases: the total texts come from the list's
    // totals, "Tour" must reach the page, and the landscape page carries the same 40 cubic feet
    // and 300 lbs the window shows.
    void reportCarriesUnitsAndTotals()
    {
        Fixture f(1);
        f.addCase({"Dimmer", 48, 24, 30, 150}, 2);
        const auto totals = tvx::loadplan::truckTotalTexts(f.window->list().totals());
        TFormTruckLoadVolumePrint print(*f.context, f.list(), totals, QStringLiteral("Tour"));
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Landscape);
        const QStringList texts = laid.pages.front().texts();
        for (const char* expected : {"Truck Load and Volume Report", "Tour", "Inch", "Cubic feet", "Lbs", "Dimmer",
                                     "40", "300", "Total RoadCase: 2", "G-Total Volume: 40.00 Cubic feet",
                                     "G-Total Weight: 300.00 Lbs"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
    }
};

QTEST_MAIN(TFormTruckLoadVolumeTest)
#include "TFormTruckLoadVolumeTest.moc"
