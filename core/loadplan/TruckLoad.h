#pragma once

#include "loadplan/MeasurementUnits.h"
#include "loadplan/RoadCase.h"
#include "loadplan/TruckListSchema.h"
#include "table/RecordTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The truck load list: road cases with their quantity, dimensions and
// weight, the volume and weight of each row and of the list, and the share
// of the truck's cargo space they take.
namespace tvx::loadplan {

// Cubic inches to cubic feet; cubic centimetres to cubic metres is / 1000000.
inline constexpr double kCubicFeetPerCubicInch = 0.0005787037;
inline constexpr double kCubicCentimetresPerCubicMetre = 1000000.0;

// The decimals a row keeps of its totals.
inline constexpr int kTotalVolumeDecimals = 3;
inline constexpr int kTotalWeightDecimals = 1;

// `value` rounded to `decimals` decimals, ties away from zero on its
// decimal digits (so it equals what the fixed text with that many decimals
// shows); computed without any locale.
double roundToDecimals(double value, int decimals);

// The row calculation (the list's record calculator, run before every post):
//  TotalWeight = Qty x Weight, kept to 1 decimal;
//  TotalVolume = Length x Height x Width x 0.0005787037 x Qty (imperial) or
//  / 1000000 x Qty (metric), kept to 3 decimals.
// A value that is empty counts as 0; a result too large to hold is left empty.
void calculateTruckRow(Record& record, MeasurementSystem system);

// A truck box's text: a number with "." or "," as decimal mark, anything
// else 0.
double numberOrZero(std::string_view text);

// Length x height x width; 0 when the product cannot be held.
double truckVolume(double length, double width, double height);
// The truck volume as shown: fixed point with 1 decimal ("1536.0").
std::string truckVolumeText(double volume, std::string_view decimalSeparator = ".");

struct TruckTotals {
    std::size_t rowCount = 0;
    std::int64_t cases = 0; // sum of Qty
    double weight = 0;      // sum of TotalWeight
    double volume = 0;      // sum of TotalVolume
};
TruckTotals computeTruckTotals(const RecordTable& table);

// The three total boxes: the number of cases as an integer, weight and volume
// in fixed point with 2 decimals (scientific beyond 6 integer digits). All
// empty for a list without rows.
struct TruckTotalTexts {
    std::string cases;
    std::string weight;
    std::string volume;
};
TruckTotalTexts truckTotalTexts(const TruckTotals& totals, std::string_view decimalSeparator = ".");

// The gauge: total volume / truck volume x 100, rounded half to even and
// kept within 0..100. nullopt (the gauge keeps its value) when the truck has
// no volume.
std::optional<int> gaugeProgress(double totalVolume, double truckVolumeValue);

enum class GaugeBand { Blue, Yellow, Orange, Red };
// Blue up to 80, yellow above 80, orange from 90, red from 100.
GaugeBand gaugeBand(int progress);

class TruckList {
public:
    explicit TruckList(MeasurementSystem system = MeasurementSystem::Metric);
    TruckList(const TruckList&) = delete;
    TruckList& operator=(const TruckList&) = delete;

    RecordTable& table() { return table_; }
    const RecordTable& table() const { return table_; }

    MeasurementSystem system() const { return system_; }
    // Takes the other factor for the next calculations and recalculates
    // every row when the system changed. Stored dimensions are never converted.
    void setSystem(MeasurementSystem system);

    // Posts the row being edited, then calculates every row again.
    void recalculate();

    // Appends a row with Qty 1 and the case's fields, calculated, and makes
    // it current.
    void appendRoadCase(const RoadCaseItem& item);

    TruckTotals totals() const { return computeTruckTotals(table_); }

private:
    RecordTable table_;
    MeasurementSystem system_;
};

} // namespace tvx::loadplan
