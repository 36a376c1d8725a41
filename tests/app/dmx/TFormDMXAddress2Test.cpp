// The DMX address window driven by its control names: the address rules
// through the boxes, the selection-wide changes, the offset check box by click
// and by refresh, the automation commands through their dialog, the patch
// self-check and its report, and a list file with all its fields.
#include "ModuleFixture.h"

#include "catalogue/CatalogueSchemas.h"
#include "dmx/DmxListSchema.h"
#include "dmx/DmxMessages.h"
#include "dmx/TFormDMXAddress2.h"
#include "dmx/TFormDMXPrintList.h"
#include "reports/ReportLayout.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"
#include "table/RecordTableModel.h"
#include "widgets/ListGrid.h"
#include "widgets/PaddedSpinBox.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace tvx::dmx::dmxl;
namespace fx = tvx::catalogue::fixture;

namespace {

// Boxes typed in order: (control name, value).
using Steps = QList<QPair<QString, int>>;

struct DmxFixture : ModuleFixture<TFormDMXAddress2> {
    DmxFixture()
    {
        // Opens every catalogue before the window, so the fixture catalogue pane has tables to
        // list when pickFixture clicks into it.
        context->catalogues().openAll();
        open();
    }
    TFormDMXAddress2& w() { return *window; }
    tvx::RecordTable& list() { return window->TableDMX(); }
    PaddedSpinBox* box(const char* name) { return get<PaddedSpinBox>(QLatin1String(name)); }
    // Reads the spin box's inner line edit, which shows zero padding such as "00513" that the box
    // value itself lacks.
    QString shown(const char* name) { return box(name)->findChild<QLineEdit*>()->text(); }
    // Types a value into a box and commits it with Enter, as the user does.
    void type(const char* name, int value)
    {
        PaddedSpinBox* b = box(name);
        b->setFocus();
        // Select-all makes the typed number replace the old one, and Return commits it, so the
        // address rules run as they do for the user.
        b->selectAll();
        QTest::keyClicks(b, QString::number(value));
        QTest::keyClick(b, Qt::Key_Return);
    }
    void click(const char* name) { QTest::mouseClick(get<QAbstractButton>(QLatin1String(name)), Qt::LeftButton); }
    RecordGrid* grid() { return get<RecordGrid>(QStringLiteral("DBGridList")); }
    // Clicks a list row (with Ctrl: adds it to the selection).
    void clickRow(int row, Qt::KeyboardModifiers keys = {})
    {
        RecordGrid* g = grid();
        // Clicks the centre of the row's first cell on the viewport. Ctrl adds the row to the
        // current selection instead of replacing it.
        const QRect cell = g->visualRect(g->model()->index(row, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, keys, cell.center());
    }
    tvx::Value at(int row, std::size_t field) { return list().valueAt(std::size_t(row), field); }
    // The field must hold an int32, or std::get throws. textAt instead returns an empty string for
    // a field that holds no string.
    int intAt(int row, std::size_t field) { return std::get<std::int32_t>(at(row, field)); }
    QString textAt(int row, std::size_t field)
    {
        const tvx::Value v = at(row, field);
        const auto* s = std::get_if<std::string>(&v);
        return s != nullptr ? QString::fromStdString(*s) : QString();
    }
    // A fixture of the user catalogue, clicked in the catalogue pane.
    void pickFixture(const char* name, int channels, bool useDip, bool dipOffset)
    {
        // Posts a new user-catalogue fixture, then finds it by name in the merged table and clicks
        // that row number in the source grid, so the window loads its channel count and DIP flags.
        // A name that is not found fails the test.
        tvx::RecordTable& user = context->catalogues().TableFixtureUser();
        user.append();
        user.setField(fx::Manufacturer, std::string("Lumo"));
        user.setField(fx::FixtureName, std::string(name));
        user.setField(fx::DmxChannels, std::int32_t(channels));
        user.setField(fx::UseDipSwitch, useDip);
        user.setField(fx::DipSwitchOffset, dipOffset);
        user.post();
        RecordGrid* source = get<RecordGrid>(QStringLiteral("DBGridFixtureSource"));
        tvx::RecordTable& merged = context->catalogues().TableFixtureMerge2();
        const std::size_t field = merged.requireIndex(fx::FixtureName);
        for (std::size_t row = 0; row < merged.recordCount(); ++row) {
            if (merged.valueAt(row, field) == tvx::Value(std::string(name))) {
                source->scrollTo(source->model()->index(int(row), 0));
                const QRect cell = source->visualRect(source->model()->index(int(row), 0));
                QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        }
        QFAIL("fixture not in the catalogue");
    }
    // Answers the automation dialog the command opens: `fill` sets its boxes.
    void answerDialog(const std::function<void(QWidget*)>& fill)
    {
        // The command opens a modal dialog, so the zero-delay timer must be queued before the
        // click. It runs while the dialog is showing, fills the boxes and presses Btn_ApplyAuto. A
        // QVERIFY failure here returns only from the lambda.
        QTimer::singleShot(0, [fill]() {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            fill(dialog);
            dialog->findChild<QAbstractButton*>(QStringLiteral("Btn_ApplyAuto"))->click();
        });
    }
    static void set(QWidget* dialog, const char* name, int value)
    {
        // Sets the value directly, without typing or Return.
        dialog->findChild<PaddedSpinBox*>(QLatin1String(name))->setValue(value);
    }
};

} // namespace

class TFormDMXAddress2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void addressRulesThroughTheBoxes_data()
    {
        // Each row types boxes in order, then checks the virtual address, port and address, where
        // virtual = (port − 1) × 512 + address. 510 with 4 channels would end at 513, so it moves
        // to port 2, address 1, virtual 513. 509 ends exactly at 512 and stays. Virtual 1024 is
        // port 2 address 512, and 1025 is port 3 address 1. 512 channels fit only from address 1.
        QTest::addColumn<Steps>("typed");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("shownV");
        const QString A = QStringLiteral("EditFixtureAddress");
        const QString N = QStringLiteral("EditChannelPerFixture");
        const QString V = QStringLiteral("EditVirtualAddress");
        QTest::newRow("510 + 4 moves to port 2") << Steps{{A, 510}, {N, 4}} << 513 << 2 << 1 << "1 to 4" << "00513";
        QTest::newRow("509 + 4 stays") << Steps{{A, 509}, {N, 4}} << 509 << 1 << 509 << "509 to 512" << "00509";
        QTest::newRow("V 1024") << Steps{{V, 1024}} << 1024 << 2 << 512 << "512 to 512" << "01024";
        QTest::newRow("V 1025") << Steps{{V, 1025}} << 1025 << 3 << 1 << "1 to 1" << "01025";
        QTest::newRow("V 513") << Steps{{V, 513}} << 513 << 2 << 1 << "1 to 1" << "00513";
        QTest::newRow("N 512 at A 1 fits") << Steps{{N, 512}} << 1 << 1 << 1 << "1 to 512" << "00001";
        QTest::newRow("N 512 at A 2 moves") << Steps{{A, 2}, {N, 512}} << 513 << 2 << 1 << "1 to 512" << "00513";
    }
    void addressRulesThroughTheBoxes()
    {
        QFETCH(Steps, typed);
        QFETCH(int, v);
        QFETCH(int, p);
        QFETCH(int, a);
        QFETCH(QString, range);
        QFETCH(QString, shownV);
        DmxFixture f;
        for (const auto& step : typed)
            f.type(qPrintable(step.first), step.second);
        const tvx::dmx::PatchValues& values = f.w().patchValues();
        QCOMPARE(values.virtualAddress, v);
        QCOMPARE(values.port, p);
        QCOMPARE(values.address, a);
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("EditAddressRange"))->text(), range);
        QCOMPARE(f.shown("EditVirtualAddress"), shownV);
        // Port and address are padded to three digits, and the virtual address to five.
        QCOMPARE(f.shown("EditPort"), QString::number(p).rightJustified(3, QLatin1Char('0')));
        QCOMPARE(f.shown("EditFixtureAddress"), QString::number(a).rightJustified(3, QLatin1Char('0')));
    }

    void port128IsTheLast()
    {
        DmxFixture f;
        // At port 128, a 4-channel fixture at 510 would need port 129. One prompt reports it, and
        // port and address stay at 128 and 510.
        f.type("EditPort", 128);
        f.type("EditFixtureAddress", 510);
        f.prompts.clear();
        f.type("EditChannelPerFixture", 4);
        QCOMPARE(f.prompts.askedTexts(),
                 QStringList{QString::fromLatin1(tvx::dmx::dmxmsg::FixturePastLastPort.data(),
                                                 qsizetype(tvx::dmx::dmxmsg::FixturePastLastPort.size()))});
        QCOMPARE(f.shown("EditPort"), QStringLiteral("128"));
        QCOMPARE(f.w().patchValues().address, 510);

        // Add Multiple of 4-channel fixtures from address 505 on port 128: two
        // fit, the third would need port 129.
        f.prompts.clear();
        // 505 to 508 and 509 to 512 fit on port 128. The third fixture stops the command after two
        // of three, which one message reports.
        f.answerDialog([](QWidget* d) {
            DmxFixture::set(d, "EditAddMultipleNumberFixtureToAdd", 3);
            DmxFixture::set(d, "EditAddMultipleStartAddress", 505);
            DmxFixture::set(d, "EditAddMultipleStartPort", 128);
        });
        f.click("Btn_AddMultipleFixture");
        QCOMPARE(f.list().recordCount(), std::size_t(2));
        QCOMPARE(f.prompts.askedTexts(), QStringList{QString::fromStdString(tvx::dmx::dmxmsg::addMultipleStopped(2, 3))});
    }

    void portTypedRewritesTheSelectedRowsOnly()
    {
        DmxFixture f;
        f.pickFixture("Spot", 10, true, false);
        // Five 10-channel fixtures at addresses 1, 11, 21, 31 and 41.
        for (int address : {1, 11, 21, 31, 41}) {
            f.type("EditFixtureAddress", address);
            f.click("Btn_Add");
        }
        f.w().findChild<QAction*>(QStringLiteral("SelectAll1"))->trigger();
        // Typing port 3 with all rows selected rewrites each row: virtual = address + 1024, range
        // from address to address + 9, and a DIP setting that starts with its own address. The
        // selection of five rows stays.
        f.type("EditPort", 3);
        for (int row = 0; row < 5; ++row) {
            const int address = 1 + 10 * row;
            QCOMPARE(f.intAt(row, ColPort), 3);
            QCOMPARE(f.intAt(row, ColVirtualAddress), address + 1024);
            QCOMPARE(f.intAt(row, ColFixtureAddress), address);
            QCOMPARE(f.textAt(row, ColAddressRange), QStringLiteral("%1 to %2").arg(address).arg(address + 9));
            QVERIFY(f.textAt(row, ColDipSwitchSetting).startsWith(QString::number(address) + QLatin1Char(' ')));
        }
        QCOMPARE(f.grid()->selectedIds().size(), std::size_t(5));
    }

    void aFixtureWithoutDipSwitchesStoresNoSetting()
    {
        DmxFixture f;
        // A fixture without DIP switches keeps the setting empty on both Add and Apply, and the
        // offset check box is hidden.
        f.pickFixture("Par", 3, false, false);
        f.click("Btn_Add");
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QString());
        f.click("Btn_ApplyChange");
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QString());
        QVERIFY(!f.get<QCheckBox>(QStringLiteral("CheckboxAddressMinus1"))->isVisible());
        f.pickFixture("Scanner", 8, true, true);
        f.click("Btn_Add");
        // With the offset on, address 1 counts as 0, so every switch is off.
        QCOMPARE(f.textAt(1, ColDipSwitchSetting), QStringLiteral("1 = All Switches Off"));
        QVERIFY(f.get<QCheckBox>(QStringLiteral("CheckboxAddressMinus1"))->isVisible());

        // A clicked row brings its own flags: Apply after picking the
        // scanner does not give the par the scanner's DIP switches.
        f.clickRow(0);
        QVERIFY(!f.get<QCheckBox>(QStringLiteral("CheckboxAddressMinus1"))->isVisible());
        f.type("EditFixtureAddress", 20);
        f.click("Btn_ApplyChange");
        QCOMPARE(f.intAt(0, ColFixtureAddress), 20);
        QCOMPARE(std::get<bool>(f.at(0, ColUseDipSwitch)), false);
        QCOMPARE(std::get<bool>(f.at(0, ColAddressMinusOne)), false);
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QString());
    }

    void offsetCheckBoxWritesRowsOnlyWhenClicked()
    {
        DmxFixture f;
        f.pickFixture("Scanner", 8, true, false);
        f.type("EditFixtureAddress", 257);
        f.click("Btn_Add"); // row 0: offset off
        f.pickFixture("Wash", 8, true, true);
        f.type("EditFixtureAddress", 300);
        f.click("Btn_Add"); // row 1: offset on
        // Worked bits: 257 = 256 + 1 gives switches 1 and 9. With the offset, 300 counts as 299 =
        // 256 + 32 + 8 + 2 + 1, giving switches 1, 2, 4, 6 and 9.
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QStringLiteral("257 =Sw 1,9 ON"));
        QCOMPARE(f.textAt(1, ColDipSwitchSetting), QStringLiteral("300 =Sw 1,2,4,6,9 ON"));

        // A click on a row refreshes the check box from that row; with both
        // rows selected, neither row changes.
        auto* check = f.get<QCheckBox>(QStringLiteral("CheckboxAddressMinus1"));
        f.clickRow(0);
        QVERIFY(!check->isChecked());
        // Ctrl-clicking row 1 refreshes the check box and the patch values from that row, which is
        // checked. Row 0's stored flag and setting stay as they were.
        f.clickRow(1, Qt::ControlModifier);
        QCOMPARE(f.grid()->selectedIds().size(), std::size_t(2));
        QVERIFY(check->isChecked());
        QVERIFY(f.w().patchValues().addressMinusOne);
        QCOMPARE(std::get<bool>(f.at(0, ColAddressMinusOne)), false);
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QStringLiteral("257 =Sw 1,9 ON"));

        // The user's click writes every selected row, each with its own address.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QCOMPARE(std::get<bool>(f.at(0, ColAddressMinusOne)), false);
        QCOMPARE(std::get<bool>(f.at(1, ColAddressMinusOne)), false);
        QCOMPARE(f.textAt(1, ColDipSwitchSetting), QStringLiteral("300 =Sw 3,4,6,9 ON"));
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(f.textAt(0, ColDipSwitchSetting), QStringLiteral("257 =Sw 9 ON"));
        QCOMPARE(f.textAt(1, ColDipSwitchSetting), QStringLiteral("300 =Sw 1,2,4,6,9 ON"));
    }

    void selectionRuleEnablesTheCommands()
    {
        DmxFixture f;
        f.click("Btn_Add");
        f.click("Btn_Add");
        auto* autoAddress = f.get<QToolButton>(QStringLiteral("Btn_AutoAddress"));
        auto* id = f.get<QLineEdit>(QStringLiteral("EditFixtureID"));
        f.grid()->clearSelection();
        // Polling up to 500 ms lets enabling follow the selection change even if it is not
        // immediate. No selection disables Auto Address and one row enables it. Two rows disable
        // the ID and virtual-address boxes but leave the port box enabled.
        QTRY_VERIFY_WITH_TIMEOUT(!autoAddress->isEnabled(), 500);
        QVERIFY(id->isEnabled());
        f.clickRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(autoAddress->isEnabled(), 500);
        QVERIFY(id->isEnabled());
        f.clickRow(1, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!id->isEnabled(), 500);
        QVERIFY(!f.box("EditVirtualAddress")->isEnabled());
        QVERIFY(f.box("EditPort")->isEnabled());
    }

    void addMultipleAndAutoAddressThroughTheDialog()
    {
        DmxFixture f;
        f.pickFixture("Wash", 200, true, false);
        // Three 200-channel fixtures from address 1 on port 1 take 1 to 200 and 201 to 400. The
        // third would end at 600, so it moves to port 2 address 1. IDs are padded to four digits.
        f.answerDialog([](QWidget* d) {
            DmxFixture::set(d, "EditAddMultipleNumberFixtureToAdd", 3);
            DmxFixture::set(d, "EditAddMultipleStartID", 1);
            DmxFixture::set(d, "EditAddMultipleStartAddress", 1);
            DmxFixture::set(d, "EditAddMultipleStartPort", 1);
        });
        f.click("Btn_AddMultipleFixture");
        QCOMPARE(f.list().recordCount(), std::size_t(3));
        const int expected[3][2] = {{1, 1}, {1, 201}, {2, 1}};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(f.textAt(row, ColFixtureId), QStringLiteral("000%1").arg(row + 1));
            QCOMPARE(f.intAt(row, ColPort), expected[row][0]);
            QCOMPARE(f.intAt(row, ColFixtureAddress), expected[row][1]);
        }
        const std::vector<std::int32_t> stored = f.setup().get(tvx::setup::DmxAutomationValues);
        // Afterwards the ID box shows 0003 and the patch values move to port 2 address 201, after
        // the third fixture. The setup record keeps 4, the next ID, somewhere in its automation
        // values.
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("EditFixtureID"))->text(), QStringLiteral("0003"));
        QCOMPARE(f.w().patchValues().port, 2);
        QCOMPARE(f.w().patchValues().address, 201);
        QVERIFY(std::find(stored.begin(), stored.end(), 4) != stored.end()); // next ID

        // Auto Address from 510 on port 1 over rows of 4, 4 and 2 channels.
        f.prompts.queueAnswer(Prompts::Answer::Ok);
        f.w().findChild<QAction*>(QStringLiteral("ClearList1"))->trigger();
        QCOMPARE(f.list().recordCount(), std::size_t(0));
        for (int n : {4, 4, 2}) {
            f.type("EditChannelPerFixture", n);
            f.click("Btn_Add");
        }
        f.w().findChild<QAction*>(QStringLiteral("SelectAll1"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f.get<QToolButton>(QStringLiteral("Btn_AutoAddress"))->isEnabled(), 500);
        // Auto Address from 510 on port 1: the first 4-channel row would end at 513, so it starts
        // port 2 at address 1. The next rows follow at 5 and 9, and all rows remain selected.
        f.answerDialog([](QWidget* d) {
            DmxFixture::set(d, "EditAutoAddressStartAddress", 510);
            DmxFixture::set(d, "EditAutoAddressStartPort", 1);
        });
        f.click("Btn_AutoAddress");
        const std::size_t first = f.list().recordCount() - 3;
        const int addresses[3] = {1, 5, 9};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.intAt(int(first) + i, ColPort), 2);
            QCOMPARE(f.intAt(int(first) + i, ColFixtureAddress), addresses[i]);
        }
        QCOMPARE(f.grid()->selectedIds().size(), f.list().recordCount());

        // Auto Channel from 101 by 10.
        f.answerDialog([](QWidget* d) {
            DmxFixture::set(d, "EditChannelStart", 101);
            DmxFixture::set(d, "EditChannelIncr", 10);
        });
        f.click("Btn_AutoChannel");
        for (int row = 0; row < 3; ++row)
            QCOMPARE(f.intAt(row, ColChannel), 101 + 10 * row);
    }

    void overlapAndOverflowAreMarkedAndCounted()
    {
        DmxFixture f;
        // 1..10 and 5..14 overlap on port 1; 15..24 is adjacent to nothing
        // shared; the same addresses on port 2 do not clash with port 1.
        f.type("EditChannelPerFixture", 10);
        for (int address : {1, 5, 15}) {
            f.type("EditFixtureAddress", address);
            f.click("Btn_Add");
        }
        f.type("EditPort", 2);
        f.type("EditFixtureAddress", 1);
        f.click("Btn_Add");
        // A row from an old file that runs past 512.
        tvx::RecordTable& t = f.list();
        // The row is posted straight into the table, skipping the window's rules. On port 3, 500
        // with 20 channels ends at 519 and counts as past the end.
        t.append();
        t.setField(ColChannelPerFixture, std::int32_t(20));
        t.setField(ColPort, std::int32_t(3));
        t.setField(ColFixtureAddress, std::int32_t(500));
        t.setField(ColVirtualAddress, std::int32_t(1524));
        t.post();

        // The check counts both overlapping rows and the one past 512. The labels follow through
        // the event loop, hence QTRY_COMPARE on the first.
        const tvx::dmx::PatchCheck& check = f.w().patchCheck();
        QCOMPARE(check.overlapping, std::size_t(2));
        QCOMPARE(check.pastEnd, std::size_t(1));
        QTRY_COMPARE(f.get<QLabel>(QStringLiteral("LabelOverlapCount"))->text(), QStringLiteral("Overlapping: 2"));
        QCOMPARE(f.get<QLabel>(QStringLiteral("LabelPastEndCount"))->text(), QStringLiteral("Past 512: 1"));
        RecordTableModel* model = f.grid()->recordModel();
        // Column 3 carries the mark as a tooltip, and column 0 has an icon on exactly the marked
        // rows.
        const QString marks[5] = {"Overlap", "Overlap", "", "", "Past 512"};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(model->index(row, 3).data(Qt::ToolTipRole).toString(), marks[row]);
            QCOMPARE(model->index(row, 0).data(Qt::DecorationRole).isValid(), !marks[row].isEmpty());
        }

        // The report marks the same rows.
        f.setup().set(tvx::setup::UserName, std::string("Sam Rigger"));
        TFormDMXPrintList print(*f.context, f.list(), check, QStringLiteral("Main stage"));
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Landscape);
        const QStringList texts = laid.pages.front().texts();
        QCOMPARE(texts.count(QStringLiteral("Overlap")), 2);
        QCOMPARE(texts.count(QStringLiteral("Past 512")), 1);
        for (const char* expected : {"DMX Address List", "Main stage", "ID", "Chn.", "Fixture Name", "Ch per",
                                     "Dip-Switch settings", "This report was produce by the Trovanex for Sam Rigger"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
        QVERIFY(!texts.contains(TFormDMXPrintList::Title)); // no report title in the footer

        // Moving the second fixture away clears both overlap marks.
        f.clickRow(1);
        // Row 1 moved to 25 covers 25 to 34, which no longer overlaps row 0's 1 to 10.
        f.type("EditFixtureAddress", 25);
        f.click("Btn_ApplyChange");
        QTRY_COMPARE(f.get<QLabel>(QStringLiteral("LabelOverlapCount"))->text(), QStringLiteral("Overlapping: 0"));
        QCOMPARE(model->index(0, 3).data(Qt::ToolTipRole).toString(), QString());
    }

    void listFileKeepsAllFourteenFields()
    {
        DmxFixture f;
        // The first row sets every kind of field: a typed ID, a channel, an address and the DIP
        // offset. The second row uses another port and no DIP switches. The description fills the
        // report name.
        f.pickFixture("Scanner", 16, true, true);
        f.get<QLineEdit>(QStringLiteral("EditFixtureID"))->setText(QString());
        QTest::keyClicks(f.get<QLineEdit>(QStringLiteral("EditFixtureID")), QStringLiteral("SR-1"));
        f.type("EditChannel", 42);
        f.type("EditFixtureAddress", 100);
        f.click("Btn_Add");
        f.pickFixture("Par", 3, false, false);
        f.type("EditPort", 7);
        f.click("Btn_Add");
        QTest::keyClicks(f.w().descriptionEdit(), QStringLiteral("Main stage"));
        // Copies the records before saving, so the reloaded values are compared field by field
        // with what was in memory.
        std::vector<tvx::Record> before(f.list().physicalRecords().begin(), f.list().physicalRecords().end());
        QCOMPARE(before.size(), std::size_t(2));

        const QString path = f.folder() + QStringLiteral("patch.TVD");
        // The queued path answers the save dialog, and after saving the window is unmodified.
        // Opening takes the same path and a queued Yes for the question it asks.
        f.prompts.queuePath(path);
        f.w().findChild<QAction*>(QStringLiteral("Save1"))->trigger();
        QVERIFY(!f.w().modified());
        f.prompts.queuePath(path);
        f.prompts.queueAnswer(Prompts::Answer::Yes);
        f.w().findChild<QAction*>(QStringLiteral("Open1"))->trigger();
        QCOMPARE(f.list().recordCount(), std::size_t(2));
        for (std::size_t row = 0; row < 2; ++row) {
            // All ColumnCount fields of both rows must come back unchanged.
            for (std::size_t field = 0; field < ColumnCount; ++field)
                QVERIFY2(f.list().valueAt(row, field) == before[row].values[field],
                         qPrintable(QStringLiteral("row %1 field %2").arg(row).arg(field)));
        }
        QCOMPARE(f.textAt(0, ColReportName), QStringLiteral("Main stage"));
        QCOMPARE(f.textAt(0, ColFixtureId), QStringLiteral("SR-1"));
        QCOMPARE(std::get<bool>(f.at(0, ColDipSwitchOffset)), true);
        QCOMPARE(f.w().descriptionEdit()->text(), QStringLiteral("Main stage"));
    }
};

QTEST_MAIN(TFormDMXAddress2Test)
#include "TFormDMXAddress2Test.moc"
