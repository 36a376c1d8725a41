/*
 * Calculates the weight load list's rows and sums, builds its footer texts and turns the current
 * catalogue fixture into a WeightItem. WeightList installs calculateWeightRow as its table's
 * calculator. startItem opens a new row in the edit buffer, and totals and footer read the whole
 * table each time they are called.
 */
#include "loadplan/WeightList.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/FixedSum.h"
#include "common/NumberText.h"

#include <cmath>
#include <cstdint>

namespace tvx::loadplan {

using namespace weightl;

namespace {

double number(const Value& value)
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    return 0.0;
}

Value finiteOrEmpty(double value)
{
    if (!std::isfinite(value))
        return std::monostate{};
    return value;
}

} // namespace

void calculateWeightRow(Record& record)
{
    // Example: quantity 3 and weight 12.5 give 37.5 kg and, through weightInPounds, about 82.67
    // lbs, while an empty quantity gives 0 for both.
    const double kilograms = number(record[ColQuantity]) * number(record[ColWeight]);
    record[ColTotalWeightKg] = finiteOrEmpty(kilograms);
    record[ColTotalWeightLbs] = finiteOrEmpty(catalogue::weightInPounds(kilograms));
}

WeightTotals computeWeightTotals(const RecordTable& table)
{
    FixedSum quantity, kilograms, pounds;
    for (const Record& r : table.physicalRecords()) {
        quantity.add(number(r[ColQuantity]));
        kilograms.add(number(r[ColTotalWeightKg]));
        pounds.add(number(r[ColTotalWeightLbs]));
    }
    WeightTotals t;
    t.rowCount = table.totalCount();
    t.quantity = quantity.value();
    t.kilograms = kilograms.value();
    t.pounds = pounds.value();
    return t;
}

WeightFooter weightFooterTexts(const WeightTotals& totals, std::string_view sep)
{
    WeightFooter f;
    if (totals.rowCount == 0)
        return f;
    f.quantity = "Qty of Device(s): " + formatGeneral(totals.quantity, 15, 0, sep);
    f.kilograms = formatMask(totals.kilograms, "Total: #.# Kg", sep);
    f.pounds = formatMask(totals.pounds, "Total: #.# Lbs", sep);
    return f;
}

std::optional<WeightItem> currentWeightItem(const RecordTable& fixtures)
{
    if (!fixtures.hasCurrent())
        return std::nullopt;
    const Record& r = fixtures.currentRecord();
    auto at = [&](const char* name) -> const Value& { return r.values.at(fixtures.requireIndex(name)); };
    WeightItem item;
    // A name or manufacturer that is not text leaves the field empty, and a weight that is empty
    // or text gives 0.
    if (const auto* s = std::get_if<std::string>(&at(catalogue::fixture::FixtureName)))
        item.fixtureName = *s;
    if (const auto* s = std::get_if<std::string>(&at(catalogue::fixture::Manufacturer)))
        item.manufacturer = *s;
    item.weight = number(at(catalogue::fixture::Weight));
    return item;
}

WeightList::WeightList() : table_(weightListFields(), std::string(kWeightListTableName))
{
    table_.setCalculator(calculateWeightRow);
}

void WeightList::startItem(const WeightItem& item)
{
    // append opens the new row first, and the setField calls then fill that buffer. The row is
    // only calculated and stored when it is posted.
    table_.append();
    table_.setField(ColQuantity, std::int32_t{1});
    table_.setField(ColFixtureName, item.fixtureName);
    table_.setField(ColManufacturer, item.manufacturer);
    table_.setField(ColWeight, std::isfinite(item.weight) ? item.weight : 0.0);
}

} // namespace tvx::loadplan
