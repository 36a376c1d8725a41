/*
 * Builds a report definition with one detail band, bound to the given table, repeated for each of
 * its records. The band lays out four columns of six rows, each row a bold label followed by a
 * value field. Column widths are fixed shares of the content width, and each column splits between
 * label and value by its own share. Paired cells split the value area into two halves, and a grey
 * rule under each block separates records.
 */
#include "catalogue/TFormFixtureDatabasePrint.h"

#include "catalogue/CatalogueReport.h"
#include "catalogue/CatalogueSchemas.h"

#include <array>

namespace fx = tvx::catalogue::fixture;

namespace {

// Each of the six rows is 12 pt high; kGap adds 8 pt below them.
constexpr double kLine = ReportUnits::pt(12);
constexpr double kGap = ReportUnits::pt(8);

// One labelled value of the block; two fields print side by side.
struct Cell {
    const char* label;
    // A null field prints the detail number instead of a field value; a non-null second prints
    // beside field.
    const char* field;         // nullptr: the running number
    const char* second = nullptr;
};

} // namespace

TFormFixtureDatabasePrint::TFormFixtureDatabasePrint(AppContext& context, tvx::RecordTable& table,
                                                     const QString& catalogueName)
    : report_(Title)
{
    startCatalogueReport(report_, context, PageOrientation::Portrait, QStringLiteral("Fixture Database"), catalogueName);

    // Rows of the four columns. The fourth row of the third column pairs the
    // maximum multiplying factor with the minimum above it, as beam angle
    // and candela are paired.
    const std::array<std::array<Cell, 6>, 4> columns = {{
        {{{"No.:", nullptr},
          {"Fixture Name:", fx::FixtureName},
          {"Manufacturer:", fx::Manufacturer},
          {"Description:", fx::Description},
          {"Fixture Type:", fx::FixtureType},
          {"Lamp type:", fx::LampType}}},
        {{{"Color Temp.:", fx::ColorTemp},
          {"Lumens:", fx::LumensMin, fx::Lumens},
          {"DMX Mode:", fx::DMXMode},
          {"No DMX ch.:", fx::DmxChannels},
          {"Gel Size:", fx::GelSize},
          {"Gobo Size:", fx::GoboSize}}},
        {{{"Beam Angle Min.:", fx::BeamMin},
          {"Beam Angle Max.:", fx::BeamMax},
          {"Magnification:", fx::MF},
          {"Magnification:", fx::MFMax},
          {"Candela Min.:", fx::CandelaMin},
          {"Candela Max.:", fx::CandelaMax}}},
        {{{"Height:", fx::Height},
          {"Width:", fx::Width},
          {"Length:", fx::Length},
          {"Weight:", fx::Weight},
          {"Watts:", fx::Watts},
          {"Power Factor:", fx::PowerFactor}}},
    }};

    // For example, with a content width of 500 pt, column 0 is 200 pt wide. Its label takes 0.28
    // of that, 56 pt, which leaves a value width of 200 - 56 - 6 = 138 pt.
    const double width = report_.contentWidth();
    // The first column holds the long texts.
    const std::array<double, 4> share = {0.40, 0.22, 0.21, 0.17};
    const std::array<double, 4> labelShare = {0.28, 0.44, 0.62, 0.60};
    const double pad = ReportUnits::pt(3);
    const ReportFont labelFont = ReportFont::arial(8).withBold();
    const ReportFont valueFont = ReportFont::arial(8);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    // Band height is 6 * 12 + 8 = 80 pt; passing the table makes the band repeat per record.
    ReportBand& detail = report_.addBand(BandKind::Detail, 6 * kLine + kGap, &table);
    double x = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double colWidth = width * share[c];
        const double labelWidth = colWidth * labelShare[c];
        const double valueWidth = colWidth - labelWidth - 2 * pad;
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const Cell& cell = columns[c][r];
            const double y = double(r) * kLine;
            detail.add(ReportElement::label(QRectF(x, y, labelWidth, kLine), QString::fromLatin1(cell.label),
                                            labelFont, left))
                .fitWidth = true;
            const QRectF value(x + labelWidth + pad, y, valueWidth, kLine);
            if (cell.field == nullptr) {
                detail.add(ReportElement::systemValue(value, SystemValue::DetailNumber, valueFont, left));
            } else if (cell.second != nullptr) {
                // Two halves with one pad between them. With a value width of 138 pt, each half is
                // 67.5 pt and the second starts 70.5 pt after the value's left edge.
                const double half = (valueWidth - pad) / 2;
                detail.add(ReportElement::field(QRectF(value.x(), y, half, kLine), QString::fromLatin1(cell.field),
                                                valueFont, left))
                    .fitWidth = true;
                detail.add(ReportElement::field(QRectF(value.x() + half + pad, y, half, kLine),
                                                QString::fromLatin1(cell.second), valueFont, left))
                    .fitWidth = true;
            } else {
                // Texts of up to 50 characters: set smaller rather than over the next column.
                detail.add(ReportElement::field(value, QString::fromLatin1(cell.field), valueFont, left)).fitWidth =
                    true;
            }
        }
        x += colWidth;
    }
    // The rule sits at 72 + 4 = 76 pt, midway through the gap below the six rows.
    detail.add(ReportElement::hLine(0, 6 * kLine + kGap / 2, width, 6, QColor(0xA0, 0xA0, 0xA0)));
}
