#pragma once

#include "table/RecordTable.h"

#include <string>

// The current patch values of the DMX window: what its edit boxes hold, kept
// in step by the rules below. Rows of the list are written from them
// (PostEditFields) and read into them (LoadEditFields).
namespace tvx::dmx {

struct PatchValues {
    std::string fixtureId;
    int channel = 1;
    int channelCount = 1;   // N
    int virtualAddress = 1; // V
    int port = 1;           // P
    int address = 1;        // A
    std::string addressRange = "1 to 1";
    std::string dipSwitchText = "1 =Sw 1, ON"; // always the text for A; a row stores it only when it uses DIP switches
    bool addressMinusOne = false; // the offset flag
    // The flags of the fixture last picked from the catalogue or of the row
    // last clicked. DipSwitchOffset is the fixture's default offset flag.
    bool useDipSwitch = false;
    bool dipSwitchOffset = false;

    friend bool operator==(const PatchValues&, const PatchValues&) = default;
};

// The values of a window's first activation.
PatchValues initialPatchValues();

// What the next-port rule did.
enum class Placement {
    Fits,            // the fixture's channels end at or before 512
    MovedToNextPort, // moved to address 1 of the next port
    PastLastPort     // it would need port 129: nothing was changed
};

// The next-port rule: when the fixture's last channel lies past 512 it moves
// to address 1 of the next port (V = P * 512 + 1) and its DIP-switch text
// follows. Port 128 is the last: there the values stay as they are.
Placement CalcAddressRange(PatchValues& values);

// Range and DIP-switch texts for the current A, N and offset flag.
void recalculateTexts(PatchValues& values);

// A fixture picked in the catalogue.
struct CatalogueFixture {
    std::string name;
    std::string manufacturer;
    int channelCount = 0; // "Number  of DMX channel"; below 1 counts as 1
    bool useDipSwitch = false;
    bool dipSwitchOffset = false;
};

// The window's rules, one per box the user changes. Each brings the value
// into the box's range first.
Placement pickFixture(PatchValues& values, const CatalogueFixture& fixture);
Placement setChannelCount(PatchValues& values, int channelCount);
Placement setVirtualAddress(PatchValues& values, int virtualAddress);
Placement setFixtureAddress(PatchValues& values, int address);
Placement setPort(PatchValues& values, int port);
void setChannel(PatchValues& values, int channel);

// The offset check box changed state. Only the current patch values change
// here, whether the user clicked it or a refresh set it; a user's click also
// writes the selected rows (see SelectionChanges.h).
void setOffset(PatchValues& values, bool offsetByOne);

// The texts of the boxes (UpdateEditFields): N, V, P and A zero-padded, the
// range, the DIP-switch text, the check box and the picture's value.
struct EditFieldTexts {
    std::string channelCount;
    std::string virtualAddress;
    std::string port;
    std::string fixtureAddress;
    std::string addressRange;
    std::string dipSwitchText;
    bool offsetChecked = false;
    int dipSwitchValue = 0; // what the switch picture is given
};
EditFieldTexts UpdateEditFields(const PatchValues& values);

// The name and manufacturer boxes; they are not part of the patch values.
struct RowTexts {
    std::string name;
    std::string manufacturer;
};

// LoadEditFields: a clicked row's values become the current patch values:
// ID, Channel, N, V (P and A follow from V), the offset flag and the row's own
// UseDipSwitch and DipSwitchOffset; then the next-port rule and the texts.
// Empty or out-of-range numbers are brought into the boxes' ranges.
struct LoadedRow {
    RowTexts texts;
    Placement placement = Placement::Fits;
};
LoadedRow LoadEditFields(PatchValues& values, const Record& row);

// PostEditFields: writes the values into the current row (an empty list gets
// a new row), then posts. "DIP Switch Setting" is left empty when the row
// does not use DIP switches. On an error the edit is cancelled and the
// error passed on.
void PostEditFields(RecordTable& table, const PatchValues& values, const RowTexts& texts);

// The field writes of PostEditFields on a row already in edit state.
void writeRow(RecordTable& table, const PatchValues& values, const RowTexts& texts);

// Add: a new row at the end of the list, written by PostEditFields.
void addRow(RecordTable& table, const PatchValues& values, const RowTexts& texts);

// Reading a row's number and flag fields: no value counts as 0 / false.
int intField(const Record& row, std::size_t column);
bool boolField(const Record& row, std::size_t column);
std::string textField(const Record& row, std::size_t column);

// A row's stored DIP-switch text: the text for (A, offset) when the row uses
// DIP switches, else nothing.
Value rowDipSwitchSetting(bool useDipSwitch, int address, bool offsetByOne);

} // namespace tvx::dmx
