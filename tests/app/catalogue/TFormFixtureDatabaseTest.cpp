/*
 * Tests the fixture database window, opened directly over fresh catalogues through
 * CatalogueWindowFixture: which tabs refuse edits, copy and paste between tabs, editing in the
 * panel and in the grid, the manufacturer filter with sorting, saving on close, export, the locked
 * first column and the printed report. Rows go into the default or user table with addFixture
 * before the window opens. Results are read back from the tables, the grid's model, named controls
 * and the prompts the window raised. The C locale is set once so typed and shown decimals use a
 * point.
 */
#include "CatalogueWindowFixture.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/DataSource.h"
#include "catalogue/TFormFixtureDatabase.h"
#include "catalogue/TFormFixtureDatabasePrint.h"
#include "electrical/TFormElectricalLoadList.h"
#include "reports/ReportLayout.h"
#include "table/RecordTableModel.h"
#include "widgets/CataloguePane.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

namespace fx = tvx::catalogue::fixture;
using tvx::RecordTable;

namespace {

// Values for one test row: only name and maker must be given, the rest default to a 575 W fixture
// with both dip-switch flags off.
struct FixtureValues {
    const char* name;
    const char* maker;
    double watts = 575;
    bool useDip = false;
    bool dipOffset = false;
};

void addFixture(RecordTable& table, const FixtureValues& v)
{
    // Append opens a new record, the setField calls fill it and post commits it, so the calls must
    // keep this order.
    table.append();
    table.setField(fx::FixtureName, std::string(v.name));
    table.setField(fx::Manufacturer, std::string(v.maker));
    table.setField(fx::Watts, v.watts);
    table.setField(fx::UseDipSwitch, v.useDip);
    table.setField(fx::DipSwitchOffset, v.dipOffset);
    table.post();
}

} // namespace

class TFormFixtureDatabaseTest : public QObject {
    Q_OBJECT

    using Fixture = CatalogueWindowFixture<TFormFixtureDatabase>;

private slots:
    // Makes decimals such as 0.9 and .8 use a point whatever the machine's locale is.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void opensOnTheCombinedCatalogueReadOnlyAndRefusesTypedKeys()
    {
        Fixture f;
        addFixture(f.cat().TableFixture(), {"Spot", "Acme"});
        // The data source is pointed at the user table first, so the check below shows that
        // opening moves it to the merged table.
        f.context->DataSourceFixture().setTable(&f.cat().TableFixtureUser());
        TFormFixtureDatabase& w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("TVX Fixture Database"));
        QCOMPARE(w.currentTab(), int(CatalogueWindow::CombinedTab));
        QCOMPARE(f.context->DataSourceFixture().table(), &f.cat().TableFixtureMerge());
        QVERIFY(f.get<QWidget>(QStringLiteral("DATADBNavigator1"))->isVisible());
        QVERIFY(!f.get<QWidget>(QStringLiteral("DATADBNavigator2"))->isVisible());
        QVERIFY(!f.get<QWidget>(QStringLiteral("DBLookupComboBoxManufacturer"))->isEnabled());
        QVERIFY(!f.get<QWidget>(QStringLiteral("DBLampTypeComboBox1"))->isEnabled());
        // The combined grid has 27 columns; the last one, index 26, is titled DipSwitch -1.
        QCOMPARE(f.grid()->recordModel()->columnCount(), 27);
        QCOMPARE(f.grid()->columnTitle(10), QStringLiteral("Lumens Max"));
        QCOMPARE(f.grid()->columnTitle(26), QStringLiteral("DipSwitch -1"));
        QVERIFY(f.item("ImportFixtureDefinitions1") != nullptr); // the fixture library import

        // One message per key, and nothing typed.
        auto* name = f.get<QLineEdit>(QStringLiteral("DBFixtureNameEdit1"));
        QCOMPARE(name->text(), QStringLiteral("Spot"));
        // Two keys give two identical messages and leave the name as it was, so the combined tab
        // refuses each key on its own.
        QTest::keyClicks(name, QStringLiteral("ab"));
        QCOMPARE(f.prompts.askedTexts(), QStringList(2, QStringLiteral("Use the USER Database to Edit or Add record")));
        QCOMPARE(name->text(), QStringLiteral("Spot"));

        // The default catalogue without "Save Default Data" is read-only too.
        f.prompts.clear();
        f.showTab(CatalogueWindow::DefaultTab);
        QVERIFY(!f.item("Add1")->isEnabled() && !f.item("PasteRecord1")->isEnabled());
        // One key on the default tab gives one message; turning on Save Default Data then enables
        // Add and shows the second navigator.
        QTest::keyClick(f.get<QLineEdit>(QStringLiteral("DbFloatEditWatt")), Qt::Key_5);
        QCOMPARE(f.prompts.askedTexts().size(), 1);
        f.context->setSaveDefaultData(true);
        QVERIFY(f.item("Add1")->isEnabled());
        QVERIFY(f.get<QWidget>(QStringLiteral("DATADBNavigator2"))->isVisible());
    }

    void copyOnDefaultPasteOnUserKeepsBothDipSwitchFlags()
    {
        Fixture f;
        // UseDipSwitch on and DipSwitchOffset off, so the checks below tell the two flags apart
        // after the paste.
        addFixture(f.cat().TableFixture(), {"Wash", "Acme", 700, true, false});
        TFormFixtureDatabase& w = f.open();
        f.showTab(CatalogueWindow::DefaultTab);
        f.item("CopyRecord1")->trigger();
        f.showTab(CatalogueWindow::UserTab);
        f.item("PasteRecord1")->trigger();
        RecordTable& user = f.cat().TableFixtureUser();
        QCOMPARE(user.totalCount(), std::size_t(1));
        QCOMPARE(std::get<std::string>(user.value(fx::FixtureName)), std::string("Wash"));
        QCOMPARE(std::get<bool>(user.value(fx::UseDipSwitch)), true);
        QCOMPARE(std::get<bool>(user.value(fx::DipSwitchOffset)), false);
        QVERIFY(f.get<QCheckBox>(QStringLiteral("CB_UseDipSwitch"))->isChecked());
        QVERIFY(!f.get<QCheckBox>(QStringLiteral("CB_DipSwitchOffset"))->isChecked());
        // Duplicate adds another copy; delete removes the current one.
        f.item("DuplicateCurrentRecord1")->trigger();
        QCOMPARE(user.totalCount(), std::size_t(2));
        f.item("DeleteRecord1")->trigger();
        QCOMPARE(user.totalCount(), std::size_t(1));
        // The merged table holds the default Wash plus the one user copy left, 2 rows in all.
        QCOMPARE(f.cat().TableFixtureMerge().totalCount(), std::size_t(2));
        // Copy, paste, duplicate and delete on the user tab raise no prompt.
        QVERIFY(f.prompts.asked().isEmpty());
        (void)w;
    }

    void aUserFixtureTypedInThePanelReachesCombinedTabAndLoadList()
    {
        Fixture f;
        f.open();
        f.showTab(CatalogueWindow::UserTab);
        f.item("Add1")->trigger();
        auto* name = f.get<QLineEdit>(QStringLiteral("DBFixtureNameEdit1"));
        // setText fills the fields without key events, and Post1 commits them to the new user
        // record.
        name->setText(QStringLiteral("My Par"));
        f.get<QLineEdit>(QStringLiteral("DbFloatEditWatt"))->setText(QStringLiteral("1000"));
        f.item("Post1")->trigger();
        QCOMPARE(std::get<std::string>(f.cat().TableFixtureUser().value(fx::FixtureName)), std::string("My Par"));
        QCOMPARE(std::get<double>(f.cat().TableFixtureUser().value(fx::Watts)), 1000.0);

        f.showTab(CatalogueWindow::CombinedTab);
        QVERIFY(columnTexts(f.grid(), 0).contains(QStringLiteral("My Par")));

        // A load list window built on the same context shows the new fixture in its own catalogue
        // pane too.
        TFormElectricalLoadList list(*f.context);
        auto* pane = list.findChild<CataloguePane*>();
        QVERIFY(pane != nullptr);
        QVERIFY(columnTexts(pane->grid(), 0).contains(QStringLiteral("My Par")));
    }

    void powerFactorOutOfRangeIsRefusedWhileTyping()
    {
        Fixture f;
        addFixture(f.cat().TableFixtureUser(), {"Par", "Acme"});
        f.open();
        f.showTab(CatalogueWindow::UserTab);
        auto* pf = f.get<QLineEdit>(QStringLiteral("DbFloatEditPF"));
        pf->setFocus();
        // 0.9 lies inside 0 to 1 and passes without a message; 1.5 is refused with one message
        // naming the field and range, and the edit falls back to the record's empty value.
        QTest::keyClicks(pf, QStringLiteral("0.9"));
        QVERIFY(f.prompts.asked().isEmpty());
        pf->clear();
        QTest::keyClicks(pf, QStringLiteral("1.5"));
        QCOMPARE(f.prompts.askedTexts(),
                 QStringList{QStringLiteral("1.5 is not a valid value for field 'pf'. The allowed range is 0 to 1")});
        QCOMPARE(pf->text(), QString()); // the record's empty value again
        f.item("Post1")->trigger();
        // Posting after the refusal leaves the power factor empty in the user table.
        QVERIFY(tvx::isEmpty(f.cat().TableFixtureUser().value(fx::PowerFactor)));

        // Typed into the grid's cell: the same message, the value refused.
        f.prompts.clear();
        RecordTableModel* model = f.grid()->recordModel();
        // Column 17 edits the same pf field: setData returns false for 3 with the same message,
        // and true for 0.8, which the panel then shows as .8 without a leading zero.
        QVERIFY(!model->setData(model->index(0, 17), QStringLiteral("3"), Qt::EditRole));
        QCOMPARE(f.prompts.askedTexts(),
                 QStringList{QStringLiteral("3 is not a valid value for field 'pf'. The allowed range is 0 to 1")});
        QVERIFY(model->setData(model->index(0, 17), QStringLiteral("0.8"), Qt::EditRole));
        QCOMPARE(std::get<double>(f.cat().TableFixtureUser().value(fx::PowerFactor)), 0.8);
        QCOMPARE(pf->text(), QStringLiteral(".8"));
    }

    void filterOnKeepsItsManufacturerWhenSortingOnEveryTab()
    {
        Fixture f;
        addFixture(f.cat().TableFixture(), {"Beta", "Acme", 300});
        addFixture(f.cat().TableFixture(), {"Alpha", "Other", 100});
        addFixture(f.cat().TableFixtureUser(), {"Gamma", "Acme", 200});
        addFixture(f.cat().TableFixtureUser(), {"Delta", "Acme", 900});
        {
            RecordTable& makers = f.cat().TableManufacturerUser();
            for (const char* m : {"Acme", "Other"}) {
                makers.append();
                makers.setField(tvx::catalogue::manufacturer::Manufacturer, std::string(m));
                makers.post();
            }
            f.cat().UpdateManufacturerMerge();
        }
        f.open();
        auto* combo = f.get<QComboBox>(QStringLiteral("ComboBoxManufacturerFilter"));
        combo->showPopup();
        combo->hidePopup();
        const int acme = combo->findText(QStringLiteral("Acme"));
        QVERIFY(acme >= 0);
        // Choosing Acme and ticking the box stores filter on as 1 and the name Acme in the setup
        // record.
        emit combo->activated(acme);
        f.get<QCheckBox>(QStringLiteral("CheckBoxManufacturerFilter"))->click();
        QCOMPARE(f.setup().get(tvx::setup::FixtureDatabaseFilterOn), 1);
        QCOMPARE(f.setup().get(tvx::setup::FixtureDatabaseFilter), std::string("Acme"));

        // Column 16 holds watts. Acme filters the combined list to Beta 300, Gamma 200 and Delta
        // 900; the first click sorts them ascending, the second descending.
        const int watts = 16;
        f.grid()->horizontalHeader()->sectionClicked(watts);
        QCOMPARE(columnTexts(f.grid(), 0), (QStringList{"Gamma", "Beta", "Delta"}));
        f.grid()->horizontalHeader()->sectionClicked(watts);
        QCOMPARE(columnTexts(f.grid(), 0), (QStringList{"Delta", "Beta", "Gamma"}));
        f.showTab(CatalogueWindow::DefaultTab);
        // The filter holds on the other tabs: only Beta on the default tab, and the two Acme rows
        // on the user tab.
        QCOMPARE(columnTexts(f.grid(), 0), QStringList{"Beta"});
        f.showTab(CatalogueWindow::UserTab);
        QCOMPARE(columnTexts(f.grid(), 1), (QStringList{"Acme", "Acme"}));
        // Unticking shows both user rows, and on the default tab both Beta and Alpha.
        f.get<QCheckBox>(QStringLiteral("CheckBoxManufacturerFilter"))->click();
        QCOMPARE(f.grid()->recordModel()->rowCount(), 2);
        f.showTab(CatalogueWindow::DefaultTab);
        QCOMPARE(f.grid()->recordModel()->rowCount(), 2);
    }

    void closingWritesEveryCatalogueAndKeepsWidths()
    {
        Fixture f;
        f.open();
        // A width set before the close must come back as the first stored column width in the
        // setup.
        f.grid()->setColumnWidth(0, 321);
        f.window->close();
        QTRY_VERIFY(f.window.isNull());
        // Closing writes the three user files, while the default DataFixture.dbd is not written.
        for (const char* file : {"DataFixtureUser.dbu", "DataManufacturerUser.dbu", "DataRoadCase.dbu"})
            QVERIFY2(QFile::exists(f.folder() + QStringLiteral("Data/") + QLatin1String(file)), file);
        QVERIFY(!QFile::exists(f.folder() + QStringLiteral("Data/DataFixture.dbd")));
        QCOMPARE(f.setup().get(tvx::setup::FixtureDatabaseColumnWidths).at(0), 321);
    }

    void exportWritesTheChosenCatalogueAndNamesAFailure()
    {
        Fixture f;
        addFixture(f.cat().TableFixtureUser(), {"Par", "Acme"});
        f.open();
        const QString good = f.folder() + QStringLiteral("user.CSV");
        f.prompts.queuePath(good);
        f.item("ExportUserDatabase1")->trigger();
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"Par\",\"Acme\""));

        // The missing directory makes the write fail. The message has 21 fixed characters, 18
        // before the path and 3 after it, so a length above path plus 22 needs at least two
        // characters of reason after the newline.
        const QString bad = f.folder() + QStringLiteral("missing/dir/user.CSV");
        f.prompts.queuePath(bad);
        f.item("ExportUserDatabase1")->trigger();
        QCOMPARE(f.prompts.asked().size(), 1);
        const QString text = f.prompts.askedTexts().first();
        QVERIFY2(text.startsWith(QStringLiteral("Cannot export to \"") + bad + QStringLiteral("\":\n")),
                 qPrintable(text));
        QVERIFY2(text.size() > bad.size() + 22, qPrintable(text));
    }

    void lockingTheFirstColumnColoursIt()
    {
        Fixture f;
        addFixture(f.cat().TableFixture(), {"Spot", "Acme"});
        addFixture(f.cat().TableFixture(), {"Wash", "Acme"});
        TFormFixtureDatabase& w = f.open();
        QVERIFY(!w.firstColumnLocked());
        // Locking shows the frozen column; the grab is scanned down the column 6 pixels right of
        // the vertical header for the orange 254, 164, 65.
        f.get<QAbstractButton>(QStringLiteral("ButtonLockUnlock"))->click();
        QVERIFY(w.firstColumnLocked());
        QVERIFY(f.get<QWidget>(QStringLiteral("FrozenFixtureColumn"))->isVisible());
        const QImage shot = f.grid()->grab().toImage();
        bool orange = false;
        for (int y = 0; y < shot.height() && !orange; ++y)
            orange = shot.pixelColor(f.grid()->verticalHeader()->width() + 6, y) == QColor(254, 164, 65);
        QVERIFY(orange);
        f.get<QAbstractButton>(QStringLiteral("ButtonLockUnlock"))->click();
        QVERIFY(!w.firstColumnLocked());
    }

    void printingTheUserCatalogueShowsEveryValue()
    {
        Fixture f;
        // The user name set here ends the report's closing line checked below.
        f.setup().set(tvx::setup::UserName, "Kim");
        RecordTable& user = f.cat().TableFixtureUser();
        user.append();
        // Every printed field gets its own value, so each one can be found among the page texts
        // with its unit.
        const std::pair<const char*, tvx::Value> values[] = {
            {fx::FixtureName, std::string("Zoom Spot")}, {fx::Manufacturer, std::string("Acme")},
            {fx::Description, std::string("Profile")},   {fx::FixtureType, std::string("Moving Head")},
            {fx::DMXMode, std::string("Ext")},           {fx::DmxChannels, std::int32_t(24)},
            {fx::BeamMin, 10.0},                         {fx::BeamMax, 20.0},
            {fx::CandelaMin, 1200.0},                    {fx::CandelaMax, 9800.0},
            {fx::Lumens, 22000.0},                       {fx::LumensMin, 18000.0},
            {fx::ColorTemp, 6500.0},                     {fx::LampType, std::string("MSR-700")},
            {fx::Watts, 700.0},                          {fx::PowerFactor, 0.85},
            {fx::Weight, 32.5},                          {fx::Length, 650.0},
            {fx::Width, 410.0},                          {fx::Height, 380.0},
            {fx::GoboSize, std::string("37.5")},         {fx::GelSize, std::string("Ø 50")},
        };
        for (const auto& [field, value] : values)
            user.setField(field, value);
        user.post();
        // A default-table row that must not appear in the user report.
        addFixture(f.cat().TableFixture(), {"Not Printed", "Other"});
        // A name of the full 50 characters is set smaller, never over the next column.
        addFixture(user, {"Long Name Spot 1200 with Zoom Iris Frost Prism CMY", "Acme"});

        TFormFixtureDatabasePrint print(*f.context, user, QStringLiteral("User Database"));
        const LaidOutReport laid = layoutReport(print.report());
        // Both user fixtures fit on one portrait page.
        QCOMPARE(laid.orientation, PageOrientation::Portrait);
        QCOMPARE(laid.pageCount(), 1);
        const QStringList texts = laid.pages.front().texts();
        for (const char* expected :
             {"Fixture Database", "User Database", "Fixture Database Report", "1", "Zoom Spot", "Acme", "Profile",
              "Moving Head", "Ext", "24", "10°", "20°", "1200 Cd", "9800 Cd", "22000 lm", "18000 lm", "6500 K",
              "MSR-700", "700 W", ".85", "32.5 kg", "650 mm", "410 mm", "380 mm", "37.5", "Ø 50", ".17", ".35",
              "Power Factor:", "Lumens:", "This report was produce by the Trovanex Voze for Kim"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " in " + texts.join('|')));
        QCOMPARE(texts.count(QStringLiteral("Magnification:")), 4); // two per fixture
        QVERIFY(!texts.contains(QStringLiteral("Not Printed")));
        QVERIFY(texts.contains(QStringLiteral("Long Name Spot 1200 with Zoom Iris Frost Prism CMY")));
        // Each detail text must fit its rectangle in its own font, with 1 unit of slack, which
        // also holds the 50-character name to its column.
        for (const LaidOutItem& item : laid.pages.front().items) {
            if (item.kind == LaidOutItem::Kind::Text && item.band == BandKind::Detail)
                QVERIFY2(QFontMetricsF(item.font).horizontalAdvance(item.text) <= item.rect.width() + 1,
                         qPrintable(item.text));
        }
    }
};

QTEST_MAIN(TFormFixtureDatabaseTest)
#include "TFormFixtureDatabaseTest.moc"
