#include "table/TableFile.h"

#include "common/AtomicFile.h"
#include "common/Cp1252.h"
#include "common/Error.h"
#include "common/NumberText.h"
#include "table/RecordTable.h"
#include "table/TableMessages.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace tvx {

namespace {

constexpr char Quote = '"';
constexpr char Delimiter = ',';

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string toUtf8(std::string_view cp1252)
{
    return isAscii(cp1252) ? std::string(cp1252) : cp1252ToUtf8(cp1252);
}

// ---------------------------------------------------------------- writing

enum ByteClass : unsigned char { Plain, Special, High };

constexpr std::array<ByteClass, 256> ByteClasses = [] {
    std::array<ByteClass, 256> t{};
    for (int b = 0x80; b < 0x100; ++b)
        t[static_cast<std::size_t>(b)] = High;
    for (const unsigned char c : {'"', '%', '\0', '\n', '\r'})
        t[c] = Special;
    return t;
}();

// Builds the file text in one buffer. Each record reserves its worst case
// first, so the values are written through a plain pointer.
class TextWriter {
public:
    explicit TextWriter(std::size_t expected) { buf_.resize(std::max<std::size_t>(expected, 256)); }

    char* reserve(std::size_t n)
    {
        if (buf_.size() - pos_ < n)
            buf_.resize(std::max(buf_.size() * 2, pos_ + n));
        return buf_.data() + pos_;
    }
    void commit(char* end) { pos_ = static_cast<std::size_t>(end - buf_.data()); }
    std::string take()
    {
        buf_.resize(pos_);
        return std::move(buf_);
    }

private:
    std::string buf_;
    std::size_t pos_ = 0;
};

inline void prefetch(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Room a value needs at most, its delimiter included.
std::size_t worstCase(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return text->size() * 2 + 3; // every byte escaped, quotes, comma
    return 48;                        // numbers and booleans
}

// True when none of the eight bytes needs attention: no quote, %, NUL, LF,
// CR and nothing above 0x7F.
bool plainWord(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    auto hasByte = [](std::uint64_t x, std::uint64_t v) {
        const std::uint64_t y = x ^ (ones * v);
        return (y - ones) & ~y & highs;
    };
    return ((w & highs) | hasByte(w, '"') | hasByte(w, '%') | hasByte(w, 0) | hasByte(w, '\n')
            | hasByte(w, '\r')) == 0;
}

// Quotes bytes, doubling inner quotes; with `escape` also NUL -> %0,
// LF -> %n, CR -> %c and % -> %% so a value never breaks a line. With
// `stopAtHigh` a byte above 0x7F aborts (returns nullptr): the text is UTF-8
// that needs converting first.
template <bool stopAtHigh>
char* putQuoted(char* p, std::string_view bytes, bool escape)
{
    const char* s = bytes.data();
    const std::size_t n = bytes.size();
    *p++ = Quote;
    std::size_t i = 0;
    while (i < n) {
        for (; i + 8 <= n; i += 8, p += 8) { // runs of plain text, eight bytes at a time
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            if (!plainWord(w))
                break;
            std::memcpy(p, &w, 8);
        }
        for (const std::size_t stop = std::min(n, i + 8); i < stop; ++i) {
            const char c = s[i];
            const ByteClass cls = ByteClasses[static_cast<unsigned char>(c)];
            if (cls == Plain || (cls == High && !stopAtHigh)) {
                *p++ = c;
                continue;
            }
            if (cls == High)
                return nullptr;
            switch (c) {
            case '"': *p++ = '"'; *p++ = '"'; break;
            case '%': *p++ = '%'; if (escape) *p++ = '%'; break;
            case '\0': if (escape) { *p++ = '%'; *p++ = '0'; } else { *p++ = c; } break;
            case '\n': if (escape) { *p++ = '%'; *p++ = 'n'; } else { *p++ = c; } break;
            default: if (escape) { *p++ = '%'; *p++ = 'c'; } else { *p++ = c; } break;
            }
        }
    }
    *p++ = Quote;
    return p;
}

// UTF-8 text goes out as Windows-1252; ASCII text (nearly all of it) as is.
char* putText(char* p, std::string_view utf8, bool escape)
{
    if (char* end = putQuoted<true>(p, utf8, escape))
        return end;
    return putQuoted<false>(p, utf8ToCp1252(utf8), escape);
}

char* putValue(char* p, const Value& value)
{
    switch (value.index()) {
    case 1:
        return putText(p, *std::get_if<std::string>(&value), true);
    case 2: {
        *p++ = Quote;
        p = std::to_chars(p, p + 16, *std::get_if<std::int32_t>(&value)).ptr;
        *p++ = Quote;
        return p;
    }
    case 3: {
        const double d = *std::get_if<double>(&value);
        if (!std::isfinite(d))
            return p; // never held, but a reader could not take it back: empty
        // Fifteen digits round the very largest doubles up past the largest
        // one; those take seventeen, so the file reads back.
        const std::string text = formatGeneral(d, std::abs(d) >= 1.797693134862315e308 ? 17 : 15, 0);
        *p++ = Quote;
        const std::size_t n = std::min<std::size_t>(text.size(), 40);
        std::memcpy(p, text.data(), n);
        p += n;
        *p++ = Quote;
        return p;
    }
    case 4: {
        const std::string_view text = *std::get_if<bool>(&value) ? "\"True\"" : "\"False\"";
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    }
    default: // no value: nothing at all
        return p;
    }
}

// ---------------------------------------------------------------- reading

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

// Lines end at CR or LF; a run of them is one line end, so there are no blank
// lines. A zero byte never belongs in a table file: it ends the line too, and
// zero() tells the loader to stop there.
//
// The bytes come either from a text in memory or from a file read block by
// block, so a file is parsed while it is read and never held whole: only the
// line being read (and the rest of its block) is in memory.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : data_(bytes.data()), size_(bytes.size()), eof_(true)
    {
        skipByteOrderMark();
    }

    LineReader(std::FILE* file, const std::filesystem::path& path) : file_(file), path_(&path)
    {
        buf_.resize(BlockSize);
        data_ = buf_.data();
        refill(0);
        skipByteOrderMark();
    }

    bool empty() const { return size_ == 0 && eof_; }

    bool next(std::string_view& line)
    {
        for (;;) { // skip the line ends, counting them
            if (pos_ >= size_) {
                if (eof_)
                    return false;
                refill(pos_);
                continue;
            }
            const char c = data_[pos_];
            if (c == '\n') {
                ++lineNumber_;
                ++pos_;
            } else if (c == '\r') {
                ++pos_;
                if (pos_ >= size_ && !eof_)
                    refill(pos_);
                if (pos_ >= size_ || data_[pos_] != '\n')
                    ++lineNumber_; // a lone CR; in CR LF the LF counts
            } else {
                break;
            }
        }
        std::size_t start = pos_;
        for (;;) {
            const char* end = findLineEnd(data_ + pos_, data_ + size_);
            pos_ = static_cast<std::size_t>(end - data_);
            if (pos_ < size_ || eof_)
                break;
            refill(start); // moves the line to the front
            start = 0;
        }
        line = std::string_view(data_ + start, pos_ - start);
        zero_ = pos_ < size_ && data_[pos_] == '\0';
        return true;
    }

    // The line just read holds a zero byte.
    bool zero() const { return zero_; }
    // The line just read ends with a line end (or a zero byte).
    bool ended() const { return pos_ < size_; }

    // Number of the line just read, counting CR LF, CR and LF as line ends.
    std::size_t lineNumber() const { return lineNumber_; }

private:
    static constexpr std::size_t BlockSize = 1 << 20;

    static const char* findLineEnd(const char* p, const char* end)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        auto hasByte = [](std::uint64_t x, std::uint64_t v) {
            const std::uint64_t y = x ^ (ones * v);
            return (y - ones) & ~y & highs;
        };
        for (; end - p >= 8; p += 8) { // eight bytes at a time up to a CR, LF or NUL
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if ((hasByte(w, '\r') | hasByte(w, '\n') | hasByte(w, 0)) != 0)
                break;
        }
        for (; p < end; ++p) {
            if (isLineEnd(*p))
                break;
        }
        return p;
    }

    void skipByteOrderMark()
    {
        if (std::string_view(data_, size_).starts_with("\xEF\xBB\xBF")) // from another tool
            pos_ = 3;
    }

    // Drops the bytes before `keep` and reads the next block behind the rest;
    // the buffer grows only for a line longer than a block.
    void refill(std::size_t keep)
    {
        const std::size_t kept = size_ - keep;
        if (keep > 0 && kept > 0)
            std::memmove(buf_.data(), buf_.data() + keep, kept);
        pos_ -= std::min(pos_, keep);
        size_ = kept;
        if (buf_.size() - size_ < BlockSize / 2)
            buf_.resize(std::max(buf_.size() * 2, size_ + BlockSize));
        data_ = buf_.data();
        const std::size_t want = buf_.size() - size_;
        const std::size_t n = std::fread(buf_.data() + size_, 1, want, file_);
        size_ += n;
        if (n < want) {
            if (std::ferror(file_)) {
                const int err = errno;
                throw FileError("Cannot read file \"" + path_->string() + "\": " + std::strerror(err),
                                std::strerror(err));
            }
            eof_ = true;
        }
    }

    std::FILE* file_ = nullptr;
    const std::filesystem::path* path_ = nullptr;
    std::vector<char> buf_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t lineNumber_ = 1;
    bool eof_ = false;
    bool zero_ = false;
};

struct Cell {
    bool hasValue = false;
    std::string_view text; // raw bytes; valid until the next split
    // The value ended as written values end (closing quote, delimiter); false
    // for a value the line's end cut off.
    bool terminated = true;
};

// Splits one line into values. A quoted value ends at a single quote and the
// byte after that quote is skipped whatever it is; "" inside gives one quote.
// An unquoted value runs to the next comma, or to the end of the line (such a
// last value is kept, so files of other programs keep their last column).
class CellSplitter {
public:
    CellSplitter(std::string_view line, std::string& scratch) : line_(line), scratch_(scratch) {}

    bool next(Cell& cell)
    {
        if (pos_ >= line_.size())
            return false;
        const char c = line_[pos_];
        if (c == Quote)
            return quoted(cell);
        if (c == Delimiter) {
            ++pos_;
            cell = Cell{false, {}, true};
            return true;
        }
        const std::size_t end = line_.find(Delimiter, pos_);
        if (end == std::string_view::npos) {
            cell = Cell{true, line_.substr(pos_), false};
            pos_ = line_.size();
        } else {
            cell = Cell{true, line_.substr(pos_, end - pos_), true};
            pos_ = end + 1;
        }
        return true;
    }

private:
    bool quoted(Cell& cell)
    {
        const std::size_t start = ++pos_;
        bool copied = false;
        scratch_.clear();
        for (;;) {
            const std::size_t q = line_.find(Quote, pos_);
            if (q == std::string_view::npos) {
                // The line ended inside the value: keep what came up to the
                // last doubled quote, if anything.
                pos_ = line_.size();
                if (!copied)
                    return false;
                cell = Cell{true, scratch_, false};
                return true;
            }
            if (q + 1 < line_.size() && line_[q + 1] == Quote) {
                scratch_.append(line_.substr(pos_, q + 1 - pos_));
                copied = true;
                pos_ = q + 2;
                continue;
            }
            std::string_view text;
            if (copied) {
                scratch_.append(line_.substr(pos_, q - pos_));
                text = scratch_;
            } else {
                text = line_.substr(start, q - start);
            }
            pos_ = std::min(q + 2, line_.size());
            cell = Cell{true, text, true};
            return true;
        }
    }

    std::string_view line_;
    std::string& scratch_;
    std::size_t pos_ = 0;
};

std::size_t countCells(std::string_view line)
{
    std::string scratch;
    CellSplitter cells(line, scratch);
    Cell cell;
    std::size_t n = 0;
    while (cells.next(cell))
        ++n;
    return n;
}

enum class Marker { None, Other, TableDefStart, TableDefEnd };

Marker markerOf(std::string_view text)
{
    if (text.size() < 4 || text[0] != '@')
        return Marker::None;
    if (text == "@@TABLEDEF START@@")
        return Marker::TableDefStart;
    if (text == "@@TABLEDEF END@@")
        return Marker::TableDefEnd;
    if (text == "@@FILE VERSION@@" || text == "@@INDEXDEF START@@" || text == "@@INDEXDEF END@@")
        return Marker::Other;
    return Marker::None;
}

// %% -> %, %0 -> NUL, %c -> CR, %n -> LF; % before any other byte gives that
// byte; a % at the very end stays.
void unescape(std::string_view raw, std::string& out)
{
    out.clear();
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '%' || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const char d = raw[++i];
        switch (d) {
        case '0': out += '\0'; break;
        case 'c': out += '\r'; break;
        case 'n': out += '\n'; break;
        default: out += d; break; // "%%" and unknown escapes
        }
    }
}

struct Column {
    std::size_t field = 0;
    FieldType type = FieldType::Text;
    bool named = false; // the title names a field of the table
    bool used = false;  // and its values are read
};

std::vector<Column> matchHeader(const RecordTable& table, CellSplitter& cells, const Cell& firstCell,
                                bool haveFirst, const TableDialect& dialect)
{
    std::vector<Column> columns;
    Cell cell = firstCell;
    for (bool any = haveFirst; any; any = cells.next(cell)) {
        Column column;
        if (cell.hasValue) {
            if (const auto index = table.indexOfLabel(toUtf8(cell.text))) {
                const Field& f = table.field(*index);
                column = Column{*index, f.type, true, !f.isCalculated() || dialect.fillCalculatedOnRead};
            }
        }
        columns.push_back(column);
    }
    return columns;
}

// Whether a header names what a table of this kind must have.
bool headerFits(const RecordTable& table, const std::vector<Column>& columns, const LoadOptions& options)
{
    std::optional<std::size_t> required;
    if (!options.requiredField.empty())
        required = table.indexOf(options.requiredField);
    for (const Column& c : columns) {
        if (c.named && (!required || c.field == *required))
            return true;
    }
    return false;
}

std::string requiredLabel(const RecordTable& table, const LoadOptions& options)
{
    if (options.requiredField.empty())
        return {};
    const auto index = table.indexOf(options.requiredField);
    return index ? table.field(*index).displayLabel() : options.requiredField;
}

std::optional<double> plainFloat(std::string_view text)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!(digit(text[0]) || (text[0] == '-' && text.size() > 1 && digit(text[1]))))
        return std::nullopt;
    double d = 0.0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, d);
    if (res.ec != std::errc() || res.ptr != end)
        return std::nullopt;
    return d;
}

class RecordReader {
public:
    explicit RecordReader(const RecordTable& table) : table_(table) {}

    void store(Record& record, const Column& column, const Cell& cell)
    {
        if (!cell.hasValue)
            return;
        Value& target = record.values[column.field];
        const std::string_view text = cell.text;
        switch (column.type) {
        case FieldType::Text:
            if (text.find('%') != std::string_view::npos) {
                unescape(text, unescaped_);
                target = toUtf8(unescaped_);
            } else {
                target = toUtf8(text);
            }
            break;
        case FieldType::Int:
            if (!text.empty()) {
                const auto n = parseInt(text);
                if (!n)
                    throw Error(tablemsg::invalidInteger(toUtf8(text), label(column)));
                target = *n;
            }
            break;
        case FieldType::Float:
            if (!text.empty()) {
                // What the writer puts out ("-12.5", "1E+20") goes straight
                // through from_chars, which parseFloat calls in the end too;
                // anything else (blanks, "+", out of range) takes parseFloat.
                if (const auto d = plainFloat(text)) {
                    target = *d;
                    break;
                }
                const auto d = parseFloat(text);
                if (!d)
                    throw Error(tablemsg::invalidFloat(toUtf8(text), label(column)));
                target = *d;
            }
            break;
        case FieldType::Bool:
            target = (text == "True");
            break;
        }
    }

private:
    const std::string& label(const Column& column) const
    {
        return table_.field(column.field).displayLabel();
    }

    const RecordTable& table_;
    std::string unescaped_;
};

} // namespace

// ---------------------------------------------------------------- public

std::string writeTableText(const RecordTable& table)
{
    const std::vector<Field>& fields = table.fields();
    const std::vector<const Record*> records = table.recordsInOrder();

    TextWriter out((records.size() + 1) * (fields.size() * 12 + 2));
    std::size_t headerRoom = 2;
    for (const Field& f : fields)
        headerRoom += f.displayLabel().size() * 2 + 3;
    char* p = out.reserve(headerRoom);
    for (const Field& f : fields) {
        p = putText(p, f.displayLabel(), false);
        *p++ = Delimiter;
    }
    *p++ = '\r';
    *p++ = '\n';
    out.commit(p);

    for (std::size_t k = 0; k < records.size(); ++k) {
        // Sorted records lie all over the heap: fetch the next ones early.
        if (k + 8 < records.size())
            prefetch(records[k + 8]);
        if (k + 2 < records.size()) {
            const std::vector<Value>& next = records[k + 2]->values;
            const char* data = reinterpret_cast<const char*>(next.data());
            const std::size_t size = next.size() * sizeof(Value);
            for (std::size_t off = 0; off < size; off += 64)
                prefetch(data + off);
        }
        const Record* record = records[k];
        const std::size_t n = std::min(fields.size(), record->values.size());
        std::size_t room = fields.size() + 2;
        for (std::size_t i = 0; i < n; ++i)
            room += worstCase(record->values[i]);
        p = out.reserve(room);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i < n)
                p = putValue(p, record->values[i]);
            *p++ = Delimiter;
        }
        *p++ = '\r';
        *p++ = '\n';
        out.commit(p);
    }
    return out.take();
}

void saveTableFile(const std::filesystem::path& path, const RecordTable& table)
{
    writeFileAtomic(path, writeTableText(table));
}

TableLoadError::TableLoadError(TableDamage damage, std::string detail, std::string fileName, std::size_t line,
                               std::size_t recordsKept)
    : Error(detail + "\n" + tablemsg::loadPlace(fileName, line, recordsKept, true)),
      damage_(damage),
      detail_(std::move(detail)),
      fileName_(std::move(fileName)),
      line_(line),
      recordsKept_(recordsKept)
{
}

namespace {

// Reads the lines of a table file. The header is judged on the first line,
// before any more of a file is read: a huge file that is no table is refused
// at once.
LoadResult readLines(RecordTable& table, LineReader& lines, const TableDialect& dialect, const LoadOptions& options)
{
    LoadResult result;
    RecordReader reader(table);
    std::string scratch;
    std::vector<Column> columns;
    bool haveHeader = false;
    bool inTableDef = false;
    std::string_view line;
    auto stop = [&](TableDamage damage, std::string detail) {
        throw TableLoadError(damage, std::move(detail), options.fileName, lines.lineNumber(), result.recordsAdded);
    };
    while (lines.next(line)) {
        if (lines.zero())
            stop(TableDamage::NotText, tablemsg::notText());
        CellSplitter cells(line, scratch);
        Cell cell;
        bool any = cells.next(cell);
        const Marker marker = any && cell.hasValue ? markerOf(cell.text) : Marker::None;
        if (inTableDef) {
            if (marker == Marker::TableDefEnd)
                inTableDef = false;
            continue;
        }
        if (marker != Marker::None) {
            inTableDef = marker == Marker::TableDefStart;
            continue;
        }
        if (!haveHeader) {
            columns = matchHeader(table, cells, cell, any, dialect);
            if (!headerFits(table, columns, options))
                stop(TableDamage::NoHeader, tablemsg::notATableFile(requiredLabel(table, options)));
            haveHeader = true;
            continue;
        }
        // A last line without a line end and with fewer values than the
        // header was cut off: a value the cut went through is not taken.
        const bool cut = !lines.ended() && countCells(line) < columns.size();
        bool held = false;
        try {
            Record record = table.newRecord();
            for (std::size_t col = 0; any && col < columns.size(); ++col) {
                if (cut && !cell.terminated)
                    break;
                held = held || cell.hasValue;
                if (columns[col].used)
                    reader.store(record, columns[col], cell);
                any = cells.next(cell);
            }
            if (!cut || held) {
                table.appendRecord(std::move(record));
                ++result.recordsAdded;
            }
        } catch (const TableLoadError&) {
            throw;
        } catch (const Error& e) {
            stop(TableDamage::BadValue, e.what());
        }
        if (cut) {
            result.damage = TableDamage::CutShort;
            result.line = lines.lineNumber();
            result.message = tablemsg::cutShort() + "\n" +
                             tablemsg::loadPlace(options.fileName, result.line,
                                                 result.recordsAdded - (held ? 1 : 0), false, held);
        }
    }
    return result;
}

} // namespace

LoadResult loadTableText(RecordTable& table, std::string_view bytes, const TableDialect& dialect)
{
    return loadTableText(table, bytes, dialect, LoadOptions{});
}

LoadResult loadTableText(RecordTable& table, std::string_view bytes, const TableDialect& dialect,
                         const LoadOptions& options)
{
    if (bytes.empty())
        return {};
    LineReader lines(bytes);
    BulkUpdate bulk(table); // one re-sort and one Reset, even when a damaged line stops us
    return readLines(table, lines, dialect, options);
}

LoadResult loadTableFile(const std::filesystem::path& path, RecordTable& table, const TableDialect& dialect)
{
    return loadTableFile(path, table, dialect, LoadOptions{});
}

LoadResult loadTableFile(const std::filesystem::path& path, RecordTable& table, const TableDialect& dialect,
                         LoadOptions options)
{
    if (options.fileName.empty())
        options.fileName = path.string();
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    auto cannot = [&path](const char* what, int err) {
        return FileError(std::string(what) + " \"" + path.string() + "\": " + std::strerror(err), std::strerror(err));
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw cannot("Cannot open file", errno);

    LineReader lines(file.get(), path);
    if (lines.empty())
        return {};
    BulkUpdate bulk(table);
    return readLines(table, lines, dialect, options);
}

} // namespace tvx
