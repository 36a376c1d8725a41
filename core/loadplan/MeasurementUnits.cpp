/*
 * Maps the stored units setting to a measurement system and back, and picks the fixed label and
 * unit texts for the road-case window and the truck load window from that system. The functions
 * keep no state, and each text is a string literal, so the returned views stay valid for the whole
 * program.
 */
#include "loadplan/MeasurementUnits.h"

namespace tvx::loadplan {

MeasurementSystem measurementSystemOf(std::int32_t setting)
{
    // Only 1 reads as imperial, so a setting of 2, -1 or any other value reads as metric, and
    // settingOf then gives back 0 for it.
    return setting == 1 ? MeasurementSystem::Imperial : MeasurementSystem::Metric;
}

std::int32_t settingOf(MeasurementSystem system)
{
    return system == MeasurementSystem::Imperial ? 1 : 0;
}

RoadCaseUnitTexts roadCaseUnitTexts(MeasurementSystem system)
{
    if (system == MeasurementSystem::Imperial)
        return {"Length (inch)", " Width (inch)", "Height (inch)", " Weight (lbs)", "Inch", "Lbs"};
    return {"Length (cm)", " Width (cm)", "Height (cm)", " Weight (kg)", "Cm", "Kg"};
}

TruckUnitTexts truckUnitTexts(MeasurementSystem system)
{
    TruckUnitTexts t;
    if (system == MeasurementSystem::Imperial) {
        t.truckLength = "Length (foot)";
        t.truckWidth = "Width (foot)";
        t.truckHeight = "Height (foot)";
        t.volumeUnit = "Cubic feet";
        t.weightUnit = "Lbs";
        t.databaseUnit = "Inch/lbs";
        t.totalVolumeTitle = "Total (Cubic foot)";
        t.totalWeightTitle = "Total Weight (lbs)";
        t.reportLength = "Inch";
        t.reportWeight = "Lbs";
        t.reportVolume = "Cubic feet";
    } else {
        t.truckLength = "Length (meter)";
        t.truckWidth = "Width (meter)";
        t.truckHeight = "Height (meter)";
        t.volumeUnit = "Cubic meter";
        t.weightUnit = "Kg";
        t.databaseUnit = "Cm/Kg";
        t.totalVolumeTitle = "Total(Cubic meter)";
        t.totalWeightTitle = "Total Weight (Kg)";
        t.reportLength = "cm";
        t.reportWeight = "Kg";
        t.reportVolume = "Cubic meter";
    }
    return t;
}

} // namespace tvx::loadplan
