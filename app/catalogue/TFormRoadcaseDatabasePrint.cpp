#include "catalogue/TFormRoadcaseDatabasePrint.h"

#include "catalogue/CatalogueSchemas.h"
#include "loadplan/LoadPlanReport.h"
#include "loadplan/MeasurementUnits.h"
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
    // The unit lines are placeholders until a page starts.
    const std::vector<LoadPlanReport::Column> columns = {
        {{QStringLiteral("No")}, 20, f(rc::No), QString(), left},
        {{QStringLiteral("Name")}, 48, f(rc::Name), QString(), left},
        {{QStringLiteral("Description")}, 56, f(rc::Description), QString(), left},
        {{QStringLiteral("Length"), QString()}, 18, f(rc::Length), QString(), right},
        {{QStringLiteral("Width"), QString()}, 18, f(rc::Width), QString(), right},
        {{QStringLiteral("Height"), QString()}, 18, f(rc::Height), QString(), right},
        {{QStringLiteral("Weight"), QString()}, 18, f(rc::Weight), QString(), right},
    };
    LoadPlanReport::Options options;
    options.heading = QStringLiteral("Roadcase Database");
    options.orientation = PageOrientation::Portrait;
    options.startPage = [&context](ReportDefinition& r) {
        const lp::RoadCaseUnitTexts units =
            lp::roadCaseUnitTexts(lp::measurementSystemOf(context.setup().get(tvx::setup::RoadCaseUnits)));
        for (int column = 3; column <= 5; ++column)
            r.setText(LoadPlanReport::titleName(column, 1), toQString(units.reportLength));
        r.setText(LoadPlanReport::titleName(6, 1), toQString(units.reportWeight));
    };
    LoadPlanReport::build(report_, context, table, columns, options);
}
