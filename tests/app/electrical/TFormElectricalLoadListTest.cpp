/*
 * Tests for the electrical load list window. They cover adding catalogue fixtures at a chosen
 * working voltage and the per-phase currents and footer totals that follow. They also cover three
 * and single phase, committing the phase-phase voltage, saving and reopening lists, clearing, the
 * close question, balancing, multi-row edits, column widths, load errors and the printed reports.
 * Fixture opens the catalogues and adds three user fixtures before each test opens the window.
 * Prompts are scripted: file paths and answers are queued before the click that asks for them, and
 * the asked texts are recorded for the assertions.
 */
#include "ModuleFixture.h"
#include "catalogue/CatalogueSchemas.h"
#include "electrical/LoadBalance.h"
#include "electrical/LoadListSchema.h"
#include "electrical/TFormElectricalLoadList.h"
#include "electrical/TFormElectricalLoadPrint1ph.h"
#include "electrical/TFormElectricalLoadPrint3ph.h"
#include "reports/ReportLayout.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "widgets/ListGrid.h"
#include "widgets/RecordGrid.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace setup = tvx::setup;
namespace fx = tvx::catalogue::fixture;
namespace elecl = tvx::electrical::elecl;

namespace {

// One user catalogue entry: display name, watts and power factor.
struct FixtureRow {
    const char* name;
    double watts;
    double powerFactor;
};

// A load list window over a fresh start-up folder with a small catalogue.
struct Fixture : ModuleFixture<TFormElectricalLoadList> {
    Fixture()
    {
        context->catalogues().openAll();
        // The Par 64's power factor of 0 is stored as 1 once the device is added, as the first
        // test checks.
        addFixtures({{"Par 64", 1000, 0}, {"LED Wash", 240, 0.95}, {"Dimmer Rack", 2400, 1}});
    }

    void addFixtures(std::initializer_list<FixtureRow> rows)
    {
        tvx::RecordTable& user = context->catalogues().TableFixtureUser();
        for (const FixtureRow& r : rows) {
            user.append();
            user.setField(fx::Manufacturer, std::string("Lumo"));
            user.setField(fx::FixtureName, std::string(r.name));
            user.setField(fx::Watts, r.watts);
            user.setField(fx::PowerFactor, r.powerFactor);
            // post commits each appended record before the next append.
            user.post();
        }
    }

    tvx::RecordTable& list() { return window->list().table(); }

    // Makes a catalogue record current and adds it `count` times at working-voltage item `item`.
    void add(const char* fixture, int item, int count = 1)
    {
        // Searches the merged catalogue table. The loop does not stop at a match, so the last
        // matching row becomes current, and an unknown name leaves the current record as it was.
        tvx::RecordTable& t = context->catalogues().TableFixtureMerge2();
        const std::size_t name = t.requireIndex(fx::FixtureName);
        for (std::size_t row = 0; row < t.recordCount(); ++row) {
            if (t.valueAt(row, name) == tvx::Value(std::string(fixture)))
                t.moveTo(row);
        }
        // In these tests item 0 is the phase-phase voltage and item 1 the phase-neutral one; -1
        // leaves no voltage selected, which the window refuses.
        get<QComboBox>("ComboBoxWorkingVoltage")->setCurrentIndex(item);
        // A single device goes through the plain add button; a larger count is set in the spin box
        // and added with the add-multiple button.
        if (count == 1) {
            click("ElecL_Add");
        } else {
            get<QSpinBox>("EditNumberDevice1")->setValue(count);
            click("ButtonAddMultiple");
        }
    }

    // Types into the phase-phase field without committing.
    void typeVoltage(const QString& text)
    {
        QLineEdit* edit = get<QComboBox>("EditVoltagePhasePhase")->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Backspace removes the selected text first, so the field is empty before the new
        // characters arrive.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void commitVoltage() { QTest::keyClick(get<QComboBox>("EditVoltagePhasePhase")->lineEdit(), Qt::Key_Return); }

    void describe(const QString& text)
    {
        QLineEdit* edit = get<QLineEdit>("EditReportName");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QString phaseOf(std::size_t row) { return text(row, elecl::ColUsedPhase); }
    QString text(std::size_t row, std::size_t field)
    {
        // Gives an empty string when the field does not hold text, and number() gives -1 when it
        // does not hold a double, so a wrong type shows as a mismatch.
        const auto* s = std::get_if<std::string>(&list().valueAt(row, field));
        return s ? QString::fromStdString(*s) : QString();
    }
    double number(std::size_t row, std::size_t field)
    {
        const auto* d = std::get_if<double>(&list().valueAt(row, field));
        return d ? *d : -1;
    }
    QByteArray bytes(const QString& path)
    {
        QFile f(path);
        // An unreadable file gives an empty array, which is why the save test checks that the
        // first file is non-empty before comparing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TFormElectricalLoadListTest : public QObject {
    Q_OBJECT

private slots:
    void addingDevicesComputesCurrentsAndTotals()
    {
        Fixture f;
        TFormElectricalLoadList& w = f.open();
        QVERIFY(f.get<QRadioButton>("RB_ThreePhase")->isChecked());
        QCOMPARE(f.get<QComboBox>("EditVoltagePhasePhase")->currentText(), QStringLiteral("208"));
        f.add("Dimmer Rack", 0); // 208 V: phase-phase
        f.add("Par 64", 1, 3);   // 120 V: phase-neutral, catalogue pf 0 stored as 1
        QCOMPARE(f.list().recordCount(), std::size_t(4));
        QCOMPARE(f.phaseOf(0), QStringLiteral("X-Y"));
        // Phase-phase current is watts over the phase-phase voltage: 2400 / 208 ≈ 11.54 A.
        QCOMPARE(f.number(0, elecl::ColAmperage), 2400.0 / 208.0);
        QCOMPARE(f.phaseOf(1), QStringLiteral("X-N"));
        QCOMPARE(f.number(1, elecl::ColPowerFactor), 1.0);
        // Phase-neutral current uses 120 V: 1000 / 120 ≈ 8.33 A in the X-N column.
        QCOMPARE(f.number(1, elecl::ColAmpXN), 1000.0 / 120.0);
        // Footer column 0 counts the devices (1 + 3 = 4), column 2 shows the voltage pair and
        // column 5 the phase system.
        QCOMPARE(w.listGrid()->footerText(0), QStringLiteral("Qty of Device: 4"));
        QCOMPARE(w.listGrid()->footerText(2), QStringLiteral("120/208V"));
        QCOMPARE(w.listGrid()->footerText(5), QStringLiteral("3-Ph"));
        QVERIFY(f.get<QLabel>("LabelAmpZ")->isVisible());
        QCOMPARE(w.listGrid()->columnTitle(6), QStringLiteral("Amp X-Y"));

        // No working voltage selected: nothing is added.
        f.prompts.clear();
        f.add("Par 64", -1);
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Select a working voltage")});
        QCOMPARE(f.list().recordCount(), std::size_t(4));

        // Single phase: the Z columns and label go away.
        f.get<QRadioButton>("RB_SinglePhase")->click();
        // Switching to single phase sets the field to 240 and rewrites each row's voltage: the
        // phase-neutral rows keep 120 and the phase-phase row becomes 240.
        QCOMPARE(f.get<QComboBox>("EditVoltagePhasePhase")->currentText(), QStringLiteral("240"));
        QVERIFY(f.get<QTableView>("ElecL_Grid_List")->isColumnHidden(8));
        QVERIFY(!f.get<QLabel>("LabelAmpZ")->isVisible());
        QCOMPARE(w.listGrid()->columnTitle(6), QStringLiteral("Amp X"));
        QCOMPARE(f.number(1, elecl::ColVoltage), 120.0);
        QCOMPARE(f.number(0, elecl::ColVoltage), 240.0);
        // 35 A matches the Dimmer Rack's 2400 / 240 = 10 A plus three Par 64 rows at 1000 / 120 ≈
        // 8.33 A each, 25 A in all.
        QCOMPARE(f.get<QLabel>("LabelAmpX")->text(), QStringLiteral("Total Amps X: 35 A"));
    }

    void voltageAppliesWhenCommitted()
    {
        Fixture f;
        f.open();
        f.add("Par 64", 0);
        f.typeVoltage(QStringLiteral("19"));
        QCOMPARE(f.window->list().voltage(), 208); // nothing applied while typing
        QCOMPARE(f.phaseOf(0), QStringLiteral("X-Y"));
        QTest::keyClicks(f.get<QComboBox>("EditVoltagePhasePhase")->lineEdit(), QStringLiteral("0"));
        // After the appended 0 the field reads 190, which Return commits to the list and to the
        // row.
        f.commitVoltage();
        QCOMPARE(f.window->list().voltage(), 190);
        QCOMPARE(f.number(0, elecl::ColVoltage), 190.0);
        QCOMPARE(f.number(0, elecl::ColVoltagePhasePhase), 190.0);
        // The phase-neutral item follows the new voltage: 190 / √3 ≈ 109.7 is shown as 110, just
        // as 208 gives 120.
        QCOMPARE(f.get<QComboBox>("ComboBoxWorkingVoltage")->itemText(1), QStringLiteral("110"));

        f.typeVoltage(QStringLiteral("230.5"));
        // A non-integer entry is not applied: the field and the list both come back at 208, not at
        // the 190 committed before.
        f.commitVoltage();
        QCOMPARE(f.get<QComboBox>("EditVoltagePhasePhase")->currentText(), QStringLiteral("208"));
        QCOMPARE(f.window->list().voltage(), 208);
    }

    void savedListReopensIdentical()
    {
        Fixture f;
        // Points the user data folder at the test folder, which is then remembered as the last
        // list folder.
        f.setup().set(setup::UserDataFolder, f.folder().toStdString());
        f.open();
        f.add("Dimmer Rack", 0);
        f.add("LED Wash", 1, 2);
        f.describe(QStringLiteral("Main stage"));
        const QString first = f.folder() + QStringLiteral("show.el3");
        // The queued path answers the save file dialog that the click opens.
        f.prompts.queuePath(first);
        f.click("ElecL_Save");
        // The suggested name is the description plus ".EL3" for a three-phase list.
        QCOMPARE(f.prompts.fileDialogs().last().fileName, QStringLiteral("Main stage.EL3"));
        QVERIFY(!f.window->modified());
        QCOMPARE(f.context->lastListFolder(), f.folder());

        // Reopened into a single-phase window: ".el3" selects three phase
        // again and the list comes back unchanged.
        f.get<QRadioButton>("RB_SinglePhase")->click();
        // With single phase chosen and the voltage and description cleared, the reopened file must
        // restore all three.
        f.get<QComboBox>("EditVoltagePhasePhase")->setEditText(QString());
        f.get<QLineEdit>("EditReportName")->clear();
        f.prompts.queuePath(first);
        // Yes answers the question whether to clear the current list, so the file replaces the
        // rows instead of adding to them.
        f.prompts.queueAnswer(Prompts::Answer::Yes); // clear the current list
        f.click("ElecL_Open");
        QVERIFY(f.get<QRadioButton>("RB_ThreePhase")->isChecked());
        QCOMPARE(f.list().recordCount(), std::size_t(3));
        QCOMPARE(f.phaseOf(0), QStringLiteral("X-Y"));
        QCOMPARE(f.get<QLineEdit>("EditReportName")->text(), QStringLiteral("Main stage"));
        QCOMPARE(f.get<QComboBox>("EditVoltagePhasePhase")->currentText(), QStringLiteral("208"));
        QVERIFY(!f.window->modified());

        const QString second = f.folder() + QStringLiteral("again.EL3");
        f.prompts.queuePath(second);
        f.click("ElecL_Save");
        // The dialog now proposes the name of the file last opened.
        QCOMPARE(f.prompts.fileDialogs().last().fileName, QStringLiteral("show.el3"));
        QVERIFY(!f.bytes(first).isEmpty());
        // Saving the reopened list to a second path writes the same bytes, so a load and save
        // round trip changes nothing.
        QCOMPARE(f.bytes(second), f.bytes(first));
    }

    void emptyListKeepsItsDescription()
    {
        Fixture f;
        f.open();
        f.describe(QStringLiteral("Spare"));
        const QString path = f.folder() + QStringLiteral("spare.EL1");
        // Single phase makes this an .EL1 list at 240 V, which reopening must bring back along
        // with the description.
        f.get<QRadioButton>("RB_SinglePhase")->click();
        f.prompts.queuePath(path);
        f.click("ElecL_Save");
        f.get<QLineEdit>("EditReportName")->clear();
        f.prompts.queuePath(path);
        f.click("ElecL_Open");
        QCOMPARE(f.list().recordCount(), std::size_t(0));
        QCOMPARE(f.get<QLineEdit>("EditReportName")->text(), QStringLiteral("Spare"));
        QCOMPARE(f.get<QComboBox>("EditVoltagePhasePhase")->currentText(), QStringLiteral("240"));
    }

    void openingIntoAListAppendsOnNo()
    {
        Fixture f;
        f.open();
        f.add("Par 64", 1, 2);
        const QString path = f.folder() + QStringLiteral("two.EL3");
        f.prompts.queuePath(path);
        f.click("ElecL_Save");
        f.prompts.clear();
        f.prompts.queuePath(path);
        // No keeps the current two rows and appends the file's two, giving four.
        f.prompts.queueAnswer(Prompts::Answer::No);
        f.click("ElecL_Open");
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Do you want to clear the current list?")});
        QCOMPARE(f.list().recordCount(), std::size_t(4));
    }

    void clearingAsksFirst()
    {
        Fixture f;
        f.open();
        f.add("Par 64", 0, 2);
        f.describe(QStringLiteral("Keep me"));
        // Cancel keeps the rows, the description and the modified flag.
        f.prompts.queueAnswer(Prompts::Answer::Cancel);
        f.click("ElecL_ClearList");
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Are you sure you want to clear the list?")});
        QCOMPARE(f.list().recordCount(), std::size_t(2));
        QCOMPARE(f.get<QLineEdit>("EditReportName")->text(), QStringLiteral("Keep me"));
        QVERIFY(f.window->modified());

        // Ok empties the list and the description and clears the modified flag.
        f.prompts.queueAnswer(Prompts::Answer::Ok);
        f.click("ElecL_ClearList");
        QCOMPARE(f.list().recordCount(), std::size_t(0));
        QVERIFY(f.get<QLineEdit>("EditReportName")->text().isEmpty());
        QVERIFY(!f.window->modified());

        f.prompts.clear();
        // Clearing a line on an empty list only shows a message.
        f.click("ElecL_ClearLine");
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("List already empty")});
    }

    // Each row sets the ConfirmSaveList preference, the answers queued for the close question,
    // whether the save path is unwritable, whether close() succeeds and how many prompts appear.
    // With "yes" and no queued path the file dialog is cancelled and the window stays; a failed
    // save adds a second prompt and also keeps the window.
    void closeQuestionNeverLosesAList_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QList<int>>("answers"); // Prompts::Answer values
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        QTest::newRow("preference off") << 0 << QList<int>{} << false << true << 0;
        QTest::newRow("cancel") << 1 << QList<int>{int(Prompts::Answer::Cancel)} << false << false << 1;
        QTest::newRow("no") << 1 << QList<int>{int(Prompts::Answer::No)} << false << true << 1;
        QTest::newRow("yes, dialog cancelled") << 1 << QList<int>{int(Prompts::Answer::Yes)} << false << false << 1;
        QTest::newRow("yes, save fails") << 1 << QList<int>{int(Prompts::Answer::Yes)} << true << false << 2;
    }
    void closeQuestionNeverLosesAList()
    {
        QFETCH(int, preference);
        QFETCH(QList<int>, answers);
        QFETCH(bool, saveFails);
        QFETCH(bool, closes);
        QFETCH(int, questions);
        Fixture f;
        f.setup().set(setup::ConfirmSaveList, preference);
        f.open();
        f.add("Par 64", 0);
        QVERIFY(f.window->modified());
        f.prompts.clear();
        for (int a : answers)
            f.prompts.queueAnswer(Prompts::Answer(a));
        if (saveFails)
            f.prompts.queuePath(f.folder() + QStringLiteral("missing/folder/list.EL3"));
        QCOMPARE(f.window->close(), closes);
        QCOMPARE(f.prompts.asked().size(), questions);
        // A window that refuses to close must still hold its one row.
        if (!closes) {
            QVERIFY(f.window);
            QCOMPARE(f.list().recordCount(), std::size_t(1));
        }
        if (saveFails) // the message, then the system's reason
            QCOMPARE(f.prompts.askedTexts().last(),
                     QStringLiteral("Cannot save the Electrical Load List, this file must be already open by another "
                                    "application\nNo such file or directory"));
    }

    void balancingFromTheWindow()
    {
        Fixture f;
        f.open();
        f.add("Par 64", 1, 3);
        f.add("Dimmer Rack", 0, 2);
        // Per-fixture balancing assigns phase-neutral devices to X-N, Y-N, Z-N and phase-phase
        // devices to X-Y, Y-Z in turn, following list order.
        f.click("Button_BalancePhasesPerFixture");
        QStringList phases;
        for (std::size_t r = 0; r < f.list().recordCount(); ++r)
            phases << f.phaseOf(r);
        QCOMPARE(phases, (QStringList{"X-N", "Y-N", "Z-N", "X-Y", "Y-Z"}));
        // Per-phase balancing reorders the rows, putting the Dimmer Rack at about 11.5 A ahead of
        // the Par 64s at about 8.3 A, without changing the count.
        f.click("Button_BalancePhasesPerPhases");
        QCOMPARE(f.phaseOf(0), QStringLiteral("X-Y")); // sorted by current, largest first
        QCOMPARE(f.window->listGrid()->footerText(0), QStringLiteral("Qty of Device: 5"));
    }

    void anEditReachesEverySelectedRow()
    {
        Fixture f;
        TFormElectricalLoadList& w = f.open();
        f.add("Par 64", 1, 3);
        // With all rows selected, each field edit reaches every row and the selection survives.
        w.listGrid()->selectAll();
        f.type(QStringLiteral("EditWatt"), QStringLiteral("750"));
        f.type(QStringLiteral("EditPf"), QStringLiteral("0.8"));
        for (std::size_t row = 0; row < 3; ++row) {
            QCOMPARE(f.number(row, elecl::ColWatts), 750.0);
            QCOMPARE(f.number(row, elecl::ColPowerFactor), 0.8);
        }
        QCOMPARE(w.listGrid()->selectedOrCurrent().size(), std::size_t(3));
    }

    void aRefusedValueShowsTheRecordsValueAgain()
    {
        Fixture f;
        f.open();
        f.add("LED Wash", 1);
        QCOMPARE(f.fieldText(QStringLiteral("EditPf")), QStringLiteral("0.95"));
        f.prompts.clear();
        // 5 is outside the power factor range, so the table shows one message, the record keeps
        // 0.95 and the field shows it again.
        f.type(QStringLiteral("EditPf"), QStringLiteral("5"));
        QCOMPARE(f.prompts.asked().size(), 1); // the table's range message
        QCOMPARE(f.number(0, elecl::ColPowerFactor), 0.95);
        QCOMPARE(f.fieldText(QStringLiteral("EditPf")), QStringLiteral("0.95"));
    }

    void totalsAndTitlesAreNeverCut()
    {
        Fixture f;
        // These very large entries make the totals long enough to test the column widths.
        f.addFixtures({{"Stadium", 100000000, 1}, {"Heater", 110460, 1}});
        TFormElectricalLoadList& w = f.open();
        // 110460 W / 120 V = 920.5 A.
        f.add("Heater", 1); // 920.5 A on X-N at 120 V
        QTableView* view = w.listGrid()->view();
        const QFontMetrics fm = w.listGrid()->footer()->fontMetrics();
        const auto checkWhole = [&](const char* expected) {
            QStringList footers;
            // Column 0 is skipped and hidden columns are not measured; a footer needs 7 pixels of
            // margin and a title 8.
            for (int c = 1; c < view->model()->columnCount(); ++c) {
                const QString text = w.listGrid()->footerText(c);
                footers << text;
                if (!view->isColumnHidden(c))
                    QVERIFY2(fm.horizontalAdvance(text) + 7 <= view->columnWidth(c), qPrintable(text));
                const QString title = w.listGrid()->columnTitle(c);
                if (!view->isColumnHidden(c))
                    QVERIFY2(view->horizontalHeader()->fontMetrics().horizontalAdvance(title) + 8 <= view->columnWidth(c),
                             qPrintable(title));
            }
            QVERIFY2(footers.contains(QLatin1String(expected)), qPrintable(footers.join(QLatin1Char('|'))));
        };
        checkWhole("920.5 A");
        f.add("Stadium", 0);
        // The watts total 100000000 + 110460 = 100110460 W must still fit its column.
        checkWhole("100110460 W");
        // The row numbers fit the largest one.
        f.add("Heater", 1, 120);
        QVERIFY(view->verticalHeader()->width() >= view->verticalHeader()->fontMetrics().horizontalAdvance("122"));
    }

    void aStoppedLoadSaysWhere()
    {
        Fixture f;
        f.open();
        const QString path = f.folder() + QStringLiteral("bad.EL3");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("\"Device name\",\"Watt\",\"Volt\",\r\n");
        for (int i = 0; i < 5; ++i)
            out.write("\"Par\",\"500\",\"120\",\r\n");
        out.write("\"Par\",\"five hundred\",\"120\",\r\n");
        out.close();
        f.prompts.queuePath(path);
        f.click("ElecL_Open");
        // One message names both the parse error and where loading stopped, and the five rows read
        // before it are kept.
        QCOMPARE(f.prompts.asked().size(), 1);
        const QString text = f.prompts.askedTexts().first();
        QVERIFY2(text.contains(QStringLiteral("'five hundred' is not a valid floating point value")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("bad.EL3, line 7: the 5 rows before this line were loaded.")),
                 qPrintable(text));
        QCOMPARE(f.list().totalCount(), std::size_t(5));
    }

    void aLongListsReportNeverPrintsTextOverText()
    {
        Fixture f;
        TFormElectricalLoadList& w = f.open();
        for (int i = 0; i < 2; ++i) {
            // Two passes of 1000 spots and 50 dimmers give 2100 rows, enough for more than ten
            // pages with a long name in the device column.
            w.list().addDevice({"Moving Head Spot 1200 with a long name", 1900, 0.97}, "120", 1000);
            w.list().addDevice({"Dimmer", 2400, 1}, "208", 50);
        }
        tvx::electrical::balanceByDevice(w.list());
        TFormElectricalLoadPrint3ph print(*f.context, f.list(), w.list().footer(), QStringLiteral("Arena"));
        const LaidOutReport laid = layoutReport(print.report());
        QVERIFY(laid.pageCount() > 10);
        // Only the first and last pages are checked.
        for (int page : {0, laid.pageCount() - 1}) {
            // Each text's drawn extent, by line of the page.
            struct Extent {
                double top, left, right;
                QString text;
            };
            std::vector<Extent> extents;
            for (const LaidOutItem& item : laid.pages[std::size_t(page)].items) {
                if (item.kind != LaidOutItem::Kind::Text || item.text.isEmpty())
                    continue;
                const double width = QFontMetricsF(item.font).horizontalAdvance(item.text);
                double left = item.rect.left();
                // Right-aligned text ends at the rectangle's right edge and centred text is
                // centred in it, so its drawn start is worked out from the text width.
                if (item.alignment & Qt::AlignRight)
                    left = item.rect.right() - width;
                else if (item.alignment & Qt::AlignHCenter)
                    left = item.rect.center().x() - width / 2;
                extents.push_back({item.rect.top(), left, left + width, item.text});
            }
            for (std::size_t a = 0; a < extents.size(); ++a) {
                for (std::size_t b = a + 1; b < extents.size(); ++b) {
                    const Extent& x = extents[a];
                    const Extent& y = extents[b];
                    // Texts whose tops are more than 1 unit apart are on different lines and
                    // cannot collide.
                    if (std::abs(x.top - y.top) > 1)
                        continue;
                    // Two texts on one line may touch within 1 unit but must not overlap.
                    QVERIFY2(x.right <= y.left + 1 || y.right <= x.left + 1,
                             qPrintable(x.text + QStringLiteral(" / ") + y.text));
                }
            }
        }
        const QStringList totals = laid.pages.back().texts();
        // The last page carries the grand totals, including the X-N amperage.
        QVERIFY(totals.contains(QString::fromStdString(w.list().footer().ampXN)));
    }

    void reportsListTheDevicesAndTotals()
    {
        Fixture f;
        f.setup().set(setup::UserName, "Sam Rigger");
        TFormElectricalLoadList& w = f.open();
        f.add("Dimmer Rack", 0);
        f.add("Par 64", 1);
        const auto totals = w.list().footer();
        {
            TFormElectricalLoadPrint3ph print(*f.context, f.list(), totals, QStringLiteral("Main stage"));
            const LaidOutReport laid = layoutReport(print.report());
            QCOMPARE(laid.orientation, PageOrientation::Landscape);
            QCOMPARE(laid.pageCount(), 1);
            const QStringList texts = laid.pages.front().texts();
            // 19.9 A on X matches the Dimmer Rack's 2400 / 208 ≈ 11.54 A on X-Y plus the Par 64's
            // 1000 / 120 ≈ 8.33 A on X-N.
            for (const char* expected :
                 {"Electrical Load Report", "Main stage", "No", "Device Name", "Watts", "Voltage", "Amps", "Pf",
                  "Phase Used", "X", "Y", "Z", "X-N", "Y-N", "Z-N", "N", "Dimmer Rack", "Par 64", "2400 W", "X-Y",
                  "Qty of Device: 2", "120/208V", "3-Ph", "Total Amps X: 19.9 A", "Total Amps Z: 0 A",
                  "This report was produce by the Trovanex Voze for Sam Rigger"})
                QVERIFY2(texts.contains(QLatin1String(expected)), expected);
            // The title appears once, so the page footer does not repeat it.
            QCOMPARE(texts.count(QStringLiteral("Electrical Load Report")), 1); // no title in the footer
        }
        {
            f.get<QRadioButton>("RB_SinglePhase")->click();
            // The single-phase report is built after switching the window, with its own title, a
            // 1-Ph footer and no Z-N column.
            TFormElectricalLoadPrint1ph print(*f.context, f.list(), w.list().footer(), QString());
            QCOMPARE(print.report().title(), QStringLiteral("Electrical Load Report 1 Phase"));
            const QStringList texts = layoutReport(print.report()).pages.front().texts();
            QVERIFY(texts.contains(QStringLiteral("1-Ph")));
            QVERIFY(!texts.contains(QStringLiteral("Z-N")));
            QVERIFY(texts.contains(QStringLiteral("X")) && texts.contains(QStringLiteral("N")));
        }
    }
};

QTEST_MAIN(TFormElectricalLoadListTest)
#include "TFormElectricalLoadListTest.moc"
