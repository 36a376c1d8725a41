/*
 * Builds the texts a list window shows from a ListKind's strings, and checks a file before it is
 * loaded. A file counts as a list when its first line is a header naming the list's first column.
 * It is cut short when records follow that header and its last byte is not a line end.
 * checkListText checks bytes already in memory. checkListFile reads 64 KiB blocks until it has the
 * header line, then reads on only while nothing but blanks has followed, and seeks to the last
 * byte for the line-end test. Both use the same two tests, namesFirstColumn and holdsRecords.
 */
#include "table/ListKind.h"

#include "common/Cp1252.h"
#include "common/Error.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tvx {

namespace {

// Each byte is cast to unsigned char first, so bytes above 127 are valid arguments to
// std::tolower.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Blanks and tabs go at both ends, but a CR only at the end, so the CR of a CRLF line is dropped.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string listTableError(const ListKind& kind, std::string_view errorText)
{
    std::string text = kind.tableErrorPrefix;
    text += kind.tableName;
    text += '\n';
    text += errorText;
    return text;
}

std::string listSaveFailed(const ListKind& kind, std::string_view reason)
{
    std::string text = kind.cannotSave;
    if (!reason.empty()) {
        text += '\n';
        text += reason;
    }
    return text;
}

// checkListFile builds its FileError texts as what, then "path", then ": " and the system text, so
// the reason is what follows the last `": `. For example `Cannot open file "a.EL3": Permission
// denied` gives "Permission denied". With no match the whole text is returned.
std::string fileErrorReason(std::string_view errorText)
{
    const std::size_t at = errorText.rfind("\": ");
    return std::string(at == std::string_view::npos ? errorText : errorText.substr(at + 3));
}

std::string notAListMessage(const ListKind& kind, std::string_view fileName)
{
    std::string text(fileName);
    text += " is not ";
    text += kind.kindName;
    return text;
}

std::string stoppedLoadMessage(std::string_view errorText, std::string_view fileName, std::size_t line,
                               std::size_t rowsLoaded)
{
    std::string text(errorText);
    text += "\n\n";
    text += fileName;
    text += ", line ";
    text += std::to_string(line);
    text += ": the ";
    text += std::to_string(rowsLoaded);
    // The count decides the wording: 1 gives "the 1 row before this line was loaded.", and 0 or 2
    // give "rows … were loaded."
    text += rowsLoaded == 1 ? " row before this line was loaded." : " rows before this line were loaded.";
    return text;
}

std::string cutShortMessage(std::string_view fileName)
{
    std::string text(fileName);
    text += " seems cut short: its last line is incomplete. The rows that could be read were loaded.";
    return text;
}

namespace {

// Whether a header line names the list's first column.
bool namesFirstColumn(std::string_view header, const std::vector<Field>& fields)
{
    // With no fields nothing can match, and a NUL byte in the header line means the file is never
    // taken for a list.
    if (fields.empty() || header.find('\0') != std::string_view::npos)
        return false;
    // The list's first column must be named: it is what every list file of
    // this kind has and other tables (a fixture catalogue sharing
    // "Manufacturer" with the weight list) lack.
    const Field& key = fields.front();
    const auto matches = [&key](std::string_view title) {
        // A title is trimmed and converted from Windows-1252 before it is compared with the key
        // field's display label and with its name. An empty title never matches.
        const std::string text = cp1252ToUtf8(trimmed(title));
        return !text.empty() && (equalsIgnoringCase(key.displayLabel(), text) || equalsIgnoringCase(key.name, text));
    };
    // The header's titles, split at commas outside quotes.
    std::string cell;
    // Quotes only toggle this flag and are not kept in the title, so `"Load, kW",Name` yields the
    // titles `Load, kW` and `Name`.
    bool quoted = false;
    for (char c : header) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            if (matches(cell))
                return true;
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last title has no comma after it, so it is tested once the loop ends.
    return matches(cell);
}

// Whether bytes after the header line hold more than blanks and CRs.
bool holdsRecords(std::string_view rest)
{
    // The test ignores blanks and tabs at both ends and CRs at the end; anything else, a line end
    // included, counts as a record.
    return !trimmed(rest).empty();
}

} // namespace

ListFileCheck checkListText(std::string_view bytes, const std::vector<Field>& fields)
{
    ListFileCheck check;
    // With no line end, substr takes the whole text as the header, and cutShort stays false
    // because no records can follow.
    const std::size_t end = bytes.find('\n');
    check.isList = namesFirstColumn(bytes.substr(0, end), fields);
    if (check.isList && end != std::string_view::npos)
        check.cutShort = holdsRecords(bytes.substr(end + 1)) && bytes.back() != '\n';
    return check;
}

// Reads the header line and then only as far as the first record; the last
// byte is read from the end of the file. The file is never held whole.
ListFileCheck checkListFile(const std::filesystem::path& path, const std::vector<Field>& fields)
{
    // The deleter closes the file on every way out of the function, including the throws below.
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // errno is read when the message is built, right after the failing fopen, fread or fseek.
    auto cannot = [&path](const char* what) {
        return FileError(std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno));
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw cannot("Cannot open file");
    std::vector<char> block(65536);
    bool atEnd = false;
    auto readBlock = [&] {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        // A short read is either an error or the end of the file, and ferror tells them apart.
        if (n < block.size()) {
            if (std::ferror(file.get()))
                throw cannot("Cannot read file");
            atEnd = true;
        }
        return std::string_view(block.data(), n);
    };
    std::string head;
    std::size_t end = std::string::npos;
    // Whole blocks are appended until one holds a newline, so head may run well past the header
    // line.
    while (end == std::string::npos && !atEnd) {
        head += readBlock();
        end = head.find('\n');
    }
    ListFileCheck check;
    check.isList = namesFirstColumn(std::string_view(head).substr(0, end), fields);
    if (!check.isList || end == std::string::npos)
        return check;
    bool records = holdsRecords(std::string_view(head).substr(end + 1));
    // head holds at least the newline found above, so back() is valid.
    char last = head.back();
    // While only blanks have been seen the file is read on, and last tracks the final byte read.
    // Once atEnd is set, last is the file's true last byte.
    while (!records && !atEnd) {
        const std::string_view more = readBlock();
        records = holdsRecords(more);
        if (!more.empty())
            last = more.back();
    }
    // When records showed up before the end, the last byte has not been read yet. It is fetched by
    // seeking one byte back from the end.
    if (records && !atEnd && (std::fseek(file.get(), -1, SEEK_END) != 0 || std::fread(&last, 1, 1, file.get()) != 1))
        throw cannot("Cannot read file");
    check.cutShort = records && last != '\n';
    return check;
}

} // namespace tvx
