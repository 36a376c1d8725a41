/*
 * Exercises the resistor colour code window. Clicking colour swatches sets the four bands, and
 * typing in the entry picks the bands for that value. The unit buttons, spin buttons, Clear and
 * Close actions, the stored setup value and the printed report are each checked. A Fixture opens
 * the window over a fresh start-up folder, reads the band colours back from the window's bands()
 * value and reads the three result fields as text. The bands follow the standard code: A and B
 * give two digits, C the multiplier and D the tolerance, so yellow, purple, red, gold reads 47 ×
 * 100 = 4700 ohms at 5 %.
 */
#include "ModuleFixture.h"
#include "electrical/TFormResistanceColorCode.h"
#include "electrical/TFormResistanceColorCodePrint.h"
#include "reports/ReportFrames.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreviewWindow.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "widgets/NumberEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// Registers the colour enum with the meta-type system, so QList<C> can serve as a test data column
// and pass through QFETCH.
Q_DECLARE_METATYPE(tvx::electrical::ResistorColour)

namespace {

using C = tvx::electrical::ResistorColour;

// One colour code window over a fresh start-up folder.
struct Fixture : ModuleFixture<TFormResistanceColorCode> {


    template <typename T = QWidget>
    T* child(const char* name) const
    {
        // findChild searches all descendants by object name, so actions and frames are found as
        // well as plain widgets.
        T* w = window->findChild<T*>(QLatin1String(name));
        // A missing name is reported here, before the caller dereferences the null result.
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    NumberEdit* entry() const { return child<NumberEdit>("EditOhmsEntry"); }
    QString result(const char* name) const { return child<QLineEdit>(name)->text(); }
    // A mouse click rather than click(), so the keyboard focus moves as it would for a user.
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }

    void type(const QString& text)
    {
        NumberEdit* edit = entry();
        edit->setFocus();
        edit->selectAll();
        // The typed text replaces the selection, so no backspace is needed here.
        QTest::keyClicks(edit, text);
    }

    // The colours of bands A, B, C and D.
    QList<C> colours() const
    {
        QList<C> list;
        // The bands come in A, B, C, D order.
        for (const auto& band : window->bands().bands)
            list << band.colour;
        return list;
    }
};

} // namespace

class TFormResistanceColorCodeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void clickingBandsComputes()
    {
        Fixture f;
        f.open();
        // A new window starts at zero with the 1 % tolerance.
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("0.0 Ohms (+/- 1% tolerance)"));
        QCOMPARE(f.child("ResistanceCode_A")->toolTip(), QStringLiteral("A= First digiit"));
        QCOMPARE(f.child("ResistanceCode_C3")->toolTip(), QStringLiteral("Multiply by  1000"));

        // Typed first, so the bands clicked next must overwrite the entry.
        f.type(QStringLiteral("12"));
        // A click moves the focus off the entry, so the entry follows the bands.
        for (const char* swatch : {"ResistanceCode_A4", "ResistanceCode_B7", "ResistanceCode_C2", "ResistanceCode_D5"})
            f.click(swatch);
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("4700.0 Ohms (+/- 5% tolerance)"));
        QCOMPARE(f.result("Resistance_TotalK"), QStringLiteral("4.7 Kilo Ohms (+/- 5% tolerance)"));
        // 4700 ohms is 0.0047 megaohms, which rounds to 0.0 at one decimal place.
        QCOMPARE(f.result("Resistance_TotalM"), QStringLiteral("0.0 Mega Ohms (+/- 5% tolerance)"));
        QCOMPARE(f.colours(), (QList<C>{C::Yellow, C::Purple, C::Red, C::Gold}));
        QVERIFY(!f.entry()->hasFocus());
        // The entry shows the banded value in ohms, the unit selected at start.
        QCOMPARE(f.entry()->text(), QStringLiteral("4700"));
        // The band frame shows its colour through its style sheet.
        QVERIFY(f.child<QFrame>("ResistanceCode_A")->styleSheet().contains(QStringLiteral("#ffff00")));

        // The divide-by-100 multiplier gives 47 × 0.01 = 0.47, shown to one place as 0.5.
        f.click("ResistanceCode_CDiv100");
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("0.5 Ohms (+/- 5% tolerance)"));
    }

    void typingSetsTheValueBands_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QList<C>>("colours");
        QTest::addColumn<QString>("ohms");
        // 4.7 kilo-ohms is 4700 ohms: digits 4 and 7 with a red ×100 multiplier, and the brown
        // tolerance is kept.
        QTest::newRow("kilo-ohms") << "RadioButtonKiloOhms" << "4.7" << "4.7"
                                   << QList<C>{C::Yellow, C::Purple, C::Red, C::Brown}
                                   << "4700.0 Ohms (+/- 1% tolerance)";
        // Only two significant digits fit, so 4790 is banded as 47 × 100 while the entry keeps the
        // typed text.
        QTest::newRow("digits are cut") << "RadioButtonOhms" << "4790" << "4790"
                                        << QList<C>{C::Yellow, C::Purple, C::Red, C::Brown}
                                        << "4700.0 Ohms (+/- 1% tolerance)";
        // 0.47 needs the silver ×0.01 multiplier to keep both digits, 4 and 7.
        QTest::newRow("below 1 ohm keeps the second digit")
            << "RadioButtonOhms" << "0.47" << "0.47" << QList<C>{C::Yellow, C::Purple, C::Silver, C::Brown}
            << "0.5 Ohms (+/- 1% tolerance)";
        // Below 0.1 ohm all three value bands go black and the result reads zero.
        QTest::newRow("below 0.1 ohm") << "RadioButtonOhms" << "0.05" << "0.05"
                                       << QList<C>{C::Black, C::Black, C::Black, C::Brown}
                                       << "0.0 Ohms (+/- 1% tolerance)";
        // The largest code is white, white, white, which is 99 × 10^9 ohms. A larger value is cut
        // back to it, and the entry is rewritten.
        QTest::newRow("cut back to the largest code")
            << "RadioButtonOhms" << "1000000000000" << "99000000000"
            << QList<C>{C::White, C::White, C::White, C::Brown} << "99000000000.0 Ohms (+/- 1% tolerance)";
        // In megaohms the same cap reads 99000.
        QTest::newRow("mega-ohms cut back in their unit")
            << "RadioButtonMegaOhms" << "200000" << "99000"
            << QList<C>{C::White, C::White, C::White, C::Brown} << "99000000000.0 Ohms (+/- 1% tolerance)";
    }

    void typingSetsTheValueBands()
    {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, entryAfter);
        QFETCH(QList<C>, colours);
        QFETCH(QString, ohms);
        Fixture f;
        f.open();
        // Chooses the unit before typing, so the entry is read in that unit.
        f.click(unit.toLatin1().constData());
        f.type(typed);
        // While the user types, the entry keeps the typed text.
        QCOMPARE(f.entry()->text(), entryAfter);
        QCOMPARE(f.colours(), colours);
        QCOMPARE(f.result("Resistance_Total"), ohms);
    }

    void unitChoiceReinterpretsTheEntryAndKeepsTheTolerance()
    {
        Fixture f;
        f.open();
        f.click("ResistanceCode_D10");
        f.click("RadioButtonKiloOhms");
        f.type(QStringLiteral("4.7"));
        // 4.7 kΩ is 47 × 100, with the 10 % silver tolerance clicked earlier.
        QCOMPARE(f.colours(), (QList<C>{C::Yellow, C::Purple, C::Red, C::Silver}));
        f.click("RadioButtonOhms");
        // Switching to ohms keeps the entry text and reads it as 4.7 ohms, 47 × 0.1 with a gold
        // multiplier. The tolerance band is left as it was.
        QCOMPARE(f.colours(), (QList<C>{C::Yellow, C::Purple, C::Gold, C::Silver}));
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("4.7 Ohms (+/- 10% tolerance)"));
        QCOMPARE(f.entry()->text(), QStringLiteral("4.7"));
    }

    void spinButtonStepsByTheDecade()
    {
        Fixture f;
        f.open();
        f.type(QStringLiteral("47"));
        // The spin buttons step the second digit, so 47 goes up to 48 and two steps down to 46,
        // and the entry keeps the focus.
        f.click("SpinButton1Up");
        QVERIFY(f.entry()->hasFocus());
        QCOMPARE(f.entry()->text(), QStringLiteral("48"));
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("48.0 Ohms (+/- 1% tolerance)"));
        f.click("SpinButton1Down");
        f.click("SpinButton1Down");
        QCOMPARE(f.entry()->text(), QStringLiteral("46"));
        f.type(QStringLiteral("0.05"));
        f.click("SpinButton1Up");
        // Stepping up from 0.05 gives 0.1, banded as 10 × 0.01 with brown, black and silver.
        QCOMPARE(f.entry()->text(), QStringLiteral("0.1"));
        QCOMPARE(f.colours().mid(0, 3), (QList<C>{C::Brown, C::Black, C::Silver}));
    }

    void clearAllFieldsAndPersistence()
    {
        Fixture f;
        // A stored value of 4790 opens in ohms, cut to two digits.
        f.setup().set(tvx::setup::ColourCodeOhms, 4790.0);
        f.open();
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("4700.0 Ohms (+/- 1% tolerance)"));
        QVERIFY(f.child<QRadioButton>("RadioButtonOhms")->isChecked());

        QAction* clear = f.child<QAction>("Clear1");
        QCOMPARE(clear->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        clear->trigger();
        // Clearing sets the entry to 0, not to blank.
        QCOMPARE(f.entry()->text(), QStringLiteral("0"));
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("0.0 Ohms (+/- 1% tolerance)"));

        // The entry is stored in ohms, whatever unit was chosen, and reopens
        // in "Ohms" as the same resistance.
        f.click("RadioButtonKiloOhms");
        f.type(QStringLiteral("2.2"));
        // Closing saves at once, so the record can be checked before the wait for the window's
        // deletion.
        f.child<QAction>("Close1")->trigger();
        QVERIFY(f.window.isNull() || !f.window->isVisible());
        // 2.2 kΩ is stored as 2200 ohms.
        QCOMPARE(f.setup().get(tvx::setup::ColourCodeOhms), 2200.0);
        QTRY_VERIFY(f.window.isNull());
        f.open();
        QVERIFY(f.child<QRadioButton>("RadioButtonOhms")->isChecked());
        QCOMPARE(f.entry()->text(), QStringLiteral("2200"));
        QCOMPARE(f.result("Resistance_Total"), QStringLiteral("2200.0 Ohms (+/- 1% tolerance)"));

        // An entry without a number is stored as 0.
        Fixture g;
        g.open();
        g.entry()->setFocus();
        // Leaves the entry blank, and closing with it blank must store zero.
        g.entry()->clear();
        g.window->close();
        QCOMPARE(g.setup().get(tvx::setup::ColourCodeOhms), 0.0);
    }

    void damagedStoredValueOpensSafely_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("ohms");
        // NaN, infinity and negative values open as zero, while a huge value is cut to the largest
        // code.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "0.0 Ohms (+/- 1% tolerance)";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0.0 Ohms (+/- 1% tolerance)";
        QTest::newRow("negative") << -47.0 << "0.0 Ohms (+/- 1% tolerance)";
        QTest::newRow("huge") << 1e300 << "99000000000.0 Ohms (+/- 1% tolerance)";
    }

    void damagedStoredValueOpensSafely()
    {
        QFETCH(double, stored);
        QFETCH(QString, ohms);
        Fixture f;
        f.setup().set(tvx::setup::ColourCodeOhms, stored);
        f.open();
        QCOMPARE(f.result("Resistance_Total"), ohms);
        // The entry must not show the text of a non-finite number.
        QVERIFY(!f.entry()->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    }

    void reportShowsBandsResultsAndUser()
    {
        Fixture f;
        f.setup().set(tvx::setup::UserName, "<User Name>");
        TFormResistanceColorCode& w = f.open();
        for (const char* swatch : {"ResistanceCode_A4", "ResistanceCode_B7", "ResistanceCode_C2", "ResistanceCode_D10"})
            f.click(swatch);

        // The print form takes the window's bands and result texts, so its report can be laid out
        // without a printer or a preview.
        TFormResistanceColorCodePrint print(*f.context, w.bands(), w.resultTexts());
        QCOMPARE(print.report().title(), QStringLiteral("Resistance Color Code Report"));
        QCOMPARE(print.report().orientation(), PageOrientation::Portrait);
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.pageCount(), 1);
        const LaidOutPage& page = laid.pages.front();
        // Each band's printed text is named by the shared prefix plus the band letter.
        const QString band = TFormResistanceColorCodePrint::BandName;
        QCOMPARE(page.textsNamed(band + QLatin1Char('A')), QStringList{QStringLiteral("Yellow")});
        QCOMPARE(page.textsNamed(band + QLatin1Char('B')), QStringList{QStringLiteral("Purple")});
        QCOMPARE(page.textsNamed(band + QLatin1Char('C')), QStringList{QStringLiteral("Red")});
        QCOMPARE(page.textsNamed(band + QLatin1Char('D')), QStringList{QStringLiteral("Silver")});
        QCOMPARE(page.textsNamed(TFormResistanceColorCodePrint::OhmsName),
                 QStringList{QStringLiteral("4700.0 Ohms (+/- 10% tolerance)")});
        QCOMPARE(page.textsNamed(TFormResistanceColorCodePrint::KiloOhmsName),
                 QStringList{QStringLiteral("4.7 Kilo Ohms (+/- 10% tolerance)")});
        QCOMPARE(page.textsNamed(TFormResistanceColorCodePrint::MegaOhmsName),
                 QStringList{QStringLiteral("0.0 Mega Ohms (+/- 10% tolerance)")});
        QCOMPARE(page.textsNamed(ReportFrames::FooterTextLabel),
                 QStringList{QStringLiteral("This report was produce by the Trovanex Voze for <User Name>")});
        for (const char* text : {"Result in Ohms:", "Result in KiloOhms:", "Result in MegaOhms:", "Formulas",
                                 "Formula for Resistors in Series:", "Resistance1 * Resistance2",
                                 "1/Resistance1 + 1/Resistance2 +....", "*0.01", "Trovanex"})
            QVERIFY2(page.hasText(QLatin1String(text)), text);

        // Everything stays inside the printable area, texts included.
        const double right = laid.pageWidth - laid.margin;
        const double bottom = laid.pageHeight - laid.margin;
        for (const LaidOutItem& item : page.items) {
            QVERIFY2(item.rect.normalized().right() <= right + 1, qPrintable(item.text));
            QVERIFY2(item.rect.normalized().bottom() <= bottom + 1, qPrintable(item.text));
            if (item.kind == LaidOutItem::Kind::Text) {
                const double width = QFontMetricsF(item.font).horizontalAdvance(item.text);
                QVERIFY2(item.rect.left() + width <= right + 1, qPrintable(item.text));
            }
        }
    }

    void printOpensThePreview()
    {
        Fixture f;
        TFormResistanceColorCode& w = f.open();
        QAction* print = f.child<QAction>("Print1");
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QStringList ohms;
        // Queued before the trigger, the lambda runs only once an event loop turns. The later
        // checks therefore hold only if triggering Print runs an event loop until the preview
        // closes.
        QTimer::singleShot(0, &w, [&]() {
            auto* preview = w.findChild<ReportPreviewWindow*>();
            QVERIFY(preview);
            // Reads the preview's laid-out document, which still shows the starting zero.
            ohms = preview->document().laidOut()->pages.front().textsNamed(TFormResistanceColorCodePrint::OhmsName);
            preview->close();
        });
        print->trigger();
        QCOMPARE(ohms, QStringList{QStringLiteral("0.0 Ohms (+/- 1% tolerance)")});
        // After closing, no preview is left among the window's children.
        QVERIFY(w.findChildren<ReportPreviewWindow*>().isEmpty());
    }
};

// Creates the QApplication and runs every private slot as a test, and the moc include supplies
// this class's Q_OBJECT code.
QTEST_MAIN(TFormResistanceColorCodeTest)
#include "TFormResistanceColorCodeTest.moc"
