#pragma once

#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

namespace tvx {
class RecordTable;
}

// The rigging point report, a column report: one record per point of the
// list, in the list's current order, with the point's name and its
// description below it. Vertical rules group the columns: number, name,
// geometry, angles and loads. The safety line sits above the footer.
class TFormRiggingPrint1 {
public:
    static inline const QString Title = QStringLiteral("Rigging Point Report");

    TFormRiggingPrint1(AppContext& context, tvx::RecordTable& table, const QString& reportName);
    TFormRiggingPrint1(const TFormRiggingPrint1&) = delete;
    TFormRiggingPrint1& operator=(const TFormRiggingPrint1&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
