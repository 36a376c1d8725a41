#pragma once

#include "reports/ReportDefinition.h"

#include <QStringList>

#include <vector>

class AppContext;

namespace tvx {
class RecordTable;
}

// The report of every list and database window: the list frame (heading,
// optional second line, date, page number and the footer sentence), a column
// header with one or two title lines per column, one detail line per record
// of the table in its current order, and a totals row (and an optional
// second row) at the top of the page footer.
//
// A column always holds its widest text (title, any record's value, its
// total): a column that needs more room than asked for takes it from columns
// with room to spare, and when the page has none left its texts are set in a
// smaller size. Texts never print over each other.
namespace ColumnReport {

struct Column {
    QStringList titles;       // one or two lines
    double widthMm = 0;       // asked for; all columns are scaled to the page width
    QString field;            // field name; empty: the running line number
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    QString total;            // the totals row's text under this column
};

struct Layout {
    QString heading;                 // large, centred at the top of each page
    QString secondLine;              // e.g. the list description; empty: none
    bool titleInFooter = true;       // the report title in the middle of the footer
    PageOrientation orientation = PageOrientation::Landscape;
    PageMargins margins = PageMargins::Narrow;
    double fontPoints = 9;
    // The first column's total (a count) spans the first two columns.
    bool firstTotalSpansTwo = true;
    QStringList secondTotals;        // a second totals row, spread evenly; empty: none
};

// Element names of the totals, so that code and tests can find them: the
// totals row's cells are TotalsRowName + column index, the second row's
// SecondTotalsName + index.
inline const QString TotalsRowName = QStringLiteral("QRLabelTotals");
inline const QString SecondTotalsName = QStringLiteral("QRLabelLineTotals");

// Fills `report` (created with its report title).
void build(ReportDefinition& report, AppContext& context, tvx::RecordTable& table, const std::vector<Column>& columns,
           const Layout& layout);

// The widths (report units) and font scales the columns get on a page
// `pageWidth` wide, given the room each one needs; exposed for tests.
struct Fitted {
    std::vector<double> widths;
    std::vector<double> fontScale; // 1: the layout's size
};
Fitted fitColumns(const std::vector<double>& asked, const std::vector<double>& needed, double pageWidth);

} // namespace ColumnReport
