/*
 * Turns parsed fixture definitions into fixture and manufacturer records and appends them to
 * catalogue tables, skipping those already present. A FixtureLibraryImport gathers the keys of its
 * target tables, and of any tables passed to alsoPresent. It keeps the targets in bulk update
 * while it lives and checks each new record's key against that set before appending it.
 * importFixtureDefinitions runs one import over a list of files with a progress callback and
 * closes its scope to end the bulk update. Only then does it rebuild the merged tables;
 * importSummaryText turns the counts into the user's message.
 */
#include "catalogue/FixtureLibraryImport.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "common/Cp1252.h"

#include <cstdint>
#include <optional>

namespace tvx::catalogue {

namespace {

// A maxLength of 0 means no limit; otherwise utf8Left cuts the text to the field's maxLength.
std::string cut(const RecordTable& table, std::size_t field, const std::string& text)
{
    const std::size_t max = table.field(field).maxLength;
    return max > 0 ? utf8Left(text, max) : text;
}

// The text as it reads back from a table file.
std::string asFiled(const Value& value)
{
    // A value that holds no string gives ""; a string goes to Windows-1252 and back, so the key
    // matches what a saved and reloaded table file returns.
    const std::string* text = std::get_if<std::string>(&value);
    return text == nullptr ? std::string() : cp1252ToUtf8(utf8ToCp1252(*text));
}

void setText(Record& r, const RecordTable& table, const char* name, const std::string& text)
{
    const std::size_t field = table.requireIndex(name);
    // An empty text leaves the field empty (monostate) instead of storing an empty string.
    if (text.empty())
        r.values[field] = std::monostate{};
    else
        r.values[field] = cut(table, field, text);
}

void setNumber(Record& r, const RecordTable& table, const char* name, const std::optional<double>& v)
{
    // A value the definition does not give leaves the field as newRecord made it.
    if (v)
        r.values[table.requireIndex(name)] = *v;
}

std::string plural(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string fixtureDescription(const QxfDefinition& definition, const QxfMode& mode)
{
    // Type "Moving Head" with mode "16bit" gives "Moving Head, 16bit"; when one is empty only the
    // other is used, and when both are empty the result is "".
    if (definition.type.empty())
        return mode.name;
    if (mode.name.empty())
        return definition.type;
    return definition.type + ", " + mode.name;
}

Record fixtureRecord(const RecordTable& fixtures, const QxfDefinition& definition, const QxfMode& mode)
{
    using namespace fixture;
    Record r = fixtures.newRecord();
    setText(r, fixtures, FixtureName, definition.model);
    setText(r, fixtures, Manufacturer, definition.manufacturer);
    setText(r, fixtures, Description, fixtureDescription(definition, mode));
    setText(r, fixtures, FixtureType, definition.type);
    setText(r, fixtures, DMXMode, mode.name);
    // A channel count of 0 or less leaves DmxChannels unset; any other count is stored as a 32-bit
    // integer.
    if (mode.channels > 0)
        r.values[fixtures.requireIndex(DmxChannels)] = static_cast<std::int32_t>(mode.channels);
    const QxfPhysical p = physicalOfMode(definition, mode);
    setNumber(r, fixtures, BeamMin, p.beamMin);
    setNumber(r, fixtures, BeamMax, p.beamMax);
    setNumber(r, fixtures, Lumens, p.lumens);
    setNumber(r, fixtures, ColorTemp, p.colorTemp);
    setText(r, fixtures, LampType, p.lampType);
    setNumber(r, fixtures, Watts, p.watts);
    setNumber(r, fixtures, Weight, p.weight);
    setNumber(r, fixtures, Length, p.depth);
    setNumber(r, fixtures, Width, p.width);
    setNumber(r, fixtures, Height, p.height);
    r.values[fixtures.requireIndex(UseDipSwitch)] = false;
    r.values[fixtures.requireIndex(DipSwitchOffset)] = false;
    return r;
}

Record manufacturerRecord(const RecordTable& manufacturers, const std::string& name)
{
    Record r = manufacturers.newRecord();
    // Every field starts at its declared default before the name is set, unlike fixtureRecord,
    // which keeps what newRecord gives.
    for (std::size_t i = 0; i < manufacturers.fieldCount(); ++i)
        r.values[i] = manufacturers.field(i).defaultValue;
    setText(r, manufacturers, manufacturer::Manufacturer, name);
    return r;
}

FixtureLibraryImport::FixtureLibraryImport(RecordTable& fixtures, RecordTable& manufacturers)
    : fixtures_(fixtures), manufacturers_(manufacturers)
{
    // Keys are taken from the tables as they stand before bulk update begins; addDefinition adds
    // the keys of records appended later.
    remember(fixtures_, manufacturers_);
    fixtures_.beginBulk();
    manufacturers_.beginBulk();
}

FixtureLibraryImport::~FixtureLibraryImport()
{
    // Bulk update ends in the reverse of the order in which it began.
    manufacturers_.endBulk();
    fixtures_.endBulk();
}

void FixtureLibraryImport::alsoPresent(const RecordTable& fixtures, const RecordTable& manufacturers)
{
    remember(fixtures, manufacturers);
}

FixtureLibraryImport::FixtureKey FixtureLibraryImport::keyOf(const Record& record, const RecordTable& table) const
{
    using namespace fixture;
    const std::size_t modeField = table.requireIndex(DMXMode);
    std::string mode = asFiled(record.values[modeField]);
    // A mode name that fills the DMX Mode field may have been cut: then the
    // Description, which holds the whole mode name, tells the modes apart.
    std::string whole;
    const std::size_t max = table.field(modeField).maxLength;
    // The Description joins the key only when the mode text reaches the field limit and may have
    // been cut; otherwise the fourth part stays empty. With a limit of 20, two 25-character modes
    // that share their first 20 characters get the same mode text but different Descriptions.
    if (max > 0 && utf8Length(mode) >= max)
        whole = asFiled(record.values[table.requireIndex(Description)]);
    return {asFiled(record.values[table.requireIndex(Manufacturer)]),
            asFiled(record.values[table.requireIndex(FixtureName)]), std::move(mode), std::move(whole)};
}

void FixtureLibraryImport::remember(const RecordTable& fixtures, const RecordTable& manufacturers)
{
    for (const Record& r : fixtures.physicalRecords())
        fixtureKeys_.insert(keyOf(r, fixtures));
    const std::size_t maker = manufacturers.requireIndex(manufacturer::Manufacturer);
    for (const Record& r : manufacturers.physicalRecords())
        manufacturerKeys_.insert(asFiled(r.values[maker]));
}

QxfFileOutcome FixtureLibraryImport::addDefinition(const QxfDefinition& definition)
{
    QxfFileOutcome outcome;
    for (const QxfMode& mode : definition.modes) {
        Record r = fixtureRecord(fixtures_, definition, mode);
        // The key comes from the built record, so it is cut and converted as it is stored. A
        // failed insert means a duplicate, either in the tables or earlier in this import.
        if (!fixtureKeys_.insert(keyOf(r, fixtures_)).second) {
            ++outcome.skipped;
            continue;
        }
        fixtures_.appendRecord(std::move(r));
        ++outcome.added;
    }
    // A maker is offered only when at least one mode was added, so a definition whose modes were
    // all skipped adds no manufacturer, even a new one.
    if (outcome.added > 0) {
        Record maker = manufacturerRecord(manufacturers_, definition.manufacturer);
        const std::size_t field = manufacturers_.requireIndex(manufacturer::Manufacturer);
        if (manufacturerKeys_.insert(asFiled(maker.values[field])).second) {
            manufacturers_.appendRecord(std::move(maker));
            ++manufacturersAdded_;
        }
    }
    fixturesAdded_ += outcome.added;
    fixturesSkipped_ += outcome.skipped;
    return outcome;
}

QxfFileOutcome FixtureLibraryImport::addFile(const std::filesystem::path& file)
{
    const QxfReadResult read = readQxfFile(file);
    QxfFileOutcome outcome;
    // A file that cannot be read adds nothing, and the reader's error becomes the outcome's error.
    if (read.definition)
        outcome = addDefinition(*read.definition);
    else {
        outcome.error = read.error;
    }
    outcome.file = file;
    // Only refused files are kept; a file whose modes were all skipped has no error and is not
    // listed.
    if (!outcome.error.empty())
        refused_.push_back(outcome);
    return outcome;
}

FixtureImportSummary importFixtureDefinitions(CatalogueSet& catalogues,
                                              const std::vector<std::filesystem::path>& files,
                                              const ImportProgress& progress)
{
    FixtureImportSummary summary;
    summary.filesChosen = files.size();
    {
        // The import lives in its own scope so that its destructor ends the bulk update before the
        // merged tables are rebuilt below.
        FixtureLibraryImport import(catalogues.TableFixtureUser(), catalogues.TableManufacturerUser());
        // When the defaults are left out of the merges, default records do not count as present,
        // so a fixture of the default catalogue can be added to the user table.
        if (!catalogues.defaultExcluded())
            import.alsoPresent(catalogues.TableFixture(), catalogues.TableManufacturer());
        for (std::size_t i = 0; i < files.size(); ++i) {
            // The callback is asked before each file; false stops before file i is read, so
            // summary.files counts only the files handled.
            if (progress && !progress(i, files.size()))
                break;
            import.addFile(files[i]);
            ++summary.files;
        }
        summary.fixturesAdded = import.fixturesAdded();
        summary.fixturesSkipped = import.fixturesSkipped();
        summary.manufacturersAdded = import.manufacturersAdded();
        summary.refused = import.refusedFiles();
    }
    // Each merge is rebuilt only if its source table gained records.
    if (summary.fixturesAdded > 0)
        catalogues.UpdateMergeTable();
    if (summary.manufacturersAdded > 0)
        catalogues.UpdateManufacturerMerge();
    // A final call reports the count done, for example 3 of 10 after a stop or 10 of 10 at the
    // end; its answer is ignored.
    if (progress)
        progress(summary.files, files.size());
    return summary;
}

std::string importSummaryText(const FixtureImportSummary& summary, std::size_t maxNamed)
{
    std::string text = plural(summary.fixturesAdded, "fixture", "fixtures") + " added to the user catalogue.\n" +
                       plural(summary.fixturesSkipped, "fixture", "fixtures") + " skipped: already in the catalogue.\n" +
                       plural(summary.refused.size(), "file", "files") + " refused.";
    // After a stop at 3 of 10 this reads "The import was stopped after 3 of 10 files."
    if (summary.files < summary.filesChosen)
        text += "\nThe import was stopped after " + std::to_string(summary.files) + " of " +
                plural(summary.filesChosen, "file", "files") + ".";
    if (summary.manufacturersAdded > 0)
        text += "\n" + plural(summary.manufacturersAdded, "manufacturer", "manufacturers") +
                " added to the user manufacturer catalogue.";
    if (summary.fixturesAdded > 0 || summary.manufacturersAdded > 0)
        text += "\n\nThey are saved with the user catalogues (\"Save Databases Now\", or when the program ends). "
                "Check every figure against the maker's data sheet.";
    if (!summary.refused.empty()) {
        text += "\n\nFiles not imported:";
        std::size_t named = 0;
        for (const QxfFileOutcome& f : summary.refused) {
            // At most maxNamed files are named: 30 refused with maxNamed 25 names 25, then "...
            // and 5 more files."; with maxNamed 0 only that line appears.
            if (named == maxNamed) {
                text += "\n... and " + plural(summary.refused.size() - named, "more file", "more files") + ".";
                break;
            }
            text += "\n" + f.file.filename().string() + ": " + f.error;
            ++named;
        }
    }
    return text;
}

} // namespace tvx::catalogue
