#pragma once

#include "common/Error.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Table files: comma-separated text in Windows-1252. A header line of quoted
// column titles, then one line per record; every value quoted, an empty value
// written as nothing; every line ends with "," CR LF.
namespace tvx {

class RecordTable;

// The two ways the program reads table files. Writing is the same for both.
struct TableDialect {
    // Fill calculated fields from their columns when reading (their values
    // are recomputed by the table's calculator anyway, when it has one).
    bool fillCalculatedOnRead = true;
};

// Catalogue and list files.
inline constexpr TableDialect TableFileDialect{true};
// CSV exports: on reading only stored fields are filled.
inline constexpr TableDialect ExportDialect{false};

// Why a file did not load cleanly.
enum class TableDamage {
    None,
    NoHeader, // the first line names none of the table's columns (or not the required one)
    NotText,  // zero bytes, a UTF-16 file: not text in the table's encoding
    BadValue, // a number that does not parse, or a value outside its field's range
    CutShort, // the last line ends early: fewer values than the header, no line end
};

// Settings of one load beyond the dialect.
struct LoadOptions {
    // Named in messages ("File \"...\", line 7."); empty: only the line is named.
    std::string fileName;
    // A field (by name) the header must name for the file to count as a table
    // of this kind, e.g. a catalogue's name column. Empty: any one column will do.
    std::string requiredField;
};

struct LoadResult {
    std::size_t recordsAdded = 0;
    // A load that did not stop can still be damaged: TableDamage::CutShort.
    // Then `line` is the cut line and `message` says so for the user (what
    // the line held was loaded). The other damages stop the load with
    // TableLoadError.
    TableDamage damage = TableDamage::None;
    std::size_t line = 0;
    std::string message;
    bool clean() const { return damage == TableDamage::None; }
};

// A load that stopped. what() is the whole text for the user: the reason
// (for a bad value the reader's own message, e.g. "'x' is not a valid integer
// value for field 'No'"), then on a line of its own the file, the line and
// how many records before that line were kept in the table.
class TableLoadError : public Error {
public:
    TableLoadError(TableDamage damage, std::string detail, std::string fileName, std::size_t line,
                   std::size_t recordsKept);
    TableDamage damage() const { return damage_; }
    // The reason alone, without the file and line.
    const std::string& detail() const { return detail_; }
    const std::string& fileName() const { return fileName_; }
    std::size_t line() const { return line_; }
    std::size_t recordsKept() const { return recordsKept_; }

private:
    TableDamage damage_;
    std::string detail_;
    std::string fileName_;
    std::size_t line_;
    std::size_t recordsKept_;
};

// The whole file text: header and every record of the table in its current
// order, records hidden by the filter included.
std::string writeTableText(const RecordTable& table);

// Writes through a temporary file; on failure throws FileError and the old
// file stays as it was.
void saveTableFile(const std::filesystem::path& path, const RecordTable& table);

// Appends the records of a table file's text to the table (which is never
// emptied first), then rebuilds the table's order once; the current record
// stays current when it still exists, else the first becomes current.
// A damaged file stops the load with TableLoadError (a tvx::Error): a first
// line that names no column of the table, a zero byte, a bad number or a
// float outside its field's range; the records read before that line stay in
// the table. A cut last line loads what it holds and is reported in the
// result. Never reads outside `bytes`, whatever they hold.
LoadResult loadTableText(RecordTable& table, std::string_view bytes, const TableDialect& dialect);
LoadResult loadTableText(RecordTable& table, std::string_view bytes, const TableDialect& dialect,
                         const LoadOptions& options);

// loadTableText on the file's bytes, naming the file in messages; FileError
// (with the system's reason) when it cannot be read. A file whose first line
// is not a header is refused before the rest of it is read.
LoadResult loadTableFile(const std::filesystem::path& path, RecordTable& table,
                         const TableDialect& dialect);
LoadResult loadTableFile(const std::filesystem::path& path, RecordTable& table,
                         const TableDialect& dialect, LoadOptions options);

} // namespace tvx
