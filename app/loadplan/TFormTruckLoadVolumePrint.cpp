#include "loadplan/TFormTruckLoadVolumePrint.h"

#include "loadplan/LoadPlanReport.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"

namespace lp = tvx::loadplan;
namespace truckl = tvx::loadplan::truckl;

namespace {

lp::TruckUnitTexts unitsOf(AppContext& context)
{
    return lp::truckUnitTexts(lp::measurementSystemOf(context.setup().get(tvx::setup::RoadCaseUnits)));
}

QStringList lineTotals(const lp::TruckTotalTexts& totals, const lp::TruckUnitTexts& units)
{
    return {QStringLiteral("Total RoadCase: ") + QString::fromStdString(totals.cases),
            QStringLiteral("G-Total Volume: ") + QString::fromStdString(totals.volume) + QLatin1Char(' ') +
                toQString(units.reportVolume),
            QStringLiteral("G-Total Weight: ") + QString::fromStdString(totals.weight) + QLatin1Char(' ') +
                toQString(units.reportWeight)};
}

} // namespace

TFormTruckLoadVolumePrint::TFormTruckLoadVolumePrint(AppContext& context, tvx::RecordTable& table,
                                                     const lp::TruckTotalTexts& totals, const QString& description)
    : report_(Title)
{
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString unit; // filled when each page starts
    const std::vector<LoadPlanReport::Column> columns = {
        {{QStringLiteral("Qty")}, 14, f(truckl::Qty), QString(), right},
        {{QStringLiteral("No")}, 20, f(truckl::No), QString(), left},
        {{QStringLiteral("Name")}, 50, f(truckl::Name), QString(), left},
        {{QStringLiteral("Description")}, 60, f(truckl::Description), QString(), left},
        {{QStringLiteral("Length"), unit}, 20, f(truckl::Length), QString(), right},
        {{QStringLiteral("Width"), unit}, 20, f(truckl::Width), QString(), right},
        {{QStringLiteral("Height"), unit}, 20, f(truckl::Height), QString(), right},
        {{QStringLiteral("Weight"), unit}, 20, f(truckl::Weight), QString(), right},
        {{QStringLiteral("Total"), QStringLiteral("Volume"), unit}, 26, f(truckl::TotalVolume), QString(), right},
        {{QStringLiteral("Total"), QStringLiteral("Weight"), unit}, 24, f(truckl::TotalWeight), QString(), right},
    };
    LoadPlanReport::Options options;
    options.heading = Title;
    options.secondLine = description;
    options.lineTotals = lineTotals(totals, unitsOf(context));
    options.startPage = [&context, totals](ReportDefinition& r) {
        const lp::TruckUnitTexts units = unitsOf(context);
        for (int column = 4; column <= 6; ++column)
            r.setText(LoadPlanReport::titleName(column, 1), toQString(units.reportLength));
        r.setText(LoadPlanReport::titleName(7, 1), toQString(units.reportWeight));
        r.setText(LoadPlanReport::titleName(8, 2), toQString(units.reportVolume));
        r.setText(LoadPlanReport::titleName(9, 2), toQString(units.reportWeight));
        const QStringList texts = lineTotals(totals, units);
        for (int i = 0; i < texts.size(); ++i)
            r.setText(LoadPlanReport::lineTotalName(i), texts.at(i));
    };
    LoadPlanReport::build(report_, context, table, columns, options);
}
