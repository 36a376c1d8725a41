/*
 * Builds the split-phase load report: the shared column builder fills report_ from the table, with
 * columns and layout derived from the totals, description and a false three-phase flag.
 */
#include "electrical/TFormElectricalLoadPrint1ph.h"

#include "electrical/LoadReportColumns.h"

TFormElectricalLoadPrint1ph::TFormElectricalLoadPrint1ph(AppContext& context, tvx::RecordTable& table,
                                                         const tvx::electrical::LoadFooter& totals,
                                                         const QString& description)
    : report_(Title)
{
    ColumnReport::build(report_, context, table, LoadReport::columns(totals, false),
                        LoadReport::layout(totals, description, false));
}
