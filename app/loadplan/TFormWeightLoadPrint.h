#pragma once

#include "loadplan/WeightList.h"
#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

// The printed weight load list: one line per row in the list's order, the
// values as the list shows them, and the three footer totals.
class TFormWeightLoadPrint {
public:
    static inline const QString Title = QStringLiteral("Weight Load Report");

    TFormWeightLoadPrint(AppContext& context, tvx::RecordTable& table, const tvx::loadplan::WeightFooter& totals,
                         const QString& description);
    TFormWeightLoadPrint(const TFormWeightLoadPrint&) = delete;
    TFormWeightLoadPrint& operator=(const TFormWeightLoadPrint&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
