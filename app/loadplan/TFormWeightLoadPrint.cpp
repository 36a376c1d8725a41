#include "loadplan/TFormWeightLoadPrint.h"

#include "loadplan/LoadPlanReport.h"

namespace weightl = tvx::loadplan::weightl;

TFormWeightLoadPrint::TFormWeightLoadPrint(AppContext& context, tvx::RecordTable& table,
                                           const tvx::loadplan::WeightFooter& totals, const QString& description)
    : report_(Title)
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<LoadPlanReport::Column> columns = {
        {{QStringLiteral("No")}, 12, QString(), QString(), right},
        {{QStringLiteral("Fixture Name")}, 80, f(weightl::FixtureName), q(totals.quantity), left},
        {{QStringLiteral("Manufacturer")}, 55, f(weightl::Manufacturer), QString(), left},
        {{QStringLiteral("Number"), QStringLiteral("Of Fixture")}, 24, f(weightl::Quantity), QString(), right},
        {{QStringLiteral("Weight (Kg)")}, 28, f(weightl::Weight), QString(), right},
        {{QStringLiteral("Total"), QStringLiteral("Weight (Kg)")}, 34, f(weightl::TotalWeightKg), q(totals.kilograms),
         right},
        {{QStringLiteral("Total"), QStringLiteral("Weight (Lbs)")}, 34, f(weightl::TotalWeightLbs), q(totals.pounds),
         right},
    };
    LoadPlanReport::Options options;
    options.heading = Title;
    options.secondLine = description;
    LoadPlanReport::build(report_, context, table, columns, options);
}
