/*
 * Converts record values to the text users read and type, and back. Display text uses the field's
 * mask or a general format, and edit text gives floats a plain "#.##" form. Parsing picks the
 * value's type from the field's declared type, not from the text, and throws tvx::Error with the
 * table's message when a number does not read.
 */
#include "table/FieldText.h"

#include "common/Error.h"
#include "common/NumberText.h"
#include "table/TableMessages.h"

namespace tvx {

namespace {

// Only spaces and tabs are stripped, so "  " counts as empty and " 12 " reaches parseInt as "12".
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string fieldDisplayText(const Field& field, const Value& value, const TextSeparators& separators)
{
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return field.displayFormat.empty() ? std::to_string(*i)
                                           : formatMask(*i, field.displayFormat, separators.decimal, separators.group);
    if (const auto* d = std::get_if<double>(&value))
        return field.displayFormat.empty() ? formatGeneral(*d, 15, 0, separators.decimal)
                                           : formatMask(*d, field.displayFormat, separators.decimal, separators.group);
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "True" : "False";
    // Any value alternative not matched above shows as empty text.
    return {};
}

std::string fieldEditText(const Field& field, const Value& value, const TextSeparators& separators)
{
    if (const auto* d = std::get_if<double>(&value))
        return formatMask(*d, "#.##", separators.decimal, separators.group);
    return fieldDisplayText(field, value, separators);
}

Value parseFieldText(const Field& field, std::string_view text, const TextSeparators& separators)
{
    switch (field.type) {
    case FieldType::Text:
        return std::string(text);
    case FieldType::Bool:
        // Only the exact text "True" is true, so "true" or " True" give false.
        return text.empty() ? Value() : Value(text == "True");
    case FieldType::Int: {
        if (trimmed(text).empty())
            return {};
        const auto n = parseInt(trimmed(text));
        // The message quotes the text as typed, untrimmed.
        if (!n)
            throw Error(tablemsg::invalidInteger(text, field.displayLabel()));
        return *n;
    }
    case FieldType::Float: {
        if (trimmed(text).empty())
            return {};
        // Typed in a window: either decimal mark is taken, whatever the locale.
        const auto d = parseTypedFloat(text, separators.decimal);
        if (!d)
            throw Error(tablemsg::invalidFloat(text, field.displayLabel()));
        return *d;
    }
    }
    // Reached only for a field type the switch does not handle.
    return {};
}

} // namespace tvx
