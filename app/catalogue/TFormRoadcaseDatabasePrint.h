#pragma once

#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

namespace tvx {
class RecordTable;
}

// The printed road-case table: one line per road case in the table's
// current order; the unit lines under the dimensions and the weight follow
// the units setting when the report is made (at printing).
class TFormRoadcaseDatabasePrint {
public:
    static inline const QString Title = QStringLiteral("Roadcase Database Report");

    TFormRoadcaseDatabasePrint(AppContext& context, tvx::RecordTable& table);
    TFormRoadcaseDatabasePrint(const TFormRoadcaseDatabasePrint&) = delete;
    TFormRoadcaseDatabasePrint& operator=(const TFormRoadcaseDatabasePrint&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
