#include "table/ListKind.h"

#include "common/Cp1252.h"
#include "common/Error.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tvx {

namespace {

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
    text += rowsLoaded == 1 ? " row before this line was loaded." : " rows before this line were loaded.";
    return text;
}

std::string cutShortMessage(std::string_view fileName)
{
    std::string text(fileName);
    text += " seems cut short: its last line is incomplete. The rows that could be read were loaded.";
    return text;
}

ListFileCheck checkListText(std::string_view bytes, const std::vector<Field>& fields)
{
    ListFileCheck check;
    const std::size_t end = bytes.find('\n');
    std::string_view header = bytes.substr(0, end);
    if (header.find('\0') != std::string_view::npos)
        return check;
    // The header's titles, split at commas outside quotes.
    std::string cell;
    bool quoted = false;
    const auto matches = [&fields](std::string_view title) {
        const std::string text = cp1252ToUtf8(trimmed(title));
        if (text.empty())
            return false;
        for (const Field& f : fields) {
            if (equalsIgnoringCase(f.displayLabel(), text) || equalsIgnoringCase(f.name, text))
                return true;
        }
        return false;
    };
    for (char c : header) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            if (matches(cell)) {
                check.isList = true;
                break;
            }
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!check.isList && matches(cell))
        check.isList = true;
    if (check.isList && end != std::string_view::npos) {
        const std::string_view rest = trimmed(bytes.substr(end + 1));
        check.cutShort = !rest.empty() && bytes.back() != '\n';
    }
    return check;
}

ListFileCheck checkListFile(const std::filesystem::path& path, const std::vector<Field>& fields)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError("Cannot open file \"" + path.string() + "\": " + std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return checkListText(bytes, fields);
}

} // namespace tvx
