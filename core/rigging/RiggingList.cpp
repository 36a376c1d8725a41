/*
 * Moves data between the rigging calculator and the rigging point table. Get and Add write a
 * snapshot of inputs and result texts into a row, and Send reads a row back as ordered field
 * steps. Delete, clear, the report name, save and load act on the table directly. Most entry
 * points post any pending edit first, so rows are moved, appended or edited from browse state.
 * Point numbers (column No) are one above the highest number among the physical records and stay
 * at the int32 maximum once they reach it.
 */
#include "rigging/RiggingList.h"

#include "common/Error.h"
#include "common/NumberText.h"
#include "table/TableFile.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <variant>

namespace tvx::rigging {

using namespace rig;

namespace {

std::optional<std::int32_t> numberOf(const Record& r)
{
    // A row whose No is empty or holds another type has no number.
    if (const auto* n = std::get_if<std::int32_t>(&r[ColNo]))
        return *n;
    return std::nullopt;
}

std::int32_t highestNumber(const std::vector<Record>& records)
{
    // Starting at 0 means an empty list, or one without numbers, yields 0, so the next number is
    // 1. Negative numbers never lower it.
    std::int32_t highest = 0;
    for (const Record& r : records)
        if (auto n = numberOf(r))
            highest = std::max(highest, *n);
    return highest;
}

// The number after n, staying at the largest int32 (a file may hold any number).
std::int32_t after(std::int32_t n)
{
    // Once the maximum is reached, two rows can share it: after(2147483647) stays 2147483647.
    return n < std::numeric_limits<std::int32_t>::max() ? n + 1 : n;
}

double numberIn(const Record& r, std::size_t column)
{
    // An empty or non-double column reads as 0, so Send passes 0 for a missing input.
    if (const auto* d = std::get_if<double>(&r[column]))
        return *d;
    return 0.0;
}

bool textEmpty(const Value& v)
{
    const auto* s = std::get_if<std::string>(&v);
    // Non-text values count as empty, just like an empty string.
    return s == nullptr || s->empty();
}

// Puts the current row into edit state; a new row (empty list) gets its number.
void editCurrent(RecordTable& table)
{
    table.edit();
    // When edit() leaves the table in Insert state, as on an empty list, the new row is numbered
    // here. An existing row keeps its number.
    if (table.state() == TableState::Insert)
        table.setField(ColNo, nextPointNumber(table));
}

} // namespace

RigSnapshot makeSnapshot(RigMode mode, const RigInputs& inputs, const RigDisplay& shown)
{
    // Only the result texts as displayed are copied; getPointValues parses them later with the
    // window's decimal separator.
    RigSnapshot s;
    s.mode = mode;
    s.inputs = inputs;
    s.availableHeight = shown.availableHeight;
    s.angleTotal = shown.angleTotal;
    s.angleA = shown.angleA;
    s.angleB = shown.angleB;
    s.bx1 = shown.bx1;
    s.loadA = shown.loadA;
    s.loadAy = shown.loadAy;
    s.loadAx = shown.loadAx;
    s.loadB = shown.loadB;
    s.loadBy = shown.loadBy;
    s.loadBx = shown.loadBx;
    return s;
}

std::int32_t nextPointNumber(const RecordTable& table)
{
    return after(highestNumber(table.physicalRecords()));
}

void getPointValues(RecordTable& table, const RigSnapshot& shown, std::string_view sep)
{
    // Posting first commits any pending edit, so editCurrent starts from browse state.
    if (table.state() != TableState::Browse)
        table.post();
    editCurrent(table);
    // A name the user gave is kept; only an empty or non-text name becomes kNewPointName.
    if (textEmpty(table.value(ColPoint)))
        table.setField(ColPoint, std::string(kNewPointName));
    table.setField(ColLookingBridle, shown.mode == RigMode::Bridle);
    const RigInputs& in = shown.inputs;
    table.setField(ColPointAy, in.ay);
    table.setField(ColPointAx, in.ax);
    table.setField(ColPointBy, in.by);
    table.setField(ColPointLegA, in.legA);
    table.setField(ColPointLegB, in.legB);
    table.setField(ColPointTM, in.tm);
    table.setField(ColPointAx1, in.ax1);
    table.setField(ColPointHeight1, in.height1);
    table.setField(ColPointStageHeight, in.stage);
    table.setField(ColLoadWeight, in.weight);

    // These result texts go into float columns. The three angle texts are stored as text in their
    // own columns.
    const std::pair<std::size_t, const std::string*> numbers[] = {
        {ColPointHeightAvailable, &shown.availableHeight},
        {ColPointBx1, &shown.bx1},
        {ColLoadA, &shown.loadA},
        {ColLoadAy, &shown.loadAy},
        {ColLoadAx, &shown.loadAx},
        {ColLoadB, &shown.loadB},
        {ColLoadBy, &shown.loadBy},
        {ColLoadBx, &shown.loadBx},
    };
    std::vector<std::optional<double>> parsed;
    bool allNumbers = true;
    // All eight must parse. A single "N/A" among them, for example in availableHeight, turns the
    // whole result set to N/A, so a row never mixes new results with older ones.
    for (const auto& [column, text] : numbers) {
        parsed.push_back(parseFloat(*text, sep));
        allNumbers = allNumbers && parsed.back().has_value();
    }
    if (allNumbers) {
        table.setField(ColBridleAngle, shown.angleTotal);
        table.setField(ColBridleAngleA, shown.angleA);
        table.setField(ColBridleAngleB, shown.angleB);
        for (std::size_t i = 0; i < parsed.size(); ++i)
            table.setField(numbers[i].first, *parsed[i]);
    } else {
        // Angle columns get the N/A text, while the numeric columns get an empty Value rather than
        // 0.
        const std::string na(kNotAvailable);
        table.setField(ColBridleAngle, na);
        table.setField(ColBridleAngleA, na);
        table.setField(ColBridleAngleB, na);
        for (const auto& number : numbers)
            table.setField(number.first, Value{});
    }
    table.post();
}

void addPoint(RecordTable& table, const RigSnapshot& shown, std::string_view sep)
{
    if (table.state() != TableState::Browse)
        table.post();
    // The appended row is numbered here. getPointValues then posts it and reopens it for editing,
    // so the row is committed with its number before the values are written.
    table.last();
    table.append();
    table.setField(ColNo, nextPointNumber(table));
    getPointValues(table, shown, sep);
}

std::optional<SendValues> sendPointValues(const RecordTable& table)
{
    // An empty list or an unnamed row sends nothing, and the calculator keeps its values.
    if (!table.hasCurrent())
        return std::nullopt;
    const Record& r = table.currentRecord();
    if (textEmpty(r[ColPoint]))
        return std::nullopt;
    SendValues s;
    const auto* bridle = std::get_if<bool>(&r[ColLookingBridle]);
    // A LookingBridle that is missing or not a bool is sent as a Position row.
    s.mode = bridle != nullptr && *bridle ? RigMode::Bridle : RigMode::Position;
    const auto step = [&r](RigField field, std::size_t column) { return SendStep{field, numberIn(r, column)}; };
    // Ax1 and Height1 are sent only for Bridle rows and the two legs only for Position rows,
    // matching the fields fieldRoles makes editable in each mode.
    if (s.mode == RigMode::Bridle)
        s.steps = {step(RigField::Ay, ColPointAy),         step(RigField::Ax, ColPointAx),
                   step(RigField::By, ColPointBy),         step(RigField::Ax1, ColPointAx1),
                   step(RigField::TM, ColPointTM),         step(RigField::Height1, ColPointHeight1),
                   step(RigField::Stage, ColPointStageHeight), step(RigField::Weight, ColLoadWeight)};
    else
        s.steps = {step(RigField::LegB, ColPointLegB),     step(RigField::LegA, ColPointLegA),
                   step(RigField::Ay, ColPointAy),         step(RigField::Ax, ColPointAx),
                   step(RigField::By, ColPointBy),         step(RigField::TM, ColPointTM),
                   step(RigField::Stage, ColPointStageHeight), step(RigField::Weight, ColLoadWeight)};
    return s;
}

DeleteOutcome deleteCurrentPoint(RecordTable& table, std::string_view reportName)
{
    DeleteOutcome out;
    // A pending insert is discarded rather than posted, so the unsaved new row is what goes. A
    // pending edit is committed before the current row is deleted.
    if (table.state() == TableState::Insert) {
        table.cancel();
    } else if (table.state() == TableState::Edit) {
        table.post();
    }
    if (!table.hasCurrent())
        return out;
    table.deleteCurrent();
    out.deleted = true;
    // When the last row goes, first() repositions and no row is added for the name. Otherwise the
    // report name is written onto whichever row is now first.
    out.nowEmpty = table.recordCount() == 0;
    if (!out.nowEmpty)
        storeReportName(table, reportName);
    else
        table.first();
    return out;
}

void clearPoints(RecordTable& table)
{
    table.clear();
}

void storeReportName(RecordTable& table, std::string_view reportName)
{
    if (table.state() != TableState::Browse)
        table.post();
    // first() reports whether a row exists. An empty list with an empty name stays empty, while a
    // non-empty name on an empty list makes editCurrent insert a numbered row holding only the
    // name.
    if (!table.first() && reportName.empty())
        return;
    if (table.hasCurrent()) {
        // The row is left untouched, with nothing posted, when it already holds the name. An empty
        // name also matches a non-text field.
        const auto* stored = std::get_if<std::string>(&table.value(ColReportName));
        if ((stored != nullptr && *stored == reportName) || (stored == nullptr && reportName.empty()))
            return;
    }
    editCurrent(table);
    table.setField(ColReportName, std::string(reportName));
    table.post();
}

std::string reportNameOf(const RecordTable& table)
{
    // Reads the first row in display order. A missing or non-text ReportName gives an empty
    // string.
    const auto records = table.recordsInOrder();
    if (records.empty())
        return {};
    if (const auto* s = std::get_if<std::string>(&(*records.front())[ColReportName]))
        return *s;
    return {};
}

const ListKind& riggingListKind()
{
    // Built on the first call; later calls return the same object.
    static const ListKind kind = [] {
        ListKind k;
        k.kindName = "a rigging point list";
        k.tableErrorPrefix = std::string(riglistmsg::TableErrorPrefix);
        k.tableName = std::string(kRiggingTableName);
        k.listAlreadyEmpty = std::string(riglistmsg::ListAlreadyEmpty);
        k.confirmClearList = std::string(riglistmsg::ConfirmClearList);
        k.confirmClearCurrentList = std::string(riglistmsg::ConfirmClearCurrentList);
        k.cannotSave = std::string(riglistmsg::CannotSave);
        k.confirmSaveOnClose = std::string(riglistmsg::ConfirmSaveOnClose);
        const std::string filter(riglistmsg::Filter);
        const std::string extension(riglistmsg::Extension);
        k.open = {std::string(riglistmsg::OpenTitle), filter, extension};
        k.save = {std::string(riglistmsg::SaveTitle), filter, extension};
        k.exportCsv.filter = std::string(riglistmsg::ExportFilter);
        return k;
    }();
    return kind;
}

std::string proposedRigFileName(std::string_view reportName)
{
    // "Hall 1" becomes "Hall 1.Rig"; an empty name gives ".Rig".
    std::string name(reportName);
    name += '.';
    name += riglistmsg::Extension;
    return name;
}

void saveRiggingFile(const std::filesystem::path& path, RecordTable& table, std::string_view reportName)
{
    // Any std::exception from storing the name or from writing becomes FileError with the fixed
    // CannotSave text, and the original message is dropped. The name may already be stored in the
    // table when writing fails.
    try {
        storeReportName(table, reportName);
        saveTableFile(path, table);
    } catch (const std::exception&) {
        throw FileError(std::string(riglistmsg::CannotSave));
    }
}

void exportRiggingCsv(const std::filesystem::path& path, const RecordTable& table)
{
    // Uses the same writer as saving, but does not store the report name first.
    saveTableFile(path, table);
}

std::size_t loadRiggingFile(const std::filesystem::path& path, RecordTable& table)
{
    if (table.state() != TableState::Browse)
        table.post();
    // Counted before anything is read, so the numbering rule depends only on whether the list
    // already held rows.
    const bool wasEmpty = table.totalCount() == 0;
    std::int32_t next = nextPointNumber(table);

    // Read into a table of the same layout first, so the numbers can be set
    // before the rows join the list.
    RecordTable incoming(riggingFields(), std::string(kRiggingTableName));
    // A read error is held, not thrown at once, so the rows read before it are still numbered and
    // appended. It is rethrown afterwards.
    std::exception_ptr failure;
    try {
        loadTableFile(path, incoming, TableFileDialect);
    } catch (...) {
        failure = std::current_exception();
    }
    std::vector<Record> rows = incoming.physicalRecords();
    if (wasEmpty) {
        // Keep the file's numbers; a row without one (or with one already
        // taken) gets the next free number.
        std::set<std::int32_t> taken;
        // Example: file numbers 3, 3 and none give next 4. The first row keeps 3, the duplicate
        // gets 4 and the unnumbered row gets 5. The max with 1 keeps numbers from starting below 1
        // when the file's highest is 0 or less.
        next = std::max<std::int32_t>(1, after(highestNumber(rows)));
        for (Record& r : rows) {
            const auto n = numberOf(r);
            if (n && taken.insert(*n).second)
                continue;
            r[ColNo] = next;
            taken.insert(next);
            next = after(next);
        }
    } else {
        // Into a non-empty list every row is renumbered and the file's numbers are ignored. If the
        // list's highest is 7, the rows become 8, 9 and so on.
        for (Record& r : rows) {
            r[ColNo] = next;
            next = after(next);
        }
    }
    {
        // The bulk update ends at this brace, before any rethrow. Ids from the incoming table are
        // not carried over: each is set to 0.
        BulkUpdate bulk(table);
        for (Record& r : rows) {
            r.id = 0;
            table.appendRecord(std::move(r));
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    // The moved-from vector keeps its size, so this is the number of rows appended.
    return rows.size();
}

} // namespace tvx::rigging
