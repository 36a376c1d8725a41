#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The user-visible texts of record tables and table files, kept together so
// they stay byte for byte what the user is shown.
namespace tvx::tablemsg {

// "'%s' is not a valid integer value for field '%s'"
std::string invalidInteger(std::string_view valueText, std::string_view fieldLabel);

// "'%s' is not a valid floating point value for field '%s'"
std::string invalidFloat(std::string_view valueText, std::string_view fieldLabel);

// "%g is not a valid value for field '%s'. The allowed range is %g to %g"
std::string outOfRange(double value, std::string_view fieldLabel, double min, double max);

// A file whose first line is not a header naming the table's columns; with a
// required column label, naming that one.
std::string notATableFile(std::string_view requiredLabel);

// A file holding zero bytes (binary data, UTF-16 text).
std::string notText();

// A last line with fewer values than the header and no line end.
std::string cutShort();

// The second line of a load message: where it happened and what was kept.
// `stopped`: the load stopped at that line; else the line was cut short and
// `lineHeldValues` tells whether what it held was loaded.
std::string loadPlace(std::string_view fileName, std::size_t line, std::size_t recordsKept, bool stopped,
                      bool lineHeldValues = false);

// C's %g (6 significant digits), independent of the process locale.
std::string formatPercentG(double value);

} // namespace tvx::tablemsg
