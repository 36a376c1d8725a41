/*
 * Drives the electrical phase load window through its widgets to check how it computes and shows
 * currents, capacities and usage shares, and how it colours those shares. Each test builds a
 * Fixture over a fresh start-up folder, opens the window and types into fields the way a user
 * does, so every keystroke runs the window's own recalculation. The tests also cover
 * locale-independent number parsing and saving to and reloading from the setup record. They cover
 * repairing damaged stored values, reading the warning files, and the printed report and its
 * preview. The default locale is the only state shared between tests, and cleanup resets it after
 * each one.
 */
#include "ModuleFixture.h"
#include "electrical/TFormElectricalPhaseLoad.h"
#include "electrical/TFormElectricalPhaseLoadPrint.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreviewWindow.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

namespace setup = tvx::setup;

namespace {

// Background colours the window gives a usage share: sky blue at 48.1% and at 0%, yellow at 83.2%
// and red at 101% in the tests below.
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// One phase load window over a fresh start-up folder.
struct Fixture : ModuleFixture<TFormElectricalPhaseLoad> {
    // Copies the three shipped warning files into the start-up folder unless told not to, so tests
    // can check the window both with and without them.
    explicit Fixture(bool withWarnings = true)
    {
        if (withWarnings) {
            for (const char* name : {"1phasewarning.rtf", "3phasewarning.rtf", "Printphasewarning.txt"})
                copyShippedResource(name);
        }
    }


    // Looks a control up by object name and type, and logs its name when none matches so a renamed
    // control is easy to spot.
    template <typename T = QLineEdit>
    T* get(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // Reads a combo box by its current item and anything else as a line edit, so one call serves
    // both kinds of field.
    QString text(const QString& name) const
    {
        if (auto* combo = window->findChild<QComboBox*>(name))
            return combo->currentText();
        return get(name)->text();
    }
    // Reads the Base palette role, which is the role the assertions compare against the share
    // colours.
    QColor background(const QString& name) const { return get(name)->palette().color(QPalette::Base); }
    QTabWidget* tabs() const { return get<QTabWidget>(QStringLiteral("PagePhase")); }

    // Replaces the text of a field by typing, as the user does.
    void type(const QString& name, const QString& typed)
    {
        // A combo box only has a line edit when it is editable; otherwise the field is found as a
        // plain QLineEdit.
        QLineEdit* edit = nullptr;
        if (auto* combo = window->findChild<QComboBox*>(name))
            edit = combo->lineEdit();
        else
            edit = get(name);
        // Focus and select-all come first so the backspace erases the whole old text. The key
        // clicks then pass through any input filter, which is how "abc" ends up not being
        // accepted. Typing an empty string leaves the field blank.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
    }
};

} // namespace

// Each private slot is one test. Data-driven tests take their rows from the slot of the same name
// with the _data suffix.
class TFormElectricalPhaseLoadTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test so that a German default locale set by one row cannot change how later
    // tests parse or format numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // "17,76" and "17.76" kVA give the same currents in either locale; a text
    // that is still no number shows nothing rather than 0.0 A.
    void eitherDecimalMarkInEitherLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("amps");
        QTest::addColumn<QString>("total");
        QTest::newRow("English, comma") << "en_US" << "17,76" << "148.0" << "17.8";
        QTest::newRow("English, point") << "en_US" << "17.76" << "148.0" << "17.8";
        QTest::newRow("German, comma") << "de_DE" << "17,76" << "148,0" << "17,8";
        QTest::newRow("German, point") << "de_DE" << "17.76" << "148,0" << "17,8";
        QTest::newRow("English, two marks") << "en_US" << "4,5.2" << "" << "";
        QTest::newRow("German, two marks") << "de_DE" << "4,5.2" << "" << "";
    }

    // Rows where both marks are present, as in "4,5.2", must blank the currents, the total and the
    // share. Otherwise they would read 0.0 A and look like a real result.
    void eitherDecimalMarkInEitherLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, load);
        QFETCH(QString, amps);
        QFETCH(QString, total);
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.open();
        // Switches to the three-phase page; on it, 17.76 kVA over the 120.0 V phase-neutral
        // voltage gives 148.0 A, and the total rounds to 17.8.
        f.tabs()->setCurrentIndex(1);
        f.type("EditMaxAmpsPhase", QStringLiteral("200"));
        f.type("EditLoadKVA_XN", load);
        QCOMPARE(f.text("EditAmpsXN"), amps);
        QCOMPARE(f.text("EditAmpsX"), amps);
        QCOMPARE(f.text("EditTotalLoadKVA"), total);
        if (amps.isEmpty())
            QCOMPARE(f.text("EditPercentX"), QString());
        else
            QVERIFY(f.text("EditPercentX").endsWith(QLatin1Char('%')));
    }

    // With nothing stored, single phase starts at 240 V and three phase at 208 V. Both
    // phase-neutral voltages show 120.0: 240 halved, and 208 divided by the square root of 3.
    void freshRecordOpensWithTheUsualSupplies()
    {
        Fixture f;
        TFormElectricalPhaseLoad& w = f.open();
        QCOMPARE(f.text("EditVoltagePhasePhase1"), QStringLiteral("240"));
        QCOMPARE(f.text("EditVoltagePhasePhase"), QStringLiteral("208"));
        QCOMPARE(f.text("EditVoltagePhaseNeutral1"), QStringLiteral("120.0"));
        QCOMPARE(f.text("EditVoltagePhaseNeutral"), QStringLiteral("120.0"));
        QCOMPARE(w.height(), TFormElectricalPhaseLoad::ThreePhaseHeight); // stored height 0
        QCOMPARE(f.tabs()->currentIndex(), 0);
        QCOMPARE(f.tabs()->tabText(0), QStringLiteral("Single Phase"));
        QCOMPARE(f.tabs()->tabText(1), QStringLiteral("Three Phase"));
        // Imax 0: shares cannot be computed and carry no colour.
        QCOMPARE(f.text("EditPercentX"), QStringLiteral("N/A"));
        QCOMPARE(f.text("EditPercentAvailableKVA1"), QStringLiteral("N/A"));
        // Shares marked N/A must not keep the sky blue of a computed one.
        QVERIFY(f.background("EditPercentX") != kSkyBlue);
        // The working-voltage lists hold V and Vpn; a zero record selects the first.
        auto* combo = f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("208"));
        QCOMPARE(combo->itemText(1), QStringLiteral("120"));
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
        // Both warning memos are filled from the files the Fixture copied in.
        QVERIFY(!f.get<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().isEmpty());
        QVERIFY(!f.get<QPlainTextEdit>(QStringLiteral("Memo3"))->toPlainText().isEmpty());
    }

    // With Imax at 100 A and 10 kVA between X and Y at 208 V, 10000/208 gives 48.1 A on X and Y,
    // so both show a 48.1% share. Capacity is the square root of 3 × 208 × 100 ≈ 36.0 kVA, and
    // (36.0 − 10)/36.0 gives 72.2% available.
    void typingLoadsUpdatesTheCurrentsAndColours()
    {
        Fixture f;
        f.open();
        f.tabs()->setCurrentIndex(1);
        f.type("EditMaxAmpsPhase", QStringLiteral("100"));
        f.type("EditLoadKVA_XY", QStringLiteral("10"));
        QCOMPARE(f.text("EditAmpsXY"), QStringLiteral("48.1"));
        QCOMPARE(f.text("EditAmpsX"), QStringLiteral("48.1"));
        QCOMPARE(f.text("EditAmpsY"), QStringLiteral("48.1"));
        QCOMPARE(f.text("EditAmpsZ"), QStringLiteral("0.0"));
        QCOMPARE(f.text("EditAmpsN"), QStringLiteral("0.0"));
        QCOMPARE(f.text("EditMaxAvailableKVA"), QStringLiteral("36.0"));
        QCOMPARE(f.text("EditTotalLoadKVA"), QStringLiteral("10.0"));
        QCOMPARE(f.text("EditPercentX"), QStringLiteral("48.1%"));
        QCOMPARE(f.text("EditPercentAvailableKVA"), QStringLiteral("72.2%"));
        QCOMPARE(f.background("EditPercentX"), kSkyBlue);
        QCOMPARE(f.background("EditPercentAvailableKVA"), kSkyBlue);

        // 17300/208 gives 83.2 A, which turns X yellow, while Z, still at 0%, stays sky blue.
        f.type("EditLoadKVA_XY", QStringLiteral("17.3")); // 83.2 A
        QCOMPARE(f.background("EditPercentX"), kYellow);
        QCOMPARE(f.background("EditPercentZ"), kSkyBlue);
        // 21000/208 gives 101 A, just over Imax, so Y turns red.
        f.type("EditLoadKVA_XY", QStringLiteral("21")); // 101 A
        QCOMPARE(f.background("EditPercentY"), kRed);
        // Removing Imax: the shares are not available and lose their colour.
        f.type("EditMaxAmpsPhase", QString());
        QCOMPARE(f.text("EditPercentY"), QStringLiteral("N/A"));
        QVERIFY(f.background("EditPercentY") != kRed);

        // Single phase, split supply.
        f.tabs()->setCurrentIndex(0);
        f.type("EditMaxAmpsPhase1", QStringLiteral("100"));
        f.type("EditLoadKVA_XN1", QStringLiteral("2.4"));
        f.type("EditLoadKVA_YN1", QStringLiteral("1.2"));
        QCOMPARE(f.text("EditAmpsXN1"), QStringLiteral("20.0"));
        QCOMPARE(f.text("EditAmpsYN1"), QStringLiteral("10.0"));
        QCOMPARE(f.text("EditAmpsN1"), QStringLiteral("10.0"));
        QCOMPARE(f.text("EditPercentAvailableKVA1"), QStringLiteral("85.0%"));
        // A voltage that is not a number keeps the last one.
        f.type("EditVoltagePhasePhase1", QString());
        QCOMPARE(f.text("EditAmpsXN1"), QStringLiteral("20.0"));
        // At 120 V phase to phase, phase-neutral becomes 60 V, so the same 2.4 kVA now draws 40.0
        // A.
        f.type("EditVoltagePhasePhase1", QStringLiteral("120"));
        QCOMPARE(f.text("EditAmpsXN1"), QStringLiteral("40.0"));
    }

    // The capacity field is filled in from Imax by the window itself, and that text must not feed
    // back into Imax. If it did, the rounded 36.0 kVA would turn 100 A into 99.9 A.
    void typedCapacitySetsImaxButTheComputedOneDoesNot()
    {
        Fixture f;
        f.open();
        f.tabs()->setCurrentIndex(1);
        f.type("EditMaxAmpsPhase", QStringLiteral("100"));
        // The capacity shown is rounded (36.0 kVA); it must not turn Imax into 99.9 A.
        QCOMPARE(f.text("EditMaxAvailableKVA"), QStringLiteral("36.0"));
        QCOMPARE(f.text("EditMaxAmpsPhase"), QStringLiteral("100"));
        f.type("EditLoadKVA_XN", QStringLiteral("5"));
        QCOMPARE(f.text("EditMaxAmpsPhase"), QStringLiteral("100"));

        // Typed by the user, the capacity sets Imax and keeps its own text.
        f.type("EditMaxAvailableKVA", QStringLiteral("72"));
        QVERIFY2(f.text("EditMaxAmpsPhase").startsWith(QStringLiteral("199.85")), qPrintable(f.text("EditMaxAmpsPhase")));
        QCOMPARE(f.text("EditMaxAvailableKVA"), QStringLiteral("72"));
        QCOMPARE(f.text("EditPercentAvailableKVA"), QStringLiteral("93.1%"));

        f.tabs()->setCurrentIndex(0);
        // Single phase capacity is V × Imax: 24 kVA / 240 V gives 100 A, and 50 A gives back 12.0
        // kVA.
        f.type("EditMaxAvailableKVA1", QStringLiteral("24"));
        QCOMPARE(f.text("EditMaxAmpsPhase1"), QStringLiteral("100"));
        f.type("EditMaxAmpsPhase1", QStringLiteral("50"));
        QCOMPARE(f.text("EditMaxAvailableKVA1"), QStringLiteral("12.0"));
        QCOMPARE(f.text("EditMaxAmpsPhase1"), QStringLiteral("50"));
    }

    // A working voltage index of −1 in the record opens the three-phase list with nothing
    // selected, which is the case Apply must refuse.
    void applyNeedsASelectedWorkingVoltage()
    {
        Fixture f;
        f.setup().set(setup::PhaseLoadWorkingVoltage3ph, -1); // none selected
        f.open();
        f.tabs()->setCurrentIndex(1);
        f.type("EditMaxAmpsPhase", QStringLiteral("100"));
        f.type("EditLoadKVA_XN", QStringLiteral("4"));
        f.get<QSpinBox>(QStringLiteral("EditNumberDevice"))->setValue(7);
        f.type("EditWattsPerDevice", QStringLiteral("1000"));
        auto* combo = f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage"));

        // Apply without a selection asks one warning question, changes no load and moves focus to
        // the voltage list.
        QTest::mouseClick(f.get<QPushButton>(QStringLiteral("ButtonApply")), Qt::LeftButton);
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Select a working voltage")});
        QCOMPARE(f.prompts.asked().front().icon, Prompts::Icon::Warning);
        QCOMPARE(f.text("EditLoadKVA_XN"), QStringLiteral("4"));
        QVERIFY(combo->hasFocus());

        // At the phase-neutral voltage, 7 devices of 1000 W spread over X-N, Y-N and Z-N as 3, 2
        // and 2 kVA, with the odd device on X. They replace the earlier 4 kVA, so X-N now draws
        // 3000/120 = 25.0 A.
        combo->setCurrentIndex(1); // "120", the phase-neutral voltage
        f.type("EditLoadKVA_XY", QStringLiteral("1")); // a recalculation keeps the selection
        QCOMPARE(combo->currentIndex(), 1);
        QTest::mouseClick(f.get<QPushButton>(QStringLiteral("ButtonApply")), Qt::LeftButton);
        QCOMPARE(f.prompts.asked().size(), 1);
        QCOMPARE(f.text("EditLoadKVA_XN"), QStringLiteral("3"));
        QCOMPARE(f.text("EditLoadKVA_YN"), QStringLiteral("2"));
        QCOMPARE(f.text("EditLoadKVA_ZN"), QStringLiteral("2"));
        QCOMPARE(f.text("EditLoadKVA_XY"), QStringLiteral("1")); // not the selected voltage's field
        QCOMPARE(f.text("EditAmpsXN"), QStringLiteral("25.0"));

        // Single phase at the phase-neutral voltage: the odd device goes to X.
        f.tabs()->setCurrentIndex(0);
        // 5 devices of 500 W split into 1.5 kVA on X and 1 kVA on Y, and 1500/120 gives 12.5 A.
        f.get<QSpinBox>(QStringLiteral("EditNumberDevice1"))->setValue(5);
        f.type("EditWattsPerDevice1", QStringLiteral("500"));
        f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage1"))->setCurrentIndex(1);
        QTest::mouseClick(f.get<QPushButton>(QStringLiteral("ButtonApply1")), Qt::LeftButton);
        QCOMPARE(f.text("EditLoadKVA_XN1"), QStringLiteral("1.5"));
        QCOMPARE(f.text("EditLoadKVA_YN1"), QStringLiteral("1"));
        QCOMPARE(f.text("EditAmpsXN1"), QStringLiteral("12.5"));
    }

    // Loads and descriptions are typed on both pages so the test can show that clearing one page
    // leaves the other alone.
    void clearAllFieldsEmptiesTheVisiblePageOnly()
    {
        Fixture f;
        TFormElectricalPhaseLoad& w = f.open();
        f.type("EditLoadKVA_XY1", QStringLiteral("2"));
        f.type("EditDescription1", QStringLiteral("Stage left"));
        f.tabs()->setCurrentIndex(1);
        QCOMPARE(w.height(), TFormElectricalPhaseLoad::ThreePhaseHeight);
        f.type("EditMaxAmpsPhase", QStringLiteral("100"));
        for (const char* name : {"EditLoadKVA_XY", "EditLoadKVA_YZ", "EditLoadKVA_ZX", "EditLoadKVA_XN",
                                 "EditLoadKVA_YN", "EditLoadKVA_ZN"})
            f.type(QLatin1String(name), QStringLiteral("3"));
        f.type("EditDescription3", QStringLiteral("Dimmer city"));

        // Clearing runs from an action whose shortcut is Ctrl+Delete.
        QAction* clear = w.findChild<QAction*>(QStringLiteral("Clear1"));
        QCOMPARE(clear->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // The shortcut works from inside a field, too.
        QLineEdit* focused = f.get(QStringLiteral("EditLoadKVA_YZ"));
        focused->setFocus();
        focused->setCursorPosition(0);
        QTest::keyClick(focused, Qt::Key_Delete, Qt::ControlModifier);
        for (const char* name : {"EditLoadKVA_XY", "EditLoadKVA_YZ", "EditLoadKVA_ZX", "EditLoadKVA_XN",
                                 "EditLoadKVA_YN", "EditLoadKVA_ZN", "EditDescription3"})
            QCOMPARE(f.text(QLatin1String(name)), QString());
        // Imax is not cleared, and the currents are recomputed from the now-empty loads as 0.0.
        QCOMPARE(f.text("EditAmpsX"), QStringLiteral("0.0"));
        QCOMPARE(f.text("EditMaxAmpsPhase"), QStringLiteral("100"));
        QCOMPARE(f.text("EditLoadKVA_XY1"), QStringLiteral("2"));
        QCOMPARE(f.text("EditDescription1"), QStringLiteral("Stage left"));

        // Returning to the single-phase page resizes the window to its single-phase height.
        f.tabs()->setCurrentIndex(0);
        QCOMPARE(w.height(), TFormElectricalPhaseLoad::SinglePhaseHeight);
    }

    // Everything typed is written to the setup record when the window closes. The inner block ends
    // the use of the window reference before the window is deleted.
    void inputsPersistThroughTheSetupRecord()
    {
        Fixture f;
        {
            TFormElectricalPhaseLoad& w = f.open();
            f.type("EditVoltagePhasePhase1", QStringLiteral("230"));
            f.type("EditMaxAmpsPhase1", QStringLiteral("63"));
            f.type("EditLoadKVA_XN1", QStringLiteral("1.5"));
            f.type("EditLoadKVA_XY1", QStringLiteral("abc")); // filtered: stays empty
            f.get<QSpinBox>(QStringLiteral("EditNumberDevice1"))->setValue(4);
            f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage1"))->setCurrentIndex(1);
            f.type("EditDescription1", QString(300, QLatin1Char('d')));
            f.tabs()->setCurrentIndex(1);
            f.type("EditVoltagePhasePhase", QStringLiteral("400"));
            f.type("EditMaxAmpsPhase", QStringLiteral("125"));
            f.type("EditWattsPerDevice", QStringLiteral("750"));
            f.type("EditLoadKVA_ZN", QStringLiteral("2.25"));
            f.get<QSpinBox>(QStringLiteral("EditNumberDevice"))->setValue(9);
            f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage"))->setCurrentIndex(0);
            f.type("EditDescription3", QStringLiteral("Main stage"));
            w.close();
        }
        // The window may already be gone or only hidden at this point, so QTRY_VERIFY then waits
        // until it is actually deleted.
        QVERIFY(f.window.isNull() || !f.window->isVisible());
        QTRY_VERIFY(f.window.isNull());

        const tvx::SetupRecord& rec = f.setup();
        // The rejected "abc" is saved as 0 and the 300-character description is cut to 255. The
        // three-phase list index is also kept in a second copy key.
        QCOMPARE(rec.get(setup::PhaseLoadValues1ph), (std::vector<double>{230, 63, 0, 1.5, 0, 0}));
        QCOMPARE(rec.get(setup::PhaseLoadValues3ph), (std::vector<double>{400, 125, 750, 0, 0, 0, 0, 0, 2.25}));
        QCOMPARE(rec.get(setup::PhaseLoadDevices1ph), 4);
        QCOMPARE(rec.get(setup::PhaseLoadDevices3ph), 9);
        QCOMPARE(rec.get(setup::PhaseLoadWorkingVoltage1ph), 1);
        QCOMPARE(rec.get(setup::PhaseLoadWorkingVoltage1phCopy), 1);
        QCOMPARE(rec.get(setup::PhaseLoadWorkingVoltage3ph), 0);
        QCOMPARE(rec.get(setup::PhaseLoadActivePage), 1);
        QCOMPARE(rec.get(setup::PhaseLoadHeight), TFormElectricalPhaseLoad::ThreePhaseHeight);
        QCOMPARE(rec.get(setup::PhaseLoadDescription1ph), std::string(255, 'd'));
        QCOMPARE(rec.get(setup::PhaseLoadDescription3ph), std::string("Main stage"));

        // Reopening restores the last page. The single-phase list now offers 115, half of 230. The
        // Z-N current of 9.7 A comes from 2250 VA over 400 divided by the square root of 3, about
        // 230.9 V.
        f.open();
        QCOMPARE(f.tabs()->currentIndex(), 1);
        QCOMPARE(f.text("EditVoltagePhasePhase1"), QStringLiteral("230"));
        QCOMPARE(f.text("EditMaxAmpsPhase1"), QStringLiteral("63"));
        QCOMPARE(f.text("EditLoadKVA_XN1"), QStringLiteral("1.5"));
        QCOMPARE(f.text("EditLoadKVA_XY1"), QStringLiteral("0"));
        QCOMPARE(f.get<QSpinBox>(QStringLiteral("EditNumberDevice1"))->value(), 4);
        QCOMPARE(f.text("ComboBoxWorkingVoltage1"), QStringLiteral("115"));
        QCOMPARE(f.text("EditVoltagePhasePhase"), QStringLiteral("400"));
        QCOMPARE(f.text("EditWattsPerDevice"), QStringLiteral("750"));
        QCOMPARE(f.text("EditLoadKVA_ZN"), QStringLiteral("2.25"));
        QCOMPARE(f.text("ComboBoxWorkingVoltage"), QStringLiteral("400"));
        QCOMPARE(f.text("EditDescription3"), QStringLiteral("Main stage"));
        QCOMPARE(f.text("EditAmpsZN"), QStringLiteral("9.7"));
    }

    // Out-of-range stored values are repaired on open. List indexes past either end become no
    // selection, negative device counts become 0 and an unknown page becomes the first. A height
    // of 150 opens at 500, a NaN Imax shows 0 and a negative voltage falls back to 240.
    void damagedSetupValuesAreBroughtIntoRange()
    {
        Fixture f;
        tvx::SetupRecord& rec = f.setup();
        rec.set(setup::PhaseLoadWorkingVoltage3ph, 5);
        rec.set(setup::PhaseLoadWorkingVoltage1ph, -7);
        rec.set(setup::PhaseLoadDevices3ph, -3);
        rec.set(setup::PhaseLoadActivePage, 9);
        rec.set(setup::PhaseLoadHeight, 150);
        rec.set(setup::PhaseLoadValues3ph, 1, std::numeric_limits<double>::quiet_NaN());
        rec.set(setup::PhaseLoadValues1ph, 0, -120.0);
        TFormElectricalPhaseLoad& w = f.open();
        QCOMPARE(f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage"))->currentIndex(), -1);
        QCOMPARE(f.get<QComboBox>(QStringLiteral("ComboBoxWorkingVoltage1"))->currentIndex(), -1);
        QCOMPARE(f.get<QSpinBox>(QStringLiteral("EditNumberDevice"))->value(), 0);
        QCOMPARE(f.tabs()->currentIndex(), 0);
        QCOMPARE(w.height(), 500);
        QCOMPARE(f.text("EditMaxAmpsPhase"), QStringLiteral("0"));
        QCOMPARE(f.text("EditVoltagePhasePhase1"), QStringLiteral("240"));
    }

    // Without the warning files the memo is empty, and the report still lays out on one page with
    // no warning text at all.
    void missingWarningFilesStillOpen()
    {
        Fixture f(false);
        f.open();
        QCOMPARE(f.get<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), QString());
        TFormElectricalPhaseLoadPrint print(*f.context, f.window->fieldTexts());
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.pageCount(), 1);
        QVERIFY(laid.pages.front().textsNamed(TFormElectricalPhaseLoadPrint::WarningName).isEmpty());
    }

    // The warning file is written as RTF, and the memo must show only its text, with font tables
    // and control words removed.
    void rtfWarningShowsItsTextOnly()
    {
        Fixture f(false);
        QFile file(f.folder() + QStringLiteral("Resources/3phasewarning.rtf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Check the \\b neutral\\b0 .\\par}");
        file.close();
        f.open();
        QCOMPARE(f.get<QPlainTextEdit>(QStringLiteral("Memo3"))->toPlainText(), QStringLiteral("Check the neutral."));
    }

    // fieldTexts hands the window's current texts to the print form, so the report shows the
    // fields as they are shown, with units added.
    void reportShowsTheFieldsWithTheirUnits()
    {
        Fixture f;
        f.setup().set(setup::UserName, "Sam Rigger");
        f.open();
        f.type("EditDescription1", QStringLiteral("FOH split"));
        f.type("EditMaxAmpsPhase1", QStringLiteral("100"));
        f.type("EditLoadKVA_XN1", QStringLiteral("2.4"));
        f.tabs()->setCurrentIndex(1);
        f.type("EditMaxAmpsPhase", QStringLiteral("100"));
        f.type("EditLoadKVA_XY", QStringLiteral("10"));

        TFormElectricalPhaseLoadPrint print(*f.context, f.window->fieldTexts());
        // A fixed print time keeps the laid-out report the same from run to run.
        print.report().setPrintTime(QDateTime(QDate(2024, 5, 1), QTime(14, 30)));
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Portrait);
        QCOMPARE(laid.pageCount(), 1);
        const LaidOutPage& page = laid.pages.front();
        const QStringList texts = page.texts();
        // Single phase with 2.4 kVA of a 24.0 kVA capacity leaves 90.0%. The three-phase values
        // match the typing test above.
        for (const char* expected :
             {"Trovanex", "Electrical Phase Load Report", "Single Phase", "Three Phases", "Max. Amps Per Phase:",
              "Maximum Available KVA:", "% Available KVA:", "FOH split", "240 volt", "120.0 volt", "100 Amps",
              "24.0 KVA", "2.4 KVA", "20.0 Amps", "90.0%", "208 volt", "36.0 KVA", "48.1 Amps", "72.2%",
              "This report was produce by the Trovanex Voze for Sam Rigger"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
        QCOMPARE(page.textsNamed(QStringLiteral("EditAmpsY")), QStringList{QStringLiteral("48.1 Amps")});
        QCOMPARE(page.textsNamed(QStringLiteral("EditPercentZ")), QStringList{QStringLiteral("0.0%")});
        // An empty description produces no text on the page rather than an empty one.
        QCOMPARE(page.textsNamed(QStringLiteral("EditDescription3")), QStringList());
        QCOMPARE(texts.count(QStringLiteral("Electrical Phase Load Report")), 2); // heading and footer title
        const QStringList warning = page.textsNamed(TFormElectricalPhaseLoadPrint::WarningName);
        QVERIFY(!warning.isEmpty());
        QVERIFY(warning.front().startsWith(QStringLiteral("The results in this report")));

        // Every caption of both sections, in order.
        const qsizetype single = texts.indexOf(QStringLiteral("Single Phase"));
        const qsizetype three = texts.indexOf(QStringLiteral("Three Phases"));
        QVERIFY(single >= 0 && three > single);
        QCOMPARE(texts.mid(single).count(QStringLiteral("Description:")), 2);
        QCOMPARE(texts.mid(three).count(QStringLiteral("Load KVA Z-N:")), 1);
        QCOMPARE(texts.mid(single, three - single).count(QStringLiteral("Amps X-Y:")), 1);
    }

    // Print opens a preview window, and Close has its own shortcut.
    void printShowsThePreview()
    {
        Fixture f;
        TFormElectricalPhaseLoad& w = f.open();
        QAction* print = w.findChild<QAction*>(QStringLiteral("Print1"));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("Close1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
        int pages = -1;
        // The zero-delay timer fires once the preview's event loop is running. trigger only
        // returns after the preview is closed, so pages stays −1 unless the lambda has already
        // run.
        QTimer::singleShot(0, &w, [&]() {
            auto* preview = w.findChild<ReportPreviewWindow*>();
            QVERIFY(preview);
            pages = preview->document().pageCount();
            preview->close();
        });
        print->trigger();
        QCOMPARE(pages, 1);
        // Once closed, the preview is no longer a child of the window.
        QVERIFY(w.findChildren<ReportPreviewWindow*>().isEmpty());
    }
};

// Creates the application object that the widgets need, then runs every private slot of the test
// class.
QTEST_MAIN(TFormElectricalPhaseLoadTest)
#include "TFormElectricalPhaseLoadTest.moc"
