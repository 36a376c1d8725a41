#pragma once

#include "loadplan/MeasurementUnits.h"
#include "loadplan/TruckLoad.h"
#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

// The printed truck load list: one line per row in the list's order, unit
// lines under the titles (from the units setting when the report is made), and
// the number of cases, total volume and total weight in the page footer.
class TFormTruckLoadVolumePrint {
public:
    static inline const QString Title = QStringLiteral("Truck Load and Volume Report");

    TFormTruckLoadVolumePrint(AppContext& context, tvx::RecordTable& table, const tvx::loadplan::TruckTotalTexts& totals,
                              const QString& description);
    TFormTruckLoadVolumePrint(const TFormTruckLoadVolumePrint&) = delete;
    TFormTruckLoadVolumePrint& operator=(const TFormTruckLoadVolumePrint&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
