/*
 * Prepares a report for the catalogue listings by setting the orientation and standard margins,
 * adding the list frame with the catalogue name as its second line, and hooking the footer text.
 */
#include "catalogue/CatalogueReport.h"

#include "reports/ReportFrames.h"
#include "shell/AppContext.h"

void startCatalogueReport(ReportDefinition& report, AppContext& context, PageOrientation orientation,
                          const QString& heading, const QString& catalogueName)
{
    report.setOrientation(orientation);
    report.setMargins(PageMargins::Standard);
    ReportFrames::ListFrameOptions options;
    options.secondLine = catalogueName;
    ReportFrames::addListFrame(report, heading, options);
    tvx::SetupRecord& setup = context.setup();
    // The lambda holds the setup record by reference, so the context's setup must outlive the
    // report; the footer text is set from it whenever the report calls its start-page callback.
    report.setStartPage([&setup](ReportDefinition& r, int) { ReportFrames::setFooterText(r, setup); });
}
