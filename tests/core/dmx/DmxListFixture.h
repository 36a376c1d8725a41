#pragma once

#include "dmx/DmxListSchema.h"
#include "dmx/PatchValues.h"
#include "table/RecordTable.h"

#include <string>
#include <vector>

// A DMX list and a quick way to add fixtures to it through the window's rules.
struct DmxListFixture {
    tvx::RecordTable table{tvx::dmx::dmxListFields(), std::string(tvx::dmx::kDmxTableName)};

    // A fixture at (port, address) with N channels, written by Add.
    tvx::RecordId add(int port, int address, int channels, bool useDip = true, bool offset = false,
                      const std::string& id = {})
    {
        using namespace tvx::dmx;
        PatchValues v = initialPatchValues();
        v.fixtureId = id;
        v.useDipSwitch = useDip;
        v.dipSwitchOffset = offset;
        setOffset(v, offset);
        setPort(v, port);
        setFixtureAddress(v, address);
        v.channelCount = channels; // as given, even when it does not fit
        recalculateTexts(v);
        addRow(table, v, {"Spot " + std::to_string(table.totalCount() + 1), "Maker"});
        return table.currentId();
    }

    const tvx::Record& row(tvx::RecordId id) const { return table.recordAt(*table.rowOf(id)); }
    int intAt(tvx::RecordId id, std::size_t column) const { return tvx::dmx::intField(row(id), column); }
    std::string textAt(tvx::RecordId id, std::size_t column) const { return tvx::dmx::textField(row(id), column); }
    bool boolAt(tvx::RecordId id, std::size_t column) const { return tvx::dmx::boolField(row(id), column); }
};
