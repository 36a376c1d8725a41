#pragma once

#include "dmx/PatchCheck.h"
#include "reports/ReportDefinition.h"
#include "table/RecordTable.h"

#include <QString>

class AppContext;

// The printed DMX address list: one line per list row in the list's current
// order, the patch check's mark beside each row that overlaps another row on
// its port or runs past channel 512.
class TFormDMXPrintList {
public:
    static inline const QString Title = QStringLiteral("DMX Address List Viewer");
    static inline const QString Heading = QStringLiteral("DMX Address List");
    // The name of the mark column's field in the printed table.
    static inline const QString CheckField = QStringLiteral("Patch Check");

    TFormDMXPrintList(AppContext& context, const tvx::RecordTable& list, const tvx::dmx::PatchCheck& check,
                      const QString& description);
    TFormDMXPrintList(const TFormDMXPrintList&) = delete;
    TFormDMXPrintList& operator=(const TFormDMXPrintList&) = delete;

    ReportDefinition& report() { return report_; }
    // What is printed: the list's rows with their marks.
    tvx::RecordTable& printed() { return printed_; }

private:
    tvx::RecordTable printed_;
    ReportDefinition report_;
};
