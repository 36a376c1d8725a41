#pragma once

#include "reports/ReportDefinition.h"

class AppContext;

// The frame both catalogue reports share: US Letter with the standard
// margins, the list frame with the heading and the name of the catalogue
// printed below it, and the footer sentence with the user's name.
void startCatalogueReport(ReportDefinition& report, AppContext& context, PageOrientation orientation,
                          const QString& heading, const QString& catalogueName);
