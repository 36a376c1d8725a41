/*
 * Drives the voltage drop window through its named controls as a user would: it clicks radio
 * buttons, picks gauge list items and types keystrokes into number fields, then reads the result
 * fields back as text. Each test builds its own Fixture, which opens the window over a fresh
 * start-up folder. Setup record values written by one window are therefore seen only by reopening
 * through the same fixture. The tests cover the voltage drop, wire size and distance sections,
 * both decimal marks under two locales, saving and restoring inputs, recovery from a damaged
 * record, and the printed report built from the window's report texts.
 */
#include "ModuleFixture.h"
#include "electrical/TFormElectricalVoltageDrop.h"
#include "electrical/TFormElectricalVoltageDropPrint.h"
#include "reports/ReportFrames.h"
#include "reports/ReportLayout.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "widgets/NumberEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

namespace {

// One voltage drop window over a fresh start-up folder.
struct Fixture : ModuleFixture<TFormElectricalVoltageDrop> {


    // Reads any named line edit, result fields included, by its object name.
    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }

    // Replaces a number field's content by keystrokes, so the field's own editing signals fire as
    // they would for a user.
    void type(const char* name, const QString& value)
    {
        auto* edit = get<NumberEdit>(name);
        edit->setFocus();
        edit->selectAll();
        // Backspace empties the selected text first, so passing an empty value still leaves the
        // field blank rather than unchanged.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, value);
    }
    void click(const char* name) { get<QRadioButton>(name)->click(); }
    void selectGauge(const char* list, const QString& item)
    {
        auto* combo = get<QComboBox>(list);
        // findText gives -1 for an unknown item, which clears the selection instead of failing, so
        // a mistyped item shows up only as a wrong result.
        combo->setCurrentIndex(combo->findText(item));
    }
};

} // namespace

class TFormElectricalVoltageDropTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps any dialog the window opens as a Qt widget inside the process, where the test can
        // reach it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Starts from the C locale, so the number texts compared below use a point as the decimal
        // mark.
        QLocale::setDefault(QLocale::c());
    }
    // Restores the C locale after each test, because the locale test changes the default and later
    // tests expect point-separated results.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typingComputesAllThreeSections()
    {
        Fixture f;
        f.open();
        f.click("RadioButtonFeet");
        f.click("RadioButton3phase3wire");
        f.selectGauge("ComboBoxVoltageDropAWG", QStringLiteral("8awg - 10mm"));
        f.type("EditVoltageDropInputVoltage", QStringLiteral("208"));
        f.type("EditVoltageDropAmps", QStringLiteral("24.2"));
        f.type("EditVoltageDropDistance", QStringLiteral("150"));
        // The run is 208 V and 24.2 A over 150 feet on 8awg three-phase three-wire. The percent is
        // the drop over the input voltage, 4.92 / 208 = 2.365 %, shown to two places.
        QCOMPARE(f.text("VoltageDropResult"), QStringLiteral("4.92 volt"));
        QCOMPARE(f.text("VoltageDropPercentResult"), QStringLiteral("2.36 %"));
        // The same run in metres.
        f.click("RadioButtonMeter");
        // 45.72 m is 150 ft × 0.3048, so the drop must match the run in feet.
        f.type("EditVoltageDropDistance", QStringLiteral("45.72"));
        QCOMPARE(f.text("VoltageDropResult"), QStringLiteral("4.92 volt"));
        // Both results fall back to the range text for a zero input voltage.
        f.type("EditVoltageDropInputVoltage", QStringLiteral("0"));
        QCOMPARE(f.text("VoltageDropResult"), QStringLiteral("Out of Range"));
        QCOMPARE(f.text("VoltageDropPercentResult"), QStringLiteral("Out of Range"));

        f.click("RadioButtonFeet");
        f.click("RadioButtonWireSize1Phase");
        f.type("EditWireSizeInputVoltage", QStringLiteral("120"));
        f.type("EditWireSizeAmps", QStringLiteral("20"));
        f.type("EditWireSizeDistance", QStringLiteral("100"));
        f.type("EditWireSizeVoltageDrop", QStringLiteral("3"));
        QCOMPARE(f.text("WireSizeResult"), QStringLiteral("7 AWG"));
        QCOMPARE(f.get<QLabel>("LabelCmil")->text(), QStringLiteral("17200.00 Cmils"));
        // The percent limit is derived from the volt limit and the input voltage: 3 / 120 = 2.5 %.
        QCOMPARE(f.text("EditWireSizeVoltageDropPercent"), QStringLiteral("2.5"));
        // Typing a percent sets the volt limit.
        f.type("EditWireSizeVoltageDropPercent", QStringLiteral("5"));
        // 5 % of 120 V gives the 6 V limit, and this looser limit allows a thinner gauge.
        QCOMPARE(f.text("EditWireSizeVoltageDrop"), QStringLiteral("6"));
        QCOMPARE(f.text("WireSizeResult"), QStringLiteral("10 AWG - 6mm"));
        // Retyping the input voltage keeps the volt limit the user set.
        f.type("EditWireSizeInputVoltage", QStringLiteral("240"));
        QCOMPARE(f.text("EditWireSizeVoltageDrop"), QStringLiteral("6"));
        // The percent follows the new voltage instead: 6 / 240 = 2.5 %.
        QCOMPARE(f.text("EditWireSizeVoltageDropPercent"), QStringLiteral("2.5"));

        f.click("RadioButtonDistance1Phase");
        f.selectGauge("ComboBoxDistanceAWG", QStringLiteral("12awg - 4mm"));
        f.type("EditDistanceInputVoltage", QStringLiteral("120"));
        f.type("EditDistanceAmps", QStringLiteral("20"));
        f.type("EditDistanceVoltageDrop", QStringLiteral("3"));
        QCOMPARE(f.text("DistanceResult"), QStringLiteral("37.97 feet"));
        f.click("RadioButtonAluminium");
        // The same limit with aluminium gives a shorter distance than with copper.
        QCOMPARE(f.text("DistanceResult"), QStringLiteral("23.10 feet"));
        f.type("EditDistanceAmps", QStringLiteral("0"));
        // Zero amps leaves no distance to show, so the range text appears.
        QCOMPARE(f.text("DistanceResult"), QStringLiteral("Out of Range"));

        // The gauge lists take no typing.
        auto* gauge = f.get<QComboBox>("ComboBoxDistanceAWG");
        gauge->setFocus();
        // A key press on a combo box normally jumps to a matching item, but the gauge lists must
        // ignore it.
        QTest::keyClicks(gauge, QStringLiteral("3"));
        QCOMPARE(gauge->currentText(), QStringLiteral("12awg - 4mm"));

        // Clear All Fields empties the twelve number fields, also when it is
        // given while a percent limit has the focus.
        f.get<QWidget>("EditWireSizeVoltageDropPercent")->setFocus();
        // The action is triggered directly, so no click moves the focus off the percent field
        // first.
        f.get<QAction>("Clear1")->trigger();
        for (const char* name : {"EditVoltageDropAmps", "EditWireSizeVoltageDrop", "EditDistanceInputVoltage"})
            QVERIFY2(f.text(name).isEmpty(), name);
        // With every input empty, the distance has no number.
        QCOMPARE(f.text("DistanceResult"), QStringLiteral("Out of Range"));
    }

    // A technician types the mark printed on the key: "45,5" and "45.5" give
    // the same drop whatever the locale; two marks are no number.
    void eitherDecimalMarkInEitherLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("percent");
        // Results are formatted with the locale's own mark, even when the point was typed.
        QTest::newRow("English, comma") << "en_US" << "45,5" << "1.49 volt" << "0.72 %";
        QTest::newRow("English, point") << "en_US" << "45.5" << "1.49 volt" << "0.72 %";
        QTest::newRow("German, comma") << "de_DE" << "45,5" << "1,49 volt" << "0,72 %";
        QTest::newRow("German, point") << "de_DE" << "45.5" << "1,49 volt" << "0,72 %";
        // A distance with both marks is rejected, and the results stay empty rather than showing a
        // number or the range text.
        QTest::newRow("English, two marks") << "en_US" << "4,5.2" << "" << "";
        QTest::newRow("German, two marks") << "de_DE" << "4,5.2" << "" << "";
    }

    void eitherDecimalMarkInEitherLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, distance);
        QFETCH(QString, drop);
        QFETCH(QString, percent);
        // Set before the fixture, so the window is built under this locale.
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.open();
        f.click("RadioButtonFeet");
        f.click("RadioButtonCopper");
        f.click("RadioButton3phase3wire");
        f.selectGauge("ComboBoxVoltageDropAWG", QStringLiteral("8awg - 10mm"));
        f.type("EditVoltageDropInputVoltage", QStringLiteral("208"));
        // Amps are typed in the locale's own form, 24.2 or 24,2, so only the distance mark varies
        // between rows.
        f.type("EditVoltageDropAmps", QLocale().toString(24.2));
        f.type("EditVoltageDropDistance", distance);
        QCOMPARE(f.text("VoltageDropResult"), drop);
        QCOMPARE(f.text("VoltageDropPercentResult"), percent);
    }

    void typingAPercentWithoutInputVoltageKeepsTheVoltLimit()
    {
        Fixture f;
        f.open();
        f.click("RadioButtonFeet");
        f.click("RadioButtonCopper");
        f.click("RadioButtonWireSize1Phase");
        f.type("EditWireSizeAmps", QStringLiteral("4.8"));
        f.type("EditWireSizeDistance", QStringLiteral("50"));
        f.type("EditWireSizeVoltageDrop", QStringLiteral("2.5"));
        // The input voltage is emptied last, so the percent typed next has no voltage to turn into
        // volts.
        f.type("EditWireSizeInputVoltage", QString());
        f.type("EditWireSizeVoltageDropPercent", QStringLiteral("2"));
        // Without an input voltage the typed percent cannot be converted, so the 2.5 V limit stays
        // and sizes the wire.
        QCOMPARE(f.text("EditWireSizeVoltageDrop"), QStringLiteral("2.5"));
        QCOMPARE(f.get<QLabel>("LabelCmil")->text(), QStringLiteral("2476.80 Cmils"));
        QCOMPARE(f.text("WireSizeResult"), QStringLiteral("16 AWG - 1.5mm"));
    }

    void inputsSurviveClosingAndReopening()
    {
        Fixture f;
        f.open();
        f.click("RadioButtonMeter");
        f.click("RadioButtonAluminium");
        f.click("RadioButton3phase3wire");
        f.click("RadioButtonWireSize1Phase");
        f.click("RadioButtonDistance3Phase");
        f.selectGauge("ComboBoxVoltageDropAWG", QStringLiteral("4awg - 25mm"));
        f.selectGauge("ComboBoxDistanceAWG", QStringLiteral("40awg"));
        f.type("EditVoltageDropAmps", QStringLiteral("16"));
        f.type("EditDistanceInputVoltage", QStringLiteral("230"));
        f.type("EditWireSizeVoltageDrop", QStringLiteral("4.6"));
        // Closing writes the inputs to the setup record. The window is deleted later, hence the
        // wait for the fixture's pointer to become null.
        f.window->close();
        QTRY_VERIFY(f.window.isNull());

        tvx::SetupRecord& rec = f.setup();
        // The gauge choices and option groups are stored as integers, the unit as a feet flag and
        // the metal as an aluminium flag.
        QCOMPARE(rec.get(tvx::setup::VoltageDropGauge), 7);
        QCOMPARE(rec.get(tvx::setup::VoltageDropDistanceGauge), 43);
        QCOMPARE(rec.get(tvx::setup::VoltageDropSystem), 1);
        QCOMPARE(rec.get(tvx::setup::VoltageDropWireSizeSystem), 1);
        QCOMPARE(rec.get(tvx::setup::VoltageDropDistanceSystem), 0);
        QCOMPARE(rec.get(tvx::setup::VoltageDropLengthInFeet), 0);
        QCOMPARE(rec.get(tvx::setup::VoltageDropAluminium), 1);
        // The number fields share one vector of doubles, and the trailing comments name the field
        // behind each checked index.
        const std::vector<double> values = rec.get(tvx::setup::VoltageDropValues);
        QCOMPARE(values.at(0), 16.0);  // EditVoltageDropAmps
        QCOMPARE(values.at(4), 4.6);   // EditWireSizeVoltageDrop
        QCOMPARE(values.at(9), 230.0); // EditDistanceInputVoltage

        // Reopening through the same fixture reads the record just written.
        f.open();
        QCOMPARE(f.text("EditVoltageDropAmps"), QStringLiteral("16"));
        QCOMPARE(f.text("EditWireSizeVoltageDrop"), QStringLiteral("4.6"));
        QCOMPARE(f.text("EditDistanceInputVoltage"), QStringLiteral("230"));
        QCOMPARE(f.get<QComboBox>("ComboBoxDistanceAWG")->currentText(), QStringLiteral("40awg"));
        QVERIFY(f.get<QRadioButton>("RadioButtonMeter")->isChecked());
        QVERIFY(f.get<QRadioButton>("RadioButtonAluminium")->isChecked());
        QVERIFY(f.get<QRadioButton>("RadioButton3phase3wire")->isChecked());
        QVERIFY(f.get<QRadioButton>("RadioButtonWireSize1Phase")->isChecked());
        QVERIFY(f.get<QRadioButton>("RadioButtonDistance3Phase")->isChecked());
        // The percent limits are derived again from the volt limits.
        QVERIFY(f.text("EditWireSizeVoltageDropPercent").isEmpty()); // no input voltage yet
        // The distance section has its 230 V input voltage, but its volt limit was never typed, so
        // the derived percent reads 0.
        QCOMPARE(f.text("EditDistanceVoltageDropPercent"), QStringLiteral("0"));
    }

    void damagedRecordOpensWithDefaults()
    {
        Fixture f;
        tvx::SetupRecord& rec = f.setup();
        // Writes out-of-range choices and non-finite or negative values before opening, to check
        // that each one opens as a default.
        rec.set(tvx::setup::VoltageDropGauge, 44);
        rec.set(tvx::setup::VoltageDropDistanceGauge, -7);
        rec.set(tvx::setup::VoltageDropSystem, 99);
        std::vector<double> values(10, std::numeric_limits<double>::quiet_NaN());
        values[1] = -5;
        values[2] = std::numeric_limits<double>::infinity();
        rec.set(tvx::setup::VoltageDropValues, values);
        f.open();
        QCOMPARE(f.get<QComboBox>("ComboBoxVoltageDropAWG")->currentIndex(), 0);
        QCOMPARE(f.get<QComboBox>("ComboBoxDistanceAWG")->currentIndex(), 0);
        // A system value of 99 matches no option, so RadioButtonsinglephase2_3wire is chosen.
        QVERIFY(f.get<QRadioButton>("RadioButtonsinglephase2_3wire")->isChecked());
        // Stored values that are not usable numbers open as blank fields.
        QVERIFY(f.text("EditVoltageDropDistance").isEmpty());
        QVERIFY(f.text("EditWireSizeAmps").isEmpty());
        QCOMPARE(f.text("VoltageDropResult"), QStringLiteral("0.00 volt"));
        QCOMPARE(f.text("DistanceResult"), QStringLiteral("Out of Range"));
    }

    void reportPrintsTheScreenAndTheUser()
    {
        Fixture f;
        // The footer takes the user name from the setup record.
        f.setup().set(tvx::setup::UserName, "<User Name>");
        TFormElectricalVoltageDrop& w = f.open();
        f.click("RadioButtonFeet");
        f.click("RadioButton3phase3wire");
        f.selectGauge("ComboBoxVoltageDropAWG", QStringLiteral("8awg - 10mm"));
        f.type("EditVoltageDropInputVoltage", QStringLiteral("208"));
        f.type("EditVoltageDropAmps", QStringLiteral("24.2"));
        f.type("EditVoltageDropDistance", QStringLiteral("150"));
        QCOMPARE(f.get<QAction>("Print1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        // The print form is built from the context and the window's report texts, so its report
        // can be laid out without a printer.
        TFormElectricalVoltageDropPrint print(*f.context, w.reportTexts());
        QCOMPARE(print.report().title(), QStringLiteral("Voltage Drop Report"));
        LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.pageCount(), 1);
        const LaidOutPage& page = laid.pages.front();
        // Texts are checked exactly as printed, spelling included.
        for (const char* text : {"Trovanex", "Voltage Drop", "Wire Size", "Distance", "Wire type: Copper",
                                 "Three-Phases", "150 feet", "8awg - 10mm", "4.92 volt", "2.36 %", "Volatge Drop:",
                                 "Percentage Drop:"})
            QVERIFY2(page.hasText(QLatin1String(text)), text);
        QCOMPARE(page.textsNamed(ReportFrames::FooterTextLabel),
                 QStringList{QStringLiteral("This report was produce by the Trovanex Voze for <User Name>")});
        QCOMPARE(page.textsNamed(ReportFrames::HeadingLabel), QStringList{QStringLiteral("Voltage Drop Report")});
        const QStringList notes = page.textsNamed(TFormElectricalVoltageDropPrint::NoteName);
        QCOMPARE(notes.value(0), QStringLiteral("These formulas apply to copper or aluminium  wire at 75 degree Celcius"));
        QCOMPARE(notes.value(1), QStringLiteral(" A.W.G. = American Wire Gauges"));
        // Every line of the formula and of the gauge table is printed whole.
        QStringList formula;
        // Blank formula lines are not printed, so they are left out of the expected list.
        for (const std::string& line : tvx::electrical::voltageDropFormulaLines())
            if (!line.empty())
                formula << QString::fromStdString(line);
        QCOMPARE(page.textsNamed(TFormElectricalVoltageDropPrint::FormulaName), formula);
        // The two gauge tables are counted line by line, and one line of each is compared whole,
        // spacing included.
        QCOMPARE(page.textsNamed(TFormElectricalVoltageDropPrint::ThickTableName).size(), 24);
        QCOMPARE(page.textsNamed(TFormElectricalVoltageDropPrint::ThinTableName).size(), 22);
        QCOMPARE(page.textsNamed(TFormElectricalVoltageDropPrint::ThickTableName).value(1),
                 QStringLiteral("212000 = 0000 = 120"));
        QCOMPARE(page.textsNamed(TFormElectricalVoltageDropPrint::ThinTableName).value(1),
                 QStringLiteral("    1020 = 20     =0.50"));
    }
};

// Creates the QApplication and runs every private slot as a test. The moc include supplies the
// Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(TFormElectricalVoltageDropTest)
#include "TFormElectricalVoltageDropTest.moc"
