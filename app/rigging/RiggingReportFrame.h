#pragma once

#include "reports/ReportDefinition.h"

// The frame the rigging reports share: landscape Letter with 10 mm margins,
// the list frame without the report title in the footer, and the safety
// sentence above the footer line.
namespace RiggingReportFrame {

inline const QString SafetyLabel = QStringLiteral("QRLabelSafety");
// The sentence every rigging report carries above its footer.
inline const QString SafetyText = QStringLiteral("Any rigging must be done by a professional qualified person");

// secondLine: the report name under the heading (empty: none).
void addFrame(ReportDefinition& report, const QString& heading, const QString& secondLine = {});

} // namespace RiggingReportFrame
