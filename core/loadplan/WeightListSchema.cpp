/*
 * Builds the seven fields of the weight load list in file order, with their grid labels and
 * display masks.
 */
#include "loadplan/WeightListSchema.h"

namespace tvx::loadplan {

std::vector<Field> weightListFields()
{
    using namespace weightl;
    std::vector<Field> f;
    f.reserve(ColumnCount);
    // The field's stored name is "Number of Fixture"; only its label reads "Qty".
    f.push_back(Field::integer(Quantity).withLabel("Qty"));
    f.push_back(Field::text(FixtureName, 50).withLabel("Fixture Name"));
    f.push_back(Field::text(Manufacturer, 50).withLabel("Manufacturer"));
    f.push_back(Field::floating(Weight).withLabel("Weight (Kg)").withFormat("0.##' Kg'"));
    f.push_back(Field::floating(TotalWeightLbs).withLabel("Total Weight (Lbs)").withFormat("0.##' Lbs'").calculated());
    f.push_back(Field::floating(TotalWeightKg).withLabel("Total Weight (Kg)").withFormat("0.##' Kg'").calculated());
    f.push_back(Field::text(ReportName, 255).withLabel("ReportName"));
    return f;
}

} // namespace tvx::loadplan
