/*
 * Builds the truck load list's field list in column order, one field for each truckl::Column
 * position.
 */
#include "loadplan/TruckListSchema.h"

#include <string>

namespace tvx::loadplan {

std::vector<Field> truckListFields()
{
    using namespace truckl;
    // One owned copy of the "#.##" mask goes to each of the six number columns, while Qty stays an
    // integer field without a mask.
    const std::string mask(NumberFormat);
    std::vector<Field> f;
    f.reserve(ColumnCount);
    f.push_back(Field::integer(Qty));
    f.push_back(Field::text(No, 20));
    f.push_back(Field::text(Name, 50));
    f.push_back(Field::text(Description, 50));
    f.push_back(Field::floating(Length).withFormat(mask));
    f.push_back(Field::floating(Width).withFormat(mask));
    f.push_back(Field::floating(Height).withFormat(mask));
    f.push_back(Field::floating(Weight).withFormat(mask));
    f.push_back(Field::floating(TotalVolume).withLabel("Total Volume").withFormat(mask));
    f.push_back(Field::floating(TotalWeight).withLabel("Total Weight").withFormat(mask));
    f.push_back(Field::text(ReportName, 255));
    return f;
}

} // namespace tvx::loadplan
