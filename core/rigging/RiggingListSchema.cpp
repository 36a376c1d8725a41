/*
 * Builds the rigging point table's columns in the order of the Column enumeration, which the list
 * code uses as indexes, so adding, removing or reordering a field here must match that enumeration
 * and the file layout. Float fields default to 0 and carry a display mask. The angle fields are
 * text defaulting to "0", so they can also hold the "N/A" that getPointValues writes.
 */
#include "rigging/RiggingListSchema.h"

namespace tvx::rigging {

std::vector<Field> riggingFields()
{
    using namespace rig;
    // Shown (in the grid and the report) as the calculator shows its values,
    // with two decimals at most; the files keep every digit.
    const auto number = [](const char* name) {
        return Field::floating(name).withDefault(0.0).withFormat(std::string(kShownNumberMask));
    };
    const auto angle = [](const char* name) { return Field::text(name, kTextLength).withDefault(std::string("0")); };
    std::vector<Field> f;
    f.reserve(ColumnCount);
    f.push_back(Field::integer(No));
    f.push_back(Field::text(Point, kTextLength));
    f.push_back(Field::text(Description, kTextLength));
    f.push_back(Field::text(ReportName, kTextLength));
    f.push_back(number(PointAx));
    f.push_back(number(PointAy));
    f.push_back(number(PointBy));
    f.push_back(number(PointLegA));
    f.push_back(number(PointLegB));
    f.push_back(number(PointAx1));
    f.push_back(number(PointBx1));
    f.push_back(number(PointTM));
    f.push_back(number(PointHeight1));
    f.push_back(number(PointHeightAvailable));
    f.push_back(number(PointStageHeight));
    f.push_back(angle(BridleAngle));
    f.push_back(angle(BridleAngleA));
    f.push_back(angle(BridleAngleB));
    // Defaulting to false means a new row with no other setting is sent as a Position row.
    f.push_back(Field::boolean(LookingBridle).withDefault(false));
    f.push_back(number(LoadA));
    f.push_back(number(LoadAx));
    f.push_back(number(LoadAy));
    f.push_back(number(LoadB));
    f.push_back(number(LoadBx));
    f.push_back(number(LoadBy));
    f.push_back(number(LoadWeight));
    return f;
}

} // namespace tvx::rigging
