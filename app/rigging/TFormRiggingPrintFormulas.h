#pragma once

#include "reports/ReportDefinition.h"

class AppContext;

// The formulas report of the rigging window: its title and a line naming
// where the formulas come from. The window keeps its button and menu entry
// hidden.
class TFormRiggingPrintFormulas {
public:
    static inline const QString Title = QStringLiteral("Rigging Formulas");

    explicit TFormRiggingPrintFormulas(AppContext& context);
    TFormRiggingPrintFormulas(const TFormRiggingPrintFormulas&) = delete;
    TFormRiggingPrintFormulas& operator=(const TFormRiggingPrintFormulas&) = delete;

    ReportDefinition& report() { return report_; }

private:
    ReportDefinition report_;
};
