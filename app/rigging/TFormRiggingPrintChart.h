#pragma once

#include "reports/ReportDefinition.h"

class AppContext;

// The rigging reference chart: two labelled diagrams drawn by the report
// itself, the geometry of a bridle (with the names of the rigging point
// report's columns) and the loads it carries.
class TFormRiggingPrintChart {
public:
    static inline const QString Title = QStringLiteral("Rigging Reference Chart");
    // Element names of the two diagram frames.
    static inline const QString GeometryFrame = QStringLiteral("QRShapeGeometry");
    static inline const QString LoadFrame = QStringLiteral("QRShapeLoad");

    explicit TFormRiggingPrintChart(AppContext& context);
    TFormRiggingPrintChart(const TFormRiggingPrintChart&) = delete;
    TFormRiggingPrintChart& operator=(const TFormRiggingPrintChart&) = delete;

    ReportDefinition& report() { return report_; }

private:
    void QuickRep1StartPage(ReportDefinition& report);

    AppContext& context_;
    ReportDefinition report_;
};
