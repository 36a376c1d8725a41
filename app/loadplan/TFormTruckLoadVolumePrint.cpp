/*
 * Builds the printed truck load list when constructed: ten columns from quantity to total weight,
 * units read from the setup at that moment, and the three list totals passed in as ready texts.
 * The columns and layout go to ColumnReport::build, which fills report_.
 */
#include "loadplan/TFormTruckLoadVolumePrint.h"

#include "reports/ColumnReport.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"

namespace lp = tvx::loadplan;
namespace truckl = tvx::loadplan::truckl;

TFormTruckLoadVolumePrint::TFormTruckLoadVolumePrint(AppContext& context, tvx::RecordTable& table,
                                                     const lp::TruckTotalTexts& totals, const QString& description)
    : report_(Title)
{
    // Field names are Latin-1 constants converted to QString.
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The report is laid out when it is printed, so the units are those of
    // that moment.
    const lp::TruckUnitTexts units =
        lp::truckUnitTexts(lp::measurementSystemOf(context.setup().get(tvx::setup::RoadCaseUnits)));
    const QString length = toQString(units.reportLength);
    const QString weight = toQString(units.reportWeight);
    const QString volume = toQString(units.reportVolume);
    // Each entry gives its title lines, relative width, field, alignment and an empty string;
    // dimension and weight titles add a unit line. The widths add up to 274.
    const std::vector<ColumnReport::Column> columns = {
        {{QStringLiteral("Qty")}, 14, f(truckl::Qty), right, QString()},
        {{QStringLiteral("No")}, 20, f(truckl::No), left, QString()},
        {{QStringLiteral("Name")}, 50, f(truckl::Name), left, QString()},
        {{QStringLiteral("Description")}, 60, f(truckl::Description), left, QString()},
        {{QStringLiteral("Length"), length}, 20, f(truckl::Length), right, QString()},
        {{QStringLiteral("Width"), length}, 20, f(truckl::Width), right, QString()},
        {{QStringLiteral("Height"), length}, 20, f(truckl::Height), right, QString()},
        {{QStringLiteral("Weight"), weight}, 20, f(truckl::Weight), right, QString()},
        {{QStringLiteral("Total"), QStringLiteral("Volume"), volume}, 26, f(truckl::TotalVolume), right, QString()},
        {{QStringLiteral("Total"), QStringLiteral("Weight"), weight}, 24, f(truckl::TotalWeight), right, QString()},
    };
    ColumnReport::Layout layout;
    layout.heading = Title;
    layout.secondLine = description;
    // The totals arrive already formatted; the volume and weight totals get a space and the report
    // unit appended.
    layout.secondTotals = {
        QStringLiteral("Total RoadCase: ") + QString::fromStdString(totals.cases),
        QStringLiteral("G-Total Volume: ") + QString::fromStdString(totals.volume) + QLatin1Char(' ') + volume,
        QStringLiteral("G-Total Weight: ") + QString::fromStdString(totals.weight) + QLatin1Char(' ') + weight};
    ColumnReport::build(report_, context, table, columns, layout);
}
