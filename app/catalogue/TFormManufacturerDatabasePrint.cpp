/*
 * Builds a landscape report for one manufacturer catalogue, and the constructor does all of it;
 * callers then take the finished definition through report() to preview or print it. A column
 * header band carries only the "No." caption over a navy rule. A detail band bound to the given
 * table repeats for each record. It shows the record's running number and six labelled fields, set
 * out as two columns of three rows each.
 */
#include "catalogue/TFormManufacturerDatabasePrint.h"

#include "catalogue/CatalogueReport.h"
#include "catalogue/CatalogueSchemas.h"

#include <array>

namespace mf = tvx::catalogue::manufacturer;

namespace {

// Height of one label/value row. The detail band is three rows plus kGap, so each manufacturer
// takes three rows and then a gap before the next record.
constexpr double kLine = ReportUnits::pt(13);
constexpr double kGap = ReportUnits::pt(7);

// Pairs a printed caption with the name of the table field whose value is printed after it.
struct Cell {
    const char* label;
    const char* field;
};

} // namespace

TFormManufacturerDatabasePrint::TFormManufacturerDatabasePrint(AppContext& context, tvx::RecordTable& table,
                                                               const QString& catalogueName)
    : report_(Title)
{
    startCatalogueReport(report_, context, PageOrientation::Landscape, QStringLiteral("Manufacturer Database"), catalogueName);

    const double width = report_.contentWidth();
    const double numberWidth = ReportUnits::mm(12);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const ReportFont labelFont = ReportFont::arial(9).withBold();
    const ReportFont valueFont = ReportFont::arial(9);

    ReportBand& head = report_.addBand(BandKind::ColumnHeader, kLine + ReportUnits::pt(3));
    head.add(ReportElement::label(QRectF(0, 0, numberWidth, kLine), QStringLiteral("No."),
                                  labelFont.withColor(reportNavy()), left));
    head.add(ReportElement::hLine(0, kLine + ReportUnits::pt(1), width, 8, reportNavy()));

    // Two columns of three labelled values beside the number.
    const std::array<std::array<Cell, 3>, 2> columns = {{
        {{{"Manufacturer:", mf::Manufacturer}, {"Website Address:", mf::Website}, {"Main Phone Number:", mf::Phone}}},
        {{{"Email Address for Info:", mf::EmailInfo},
          {"Email Address for Support:", mf::EmailSupport},
          {"Support Phone Number:", mf::PhoneHotLine}}},
    }};
    ReportBand& detail = report_.addBand(BandKind::Detail, 3 * kLine + kGap, &table);
    detail.add(ReportElement::systemValue(QRectF(0, 0, numberWidth, kLine), SystemValue::DetailNumber, valueFont, left));
    // The width right of the number column is split into two equal halves. Each half starts with a
    // 48 mm caption, and its value takes the rest less 4 pt, so it stops short of the next half.
    const double colWidth = (width - numberWidth) / 2;
    const double labelWidth = ReportUnits::mm(48);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double x = numberWidth + double(c) * colWidth;
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const double y = double(r) * kLine;
            detail.add(ReportElement::label(QRectF(x, y, labelWidth, kLine), QString::fromLatin1(columns[c][r].label),
                                            labelFont, left));
            // add returns the element just added, so fitWidth is set in place here; it is set on
            // every value field and on none of the captions.
            detail
                .add(ReportElement::field(QRectF(x + labelWidth, y, colWidth - labelWidth - ReportUnits::pt(4), kLine),
                                          QString::fromLatin1(columns[c][r].field), valueFont, left))
                .fitWidth = true;
        }
    }
    // Grey rule half a gap below the third row, separating one manufacturer from the next.
    detail.add(ReportElement::hLine(0, 3 * kLine + kGap / 2, width, 6, QColor(0xA0, 0xA0, 0xA0)));
}
