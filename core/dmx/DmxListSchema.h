#pragma once

#include "table/Field.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The record of the DMX patch list: one record per fixture.
namespace tvx::dmx {

inline constexpr std::string_view kDmxTableName = "TableDMX";

namespace dmxl {

// Field names, as the list table knows them.
inline constexpr const char* FixtureId = "Fixture ID";
inline constexpr const char* FixtureName = "Fixture name";
inline constexpr const char* Manufacturer = "Manufacturer";
inline constexpr const char* ChannelPerFixture = "Channel Per Fixture";
inline constexpr const char* Channel = "Channel";
inline constexpr const char* VirtualAddress = "Virtual Address";
inline constexpr const char* Port = "Port";
inline constexpr const char* FixtureAddress = "Fixture Address";
inline constexpr const char* AddressRange = "Address Range";
inline constexpr const char* DipSwitchSetting = "DIP Switch Setting";
inline constexpr const char* AddressMinusOne = "AddressMinusOne";
inline constexpr const char* ReportName = "ReportName";
inline constexpr const char* UseDipSwitch = "UseDipSwitch";
inline constexpr const char* DipSwitchOffset = "DipSwitchOffset";

// Field positions; the schema never changes.
enum Column : std::size_t {
    ColFixtureId,
    ColFixtureName,
    ColManufacturer,
    ColChannelPerFixture,
    ColChannel,
    ColVirtualAddress,
    ColPort,
    ColFixtureAddress,
    ColAddressRange,
    ColDipSwitchSetting,
    ColAddressMinusOne,
    ColReportName,
    ColUseDipSwitch,
    ColDipSwitchOffset,
    ColumnCount
};

// Text lengths. Name and manufacturer hold what the catalogue holds; the
// range text holds "512 to 1023" and more.
inline constexpr std::size_t FixtureIdLength = 20;
inline constexpr std::size_t FixtureNameLength = 50;
inline constexpr std::size_t ManufacturerLength = 50;
inline constexpr std::size_t AddressRangeLength = 12;
inline constexpr std::size_t DipSwitchSettingLength = 40;
inline constexpr std::size_t ReportNameLength = 255;

} // namespace dmxl

// The 14 fields of TableDMX in file order; their labels are the titles of
// the list file's header line.
std::vector<Field> dmxListFields();

// A column of the list grid: the field it shows and its title.
struct DmxGridColumn {
    dmxl::Column field;
    std::string_view title;
};

// The list grid's columns, left to right.
inline constexpr std::array<DmxGridColumn, 11> kDmxGridColumns = {{
    {dmxl::ColFixtureId, "ID"},
    {dmxl::ColChannel, "Chn."},
    {dmxl::ColFixtureName, "Fixture name"},
    {dmxl::ColManufacturer, "Manufacturer"},
    {dmxl::ColChannelPerFixture, "Number of Ch."},
    {dmxl::ColVirtualAddress, "Virtual Addr"},
    {dmxl::ColPort, "Port"},
    {dmxl::ColFixtureAddress, "Fixture Address"},
    {dmxl::ColAddressRange, "Address Range"},
    {dmxl::ColAddressMinusOne, "Dip-Switch Offset"},
    {dmxl::ColDipSwitchSetting, "DIP Switch Setting"},
}};

} // namespace tvx::dmx
