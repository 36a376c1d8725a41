/*
 * Builds the weight load report by describing seven columns and a layout and handing both to
 * ColumnReport::build, which fills report_. Each column lists its title lines, its asked width in
 * millimetres, its field, its alignment and its footer total. The asked widths are scaled to the
 * page width by the builder. The "No" column has no field, so a running detail number is printed
 * there. The three totals ride in the page footer under Fixture Name and the two total weight
 * columns.
 */
#include "loadplan/TFormWeightLoadPrint.h"

#include "reports/ColumnReport.h"

namespace weightl = tvx::loadplan::weightl;

TFormWeightLoadPrint::TFormWeightLoadPrint(AppContext& context, tvx::RecordTable& table,
                                           const tvx::loadplan::WeightFooter& totals, const QString& description)
    : report_(Title)
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<ColumnReport::Column> columns = {
        {{QStringLiteral("No")}, 12, QString(), right, QString()},
        {{QStringLiteral("Fixture Name")}, 80, f(weightl::FixtureName), left, q(totals.quantity)},
        {{QStringLiteral("Manufacturer")}, 55, f(weightl::Manufacturer), left, QString()},
        {{QStringLiteral("Number"), QStringLiteral("Of Fixture")}, 24, f(weightl::Quantity), right, QString()},
        {{QStringLiteral("Weight (Kg)")}, 28, f(weightl::Weight), right, QString()},
        {{QStringLiteral("Total"), QStringLiteral("Weight (Kg)")}, 34, f(weightl::TotalWeightKg), right,
         q(totals.kilograms)},
        {{QStringLiteral("Total"), QStringLiteral("Weight (Lbs)")}, 34, f(weightl::TotalWeightLbs), right,
         q(totals.pounds)},
    };
    ColumnReport::Layout layout;
    layout.heading = Title;
    layout.secondLine = description;
    // The quantity total sits under "Fixture Name", as in the list's footer.
    layout.firstTotalSpansTwo = false;
    ColumnReport::build(report_, context, table, columns, layout);
}
