#pragma once

#include "catalogue/QxfReader.h"
#include "table/RecordTable.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Fixture definitions of the open fixture library (".qxf") as catalogue
// records: one fixture record per DMX mode, one manufacturer record per maker.
namespace tvx::catalogue {

class CatalogueSet;

// What the Description field of an imported record says: the fixture type
// and the full mode name (DMXMode holds only its first 20 characters).
std::string fixtureDescription(const QxfDefinition& definition, const QxfMode& mode);

// The record of one mode for `fixtures` (a fixture table): texts cut to the
// field sizes, values the definition does not give left empty, candela and
// power factor empty, both DIP-switch flags false.
Record fixtureRecord(const RecordTable& fixtures, const QxfDefinition& definition, const QxfMode& mode);

// A new manufacturer record for `manufacturers`: the name, and every other
// field at the value of a new record ("-" for the website).
Record manufacturerRecord(const RecordTable& manufacturers, const std::string& name);

struct QxfFileOutcome {
    std::filesystem::path file;
    std::size_t added = 0;
    std::size_t skipped = 0;
    std::string error; // non-empty: the file was refused and nothing of it added
};

// Adds definitions to a fixture table and their makers to a manufacturer
// table. A fixture whose manufacturer, name and DMX mode are already present
// (in the target tables or in the ones passed to alsoPresent) is skipped, and
// so is a maker already present. When the DMX mode fills its field, the
// Description (which holds the whole mode name) must match too, so two long
// mode names that begin alike stay two records. Names are compared as the table files will
// hold them (cut to the field size, in Windows-1252), so a fixture imported
// before the catalogues were saved and read again is still recognised.
//
// The target tables are in bulk update while the import lives: the owner
// rebuilds what depends on them when it is done.
class FixtureLibraryImport {
public:
    FixtureLibraryImport(RecordTable& fixtures, RecordTable& manufacturers);
    ~FixtureLibraryImport();
    FixtureLibraryImport(const FixtureLibraryImport&) = delete;
    FixtureLibraryImport& operator=(const FixtureLibraryImport&) = delete;

    void alsoPresent(const RecordTable& fixtures, const RecordTable& manufacturers);

    QxfFileOutcome addFile(const std::filesystem::path& file);
    // The counts of one definition (no file name, never an error).
    QxfFileOutcome addDefinition(const QxfDefinition& definition);

    std::size_t fixturesAdded() const { return fixturesAdded_; }
    std::size_t fixturesSkipped() const { return fixturesSkipped_; }
    std::size_t manufacturersAdded() const { return manufacturersAdded_; }
    const std::vector<QxfFileOutcome>& refusedFiles() const { return refused_; }

private:
    using FixtureKey = std::tuple<std::string, std::string, std::string, std::string>;
    void remember(const RecordTable& fixtures, const RecordTable& manufacturers);
    FixtureKey keyOf(const Record& record, const RecordTable& table) const;

    RecordTable& fixtures_;
    RecordTable& manufacturers_;
    std::set<FixtureKey> fixtureKeys_;
    std::set<std::string> manufacturerKeys_;
    std::size_t fixturesAdded_ = 0;
    std::size_t fixturesSkipped_ = 0;
    std::size_t manufacturersAdded_ = 0;
    std::vector<QxfFileOutcome> refused_;
};

// The counts of a finished import, for the user.
struct FixtureImportSummary {
    std::size_t filesChosen = 0;
    std::size_t files = 0; // read; fewer than chosen when the import was stopped
    std::size_t fixturesAdded = 0;
    std::size_t fixturesSkipped = 0;
    std::size_t manufacturersAdded = 0;
    std::vector<QxfFileOutcome> refused;
};

// Called before each file with the number of files done so far and the
// total; returning false stops the import after the files done so far.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Imports definition files into the user catalogues: fixtures into
// TableFixtureUser, missing makers into TableManufacturerUser. Fixtures and
// makers of the default catalogues count as present unless those are left
// out of the merged tables. The merged tables are rebuilt once at the end.
FixtureImportSummary importFixtureDefinitions(CatalogueSet& catalogues,
                                              const std::vector<std::filesystem::path>& files,
                                              const ImportProgress& progress = {});

// The message that reports a finished import: the counts, then each refused
// file by name with its reason (at most `maxNamed`, then how many more).
std::string importSummaryText(const FixtureImportSummary& summary, std::size_t maxNamed = 25);

} // namespace tvx::catalogue
