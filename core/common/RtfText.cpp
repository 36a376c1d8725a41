#include "common/RtfText.h"

#include "common/Cp1252.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvx {

namespace {

// Encodes a code point as UTF-8 in one to four bytes, chosen by range; for example 0xE9 is below
// 0x800, so it becomes 0xC0|3 and 0x80|0x29, the bytes C3 A9.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives the value of one hex digit in either case, or -1 so the caller can reject a malformed \'
// escape.
int hexValue(char c)
{
    if (isAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose content is formatting data, not text.
bool isDestinationToSkip(std::string_view word)
{
    // Words are matched exactly; a listed destination drops only its own group and the groups
    // nested in it, because the flag lives in that group's state.
    static constexpr std::string_view skipped[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "footer",
        "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "revtbl", "filetbl", "fldinst", "pn", "pntext"};
    for (std::string_view s : skipped)
        if (word == s)
            return true;
    return false;
}

} // namespace

std::string rtfPlainText(std::string_view rtf)
{
    struct Group {
        bool skip = false;
        int unicodeSkip = 1;
    };
    std::vector<Group> groups{Group{}};
    std::string out;
    int pendingSkip = 0; // characters to drop after a \u

    auto emitByte = [&](unsigned char b) {
        if (groups.back().skip)
            return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (b < 0x80)
            out += static_cast<char>(b);
        else
            out += cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&b), 1));
    };
    // Unlike emitByte, fixed replacements neither use up nor wait for pendingSkip.
    auto emitText = [&](std::string_view utf8) {
        if (!groups.back().skip)
            out += utf8;
    };

    std::size_t i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            groups.push_back(groups.back());
            // Fallback characters never run past a group boundary, so a brace cancels any that are
            // still owed.
            pendingSkip = 0;
            ++i;
        } else if (c == '}') {
            if (groups.size() > 1)
                groups.pop_back();
            pendingSkip = 0;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            emitByte(static_cast<unsigned char>(c));
            ++i;
        } else if (i + 1 >= rtf.size()) {
            ++i;
        } else {
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                emitByte(static_cast<unsigned char>(n));
                i += 2;
            } else if (n == '\'') {
                const int hi = i + 2 < rtf.size() ? hexValue(rtf[i + 2]) : -1;
                const int lo = i + 3 < rtf.size() ? hexValue(rtf[i + 3]) : -1;
                if (hi >= 0 && lo >= 0) {
                    emitByte(static_cast<unsigned char>(hi * 16 + lo));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (n == '*') {
                // \* marks an optional destination, so the rest of the current group is dropped.
                groups.back().skip = true;
                i += 2;
            } else if (n == '~') {
                emitText("\xC2\xA0");
                i += 2;
            } else if (n == '_') {
                emitText("-");
                i += 2;
            } else if (n == '\r' || n == '\n') {
                emitText("\n"); // an escaped line break is a paragraph
                i += 2;
            } else if (isAsciiLetter(n)) {
                std::size_t j = i + 1;
                while (j < rtf.size() && isAsciiLetter(rtf[j]))
                    ++j;
                const std::string_view word = rtf.substr(i + 1, j - i - 1);
                bool hasParam = false;
                long long param = 0;
                bool negative = false;
                if (j < rtf.size() && rtf[j] == '-') {
                    negative = true;
                    ++j;
                }
                while (j < rtf.size() && isAsciiDigit(rtf[j])) {
                    hasParam = true;
                    if (param < 10'000'000)
                        param = param * 10 + (rtf[j] - '0');
                    ++j;
                }
                if (negative)
                    param = -param;
                if (j < rtf.size() && rtf[j] == ' ')
                    ++j; // the delimiting blank belongs to the control word
                i = j;

                // Only the words below produce output or change state; any other control word is
                // dropped together with its parameter.
                if (word == "par" || word == "line") {
                    emitText("\n");
                } else if (word == "tab") {
                    emitText("\t");
                } else if (word == "uc" && hasParam) {
                    // A negative count is taken as 0; the count applies to this group and to the
                    // groups opened inside it.
                    groups.back().unicodeSkip = static_cast<int>(param < 0 ? 0 : param);
                } else if (word == "u" && hasParam) {
                    if (!groups.back().skip) {
                        const long long cp = param < 0 ? param + 65536 : param;
                        appendUtf8(out, static_cast<std::uint32_t>(cp >= 0 && cp < 0x110000 ? cp : 0xFFFD));
                    }
                    pendingSkip = groups.back().unicodeSkip;
                } else if (word == "emdash") {
                    emitText("\xE2\x80\x94");
                } else if (word == "endash") {
                    emitText("\xE2\x80\x93");
                } else if (word == "bullet") {
                    emitText("\xE2\x80\xA2");
                } else if (word == "lquote") {
                    emitText("\xE2\x80\x98");
                } else if (word == "rquote") {
                    emitText("\xE2\x80\x99");
                } else if (word == "ldblquote") {
                    emitText("\xE2\x80\x9C");
                } else if (word == "rdblquote") {
                    emitText("\xE2\x80\x9D");
                } else if (isDestinationToSkip(word)) {
                    groups.back().skip = true;
                }
            } else {
                i += 2; // other control symbols carry no text
            }
        }
    }
    return out;
}

} // namespace tvx
