/*
 * Checks road-case numbers and copies the road-case catalogue's current record into a RoadCaseItem
 * for the truck list.
 */
#include "loadplan/RoadCase.h"

#include "catalogue/CatalogueSchemas.h"

#include <cmath>

namespace tvx::loadplan {

bool isValidRoadCaseNumber(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

std::optional<RoadCaseItem> currentRoadCase(const RecordTable& roadCases)
{
    if (!roadCases.hasCurrent())
        return std::nullopt;
    using namespace catalogue::roadcase;
    const Record& r = roadCases.currentRecord();
    // Each column is looked up by its catalogue name through requireIndex, so the copy does not
    // depend on the catalogue's field order.
    auto at = [&](const char* name) -> const Value& { return r.values.at(roadCases.requireIndex(name)); };
    auto text = [&](const char* name) {
        const auto* s = std::get_if<std::string>(&at(name));
        return s ? *s : std::string();
    };
    // An integer becomes a double (120 gives 120.0), while a non-finite double, a text or an empty
    // value becomes an empty value, never 0.
    auto number = [&](const char* name) -> Value {
        const Value& v = at(name);
        if (const auto* i = std::get_if<std::int32_t>(&v))
            return static_cast<double>(*i);
        if (const auto* d = std::get_if<double>(&v); d && std::isfinite(*d))
            return *d;
        return std::monostate{};
    };
    RoadCaseItem item;
    item.no = text(No);
    item.name = text(Name);
    item.description = text(Description);
    item.length = number(Length);
    item.width = number(Width);
    item.height = number(Height);
    item.weight = number(Weight);
    return item;
}

} // namespace tvx::loadplan
