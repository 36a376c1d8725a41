#pragma once

#include <string>
#include <string_view>

// Texts and rules of the fixture and manufacturer database windows.
namespace tvx::catalogue {

// A record command or a key typed where the shown catalogue may not be changed.
inline constexpr const char* UseUserDatabase = "Use the USER Database to Edit or Add record";

// An export that could not be written: the file and the system's reason.
std::string exportFailedMessage(std::string_view fileName, std::string_view reason);

// What a link label opens for a catalogue text, or "" when the text is not
// something the program should hand to the system:
//  - web: an http or https address; "http://" is put in front of an address
//    without a scheme ("www.example.com"); any other scheme, blanks or
//    control characters, or a host without a dot give "".
//  - mail: a plain address (local@domain.tld, an optional "mailto:" in front)
//    gives "mailto:" + the address; headers ("?subject=") or several
//    addresses give "".
std::string webLinkTarget(std::string_view text);
std::string mailLinkTarget(std::string_view text);

} // namespace tvx::catalogue
