/*
 * Builds the texts of the catalogue windows: the message for an export that failed, and the
 * targets that web and mail link labels hand to the system. Both link checks trim blanks and tabs,
 * match a scheme prefix without regard to case, and accept only hosts made of ASCII letters,
 * digits, '-' and '.'. Anything they refuse gives an empty string.
 */
#include "catalogue/CatalogueWindowTexts.h"

#include <algorithm>
#include <cctype>

namespace tvx::catalogue {

namespace {

// Only spaces and tabs are stripped; other whitespace, such as a newline, stays and is then
// refused by the character checks.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits, '-' and '.', at least one dot, no empty label.
bool isHostName(std::string_view host)
{
    // A leading or trailing dot, or "..", would make an empty label; "example.com" passes, and
    // "localhost" fails for want of a dot.
    if (host.empty() || host.find('.') == std::string_view::npos || host.front() == '.' || host.back() == '.' ||
        host.find("..") != std::string_view::npos)
        return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return isAlnum(c) || c == '-' || c == '.'; });
}

} // namespace

std::string exportFailedMessage(std::string_view fileName, std::string_view reason)
{
    std::string text = "Cannot export to \"";
    text += fileName;
    text += "\"";
    if (!reason.empty()) {
        text += ":\n";
        text += reason;
    }
    return text;
}

std::string webLinkTarget(std::string_view text)
{
    text = trimmed(text);
    std::string scheme = "http://";
    if (startsWithNoCase(text, "http://")) {
        text.remove_prefix(7);
    } else if (startsWithNoCase(text, "https://")) {
        scheme = "https://";
        text.remove_prefix(8);
    } else {
        // Any other scheme ("file:", "javascript:", "smb://") opens nothing.
        const auto colon = text.find(':');
        const auto slash = text.find('/');
        // A colon before any slash counts as a scheme unless what precedes it is a host name:
        // "mailto:x" is refused, while "example.com:8080" goes on.
        if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
            // A port after a host ("example.com:8080") is no scheme.
            const std::string_view before = text.substr(0, colon);
            if (!isHostName(before))
                return {};
        }
    }
    // Printable ASCII only, no blanks or quotes.
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '\\' || c == '<' || c == '>')
            return {};
    }
    // The host ends at the first port, path, query or fragment sign; for "example.com:8080/x" it
    // is "example.com".
    const std::size_t hostEnd = text.find_first_of(":/?#");
    std::string_view host = text.substr(0, hostEnd);
    if (!isHostName(host))
        return {};
    return scheme + std::string(text);
}

std::string mailLinkTarget(std::string_view text)
{
    text = trimmed(text);
    if (startsWithNoCase(text, "mailto:"))
        text.remove_prefix(7);
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos)
        return {};
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const std::string_view localChars = "!#$%'*+-/=^_`{|}~.";
    const bool localOk = std::all_of(local.begin(), local.end(), [&](char c) {
        return isAlnum(c) || localChars.find(c) != std::string_view::npos;
    });
    // A header such as "?subject=" lands in the domain and fails the host check, because '?' is no
    // host character.
    if (!localOk || !isHostName(domain))
        return {};
    return "mailto:" + std::string(text);
}

} // namespace tvx::catalogue
