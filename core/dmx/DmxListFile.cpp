/*
 * Supplies the DMX list's dialog texts and messages, and saves and loads ".TVD" files through the
 * generic table-file functions. The list's description lives in the first row's ReportName field:
 * storeDescription puts it there and the loader reads it back. Saving writes the table as it is,
 * or, for an empty list with a description, a one-row table holding only that description. Loading
 * reads into a scratch table, clamps and rederives every row, then appends the rows in one bulk
 * update and reports which columns were clamped.
 */
#include "dmx/DmxListFile.h"

#include "common/Error.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"
#include "dmx/DmxMessages.h"
#include "dmx/PatchValues.h"
#include "table/TableFile.h"

#include <array>
#include <variant>

namespace tvx::dmx {

using namespace dmxl;

DmxListDialog saveDmxListDialog()
{
    return {"Save DMX List", "DMX Calculator File|*.TVD", kDmxListExtension};
}

DmxListDialog openDmxListDialog()
{
    return {"Open DMX List", "DMX Calculator File|*.TVD", kDmxListExtension};
}

const ListKind& dmxListKind()
{
    // Built once, on the first call, and shared afterwards.
    static const ListKind kind = [] {
        ListKind k;
        k.kindName = "a DMX address list";
        k.tableErrorPrefix = std::string(dmxmsg::TableErrorPrefix);
        k.tableName = std::string(kDmxTableName);
        k.listAlreadyEmpty = std::string(dmxmsg::ListAlreadyEmpty);
        k.confirmClearList = std::string(dmxmsg::ConfirmClearList);
        k.confirmClearCurrentList = std::string(dmxmsg::ConfirmClearCurrentList);
        k.cannotSave = std::string(dmxmsg::CannotSave);
        k.confirmSaveOnClose = std::string(dmxmsg::ConfirmSaveOnClose);
        // The dialogs show the description with its pattern.
        const auto dialog = [](const DmxListDialog& d) {
            // "DMX Calculator File|*.TVD" becomes "DMX Calculator File (*.TVD)|*.TVD". A filter
            // with no bar gets " (*.*)" and no pattern part.
            const std::string_view filter = d.filter;
            const std::size_t bar = filter.find('|');
            std::string text(filter.substr(0, bar));
            text += " (";
            text += bar == std::string_view::npos ? std::string_view("*.*") : filter.substr(bar + 1);
            text += ")";
            text += filter.substr(bar == std::string_view::npos ? filter.size() : bar);
            return FileDialogText{std::string(d.title), text, std::string(d.defaultExtension)};
        };
        k.open = dialog(openDmxListDialog());
        k.save = dialog(saveDmxListDialog());
        return k;
    }();
    return kind;
}

std::string proposedDmxListFileName(std::string_view description)
{
    std::string name(description);
    name += '.';
    name += kDmxListExtension;
    return name;
}

void storeDescription(RecordTable& table, std::string_view description)
{
    if (table.state() != TableState::Browse)
        table.post();
    // first() fails on an empty list, which is left unchanged.
    if (!table.first())
        return;
    const Value text = std::string(description);
    // An unchanged description causes no edit and no post.
    if (table.currentRecord()[ColReportName] == text)
        return;
    table.edit();
    table.setField(ColReportName, text);
    table.post();
}

bool holdsOnlyDescription(const Record& row)
{
    for (std::size_t c = 0; c < row.values.size(); ++c) {
        // ReportName and the AddressMinusOne flag are ignored, so a row holding only those two
        // counts as a description row.
        if (c == ColReportName || c == ColAddressMinusOne)
            continue;
        if (!isEmpty(row[c]))
            return false;
    }
    return true;
}

void saveDmxListFile(const std::filesystem::path& path, const RecordTable& table, std::string_view description)
{
    try {
        // A non-empty list, or an empty one with no description, is written as it is.
        if (table.totalCount() > 0 || description.empty()) {
            saveTableFile(path, table);
            return;
        }
        // A fresh table with the list's fields, so the single description row has the same columns
        // as the list.
        RecordTable header(dmxListFields(), std::string(kDmxTableName));
        Record r = header.newRecord();
        r[ColReportName] = std::string(description);
        header.appendRecord(std::move(r));
        saveTableFile(path, header);
    } catch (const FileError&) {
        // Any file error while saving is reported with the one CannotSave message; other
        // exceptions pass through.
        throw FileError(std::string(dmxmsg::CannotSave));
    }
}

std::string rangeClampMessage(std::string_view fileName, std::string_view columns)
{
    std::string text = "Some values in \"";
    text += fileName;
    text += "\" were outside their ranges and were brought into range: ";
    text += columns;
    text += '.';
    return text;
}

namespace {

struct RangedColumn {
    Column column;
    int min;
    int max;
};

constexpr std::array<RangedColumn, 5> kRangedColumns = {{
    {ColChannelPerFixture, kMinChannelCount, kMaxChannelCount},
    {ColVirtualAddress, kMinVirtualAddress, kMaxVirtualAddress},
    {ColPort, kMinPort, kMaxPort},
    {ColFixtureAddress, kMinAddress, kMaxAddress},
    {ColChannel, kMinChannel, kMaxChannel},
}};

// Brings a row read from a file into the window's ranges and derives its
// texts again; marks the columns it had to clamp.
void normalizeRow(Record& row, std::array<bool, kRangedColumns.size()>& clamped)
{
    for (std::size_t k = 0; k < kRangedColumns.size(); ++k) {
        const RangedColumn& rc = kRangedColumns[k];
        // Only stored 32-bit integers are clamped; empty cells and values of other types are
        // skipped.
        auto* v = std::get_if<std::int32_t>(&row[rc.column]);
        if (v == nullptr)
            continue;
        const int c = clampTo(*v, rc.min, rc.max);
        if (c != *v) {
            *v = c;
            clamped[k] = true;
        }
    }
    // A description-only row keeps its derived texts as they were read.
    if (holdsOnlyDescription(row))
        return;
    const bool hasAddress = !isEmpty(row[ColFixtureAddress]);
    const int address = intField(row, ColFixtureAddress);
    if (hasAddress && !isEmpty(row[ColChannelPerFixture]))
        row[ColAddressRange] = CalcAddressRangeString(address, intField(row, ColChannelPerFixture));
    // A row without an address gets an empty DIP-switch text.
    row[ColDipSwitchSetting] = hasAddress ? rowDipSwitchSetting(boolField(row, ColUseDipSwitch), address,
                                                                boolField(row, ColAddressMinusOne))
                                          : Value{};
}

} // namespace

DmxListLoad loadDmxListFile(const std::filesystem::path& path, RecordTable& table)
{
    if (table.state() != TableState::Browse)
        table.post();
    // Read into a table of its own first, so every row is checked before it
    // joins the list; rows read before a bad line still join it.
    RecordTable scratch(dmxListFields(), std::string(kDmxTableName));
    DmxListLoad result;
    try {
        loadTableFile(path, scratch, TableFileDialect);
    } catch (const FileError&) {
        // A file that cannot be read ends the load. Any other read error keeps the rows read so
        // far in scratch and is reported as readError.
        throw;
    } catch (const Error& e) {
        result.readError = e.what();
    }

    // The rows are copied out so they can be normalized and then moved into the list.
    std::vector<Record> rows(scratch.physicalRecords().begin(), scratch.physicalRecords().end());
    std::array<bool, kRangedColumns.size()> clamped{};
    for (Record& row : rows)
        normalizeRow(row, clamped);

    if (!rows.empty()) {
        // The description is taken only when the first row's ReportName holds text.
        if (const auto* s = std::get_if<std::string>(&rows.front()[ColReportName]))
            result.description = *s;
    }
    // A file holding only the description adds no row, and rowsAdded stays 0.
    const bool onlyDescription = rows.size() == 1 && holdsOnlyDescription(rows.front());
    if (!onlyDescription) {
        // One rebuild and one notification for the whole file.
        BulkUpdate bulk(table);
        for (Record& row : rows) {
            row.id = 0;
            table.appendRecord(std::move(row));
            ++result.rowsAdded;
        }
    }

    std::string columns;
    const auto& fields = table.fields();
    for (std::size_t k = 0; k < kRangedColumns.size(); ++k) {
        if (!clamped[k])
            continue;
        const RangedColumn& rc = kRangedColumns[k];
        if (!columns.empty())
            columns += ", ";
        // Each clamped column is listed as its label followed by its range, for example "Port 1 to
        // 128", joined with ", ".
        columns += fields[rc.column].displayLabel() + " " + std::to_string(rc.min) + " to " + std::to_string(rc.max);
    }
    if (!columns.empty())
        result.rangeMessage = rangeClampMessage(path.filename().string(), columns);
    return result;
}

} // namespace tvx::dmx
