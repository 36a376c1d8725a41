#pragma once

#include "table/Field.h"
#include "table/Value.h"

#include <string>
#include <string_view>

// A field value as text and back: the one place where grids, edit cells and
// reports turn record values into what the user reads and types.
namespace tvx {

// The separators of the user's locale (files never come here).
struct TextSeparators {
    std::string decimal = ".";
    std::string group = ",";
};

// What a grid cell or a report column shows: text as it is, numbers in the
// field's display mask (general format without one), booleans "True"/"False",
// an empty value as nothing.
std::string fieldDisplayText(const Field& field, const Value& value, const TextSeparators& separators = {});

// What an edit cell starts with: like fieldDisplayText, but a float with its
// plain "#.##" value so that no unit of the mask is typed back.
std::string fieldEditText(const Field& field, const Value& value, const TextSeparators& separators = {});

// The value a typed text stands for. An empty text gives an empty value (an
// empty string for a text field); "True" is the only true boolean. A number
// that does not read throws tvx::Error with the table's own message naming
// the field's label; the range of a float is checked when it is stored.
Value parseFieldText(const Field& field, std::string_view text, const TextSeparators& separators = {});

} // namespace tvx
