/*
 * Turns a module table index into a new window for that module. It matches the entry's window
 * class name against each known class and constructs that class with the shared context, handing
 * the raw pointer to the caller. A class name with no branch here gives a placeholder window that
 * carries that name instead of failing.
 */
#include "shell/ModuleFactories.h"

#include "catalogue/TFormFixtureDatabase.h"
#include "catalogue/TFormManufacturerDatabase.h"
#include "catalogue/TFormRoadcaseDatabase.h"
#include "converter/TFormGeneralConverter.h"
#include "dmx/TFormDMXAddress2.h"
#include "electrical/TFormElectricalBasicFormula.h"
#include "electrical/TFormElectricalLoadList.h"
#include "electrical/TFormElectricalPhaseLoad.h"
#include "electrical/TFormElectricalVoltageDrop.h"
#include "electrical/TFormResistanceColorCode.h"
#include "loadplan/TFormTruckLoadVolume.h"
#include "loadplan/TFormWeightLoadList.h"
#include "photometric/TFormPhotometric.h"
#include "rigging/TFormRigging.h"
#include "shell/ModuleTable.h"
#include "shell/PlaceholderModuleWindow.h"
#include "shell/TFormPreference.h"

#include <cstring>

ModuleWindow* createModuleWindow(std::size_t index, AppContext& context)
{
    // at() throws std::out_of_range for an index of ModuleCount or more, such as the not-found
    // result of moduleIndexOfClass.
    const ModuleEntry& entry = moduleTable().at(index);
    // The comparison is exact and case-sensitive, unlike moduleIndexOfClass, so the table's
    // spelling must match these literals.
    const auto is = [&entry](const char* windowClass) { return std::strcmp(entry.windowClass, windowClass) == 0; };
    if (is("TFormPreference"))
        return new TFormPreference(context);
    if (is("TFormDMXAddress2"))
        return new TFormDMXAddress2(context);
    if (is("TFormElectricalBasicFormula"))
        return new TFormElectricalBasicFormula(context);
    if (is("TFormElectricalLoadList"))
        return new TFormElectricalLoadList(context);
    if (is("TFormElectricalPhaseLoad"))
        return new TFormElectricalPhaseLoad(context);
    if (is("TFormElectricalVoltageDrop"))
        return new TFormElectricalVoltageDrop(context);
    if (is("TFormGeneralConverter"))
        return new TFormGeneralConverter(context);
    if (is("TFormPhotometric"))
        return new TFormPhotometric(context);
    if (is("TFormRigging"))
        return new TFormRigging(context);
    if (is("TFormRoadcaseDatabase"))
        return new TFormRoadcaseDatabase(context);
    if (is("TFormTruckLoadVolume"))
        return new TFormTruckLoadVolume(context);
    if (is("TFormWeightLoadList"))
        return new TFormWeightLoadList(context);
    if (is("TFormFixtureDatabase"))
        return new TFormFixtureDatabase(context);
    if (is("TFormManufacturerDatabase"))
        return new TFormManufacturerDatabase(context);
    if (is("TFormResistanceColorCode"))
        return new TFormResistanceColorCode(context);
    // With the table as it stands, every window class has a branch above, so this line is reached
    // only by an entry added without one.
    return new PlaceholderModuleWindow(context, QString::fromLatin1(entry.windowClass));
}
