// The road-case table window: the units setting, the record edits and
// commands, and the report.
#include "ModuleFixture.h"
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/TFormRoadcaseDatabase.h"
#include "catalogue/TFormRoadcaseDatabasePrint.h"
#include "reports/ReportLayout.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace rc = tvx::catalogue::roadcase;

namespace {

// Opens the road-case window over a catalogue holding one committed record, "Dimmer", 48.5 long
// and 150 heavy, so each test here starts with that record current and shown.
struct Fixture : ModuleFixture<TFormRoadcaseDatabase> {
    Fixture()
    {
        // Fixing the default locale to C keeps number texts such as "48.5" independent of the
        // machine's locale.
        QLocale::setDefault(QLocale::c());
        context->catalogues().openAll();
        tvx::RecordTable& t = table();
        t.append();
        t.setField(rc::Name, std::string("Dimmer"));
        t.setField(rc::Length, 48.5);
        t.setField(rc::Weight, 150.0);
        t.post();
        open();
    }
    // The window edits this same shared table, so tests read back through it what the window
    // wrote.
    tvx::RecordTable& table() { return context->catalogues().TableRoadCase(); }
    QString text(const char* name) { return get<QLabel>(QLatin1String(name))->text(); }
    // Triggers a window action found by object name, as choosing the menu command does.
    void run(const char* action) { window->findChild<QAction*>(QLatin1String(action))->trigger(); }
};

} // namespace

class TFormRoadcaseDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Switching units changes the captions and the stored setting (1 imperial, 0 metric) but not
    // the numbers: the length edit and the record both keep 48.5.
    void unitsChangeOnlyLabels()
    {
        Fixture f;
        QVERIFY(f.get<QRadioButton>(QStringLiteral("UnitMetric"))->isChecked());
        QCOMPARE(f.text("LabelLength"), QStringLiteral("Length (cm)"));
        f.get<QRadioButton>(QStringLiteral("UnitImperial"))->click();
        QCOMPARE(f.setup().get(tvx::setup::RoadCaseUnits), 1);
        QCOMPARE(f.text("LabelLength"), QStringLiteral("Length (inch)"));
        // The leading space in the width and weight captions is part of the expected text.
        QCOMPARE(f.text("LabelWidth"), QStringLiteral(" Width (inch)"));
        QCOMPARE(f.text("LabelWeight"), QStringLiteral(" Weight (lbs)"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("DBRoadCaseLenghtEdit"))->text(), QStringLiteral("48.5"));
        QCOMPARE(f.table().value(rc::Length), tvx::Value(48.5));
        f.get<QRadioButton>(QStringLiteral("UnitMetric"))->click();
        QCOMPARE(f.setup().get(tvx::setup::RoadCaseUnits), 0);
        QCOMPARE(f.text("LabelWeight"), QStringLiteral(" Weight (kg)"));
    }

    // The weight edit drops the typed minus sign, and Return writes the remaining 72.25 into the
    // current record.
    void editsReachTheCurrentRecord()
    {
        Fixture f;
        QLineEdit* weight = f.get<QLineEdit>(QStringLiteral("DBRoadCaseWeightEdit"));
        weight->setFocus();
        weight->selectAll();
        QTest::keyClicks(weight, QStringLiteral("-72.25"));
        QCOMPARE(weight->text(), QStringLiteral("72.25")); // no minus sign reaches the field
        QTest::keyClick(weight, Qt::Key_Return);
        QCOMPARE(f.table().value(rc::Weight), tvx::Value(72.25));
    }

    // Duplicate loads a copy of the current record into the edits; Escape discards it, leaving one
    // record, while DataSetPost1 commits it, making two.
    void duplicateThenCancelLeavesTheTable()
    {
        Fixture f;
        f.run("DuplicateCurrentRecord1");
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("DBRoadCaseNameEdit"))->text(), QStringLiteral("Dimmer"));
        QTest::keyClick(f.get<QLineEdit>(QStringLiteral("DBRoadCaseNameEdit")), Qt::Key_Escape);
        QCOMPARE(f.table().totalCount(), std::size_t(1));
        f.run("DuplicateCurrentRecord1");
        f.run("DataSetPost1");
        QCOMPARE(f.table().totalCount(), std::size_t(2));
        // Delete Record asks nothing; the navigator's delete asks first.
        f.prompts.clear();
        f.run("DeleteRecord1");
        QCOMPARE(f.table().totalCount(), std::size_t(1));
        QVERIFY(f.prompts.asked().isEmpty());
        // The queued Cancel answers the navigator's confirmation, so the delete is abandoned and
        // the count stays at one.
        f.prompts.queueAnswer(Prompts::Answer::Cancel);
        f.get<QToolButton>(QStringLiteral("NavigatorDelete"))->click();
        QCOMPARE(f.prompts.asked().size(), 1);
        QCOMPARE(f.table().totalCount(), std::size_t(1));
    }

    // Each row pairs a units setting with the unit words the report must print: 1 gives Inch and
    // Lbs, 0 gives Cm and Kg.
    void reportUnitsFollowTheSetting_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("weight");
        QTest::newRow("imperial") << 1 << QStringLiteral("Inch") << QStringLiteral("Lbs");
        QTest::newRow("metric") << 0 << QStringLiteral("Cm") << QStringLiteral("Kg");
    }
    void reportUnitsFollowTheSetting()
    {
        QFETCH(int, units);
        QFETCH(QString, length);
        QFETCH(QString, weight);
        Fixture f;
        // The setting is written before the print object is built, so the report is made under it.
        f.setup().set(tvx::setup::RoadCaseUnits, units);
        TFormRoadcaseDatabasePrint print(*f.context, f.table());
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Portrait);
        const QStringList texts = laid.pages.front().texts();
        // The length unit must appear exactly three times among the first page's texts; the weight
        // unit only has to appear.
        QCOMPARE(texts.count(length), 3);
        QVERIFY(texts.contains(weight));
        // The stored 150.0 is expected printed as "150", while 48.5 keeps its decimal.
        for (const char* expected : {"Roadcase Database", "Roadcase Database Report", "Dimmer", "48.5", "150"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
    }

    // A cleared table still lays out one page whose column headings, such as "Description", are
    // present without the "Dimmer" row.
    void anEmptyTablePrintsHeadersOnly()
    {
        Fixture f;
        f.table().clear();
        TFormRoadcaseDatabasePrint print(*f.context, f.table());
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.pageCount(), 1);
        const QStringList texts = laid.pages.front().texts();
        QVERIFY(texts.contains(QStringLiteral("Description")));
        QVERIFY(!texts.contains(QStringLiteral("Dimmer")));
    }
};

QTEST_MAIN(TFormRoadcaseDatabaseTest)
#include "TFormRoadcaseDatabaseTest.moc"
