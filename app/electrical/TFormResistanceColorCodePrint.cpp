/*
 * Lays out the printed colour-code report in a single detail band. At the top are the four bands
 * side by side, each with its letter, colour outline and colour name. Below them come the three
 * result rows, a grey rule and a "Formulas" heading, then the colour chart on the left and the
 * three formulas in a column starting at FormulaX. The band's height is set from whichever of the
 * chart and the formula column ends lower. A start-page hook sets the footer text from the setup
 * record on every page.
 */
#include "electrical/TFormResistanceColorCodePrint.h"

#include "reports/ReportFrames.h"
#include "reports/ReportLayout.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

using ReportUnits::inch;
using ReportUnits::pt;
using tvx::electrical::ResistorColour;

const QString Heading = QStringLiteral("Resistance Color Code Report");

const ReportFont LetterFont = ReportFont::arial(9).withBold().withColor(QColor(90, 90, 90));
const ReportFont BandFont = ReportFont::arial(12).withBold();
const ReportFont CaptionFont = ReportFont::arial(11).withBold();
const ReportFont ValueFont = ReportFont::arial(11);
const ReportFont HeadingFont = ReportFont::arial(14).withBold().withColor(reportNavy());
const ReportFont ChartFont = ReportFont::arial(9);
const ReportFont FormulaFont = ReportFont::arial(10);
const ReportFont FormulaCaptionFont = ReportFont::arial(10).withBold();

// Sizes are given in report units through inch() and pt(), so the layout stays the same whatever
// the unit.
constexpr double BandGap = inch(0.25);
constexpr double BandHeight = inch(0.55);
constexpr double BandPen = pt(4);
constexpr double LetterHeight = pt(14);
constexpr double ResultRow = pt(18);
constexpr double ResultCaptionWidth = inch(1.9);
constexpr double ChartRow = pt(16);
constexpr double ChartSwatchWidth = inch(1.0);
constexpr double ChartColumn = inch(0.5);
constexpr double FormulaX = inch(3.3);
constexpr double FormulaLine = pt(15);
constexpr double ThinPen = pt(0.5);
const QColor Grey(128, 128, 128);

QColor colourOf(ResistorColour colour)
{
    return QColor(QRgb(tvx::electrical::colourInfo(colour).rgb));
}

QColor textOn(const QColor& background)
{
    // Same luminance rule as the window: black text above 140 on the 0–255 scale, white otherwise.
    const double luminance = 0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return luminance > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

double textWidth(const ReportFont& font, const QString& text)
{
    // Measured with the Qt font that matches the report font, so fraction widths follow the
    // printed text.
    return QFontMetricsF(reportQFont(font)).horizontalAdvance(text);
}

// "Total Resistance = " and a fraction with a rule between its parts; returns
// the height used.
double addFraction(ReportBand& band, double x, double y, const QString& numerator, const QString& denominator)
{
    const QString lead = QStringLiteral("Total Resistance = ");
    const double leadWidth = textWidth(FormulaFont, lead);
    // The fraction is as wide as the wider of its two texts plus 8 points of padding, and the rule
    // spans that width.
    const double width = std::max(textWidth(FormulaFont, numerator), textWidth(FormulaFont, denominator)) + pt(8);
    const double fx = x + leadWidth;
    // The lead text sits half a line lower than the numerator, level with the rule between the two
    // parts of the fraction.
    band.add(ReportElement::label(QRectF(x, y + FormulaLine / 2, leadWidth + pt(2), FormulaLine), lead, FormulaFont));
    band.add(ReportElement::label(QRectF(fx, y, width, FormulaLine), numerator, FormulaFont, Qt::AlignCenter));
    band.add(ReportElement::hLine(fx, y + FormulaLine, width, ThinPen * 2));
    band.add(ReportElement::label(QRectF(fx, y + FormulaLine, width, FormulaLine), denominator, FormulaFont,
                                  Qt::AlignCenter));
    // A fraction always takes two formula lines, whatever its text.
    return 2 * FormulaLine;
}

// The colour chart as on the window: column letters, then one row per
// colour with its swatch and what it means on each band. Returns its height.
double addChart(ReportBand& band, double y)
{
    const char* letters[] = {"A", "B", "C", "D"};
    for (int c = 0; c < 4; ++c)
        band.add(ReportElement::label(QRectF(ChartSwatchWidth + c * ChartColumn, y, ChartColumn, ChartRow),
                                      QLatin1String(letters[c]), ChartFont.withBold(), Qt::AlignCenter));
    double rowY = y + ChartRow;
    for (const ResistorColour colour : tvx::electrical::chartOrder()) {
        const auto& info = tvx::electrical::colourInfo(colour);
        const QColor fill = colourOf(colour);
        // The swatch is inset 1 point at the top and bottom so neighbouring rows do not touch.
        const QRectF swatch(0, rowY + pt(1), ChartSwatchWidth, ChartRow - pt(2));
        band.add(ReportElement::frame(swatch, ThinPen, Grey, fill));
        band.add(ReportElement::label(swatch, toQString(info.name), ChartFont.withColor(textOn(fill)), Qt::AlignCenter));
        const std::string_view texts[] = {info.digitText, info.digitText, info.multiplierText, info.toleranceText};
        for (int c = 0; c < 4; ++c)
            band.add(ReportElement::label(QRectF(ChartSwatchWidth + c * ChartColumn, rowY, ChartColumn, ChartRow),
                                          toQString(texts[c]), ChartFont, Qt::AlignCenter));
        rowY += ChartRow;
    }
    // The outer frame reaches 3 points past the chart on the left and right and 2 points above and
    // below it.
    band.add(ReportElement::frame(QRectF(-pt(3), y - pt(2), ChartSwatchWidth + 4 * ChartColumn + pt(6),
                                         rowY - y + pt(4)),
                                  ThinPen, Grey));
    // The returned height runs from y to the bottom edge of the outer frame, at rowY + 2pt.
    return rowY - y + pt(2);
}

} // namespace

TFormResistanceColorCodePrint::TFormResistanceColorCodePrint(AppContext& context,
                                                             const tvx::electrical::ColourBands& bands,
                                                             const tvx::electrical::ColourCodeResults& results)
    : context_(context), report_(Title)
{
    report_.setOrientation(PageOrientation::Portrait);
    report_.setMargins(PageMargins::Standard);
    ReportFrames::addCalculationFrame(report_, Heading);
    const double w = report_.contentWidth();

    // Created with height 0; the real height is set once both columns are laid out.
    ReportBand& detail = report_.addBand(BandKind::Detail, 0);

    // The four bands side by side, each outlined in its colour; a thin grey
    // frame keeps white and silver bands visible on paper.
    const double bandWidth = (w - 3 * BandGap) / 4;
    const char* letters[] = {"A", "B", "C", "D"};
    for (std::size_t b = 0; b < tvx::electrical::ColourBandCount; ++b) {
        const double x = double(b) * (bandWidth + BandGap);
        const ResistorColour colour = bands.bands[b].colour;
        detail.add(ReportElement::label(QRectF(x, 0, bandWidth, LetterHeight), QLatin1String(letters[b]), LetterFont,
                                        Qt::AlignCenter));
        const QRectF outer(x, LetterHeight, bandWidth, BandHeight);
        detail.add(ReportElement::frame(outer, ThinPen, Grey));
        // A pen is drawn centred on its path, so insetting by the thin pen plus half the thick pen
        // puts the coloured outline just inside the grey frame.
        const double inset = ThinPen + BandPen / 2;
        detail.add(ReportElement::frame(outer.adjusted(inset, inset, -inset, -inset), BandPen, colourOf(colour)));
        // Each band's colour name is a named label, BandName plus its letter, as the result values
        // are named further down.
        detail.add(ReportElement::label(outer, toQString(tvx::electrical::colourInfo(colour).name), BandFont, Qt::AlignCenter,
                                        BandName + QLatin1String(letters[b])));
    }

    // The result rows start 16 points below the bands.
    double y = LetterHeight + BandHeight + pt(16);
    const struct {
        const char* caption;
        // Pointers into results, which outlives the loop because it is a parameter of this
        // constructor.
        const std::string* text;
        const QString* name;
    } rows[] = {
        {"Result in Ohms:", &results.ohms, &OhmsName},
        {"Result in KiloOhms:", &results.kiloOhms, &KiloOhmsName},
        {"Result in MegaOhms:", &results.megaOhms, &MegaOhmsName},
    };
    for (const auto& row : rows) {
        detail.add(ReportElement::label(QRectF(0, y, ResultCaptionWidth, ResultRow), QLatin1String(row.caption),
                                        CaptionFont));
        detail.add(ReportElement::label(QRectF(ResultCaptionWidth, y, w - ResultCaptionWidth, ResultRow),
                                        QString::fromStdString(*row.text), ValueFont,
                                        Qt::AlignLeft | Qt::AlignVCenter, *row.name));
        y += ResultRow;
    }

    y += pt(10);
    detail.add(ReportElement::hLine(0, y, w, ThinPen * 2, Grey));
    y += pt(8);
    detail.add(ReportElement::label(QRectF(0, y, w, pt(22)), QStringLiteral("Formulas"), HeadingFont));
    y += pt(30);

    // The chart takes the left side from y downward, and the formulas start at the same y on the
    // right, at FormulaX.
    const double chartHeight = addChart(detail, y);

    double fy = y;
    const double fw = w - FormulaX;
    const auto caption = [&](const char* text) {
        detail.add(ReportElement::label(QRectF(FormulaX, fy, fw, FormulaLine), QLatin1String(text),
                                        FormulaCaptionFont));
        // Each caption moves fy down by one formula line plus 2 points.
        fy += FormulaLine + pt(2);
    };
    caption("Formula for Resistors in Series:");
    detail.add(ReportElement::label(QRectF(FormulaX, fy, fw, FormulaLine),
                                    QStringLiteral("Total Resistance = Resistance1+ Resistance2 + Resistance3 ....."),
                                    FormulaFont));
    fy += FormulaLine + pt(18);
    caption("Formula for 2 Resistors in Parallel:");
    fy += addFraction(detail, FormulaX, fy, QStringLiteral("Resistance1 * Resistance2"),
                      QStringLiteral("Resistance1 + Resistance2")) +
          pt(18);
    caption("Formula for Multiple Resistors in Parallel:");
    fy += addFraction(detail, FormulaX, fy, QStringLiteral("1"), QStringLiteral("1/Resistance1 + 1/Resistance2 +...."));

    // The band's height is whichever column ends lower, plus 6 points.
    detail.height = std::max(y + chartHeight, fy) + pt(6);

    // The hook captures this, so it may run only while this print object is alive.
    report_.setStartPage([this](ReportDefinition& r, int) { QuickRep1StartPage(r); });
}

void TFormResistanceColorCodePrint::QuickRep1StartPage(ReportDefinition& report)
{
    // Sets the footer text from the setup record each time a page starts.
    ReportFrames::setFooterText(report, context_.setup());
}
