/*
 * Builds the three-phase load report the same way, passing true so LoadReport's columns and layout
 * take their three-phase form.
 */
#include "electrical/TFormElectricalLoadPrint3ph.h"

#include "electrical/LoadReportColumns.h"

TFormElectricalLoadPrint3ph::TFormElectricalLoadPrint3ph(AppContext& context, tvx::RecordTable& table,
                                                         const tvx::electrical::LoadFooter& totals,
                                                         const QString& description)
    : report_(Title)
{
    ColumnReport::build(report_, context, table, LoadReport::columns(totals, true),
                        LoadReport::layout(totals, description, true));
}
