/*
 * Saves and loads the weight and truck list tables as table files, with the list's description
 * kept in the first row's ReportName field. Saving posts any open edit, writes the description
 * onto the first row, then writes the file. Loading posts any open edit, reads the file into the
 * table, returns to the first row and reads the description back from it. The ListKind bundles
 * gather each list's dialog texts and messages; each is built once and shared.
 */
#include "loadplan/LoadPlanFiles.h"

#include "common/Error.h"
#include "loadplan/LoadPlanMessages.h"
#include "table/TableFile.h"

namespace tvx::loadplan {

namespace {

// Posts an edit or insert still open, so the typed values belong to the rows that are then moved
// through, read or written.
void postPending(RecordTable& table)
{
    if (table.state() != TableState::Browse)
        table.post();
}

void saveList(const std::filesystem::path& path, RecordTable& table, std::size_t reportNameField,
              std::string_view description, std::string_view cannotSave)
{
    // The description goes onto the first row before writing, so the file carries it and a later
    // load can return it.
    storeListDescription(table, reportNameField, description);
    // Any FileError from the writer becomes the list's own "Cannot save" message, so the caller
    // shows one text whatever the cause; other exceptions pass through unchanged.
    try {
        saveTableFile(path, table);
    } catch (const FileError&) {
        throw FileError(std::string(cannotSave));
    }
}

std::string loadList(const std::filesystem::path& path, RecordTable& table, std::size_t reportNameField)
{
    postPending(table);
    loadTableFile(path, table, TableFileDialect);
    // Returns to the first row, so the description comes from row 0 and that row is current for
    // the caller.
    table.first();
    return listDescription(table, reportNameField);
}

} // namespace

ListDialog weightSaveDialog()
{
    return {"Save Weight Load List", "Weight Load  Calculator File|*.TVW|All|*.*", kWeightListExtension};
}

ListDialog weightOpenDialog()
{
    return {"Open Weight Load List", "Weight Load List|*.TVW|All|*.*", kWeightListExtension};
}

ListDialog truckSaveDialog()
{
    return {"Save Truck Load List", "Truack Load List|*.TLL|All|*.*", kTruckListExtension};
}

ListDialog truckOpenDialog()
{
    return {"Open Truck Load List", "Truack Load List|*.TLL|All|*.*", kTruckListExtension};
}

namespace {

FileDialogText dialogText(const ListDialog& d)
{
    return {std::string(d.title), std::string(d.filter), std::string(d.defaultExtension)};
}

} // namespace

const ListKind& weightListKind()
{
    // A function-local static is built on the first call and returned by every later call; the
    // lambda copies each message into a string the ListKind owns.
    static const ListKind kind = [] {
        ListKind k;
        k.kindName = "a weight load list";
        k.tableErrorPrefix = std::string(msg::WeightTableErrorPrefix);
        k.tableName = std::string(kWeightListTableName);
        k.listAlreadyEmpty = std::string(msg::ListAlreadyEmpty);
        k.confirmClearList = std::string(msg::ConfirmClearList);
        k.confirmClearCurrentList = std::string(msg::ConfirmClearCurrentList);
        k.cannotSave = std::string(msg::WeightCannotSave);
        k.confirmSaveOnClose = std::string(msg::WeightConfirmSaveOnClose);
        k.open = dialogText(weightOpenDialog());
        k.save = dialogText(weightSaveDialog());
        return k;
    }();
    return kind;
}

const ListKind& truckListKind()
{
    static const ListKind kind = [] {
        ListKind k;
        k.kindName = "a truck load list";
        k.tableErrorPrefix = std::string(msg::TruckTableErrorPrefix);
        k.tableName = std::string(kTruckListTableName);
        k.listAlreadyEmpty = std::string(msg::ListAlreadyEmpty);
        k.confirmClearList = std::string(msg::ConfirmClearList);
        k.confirmClearCurrentList = std::string(msg::ConfirmClearCurrentList);
        k.cannotSave = std::string(msg::TruckCannotSave);
        k.confirmSaveOnClose = std::string(msg::TruckConfirmSaveOnClose);
        k.open = dialogText(truckOpenDialog());
        k.save = dialogText(truckSaveDialog());
        return k;
    }();
    return kind;
}

// "Stage left" with "TVW" gives "Stage left.TVW"; an empty description gives ".TVW".
std::string proposedFileName(std::string_view description, std::string_view extension)
{
    std::string name(description);
    name += '.';
    name += extension;
    return name;
}

std::string listDescription(const RecordTable& table, std::size_t reportNameField)
{
    if (table.recordCount() == 0)
        return {};
    // get_if yields null when the field holds something other than a string, and the description
    // is then "".
    const auto* s = std::get_if<std::string>(&table.recordAt(0)[reportNameField]);
    return s ? *s : std::string();
}

void storeListDescription(RecordTable& table, std::size_t reportNameField, std::string_view description)
{
    postPending(table);
    // first() fails on an empty table, and nothing is stored.
    if (!table.first())
        return;
    const auto* now = std::get_if<std::string>(&table.currentRecord()[reportNameField]);
    // A field that is not a string counts as unchanged only for an empty description, so an equal
    // value never causes an edit and post.
    if (now ? *now == description : description.empty())
        return;
    table.edit();
    table.setField(reportNameField, std::string(description));
    table.post();
    // Makes the first row current again after the post, as callers expect.
    table.first();
}

void saveWeightListFile(const std::filesystem::path& path, WeightList& list, std::string_view description)
{
    saveList(path, list.table(), weightl::ColReportName, description, msg::WeightCannotSave);
}

void saveTruckListFile(const std::filesystem::path& path, TruckList& list, std::string_view description)
{
    saveList(path, list.table(), truckl::ColReportName, description, msg::TruckCannotSave);
}

std::string loadWeightListFile(const std::filesystem::path& path, WeightList& list)
{
    return loadList(path, list.table(), weightl::ColReportName);
}

std::string loadTruckListFile(const std::filesystem::path& path, TruckList& list)
{
    std::string description = loadList(path, list.table(), truckl::ColReportName);
    // The truck list's derived values are computed again from the rows just read.
    list.recalculate();
    return description;
}

} // namespace tvx::loadplan
