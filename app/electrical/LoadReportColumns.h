#pragma once

#include "electrical/LoadList.h"
#include "reports/ColumnReport.h"

#include <QString>

#include <vector>

// The columns and layout both electrical load reports share: line number,
// device, watts, voltage, amps, power factor, phase, then the conductors of
// the system (X, Y, N or X, Y, Z, X-N, Y-N, Z-N, N), with the window's
// totals under them.
namespace LoadReport {

std::vector<ColumnReport::Column> columns(const tvx::electrical::LoadFooter& totals, bool threePhase);
ColumnReport::Layout layout(const tvx::electrical::LoadFooter& totals, const QString& description, bool threePhase);

} // namespace LoadReport
