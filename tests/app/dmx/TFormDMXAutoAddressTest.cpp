/*
 * Tests for the DMX automation dialog, which edits eight stored integers in a SetupRecord across
 * three pages. Each test builds a fresh record and dialog. The dialog clamps what it reads into
 * each spin box's range. It writes back only on apply, which stores the shown page's values, or on
 * reset, which stores all eight. The helpers find controls by object name, and ask() is driven
 * from a zero-delay timer because it blocks in a modal loop.
 */
#include "dmx/AutomationValues.h"
#include "dmx/TFormDMXAutoAddress.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"
#include "widgets/PaddedSpinBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using tvx::dmx::AutomationPage;

namespace {

// The values are read in the order addCount, addStartAddress, addStartId, addStartPort,
// autoStartAddress, autoStartPort, channelStart, channelIncrement. A record that was never written
// reads as eight zeros, as the cancel test expects.
std::vector<std::int32_t> stored(const tvx::SetupRecord& setup)
{
    return setup.get(tvx::setup::DmxAutomationValues);
}

} // namespace

class TFormDMXAutoAddressTest : public QObject {
    Q_OBJECT

    template <typename T = QWidget>
    static T* child(QWidget* dialog, const char* name)
    {
        // Logs the missing name before returning null, so a renamed control is named in the test
        // output.
        T* w = dialog->findChild<T*>(QLatin1String(name));
        if (w == nullptr)
            qWarning("no control %s", name);
        return w;
    }
    static PaddedSpinBox* box(QWidget* dialog, const char* name) { return child<PaddedSpinBox>(dialog, name); }
    // Reads the editor text, not value(), so the check covers zero padding: value 1 shows as "001"
    // in a three-digit box.
    static QString shown(QWidget* dialog, const char* name) { return box(dialog, name)->findChild<QLineEdit*>()->text(); }
    static void click(QWidget* dialog, const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
    static void type(QWidget* dialog, const char* name, const QString& text)
    {
        PaddedSpinBox* b = box(dialog, name);
        // Focus and select-all make the typed keys replace the whole contents instead of inserting
        // at the cursor.
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Each row gives the page index, the object name of the stacked page it must show, the
    // expected window title and whether the two scope radio buttons are visible.
    void pagesWithoutTabsAndTheirCaptions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("scope");
        QTest::newRow("auto address") << 0 << "TS_AutoAddress" << "Auto Address" << true;
        QTest::newRow("add multiple") << 1 << "TS_AddMultiple" << "Add Multiple Fixture" << false;
        QTest::newRow("auto channel") << 2 << "TS_AutoChannel" << "Auto Channel" << true;
    }
    void pagesWithoutTabsAndTheirCaptions()
    {
        QFETCH(int, page);
        QFETCH(QString, pageName);
        QFETCH(QString, caption);
        QFETCH(bool, scope);
        tvx::SetupRecord setup;
        TFormDMXAutoAddress dialog(setup);
        // Before setPage the title is the generic one with a trailing space; setPage replaces it
        // with the page caption.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("DMX Automation "));
        dialog.setPage(static_cast<AutomationPage>(page));
        dialog.show();
        auto* pages = child<QStackedWidget>(&dialog, "PageControl1");
        QCOMPARE(pages->currentIndex(), page);
        QCOMPARE(pages->currentWidget()->objectName(), pageName);
        QVERIFY(dialog.findChildren<QTabBar*>().isEmpty());
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(child<QRadioButton>(&dialog, "RadioButtonSelectAll")->isVisible(), scope);
        QCOMPARE(child<QRadioButton>(&dialog, "RadioButtonSelected")->isVisible(), scope);
        // The "selected" scope is checked by default on every page, even where the buttons are
        // hidden.
        QVERIFY(child<QRadioButton>(&dialog, "RadioButtonSelected")->isChecked());
        // Fixed size, no border icons.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    }

    void boxesRangesAndPadding()
    {
        tvx::SetupRecord setup;
        TFormDMXAutoAddress dialog(setup);
        struct Box {
            const char* name;
            int min, max;
            const char* text;
        };
        // Padding differs per box: the auto address boxes and the add multiple start address show
        // three digits, the start ID four, and the rest none, so value 1 reads "001", "0001" or
        // "1".
        const Box boxes[] = {
            {"EditAutoAddressStartAddress", 1, 512, "001"}, {"EditAutoAddressStartPort", 1, 128, "001"},
            {"EditAddMultipleStartID", 0, 65536, "0001"},    {"EditAddMultipleStartAddress", 1, 512, "001"},
            {"EditAddMultipleStartPort", 1, 128, "1"},       {"EditAddMultipleNumberFixtureToAdd", 1, 65536, "1"},
            {"EditChannelStart", 1, 65536, "1"},             {"EditChannelIncr", 1, 512, "1"},
        };
        for (const Box& b : boxes) {
            PaddedSpinBox* spin = box(&dialog, b.name);
            QVERIFY2(spin, b.name);
            QCOMPARE(spin->minimum(), b.min);
            QCOMPARE(spin->maximum(), b.max);
            QCOMPARE(spin->value(), 1);
            QCOMPARE(shown(&dialog, b.name), QString::fromLatin1(b.text));
        }
        // The buttons repeat every 150 ms while held.
        QCOMPARE(dialog.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate), 150);
    }

    void storedValuesAreBroughtIntoRange()
    {
        tvx::SetupRecord setup;
        // Out-of-range values are clamped to the nearest bound on load: 0 becomes 1, 70000 becomes
        // 65536, 300 becomes 128, 9999 becomes 512, -4 becomes 1 and 600 becomes 512.
        const std::int32_t raw[8] = {0, 0, 70000, 300, 9999, -4, 0, 600};
        setup.set(tvx::setup::DmxAutomationValues, std::span<const std::int32_t>(raw, 8));
        TFormDMXAutoAddress dialog(setup);
        const tvx::dmx::AutomationValues v = dialog.values();
        QCOMPARE(v.addCount, 1);
        QCOMPARE(v.addStartAddress, 1);
        QCOMPARE(v.addStartId, 65536);
        QCOMPARE(v.addStartPort, 128);
        QCOMPARE(v.autoStartAddress, 512);
        QCOMPARE(v.autoStartPort, 1);
        QCOMPARE(v.channelStart, 1);
        QCOMPARE(v.channelIncrement, 512);
        // A five-digit value is longer than the four-digit padding and is shown whole.
        QCOMPARE(shown(&dialog, "EditAddMultipleStartID"), QStringLiteral("65536"));
    }

    void typingIsHeldToTheTypedLengthAndTheRange()
    {
        tvx::SetupRecord setup;
        TFormDMXAutoAddress dialog(setup);
        dialog.setPage(AutomationPage::AutoAddress);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The letter is dropped and the digits kept, giving 257, which is within 1 to 512.
        type(&dialog, "EditAutoAddressStartAddress", QStringLiteral("2x57"));
        QCOMPARE(shown(&dialog, "EditAutoAddressStartAddress"), QStringLiteral("257"));
        type(&dialog, "EditAutoAddressStartPort", QStringLiteral("7"));
        // interpretText commits the typed text to value(); the padding is only reapplied once
        // editingFinished fires, turning 7 into "007".
        box(&dialog, "EditAutoAddressStartPort")->interpretText();
        QCOMPARE(box(&dialog, "EditAutoAddressStartPort")->value(), 7);
        emit box(&dialog, "EditAutoAddressStartPort")->editingFinished();
        QCOMPARE(shown(&dialog, "EditAutoAddressStartPort"), QStringLiteral("007"));
        type(&dialog, "EditAutoAddressStartAddress", QStringLiteral("999"));
        box(&dialog, "EditAutoAddressStartAddress")->interpretText();
        // 999 exceeds the maximum of 512 and is clamped rather than rejected.
        QCOMPARE(box(&dialog, "EditAutoAddressStartAddress")->value(), 512);
    }

    void applyStoresOnlyThePageShown()
    {
        tvx::SetupRecord setup;
        TFormDMXAutoAddress dialog(setup);
        dialog.setPage(AutomationPage::AutoChannel);
        dialog.show();
        box(&dialog, "EditChannelStart")->setValue(101);
        box(&dialog, "EditChannelIncr")->setValue(10);
        // This value belongs to the auto address page and must not reach the record, because the
        // auto channel page is shown.
        box(&dialog, "EditAutoAddressStartAddress")->setValue(300);
        click(&dialog, "RadioButtonSelectAll");
        // cancelled() stays true until apply, so a dialog closed any other way counts as
        // cancelled.
        QVERIFY(dialog.cancelled());
        click(&dialog, "Btn_ApplyAuto");
        QVERIFY(!dialog.cancelled());
        QVERIFY(dialog.allRowsChosen());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Only the last two slots, channelStart and channelIncrement, are written; the other six
        // keep their zeros.
        QCOMPARE(stored(setup), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 101, 10}));
    }

    void cancelAndEscapeChangeNothing()
    {
        tvx::SetupRecord setup;
        {
            TFormDMXAutoAddress dialog(setup);
            dialog.setPage(AutomationPage::AddMultiple);
            dialog.show();
            box(&dialog, "EditAddMultipleNumberFixtureToAdd")->setValue(12);
            // oxGraphicButton1 acts as cancel: it hides the dialog without writing.
            click(&dialog, "oxGraphicButton1");
            QVERIFY(dialog.cancelled());
            QVERIFY(!dialog.isVisible());
        }
        {
            TFormDMXAutoAddress dialog(setup);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.cancelled());
        }
        QCOMPARE(stored(setup), std::vector<std::int32_t>(8, 0));
    }

    void resetMakesEveryValueOne()
    {
        tvx::SetupRecord setup;
        const std::int32_t raw[8] = {5, 200, 9, 4, 100, 2, 101, 10};
        setup.set(tvx::setup::DmxAutomationValues, std::span<const std::int32_t>(raw, 8));
        TFormDMXAutoAddress dialog(setup);
        QCOMPARE(dialog.values().autoStartAddress, 100);
        // Reset writes all eight slots to the record straight away, without apply.
        click(&dialog, "ButtonResetValue");
        QCOMPARE(stored(setup), std::vector<std::int32_t>(8, 1));
        // A default-constructed AutomationValues equals the all-ones values that reset leaves.
        QCOMPARE(dialog.values(), tvx::dmx::AutomationValues{});
        QCOMPARE(shown(&dialog, "EditAddMultipleStartID"), QStringLiteral("0001"));
    }

    void askReturnsTheValuesOrNothing()
    {
        tvx::SetupRecord setup;
        // ask() blocks in a modal loop, so this timer runs inside that loop, finds the dialog as
        // the active modal widget and drives it.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TFormDMXAutoAddress*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Multiple Fixture"));
            box(dialog, "EditAddMultipleNumberFixtureToAdd")->setValue(3);
            box(dialog, "EditAddMultipleStartAddress")->setValue(201);
            click(dialog, "Btn_ApplyAuto");
        });
        const auto request = TFormDMXAutoAddress::ask(setup, AutomationPage::AddMultiple);
        QVERIFY(request.has_value());
        QCOMPARE(request->values.addCount, 3);
        QCOMPARE(request->values.addStartAddress, 201);
        // allRows is false because the default "selected" scope was left checked.
        QVERIFY(!request->allRows);
        // The add multiple page writes its four slots, including the start ID and port, which were
        // clamped from 0 to 1 on load; the other slots stay zero.
        QCOMPARE(stored(setup), (std::vector<std::int32_t>{3, 201, 1, 1, 0, 0, 0, 0}));

        QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "oxGraphicButton1"); });
        // Cancelling makes ask() return an empty optional.
        QVERIFY(!TFormDMXAutoAddress::ask(setup, AutomationPage::AutoAddress).has_value());
    }
};

QTEST_MAIN(TFormDMXAutoAddressTest)
#include "TFormDMXAutoAddressTest.moc"
