#pragma once

#include "reports/ReportDefinition.h"

#include <QStringList>

#include <functional>
#include <vector>

class AppContext;

namespace tvx {
class RecordTable;
}

// The column reports of the load planning windows and the road-case table:
// the list frame (heading, the list description as second line, date,
// report title, page number and the user's footer sentence), a column header
// of up to three lines per column, one detail line per record of the table in
// its current order, and the list's totals at the top of the page footer.
namespace LoadPlanReport {

struct Column {
    QStringList titles;    // one line each, top to bottom
    double widthMm = 0;    // relative width; the columns fill the page
    QString field;         // empty: the running line number
    QString footer;        // a total printed under this column
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct Options {
    QString heading;
    QString secondLine;
    PageOrientation orientation = PageOrientation::Landscape;
    // Totals on one line at the top of the page footer, spread evenly.
    QStringList lineTotals;
    // Runs when each page starts, after the footer sentence was set (the
    // road-case units are read then).
    std::function<void(ReportDefinition&)> startPage;
};

// Element names: column title line `line` of column `column`, a column's
// footer total, and the line totals.
QString titleName(int column, int line);
QString footerName(int column);
QString lineTotalName(int index);

// Fills `report`, created with its report title.
void build(ReportDefinition& report, AppContext& context, tvx::RecordTable& table, const std::vector<Column>& columns,
           const Options& options);

} // namespace LoadPlanReport
