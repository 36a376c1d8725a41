/*
 * Keeps records in a physical vector in storage order and a rows_ vector of physical indices as
 * the view. The view holds the records that pass the filter, in sort-key order, with ties broken
 * by physical position. rows_ is rebuilt lazily after markDirty, which remembers the current
 * record's id in keepId_, and is otherwise kept in step by post, appendRecord and deleteCurrent
 * through binary insertion. Edits go through buffer_: edit, append and insert fill it, setField
 * validates into it, and post calculates and stores it. Cursor moves and sort or filter changes
 * post a pending edit first. Listeners hear of each change except inside a bulk update, whose end
 * sends one reset.
 */
#include "table/RecordTable.h"

#include "common/Cp1252.h"
#include "common/Error.h"
#include "table/TableMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tvx {

namespace {

char asciiLower(char c)
{
    // Only A–Z are folded, so the bytes of multibyte UTF-8 characters are left as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

template <typename T>
int threeWay(const T& a, const T& b)
{
    // Only operator< is used, so any type with a strict weak order works, and it is also how NaN
    // is kept out (see compareDoubles).
    return a < b ? -1 : (b < a ? 1 : 0);
}

// NaN sorts below every number, so the order stays a strict weak ordering.
int compareDoubles(double a, double b)
{
    const bool na = std::isnan(a);
    const bool nb = std::isnan(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    return threeWay(a, b);
}

const char* typeName(FieldType type)
{
    switch (type) {
    case FieldType::Text: return "text";
    case FieldType::Int: return "integer";
    case FieldType::Float: return "float";
    case FieldType::Bool: return "boolean";
    }
    return "?";
}

} // namespace

RecordTable::RecordTable(std::vector<Field> fields, std::string tableName)
    : name_(std::move(tableName)), fields_(std::move(fields)),
      listeners_(std::make_shared<detail::ListenerList>())
{
    if (fields_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("record table: too many fields");
}

RecordTable::~RecordTable() = default;

// ---------------------------------------------------------------- schema

std::optional<std::size_t> RecordTable::indexOf(std::string_view fieldName) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == fieldName)
            return i;
    }
    return std::nullopt;
}

std::size_t RecordTable::requireIndex(std::string_view fieldName) const
{
    if (const auto index = indexOf(fieldName))
        return *index;
    throw std::invalid_argument("record table " + name_ + ": no field named '" + std::string(fieldName) + "'");
}

std::optional<std::size_t> RecordTable::indexOfLabel(std::string_view label) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (equalsIgnoreAsciiCase(fields_[i].displayLabel(), label))
            return i;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- validation

void RecordTable::validate(std::size_t index, Value& value) const
{
    if (isEmpty(value))
        return;
    const Field& f = fields_[index];
    bool ok = false;
    switch (f.type) {
    case FieldType::Text:
        if (auto* text = std::get_if<std::string>(&value)) {
            ok = true;
            // Byte length bounds the character count, so most texts need no scan.
            if (f.maxLength > 0 && text->size() > f.maxLength && utf8Length(*text) > f.maxLength)
                *text = utf8Left(*text, f.maxLength);
        }
        break;
    case FieldType::Int:
        ok = std::holds_alternative<std::int32_t>(value);
        break;
    case FieldType::Float:
        if (const auto* i = std::get_if<std::int32_t>(&value))
            value = static_cast<double>(*i);
        if (const auto* d = std::get_if<double>(&value)) {
            ok = true;
            // Written as the negation of a range test, so NaN fails both comparisons and is
            // refused too.
            if (f.range && !(*d >= f.range->min && *d <= f.range->max))
                throw Error(tablemsg::outOfRange(*d, f.displayLabel(), f.range->min, f.range->max));
        }
        break;
    case FieldType::Bool:
        ok = std::holds_alternative<bool>(value);
        break;
    }
    if (!ok)
        throw std::invalid_argument("record table " + name_ + ": field '" + f.name + "' takes a "
                                    + typeName(f.type) + " value");
}

void RecordTable::validateRecord(Record& record) const
{
    // A short record is padded with empty values by resize, but a record with extra values is
    // refused.
    if (record.values.size() > fields_.size())
        throw std::invalid_argument("record table " + name_ + ": record has more values than fields");
    record.values.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        validate(i, record.values[i]);
}

void RecordTable::calculate(Record& record) const
{
    if (calculator_) {
        calculator_(record);
        // The size is restored after the calculator, so every later access by field index stays in
        // bounds.
        record.values.resize(fields_.size()); // whatever the calculator did
    }
}

Record RecordTable::newRecord() const
{
    // Gives all-empty values, while freshRecord fills in each field's default, which is what
    // append and insert start from.
    Record r;
    r.values.resize(fields_.size());
    return r;
}

Record RecordTable::freshRecord() const
{
    Record r;
    r.values.reserve(fields_.size());
    for (const Field& f : fields_)
        r.values.push_back(f.defaultValue);
    return r;
}

// ---------------------------------------------------------------- rows

int RecordTable::compareKeys(std::uint32_t a, std::uint32_t b) const
{
    // Callers only use this while sortField_ is set. Values of different types order by variant
    // index, so empty comes before text, integer, double and bool.
    const Value& va = records_[a].values[*sortField_];
    const Value& vb = records_[b].values[*sortField_];
    if (va.index() != vb.index())
        return threeWay(va.index(), vb.index()); // empty (index 0) first
    switch (va.index()) {
    case 1: {
        const std::string& x = *std::get_if<std::string>(&va);
        const std::string& y = *std::get_if<std::string>(&vb);
        if (textCompare_)
            return textCompare_(x, y);
        return threeWay(std::string_view(x).compare(y), 0);
    }
    case 2: return threeWay(*std::get_if<std::int32_t>(&va), *std::get_if<std::int32_t>(&vb));
    case 3: return compareDoubles(*std::get_if<double>(&va), *std::get_if<double>(&vb));
    case 4: return threeWay(*std::get_if<bool>(&va), *std::get_if<bool>(&vb));
    default: return 0;
    }
}

// The total order of rows: the sort key, then the physical position (which is
// what makes the sort stable and lets single rows be placed by binary search).
bool RecordTable::rowLess(std::uint32_t a, std::uint32_t b) const
{
    if (sortField_) {
        const int c = compareKeys(a, b);
        if (c != 0)
            return sortDirection_ == SortDirection::Ascending ? c < 0 : c > 0;
    }
    return a < b;
}

void RecordTable::sortIndices(std::vector<std::uint32_t>& indices) const
{
    if (!sortField_)
        return;
    // Every branch compares the value kind first and then flips the whole result when descending,
    // so empty values come first ascending and last descending, as in rowLess. stable_sort keeps
    // the ascending physical order of the input for equal keys.
    const std::size_t f = *sortField_;
    const bool ascending = sortDirection_ == SortDirection::Ascending;
    if (fields_[f].type != FieldType::Text) {
        // Numbers are gathered first too (an integer or a boolean is held
        // exactly by a double), so the sort does not visit every record.
        struct Number {
            double value;
            std::uint32_t index;
            std::uint32_t kind; // Value index: 0 empty, else the number's type
        };
        std::vector<Number> numbers;
        numbers.reserve(indices.size());
        for (const std::uint32_t i : indices) {
            const Value& v = records_[i].values[f];
            // An empty value is gathered as 0.0, but its kind 0 sorts it apart from a real zero.
            double x = 0.0;
            if (const auto* d = std::get_if<double>(&v))
                x = *d;
            else if (const auto* n = std::get_if<std::int32_t>(&v))
                x = *n;
            else if (const auto* b = std::get_if<bool>(&v))
                x = *b ? 1.0 : 0.0;
            // For a field holding both integers and doubles, kind 2 puts every integer before
            // every double, matching compareKeys.
            numbers.push_back({x, i, static_cast<std::uint32_t>(v.index())});
        }
        std::stable_sort(numbers.begin(), numbers.end(), [&](const Number& a, const Number& b) {
            int c = threeWay(a.kind, b.kind);
            if (c == 0)
                c = compareDoubles(a.value, b.value);
            return ascending ? c < 0 : c > 0;
        });
        for (std::size_t k = 0; k < numbers.size(); ++k)
            indices[k] = numbers[k].index;
        return;
    }
    // Text keys are gathered first: sorting then touches only the keys and
    // their characters, not every record on the way.
    struct Key {
        std::uint64_t prefix;
        std::size_t offset; // of the text in the gathered block
        std::size_t length;
        std::uint32_t index;
        std::uint32_t kind; // Value index: 0 empty, 1 text
    };
    if (textSortKey_) {
        // One collation key per row, then plain byte comparisons.
        struct Keyed {
            std::string key;
            std::uint32_t index;
            std::uint32_t kind;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(indices.size());
        for (const std::uint32_t i : indices) {
            const Value& v = records_[i].values[f];
            const auto* text = std::get_if<std::string>(&v);
            // Only text values get a collation key. The empty string given to other values is
            // never compared, because kind decides first.
            keyed.push_back({text ? textSortKey_(*text) : std::string(), i, static_cast<std::uint32_t>(v.index())});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
            int c = threeWay(a.kind, b.kind);
            if (c == 0 && a.kind == 1)
                c = threeWay(a.key.compare(b.key), 0);
            return ascending ? c < 0 : c > 0;
        });
        for (std::size_t k = 0; k < keyed.size(); ++k)
            indices[k] = keyed[k].index;
        return;
    }
    // The texts are copied side by side first, so that the sort reads one
    // compact block instead of every record's own memory; in byte order the
    // first eight bytes, as one number, settle most comparisons.
    std::string arena;
    std::vector<Key> keys;
    keys.reserve(indices.size());
    for (const std::uint32_t i : indices) {
        const Value& v = records_[i].values[f];
        const auto* text = std::get_if<std::string>(&v);
        Key key{0, 0, 0, i, static_cast<std::uint32_t>(v.index())};
        if (text) {
            key.offset = arena.size();
            key.length = text->size();
            arena += *text;
            // The first eight bytes are packed big-endian and padded with zeros, so "AB" becomes
            // 0x4142000000000000 and comparing prefixes orders texts like their bytes. Equal
            // prefixes fall back to the full comparison.
            for (std::size_t b = 0; b < 8; ++b) {
                const auto byte = b < text->size() ? static_cast<unsigned char>((*text)[b]) : 0u;
                key.prefix = (key.prefix << 8) | byte;
            }
        }
        keys.push_back(key);
    }
    const std::string_view all(arena);
    auto textOf = [all](const Key& k) { return all.substr(k.offset, k.length); };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        int c = threeWay(a.kind, b.kind);
        if (c == 0 && a.kind == 1) {
            // A custom comparison need not follow byte order, so the prefix shortcut is not used
            // with it.
            if (textCompare_) {
                c = textCompare_(textOf(a), textOf(b));
            } else {
                c = threeWay(a.prefix, b.prefix);
                if (c == 0)
                    c = threeWay(textOf(a).compare(textOf(b)), 0);
            }
        }
        return ascending ? c < 0 : c > 0;
    });
    for (std::size_t k = 0; k < keys.size(); ++k)
        indices[k] = keys[k].index;
}

void RecordTable::ensureRows() const
{
    // Rows are built only when something reads them, so a run of changes costs one rebuild.
    if (rowsDirty_)
        rebuildRows();
}

void RecordTable::rebuildRows() const
{
    rows_.clear();
    rows_.reserve(records_.size());
    const bool filtering = filterActive();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!filtering || filter_(records_[i]))
            rows_.push_back(static_cast<std::uint32_t>(i));
    }
    sortIndices(rows_);
    rowsDirty_ = false;
    // The cursor returns to the record markDirty remembered if it is still visible, and otherwise
    // goes to row 0. Id 0 stands for no record throughout.
    currentRow_ = rows_.empty() ? npos : 0;
    if (keepId_ != 0) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (records_[rows_[r]].id == keepId_) {
                currentRow_ = r;
                break;
            }
        }
    }
    keepId_ = 0;
    bof_ = eof_ = rows_.empty();
}

void RecordTable::markDirty()
{
    // Only the first call in a dirty period reads the cursor. After that rows_ is stale, and
    // currentRow_ would point into old rows.
    if (!rowsDirty_) {
        keepId_ = currentRow_ != npos ? records_[rows_[currentRow_]].id : 0;
        rowsDirty_ = true;
    }
}

// Places a visible record into clean rows; keeps the cursor on its record.
std::size_t RecordTable::insertRow(std::uint32_t physical)
{
    // lower_bound needs rows_ sorted by rowLess, which holds while the rows are clean. With the
    // cursor at row 4 and a new row at 2, the cursor moves to 5 and stays on its record.
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), physical,
                                     [this](std::uint32_t a, std::uint32_t b) { return rowLess(a, b); });
    const auto pos = static_cast<std::size_t>(it - rows_.begin());
    rows_.insert(it, physical);
    if (currentRow_ != npos && pos <= currentRow_)
        ++currentRow_;
    return pos;
}

std::size_t RecordTable::findRow(std::uint32_t physical) const
{
    // The current row is tried first because post usually looks for the record being edited.
    if (currentRow_ != npos && rows_[currentRow_] == physical)
        return currentRow_;
    const auto it = std::find(rows_.begin(), rows_.end(), physical);
    return it == rows_.end() ? npos : static_cast<std::size_t>(it - rows_.begin());
}

// An edited record is stored over its old version when it keeps its row
// (still visible, and still between its neighbours in the order), which is
// what a re-sort would give too. Otherwise false, with `record` untouched.
bool RecordTable::replaceInPlace(std::uint32_t physical, Record& record)
{
    const std::size_t row = findRow(physical);
    if (row == npos || !passes(record))
        return false;
    // rowLess reads records_, so the new version is swapped in before the neighbours are compared,
    // and swapped back if it would move.
    std::swap(records_[physical], record);
    const bool stays = (row == 0 || rowLess(rows_[row - 1], physical))
                       && (row + 1 >= rows_.size() || rowLess(physical, rows_[row + 1]));
    if (!stays) {
        std::swap(records_[physical], record);
        return false;
    }
    currentRow_ = row;
    bof_ = eof_ = false;
    return true;
}

std::size_t RecordTable::physicalIndexOf(RecordId id, std::size_t hint) const
{
    // The lookup tries the hint, then a binary search while ids are known to ascend, then a linear
    // scan.
    if (hint < records_.size() && records_[hint].id == id)
        return hint;
    if (idsAscending_) {
        const auto it = std::lower_bound(records_.begin(), records_.end(), id,
                                         [](const Record& r, RecordId wanted) { return r.id < wanted; });
        return it != records_.end() && it->id == id ? static_cast<std::size_t>(it - records_.begin()) : npos;
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].id == id)
            return i;
    }
    return npos;
}

// Keeps idsAscending_ true only while the record just stored at `physical`
// continues the ascending run of ids.
void RecordTable::noteInsertedAt(std::size_t physical)
{
    if (!idsAscending_)
        return;
    const RecordId id = records_[physical].id;
    // Only the two neighbours are checked. Once false it stays false until clear.
    idsAscending_ = (physical == 0 || records_[physical - 1].id < id)
                    && (physical + 1 >= records_.size() || id < records_[physical + 1].id);
}

// Renumbers the rows after a record was inserted at / removed from `from`.
void RecordTable::shiftPhysical(std::uint32_t from, bool up)
{
    // Going up, indices at from or beyond move, because the new record is not in rows_ yet. Going
    // down, only those beyond from move, because the deleted entry was already erased. After a
    // delete at 3, index 5 becomes 4.
    for (auto& p : rows_) {
        if (up ? p >= from : p > from)
            up ? ++p : --p;
    }
}

std::size_t RecordTable::recordCount() const
{
    ensureRows();
    return rows_.size();
}

const Record& RecordTable::recordAt(std::size_t row) const
{
    ensureRows();
    return records_[rows_.at(row)];
}

const Value& RecordTable::valueAt(std::size_t row, std::size_t field) const
{
    return recordAt(row).values.at(field);
}

std::vector<const Record*> RecordTable::recordsInOrder() const
{
    ensureRows();
    std::vector<std::uint32_t> all;
    const std::vector<std::uint32_t>* order = &rows_;
    // With a filter on, every record is ordered, hidden ones included, not only the visible rows.
    if (filterActive()) {
        all.resize(records_.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<std::uint32_t>(i);
        sortIndices(all);
        order = &all;
    }
    std::vector<const Record*> out;
    out.reserve(order->size());
    for (const std::uint32_t p : *order)
        out.push_back(&records_[p]);
    return out;
}

std::optional<std::size_t> RecordTable::rowOf(RecordId id) const
{
    ensureRows();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (records_[rows_[r]].id == id)
            return r;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- cursor

std::size_t RecordTable::currentRow() const
{
    ensureRows();
    return currentRow_;
}

RecordId RecordTable::currentId() const
{
    ensureRows();
    // With no current row this returns 0, and callers use that as "no record".
    return currentRow_ == npos ? 0 : records_[rows_[currentRow_]].id;
}

const Record& RecordTable::currentRecord() const
{
    // While editing or inserting, the edit buffer is returned rather than the stored record.
    if (state_ != TableState::Browse)
        return buffer_;
    ensureRows();
    if (currentRow_ == npos)
        throw std::logic_error("record table " + name_ + ": no current record");
    return records_[rows_[currentRow_]];
}

bool RecordTable::bof() const
{
    ensureRows();
    return bof_;
}

bool RecordTable::eof() const
{
    ensureRows();
    return eof_;
}

bool RecordTable::first()
{
    // Every cursor move posts a pending edit first, so leaving a record stores its changes.
    autoPost();
    ensureRows();
    const RecordId before = currentId();
    bof_ = true;
    eof_ = rows_.empty();
    currentRow_ = rows_.empty() ? npos : 0;
    notifyCurrentIfChanged(before);
    return currentRow_ != npos;
}

bool RecordTable::last()
{
    autoPost();
    ensureRows();
    const RecordId before = currentId();
    eof_ = true;
    bof_ = rows_.empty();
    currentRow_ = rows_.empty() ? npos : rows_.size() - 1;
    notifyCurrentIfChanged(before);
    return currentRow_ != npos;
}

bool RecordTable::next()
{
    autoPost();
    ensureRows();
    // At the last row only eof is set: the cursor stays and no listener is told.
    if (currentRow_ == npos || currentRow_ + 1 >= rows_.size()) {
        eof_ = true;
        return false;
    }
    const RecordId before = currentId();
    ++currentRow_;
    bof_ = eof_ = false;
    notifyCurrentIfChanged(before);
    return true;
}

bool RecordTable::prior()
{
    autoPost();
    ensureRows();
    if (currentRow_ == npos || currentRow_ == 0) {
        bof_ = true;
        return false;
    }
    const RecordId before = currentId();
    --currentRow_;
    bof_ = eof_ = false;
    notifyCurrentIfChanged(before);
    return true;
}

bool RecordTable::moveTo(std::size_t row)
{
    autoPost();
    ensureRows();
    if (row >= rows_.size())
        return false;
    const RecordId before = currentId();
    currentRow_ = row;
    bof_ = eof_ = false;
    notifyCurrentIfChanged(before);
    return true;
}

bool RecordTable::moveToId(RecordId id)
{
    // rowOf scans the rows, so this costs linear time per call.
    const auto row = rowOf(id);
    return row && moveTo(*row);
}

// ---------------------------------------------------------------- editing

void RecordTable::autoPost()
{
    if (state_ != TableState::Browse)
        post();
}

void RecordTable::edit()
{
    // A second edit call keeps the buffer. With no current record it starts an append instead.
    if (state_ != TableState::Browse)
        return;
    ensureRows();
    if (currentRow_ == npos) {
        append();
        return;
    }
    editPhysical_ = rows_[currentRow_];
    buffer_ = records_[editPhysical_];
    state_ = TableState::Edit;
}

void RecordTable::append()
{
    autoPost();
    buffer_ = freshRecord();
    insertBeforeId_ = 0;
    editPhysical_ = npos;
    state_ = TableState::Insert;
}

void RecordTable::insert()
{
    autoPost();
    buffer_ = freshRecord();
    // The current record's physical index serves as a hint, so post stores the new record in front
    // of it physically. On an empty view it appends.
    insertBeforeId_ = currentId();
    editPhysical_ = insertBeforeId_ != 0 ? rows_[currentRow_] : npos;
    state_ = TableState::Insert;
}

void RecordTable::setField(std::size_t field, Value value)
{
    if (state_ == TableState::Browse)
        throw std::logic_error("record table " + name_ + ": setField outside edit or insert");
    if (field >= fields_.size())
        throw std::out_of_range("record table " + name_ + ": field index out of range");
    // validate may change the value by cutting text or converting an integer, so the buffer only
    // ever holds checked values.
    validate(field, value);
    buffer_.values[field] = std::move(value);
}

void RecordTable::post()
{
    if (state_ == TableState::Browse)
        return;
    // The buffer is copied, not moved, so it still holds the edit if calculate throws.
    Record record = buffer_;
    calculate(record);

    const RecordId before = state_ == TableState::Edit ? record.id : currentId();
    const bool wasInsert = state_ == TableState::Insert;
    std::size_t physical = npos;
    if (!wasInsert) {
        // The record is found by id, with its physical index from edit() as the hint, because
        // deletes may have shifted records since.
        physical = physicalIndexOf(record.id, editPhysical_);
        if (physical == npos) { // deleted behind our back: nothing to store
            cancel();
            return;
        }
    } else {
        // An inserted record gets a new id here, so the id of a failed post is never seen.
        record.id = nextId_++;
        physical = insertBeforeId_ != 0 ? physicalIndexOf(insertBeforeId_, editPhysical_) : npos;
        if (physical == npos)
            physical = records_.size();
    }
    const RecordId id = record.id;
    const auto p = static_cast<std::uint32_t>(physical);

    // Clean rows are kept in step, during a bulk update too, so that moving
    // through the records while editing them never rebuilds the rows. Only a
    // record that leaves the view in a bulk update leaves the rows to the
    // rebuild at its end (which puts the cursor on the first row).
    if (!rowsDirty_ && !wasInsert && replaceInPlace(p, record)) {
        // Same row, same place: nothing else changes.
    } else if (rowsDirty_ || (inBulk() && !passes(record))) {
        markDirty();
        if (wasInsert) {
            records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(p), std::move(record));
            noteInsertedAt(p);
        } else {
            records_[p] = std::move(record);
        }
        keepId_ = passes(records_[p]) ? id : keepId_;
    } else {
        // This branch keeps clean rows in step: the old row is taken out, the record is stored,
        // and it goes back in by binary search if it is still visible.
        std::size_t oldRow = npos;
        if (wasInsert) {
            records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(p), std::move(record));
            noteInsertedAt(p);
            shiftPhysical(p, true);
        } else {
            oldRow = findRow(p);
            if (oldRow != npos) {
                rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(oldRow));
                if (currentRow_ == oldRow)
                    currentRow_ = npos; // placed again below
                else if (currentRow_ != npos && currentRow_ > oldRow)
                    --currentRow_;
            }
            records_[p] = std::move(record);
        }
        if (passes(records_[p])) {
            currentRow_ = insertRow(p);
        } else if (!wasInsert && oldRow != npos) {
            // The edited record left the view: its successor becomes current.
            currentRow_ = std::min(oldRow, rows_.size() - 1);
        }
        if (rows_.empty())
            currentRow_ = npos;
        else if (currentRow_ == npos)
            currentRow_ = 0;
        bof_ = eof_ = rows_.empty();
    }
    state_ = TableState::Browse;
    buffer_ = Record{};
    editPhysical_ = npos;
    // Listeners hear of the post before any cursor change, and both after the table is back in
    // Browse.
    notify({TableChange::Kind::RecordPosted, id, wasInsert});
    notifyCurrentIfChanged(before);
}

void RecordTable::cancel()
{
    // Nothing is stored and no listener is told; the cursor stays where it was.
    state_ = TableState::Browse;
    buffer_ = Record{};
    insertBeforeId_ = 0;
    editPhysical_ = npos;
}

void RecordTable::deleteCurrent()
{
    // An insert is simply dropped. A pending edit is discarded before the current record is
    // deleted.
    if (state_ == TableState::Insert) {
        cancel();
        return;
    }
    cancel();
    ensureRows();
    if (currentRow_ == npos)
        return;
    const std::size_t row = currentRow_;
    const std::uint32_t p = rows_[row];
    const RecordId id = records_[p].id;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(p));
    shiftPhysical(p, false);
    currentRow_ = rows_.empty() ? npos : std::min(row, rows_.size() - 1);
    bof_ = eof_ = rows_.empty();
    notify({TableChange::Kind::RecordDeleted, id, false});
    // The deleted id is passed as the old current id, so a cursor change is always reported, 0
    // included when the view is now empty.
    notifyCurrentIfChanged(id);
}

void RecordTable::clear()
{
    // nextId_ is left as it is, so ids are not reused after a clear.
    cancel();
    records_.clear();
    idsAscending_ = true;
    rows_.clear();
    rowsDirty_ = false;
    keepId_ = 0;
    currentRow_ = npos;
    bof_ = eof_ = true;
    notifyReset();
}

RecordId RecordTable::appendRecord(Record record)
{
    // A whole record is validated and stored directly: the cursor and the edit buffer are not
    // touched.
    validateRecord(record);
    calculate(record);
    if (records_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("record table " + name_ + ": too many records");
    record.id = nextId_++;
    const RecordId id = record.id;
    // The old current id is read only on clean rows, because currentId would otherwise rebuild
    // them.
    const RecordId before = rowsDirty_ ? 0 : currentId();
    records_.push_back(std::move(record));

    if (rowsDirty_ || inBulk()) {
        markDirty();
        return id;
    }
    const auto p = static_cast<std::uint32_t>(records_.size() - 1);
    // The cursor only moves to the new record when there was none before.
    if (passes(records_[p])) {
        const std::size_t pos = insertRow(p);
        if (currentRow_ == npos) {
            currentRow_ = pos;
            bof_ = eof_ = false;
        }
    }
    notify({TableChange::Kind::RecordPosted, id, true});
    notifyCurrentIfChanged(before);
    return id;
}

void RecordTable::recalculateAll()
{
    autoPost();
    // Without a calculator nothing changes and no reset is sent.
    if (!calculator_)
        return;
    for (Record& r : records_)
        calculate(r);
    markDirty();
    notifyReset();
}

// ---------------------------------------------------------------- sort and filter

void RecordTable::setSort(std::size_t field, SortDirection direction)
{
    // The field is checked before a pending edit is posted, so a bad index changes nothing.
    if (field >= fields_.size())
        throw std::out_of_range("record table " + name_ + ": sort field out of range");
    autoPost();
    sortField_ = field;
    sortDirection_ = direction;
    markDirty();
    notifyReset();
}

void RecordTable::clearSort()
{
    autoPost();
    sortField_.reset();
    markDirty();
    notifyReset();
}

void RecordTable::setTextCompare(TextCompare compare)
{
    setTextOrder({std::move(compare), {}});
}

void RecordTable::setTextOrder(TextOrder order)
{
    autoPost();
    textCompare_ = std::move(order.compare);
    textSortKey_ = std::move(order.sortKey);
    markDirty();
    notifyReset();
}

void RecordTable::setFilter(RecordFilter filter)
{
    autoPost();
    filter_ = std::move(filter);
    // A new filter only changes the view while filtering is on.
    if (filtered_) {
        markDirty();
        notifyReset();
    }
}

void RecordTable::setFiltered(bool on)
{
    autoPost();
    // A pending edit is still posted even when the setting does not change.
    if (filtered_ == on)
        return;
    filtered_ = on;
    markDirty();
    notifyReset();
}

void RecordTable::refresh()
{
    autoPost();
    markDirty();
    notifyReset();
}

// ---------------------------------------------------------------- notifications

Subscription RecordTable::subscribe(TableListener listener)
{
    const std::uint64_t id = listeners_->add(std::move(listener));
    return Subscription(listeners_, id);
}

void RecordTable::beginBulk()
{
    ++bulkDepth_;
}

void RecordTable::endBulk()
{
    if (bulkDepth_ == 0)
        return;
    // Bulk updates nest: only the outermost end sends the reset, and extra calls are ignored.
    if (--bulkDepth_ == 0)
        notifyReset();
}

void RecordTable::notify(const TableChange& change)
{
    if (!inBulk())
        listeners_->notify(change);
}

void RecordTable::notifyCurrentIfChanged(RecordId before)
{
    // With no listeners this returns before currentId, which could otherwise rebuild the rows.
    if (inBulk() || listeners_->empty())
        return;
    const RecordId now = currentId();
    if (now != before)
        listeners_->notify({TableChange::Kind::CurrentChanged, now, false});
}

// Subscribers get consistent rows when they look at the table.
void RecordTable::notifyReset()
{
    if (inBulk())
        return;
    // The rows are rebuilt before listeners are told, so a listener reading the table does not
    // trigger a rebuild itself.
    ensureRows();
    listeners_->notify({TableChange::Kind::Reset, 0, false});
}

} // namespace tvx
