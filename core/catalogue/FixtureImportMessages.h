#pragma once

// The reasons a fixture definition file is refused, shown after its name.
namespace tvx::catalogue::qxfmsg {

inline constexpr const char* CannotRead = "cannot be read";
inline constexpr const char* TooLarge = "is too large to be a fixture definition";
inline constexpr const char* NotXml = "is not an XML file";
inline constexpr const char* NotFixture = "is not a fixture definition";
inline constexpr const char* NoManufacturer = "names no manufacturer";
inline constexpr const char* NoModel = "names no fixture model";
inline constexpr const char* NoMode = "defines no DMX mode";

// Followed by the folder's path.
inline constexpr const char* NoDefinitionsInFolder = "No fixture definitions (.qxf files) were found in the folder\n";

} // namespace tvx::catalogue::qxfmsg
