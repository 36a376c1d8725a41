#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reader of the open fixture library's definition files (".qxf", XML): the
// maker, model and type of one fixture, its physical data and its DMX modes.
namespace tvx::catalogue {

// Physical data of a fixture or of one of its modes. A value the file gives
// as 0, leaves out or writes as something other than a positive number is
// empty: the library writes 0 where it does not know a value.
struct QxfPhysical {
    std::optional<double> beamMin, beamMax; // lens degrees
    std::optional<double> lumens;
    std::optional<double> colorTemp; // kelvin
    std::string lampType;            // bulb type
    std::optional<double> watts;     // power consumption
    std::optional<double> weight;    // kg
    std::optional<double> depth, width, height; // mm
};

struct QxfMode {
    std::string name;
    int channels = 0;
    std::optional<QxfPhysical> physical; // the mode's own data, when it has some
};

struct QxfDefinition {
    std::string manufacturer;
    std::string model;
    std::string type;
    QxfPhysical physical;
    std::vector<QxfMode> modes;
};

// A definition, or why there is none (`error`, a sentence without the file
// name, e.g. "is not a fixture definition").
struct QxfReadResult {
    std::optional<QxfDefinition> definition;
    std::string error;
};

// Larger files are refused unread: the biggest definitions are under 100 kB.
inline constexpr std::uintmax_t QxfMaxFileBytes = 8u * 1024u * 1024u;

// Reads a definition from the file's bytes. Never throws for bad input.
QxfReadResult readQxfText(std::string_view bytes);

// readQxfText on the file; a file that cannot be read gives an error.
QxfReadResult readQxfFile(const std::filesystem::path& file);

// The physical data that holds for a mode: each of the mode's own values,
// and the fixture's where the mode gives none.
QxfPhysical physicalOfMode(const QxfDefinition& definition, const QxfMode& mode);

// Every ".qxf" file (extension in any letter case) below the folder,
// subfolders included, in path order. Unreadable subfolders are passed over.
std::vector<std::filesystem::path> qxfFilesIn(const std::filesystem::path& folder);

} // namespace tvx::catalogue
