#pragma once

#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

// The printed manufacturer catalogue: a running number and six labelled
// values per manufacturer of the printed table, in its current order.
class TFormManufacturerDatabasePrint {
public:
    static inline const QString Title = QStringLiteral("Manufacturer Database");

    // catalogueName: "Default Database", "User Database" or "Merge Database".
    TFormManufacturerDatabasePrint(AppContext& context, tvx::RecordTable& table, const QString& catalogueName);
    TFormManufacturerDatabasePrint(const TFormManufacturerDatabasePrint&) = delete;
    TFormManufacturerDatabasePrint& operator=(const TFormManufacturerDatabasePrint&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
