/*
 * Builds the user-visible texts for table loading: messages for bad values, non-table files, zero
 * bytes and cut lines, plus the line telling where a load stopped and how many records were kept.
 * Each function joins fixed text with its arguments. Numbers go through formatPercentG, so the
 * texts do not depend on the process locale.
 */
#include "table/TableMessages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tvx::tablemsg {

std::string invalidInteger(std::string_view valueText, std::string_view fieldLabel)
{
    std::string s = "'";
    s.append(valueText).append("' is not a valid integer value for field '").append(fieldLabel);
    s += '\'';
    return s;
}

std::string invalidFloat(std::string_view valueText, std::string_view fieldLabel)
{
    std::string s = "'";
    s.append(valueText).append("' is not a valid floating point value for field '").append(fieldLabel);
    s += '\'';
    return s;
}

std::string outOfRange(double value, std::string_view fieldLabel, double min, double max)
{
    // All three numbers use %g style; for example value 1e7, min 0 and max 255 give "1e+07 is not
    // a valid value for field 'X'. The allowed range is 0 to 255".
    std::string s = formatPercentG(value);
    s.append(" is not a valid value for field '").append(fieldLabel);
    s.append("'. The allowed range is ").append(formatPercentG(min));
    s.append(" to ").append(formatPercentG(max));
    return s;
}

std::string notATableFile(std::string_view requiredLabel)
{
    std::string s = "This is not a table file of this kind: its first line is not a header naming ";
    if (requiredLabel.empty())
        return s + "any of its columns.";
    s.append("the column '").append(requiredLabel);
    return s + "'.";
}

std::string notText()
{
    return "The file holds zero bytes, so it is not a text table file: it is damaged or of another kind.";
}

std::string cutShort()
{
    return "The file seems cut short: its last line ends in the middle of a record.";
}

std::string loadPlace(std::string_view fileName, std::size_t line, std::size_t recordsKept, bool stopped,
                      bool lineHeldValues)
{
    std::string s;
    if (!fileName.empty())
        s.append("File \"").append(fileName).append("\", line ");
    else
        s.append("Line ");
    s.append(std::to_string(line)).append(". ");
    // A stopped load that kept nothing ends here, so the "rest of the file" clause is added only
    // when something was kept.
    if (stopped && recordsKept == 0)
        return s + "Nothing was loaded.";
    if (recordsKept == 0)
        s.append("No records came before that line");
    else if (recordsKept == 1)
        s.append("The record before that line was loaded");
    else
        s.append("The ").append(std::to_string(recordsKept)).append(" records before that line were loaded");
    if (stopped)
        return s + "; the rest of the file was not.";
    return s + (lineHeldValues ? "; what that line holds was loaded too." : "; that line held nothing to load.");
}

std::string formatPercentG(double value)
{
    // NaN and infinities are spelled by hand in %g's lowercase form, keeping the sign.
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buf[64];
    // General format with precision 6 matches %g's digits; the result stays far below the 64-byte
    // buffer.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

} // namespace tvx::tablemsg
