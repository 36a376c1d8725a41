/*
 * Builds the field list of the DMX patch table, one field per column, pushed in the same order as
 * the Column enum so that a field's index equals its Col constant. Text fields get their fixed
 * lengths, and a label is set only where the header title differs from the field name.
 */
#include "dmx/DmxListSchema.h"

namespace tvx::dmx {

std::vector<Field> dmxListFields()
{
    using namespace dmxl;
    std::vector<Field> f;
    f.reserve(ColumnCount);
    f.push_back(Field::text(FixtureId, FixtureIdLength).withLabel("ID"));
    f.push_back(Field::text(FixtureName, FixtureNameLength));
    f.push_back(Field::text(Manufacturer, ManufacturerLength));
    f.push_back(Field::integer(ChannelPerFixture).withLabel("# of Ch"));
    f.push_back(Field::integer(Channel));
    f.push_back(Field::integer(VirtualAddress).withLabel("Virtual Addr"));
    f.push_back(Field::integer(Port));
    f.push_back(Field::integer(FixtureAddress).withLabel("Fixture Addr."));
    f.push_back(Field::text(AddressRange, AddressRangeLength).withLabel("Addr. Range"));
    f.push_back(Field::text(DipSwitchSetting, DipSwitchSettingLength));
    // Only this flag gets an explicit default, so a new row reads as "no offset" until it is
    // written.
    f.push_back(Field::boolean(AddressMinusOne).withLabel("Addr-1").withDefault(false));
    f.push_back(Field::text(ReportName, ReportNameLength));
    f.push_back(Field::boolean(UseDipSwitch));
    f.push_back(Field::boolean(DipSwitchOffset));
    return f;
}

} // namespace tvx::dmx
