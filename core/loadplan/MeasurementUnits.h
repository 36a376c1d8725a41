#pragma once

#include <cstdint>
#include <string_view>

// The road-case units setting and every text that depends on it. The setting
// describes the numbers of the road-case table and the truck list; changing
// it never converts a stored value.
namespace tvx::loadplan {

// Imperial: cases in inches and pounds, the truck in feet, volumes in cubic
// feet. Metric: centimetres and kilograms, metres, cubic metres.
enum class MeasurementSystem { Metric, Imperial };

// The setup value: 1 is imperial, any other value metric.
MeasurementSystem measurementSystemOf(std::int32_t setting);
std::int32_t settingOf(MeasurementSystem system);

// The road-case database window: the four edit labels and the units under
// the report's column titles.
struct RoadCaseUnitTexts {
    std::string_view labelLength, labelWidth, labelHeight, labelWeight;
    std::string_view reportLength; // under Length, Width and Height
    std::string_view reportWeight; // under Weight
};
RoadCaseUnitTexts roadCaseUnitTexts(MeasurementSystem system);

// The truck load window: the truck box labels, the volume unit (truck volume
// and total volume), the weight unit, the catalogue's unit label, the list
// grid's titles of the two total columns and the report's unit lines.
struct TruckUnitTexts {
    std::string_view truckLength, truckWidth, truckHeight;
    std::string_view volumeUnit;
    std::string_view weightUnit;
    std::string_view databaseUnit;
    std::string_view totalVolumeTitle, totalWeightTitle;
    std::string_view reportLength, reportWeight, reportVolume;
};
TruckUnitTexts truckUnitTexts(MeasurementSystem system);

} // namespace tvx::loadplan
