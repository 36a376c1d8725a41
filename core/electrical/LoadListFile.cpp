/*
 * Reads and writes load-list files and supplies the dialogs and messages the list window uses for
 * them. Saving first puts the description and V on the list's first record through storeHeader; an
 * empty list is instead written as a fresh one-record table holding only those two fields. A
 * FileError from the writer is rethrown with the list kind's save message. Loading posts any
 * pending edit, appends the file's records under a CalculationPause so their stored currents stay
 * as read, then takes the header from the first appended record and runs its voltage through
 * parsePhasePhaseVoltage for the file's own system.
 */
#include "electrical/LoadListFile.h"

#include "common/Error.h"
#include "common/NumberText.h"
#include "electrical/LoadListMessages.h"
#include "table/TableFile.h"

#include <array>
#include <cctype>
#include <utility>
#include <variant>

namespace tvx::electrical {

using namespace elecl;

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Casting to unsigned char keeps std::tolower defined for bytes above 0x7F.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

// A record that carries only the list's header (an empty list was saved).
bool isHeaderOnly(const Record& record)
{
    // The two header columns are skipped; any other non-empty column means the record holds a
    // device.
    for (std::size_t c = 0; c < record.values.size(); ++c) {
        if (c == ColReportName || c == ColVoltagePhasePhase)
            continue;
        if (!isEmpty(record[c]))
            return false;
    }
    return true;
}

} // namespace

ListFileDialog saveListDialog(PowerSystem system)
{
    if (system == PowerSystem::ThreePhase)
        return {"Save Electrical Load List", "Electrical Load List Three-Phases (*.EL3)|*.EL3", kThreePhaseListExtension};
    return {"Save Electrical Load List", "Electrical Load List Single-Phase (*.EL1)|*.EL1", kSinglePhaseListExtension};
}

ListFileDialog openListDialog()
{
    return {"Open Electrical Load List", "Electrical Load List (*.EL*)|*.EL*|All (*.*)|*.*", {}};
}

const ListKind& loadListKind(PowerSystem system)
{
    // Built once on the first call: the shared fields are filled once and copied into both kinds,
    // and only the save dialog differs between them; index 0 is split phase and index 1 three
    // phase.
    static const std::array<ListKind, 2> kinds = [] {
        ListKind k;
        k.kindName = "an electrical load list";
        k.tableErrorPrefix = std::string(loadlistmsg::TableErrorPrefix);
        k.tableName = std::string(kLoadListTableName);
        k.listAlreadyEmpty = std::string(loadlistmsg::ListAlreadyEmpty);
        k.confirmClearList = std::string(loadlistmsg::ConfirmClearList);
        k.confirmClearCurrentList = std::string(loadlistmsg::ConfirmClearCurrentList);
        k.cannotSave = std::string(loadlistmsg::CannotSave);
        k.confirmSaveOnClose = std::string(loadlistmsg::ConfirmSaveOnClose);
        const ListFileDialog open = openListDialog();
        k.open = {std::string(open.title), std::string(open.filter), std::string(open.defaultExtension)};
        ListKind one = k;
        ListKind three = k;
        for (auto [kind, sys] : {std::pair{&one, PowerSystem::SinglePhase}, std::pair{&three, PowerSystem::ThreePhase}}) {
            const ListFileDialog save = saveListDialog(sys);
            kind->save = {std::string(save.title), std::string(save.filter), std::string(save.defaultExtension)};
        }
        return std::array<ListKind, 2>{one, three};
    }();
    return kinds[system == PowerSystem::ThreePhase ? 1 : 0];
}

PowerSystem systemOfListFile(const std::filesystem::path& path)
{
    const std::string ext = path.extension().string();
    // extension() includes the dot, so ".el3" or ".El3" also open three phase, while a path with
    // no extension or any other one opens split phase.
    return equalsIgnoringCase(ext, ".EL3") ? PowerSystem::ThreePhase : PowerSystem::SinglePhase;
}

std::string proposedListFileName(std::string_view description, PowerSystem system)
{
    std::string name(description);
    name += '.';
    // The extension constants carry no dot, so it is added here; an empty description gives ".EL1"
    // or ".EL3".
    name += system == PowerSystem::ThreePhase ? kThreePhaseListExtension : kSinglePhaseListExtension;
    return name;
}

void saveListFile(const std::filesystem::path& path, LoadList& list, std::string_view description)
{
    try {
        if (list.table().totalCount() > 0) {
            list.storeHeader(description);
            saveTableFile(path, list.table());
            return;
        }
        // An empty list has no first record to carry the header, so a separate table with the
        // list's fields receives one record with only the description and V.
        RecordTable header(loadListFields(), std::string(kLoadListTableName));
        Record r = header.newRecord();
        r[ColReportName] = std::string(description);
        // Stored as a double because loadListFile reads the voltage back with get_if<double>.
        r[ColVoltagePhasePhase] = static_cast<double>(list.voltage());
        header.appendRecord(std::move(r));
        saveTableFile(path, header);
    } catch (const FileError& e) {
        // The writer's message is turned into the reason part of the list kind's save failure
        // text.
        throw FileError(listSaveFailed(loadListKind(list.system()), fileErrorReason(e.what())));
    }
}

ListHeader loadListFile(const std::filesystem::path& path, LoadList& list)
{
    RecordTable& table = list.table();
    // A record still in edit or insert state is posted first, so the count taken next covers only
    // settled records.
    if (table.state() != TableState::Browse)
        table.post();
    // Marks where the file's records begin: with 5 records already in the list and 3 in the file,
    // the header is read from index 5.
    const std::size_t before = table.totalCount();
    {
        // The pause lives only for the read; leaving the block, even by an exception, restores the
        // earlier calculating state.
        LoadList::CalculationPause pause(list);
        loadTableFile(path, table, TableFileDialect);
    }
    ListHeader header;
    const auto& records = table.physicalRecords();
    // When the file added no record, the description stays empty and the voltage stays 0.
    const Record* first = records.size() > before ? &records[before] : nullptr;
    double voltage = 0.0;
    if (first) {
        // A field holding another type (such as an empty value) leaves the description empty.
        if (const auto* s = std::get_if<std::string>(&(*first)[ColReportName]))
            header.description = *s;
        if (const auto* d = std::get_if<double>(&(*first)[ColVoltagePhasePhase]))
            voltage = *d;
        // Removed only when it is the sole appended record and carries nothing but the header; a
        // header record followed by devices stays, since saving puts the header on the first
        // device.
        if (records.size() == before + 1 && isHeaderOnly(*first))
            table.removeRecord(first->id);
    }
    // A missing or zero voltage becomes empty text, which parsePhasePhaseVoltage replaces with
    // "208".
    const std::string text = voltage == 0.0 ? std::string() : formatGeneral(voltage);
    // The file's extension picks the system here, not the list's current one, so the voltage is
    // checked against the system the file was saved for.
    header.voltageText = parsePhasePhaseVoltage(systemOfListFile(path), text).text;
    return header;
}

} // namespace tvx::electrical
