/*
 * Calculates the truck load list's rows and totals and the cargo gauge. TruckList owns the list
 * table and installs calculateTruckRow as its record calculator. setSystem and recalculate post
 * any pending edit and calculate every row again, and appendRoadCase adds a catalogue case as a
 * new current row. The window then reads the totals, their texts and the gauge value and band
 * through the free functions.
 */
#include "loadplan/TruckLoad.h"

#include "common/FixedSum.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace tvx::loadplan {

using namespace truckl;

namespace {

double number(const Value& value)
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    return 0.0;
}

// An overflowing product, or a rounding that does not stay finite, leaves the field empty instead
// of storing infinity.
Value roundedOrEmpty(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::monostate{};
    const double rounded = roundToDecimals(value, decimals);
    if (!std::isfinite(rounded))
        return std::monostate{};
    return rounded;
}

// The significant digits the fixed texts of the list carry.
constexpr int kRowPrecision = 15;
constexpr int kTotalPrecision = 6;

} // namespace

double roundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The fixed text with "." is the program's one rounding of decimals
    // (ties away from zero on the decimal digits); reading it back gives
    // the nearest double to the rounded decimal.
    const std::string text = formatFixed(value, kRowPrecision, decimals, ".");
    return parseFloat(text, ".").value_or(value);
}

void calculateTruckRow(Record& record, MeasurementSystem system)
{
    const double qty = number(record[ColQty]);
    // Metric example: Length 120, Height 100, Width 60 and Qty 2 give 720000 cm³ / 1000000 x 2 =
    // 1.44 m³, and Weight 50 gives a TotalWeight of 100.0.
    const double caseVolume = number(record[ColLength]) * number(record[ColHeight]) * number(record[ColWidth]);
    const double volume = system == MeasurementSystem::Imperial
                              ? caseVolume * kCubicFeetPerCubicInch * qty
                              : caseVolume / kCubicCentimetresPerCubicMetre * qty;
    record[ColTotalWeight] = roundedOrEmpty(qty * number(record[ColWeight]), kTotalWeightDecimals);
    record[ColTotalVolume] = roundedOrEmpty(volume, kTotalVolumeDecimals);
}

double numberOrZero(std::string_view text)
{
    // The text is read with "." first and with "," only when that fails, and a text that reads
    // with neither mark gives 0.
    if (const auto v = parseFloat(text, "."))
        return *v;
    if (const auto v = parseFloat(text, ","))
        return *v;
    return 0.0;
}

double truckVolume(double length, double width, double height)
{
    const double v = length * height * width;
    return std::isfinite(v) ? v : 0.0;
}

std::string truckVolumeText(double volume, std::string_view sep)
{
    return formatFixed(volume, kRowPrecision, 1, sep);
}

TruckTotals computeTruckTotals(const RecordTable& table)
{
    TruckTotals t;
    FixedSum weight, volume;
    // Qty is counted only when it holds an integer, so an empty quantity adds no cases while its
    // row's totals are still added.
    for (const Record& r : table.physicalRecords()) {
        if (const auto* q = std::get_if<std::int32_t>(&r[ColQty]))
            t.cases += *q;
        weight.add(number(r[ColTotalWeight]));
        volume.add(number(r[ColTotalVolume]));
    }
    t.rowCount = table.totalCount();
    t.weight = weight.value();
    t.volume = volume.value();
    return t;
}

TruckTotalTexts truckTotalTexts(const TruckTotals& totals, std::string_view sep)
{
    TruckTotalTexts texts;
    if (totals.rowCount == 0)
        return texts;
    texts.cases = std::to_string(totals.cases);
    texts.weight = formatFixed(totals.weight, kTotalPrecision, 2, sep);
    texts.volume = formatFixed(totals.volume, kTotalPrecision, 2, sep);
    return texts;
}

std::optional<int> gaugeProgress(double totalVolume, double truckVolumeValue)
{
    if (truckVolumeValue == 0.0 || !std::isfinite(truckVolumeValue) || !std::isfinite(totalVolume))
        return std::nullopt;
    // Example: 9.5 in a truck of 10 is 95, which is orange, while 80.5 rounds half to even to 80
    // and stays blue. A result that overflows to infinity is clamped to 100.
    const double percent = totalVolume / truckVolumeValue * 100.0;
    if (std::isnan(percent))
        return std::nullopt;
    return static_cast<int>(bankersRound(std::clamp(percent, 0.0, 100.0)));
}

GaugeBand gaugeBand(int progress)
{
    if (progress >= 100)
        return GaugeBand::Red;
    if (progress >= 90)
        return GaugeBand::Orange;
    if (progress > 80)
        return GaugeBand::Yellow;
    return GaugeBand::Blue;
}

TruckList::TruckList(MeasurementSystem system)
    : table_(truckListFields(), std::string(kTruckListTableName)), system_(system)
{
    // The lambda reads system_ at each call, so setSystem takes effect without reinstalling it. It
    // also captures this, so a copy would calculate with the original's system, and copying is
    // deleted.
    table_.setCalculator([this](Record& record) { calculateTruckRow(record, system_); });
}

void TruckList::setSystem(MeasurementSystem system)
{
    if (system == system_)
        return;
    system_ = system;
    recalculate();
}

void TruckList::recalculate()
{
    // The row in the edit buffer is posted first, which runs the calculator on it, so
    // recalculateAll works only on stored rows.
    if (table_.state() != TableState::Browse)
        table_.post();
    table_.recalculateAll();
}

void TruckList::appendRoadCase(const RoadCaseItem& item)
{
    if (table_.state() != TableState::Browse)
        table_.post();
    Record r = table_.newRecord();
    r[ColQty] = std::int32_t{1};
    r[ColNo] = item.no;
    r[ColName] = item.name;
    r[ColDescription] = item.description;
    r[ColLength] = item.length;
    r[ColWidth] = item.width;
    r[ColHeight] = item.height;
    r[ColWeight] = item.weight;
    const RecordId id = table_.appendRecord(std::move(r));
    table_.moveToId(id);
}

} // namespace tvx::loadplan
