#pragma once

#include "reports/ReportDefinition.h"

#include <QString>

class AppContext;

namespace tvx {
class RecordTable;
}

// The rigging point report: one line per point of the list, in the list's
// current order, with the point's name and its description below it. The
// columns are grouped by vertical rules: number, name, geometry, angles and
// loads.
class TFormRiggingPrint1 {
public:
    static inline const QString Title = QStringLiteral("Rigging Point Report");

    // Element names: the column titles are ColumnTitlePrefix + column index,
    // the vertical rules RulePrefix + the index of the column they follow.
    static inline const QString ColumnTitlePrefix = QStringLiteral("QRLabelColumn");
    static inline const QString RulePrefix = QStringLiteral("QRShapeRule");

    TFormRiggingPrint1(AppContext& context, tvx::RecordTable& table, const QString& reportName);
    TFormRiggingPrint1(const TFormRiggingPrint1&) = delete;
    TFormRiggingPrint1& operator=(const TFormRiggingPrint1&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
