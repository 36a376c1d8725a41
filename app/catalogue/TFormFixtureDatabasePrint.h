#pragma once

#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

// The printed fixture catalogue: one block of four columns of labelled values
// per fixture of the printed table, in its current order.
class TFormFixtureDatabasePrint {
public:
    static inline const QString Title = QStringLiteral("Fixture Database Report");

    // catalogueName: "Default Database", "User Database" or "Combined Database".
    TFormFixtureDatabasePrint(AppContext& context, tvx::RecordTable& table, const QString& catalogueName);
    TFormFixtureDatabasePrint(const TFormFixtureDatabasePrint&) = delete;
    TFormFixtureDatabasePrint& operator=(const TFormFixtureDatabasePrint&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
