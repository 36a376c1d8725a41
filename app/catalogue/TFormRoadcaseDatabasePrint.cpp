/*
 * Builds the road-case report as a column report over the given table. It has seven columns:
 * number, name, description, the three dimensions and the weight. The dimension and weight headers
 * carry a second line of unit text, read from the units setting when the object is constructed.
 * ColumnReport::build then fills report_ as a portrait page headed "Roadcase Database".
 */
#include "catalogue/TFormRoadcaseDatabasePrint.h"

#include "catalogue/CatalogueSchemas.h"
#include "loadplan/MeasurementUnits.h"
#include "reports/ColumnReport.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"

namespace rc = tvx::catalogue::roadcase;
namespace lp = tvx::loadplan;

TFormRoadcaseDatabasePrint::TFormRoadcaseDatabasePrint(AppContext& context, tvx::RecordTable& table)
    : report_(Title)
{
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The report is laid out when it is printed, so the units are those of
    // that moment.
    const lp::RoadCaseUnitTexts units =
        lp::roadCaseUnitTexts(lp::measurementSystemOf(context.setup().get(tvx::setup::RoadCaseUnits)));
    const QString length = toQString(units.reportLength);
    const QString weight = toQString(units.reportWeight);
    // Each column gives its header lines, a width, the table field printed, an alignment and an
    // empty final string. The four measurements are right-aligned under a two-line header.
    const std::vector<ColumnReport::Column> columns = {
        {{QStringLiteral("No")}, 20, f(rc::No), left, QString()},
        {{QStringLiteral("Name")}, 48, f(rc::Name), left, QString()},
        {{QStringLiteral("Description")}, 56, f(rc::Description), left, QString()},
        {{QStringLiteral("Length"), length}, 18, f(rc::Length), right, QString()},
        {{QStringLiteral("Width"), length}, 18, f(rc::Width), right, QString()},
        {{QStringLiteral("Height"), length}, 18, f(rc::Height), right, QString()},
        {{QStringLiteral("Weight"), weight}, 18, f(rc::Weight), right, QString()},
    };
    ColumnReport::Layout layout;
    layout.heading = QStringLiteral("Roadcase Database");
    layout.orientation = PageOrientation::Portrait;
    ColumnReport::build(report_, context, table, columns, layout);
}
