#pragma once

#include <string>
#include <string_view>

namespace tvx {

// Text of an RTF document, UTF-8: control words, groups of formatting data
// (font table, colours, pictures, ...) and the source's line breaks go;
// \par and \line become line breaks, \tab a tab, escaped and hex characters
// their character (hex ones read as Windows-1252), \u characters theirs.
std::string rtfPlainText(std::string_view rtf);

} // namespace tvx
