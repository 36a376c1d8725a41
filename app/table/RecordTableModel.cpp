/*
 * Presents a RecordTable to Qt views, each view column mapped to a chosen field index. ids_ holds
 * the record ids in row order; follow turns each table notification into the narrowest Qt insert,
 * remove, move or reset, and resets when the counts still disagree. Cells come from recordOfRow,
 * which finds a record by position or by id, and are formatted with the model locale's separators.
 * setData parses the text and drives the table through moveTo, edit, setField and post, cancelling
 * and emitting editRefused on a tvx::Error.
 */
#include "table/RecordTableModel.h"

#include "common/Error.h"

#include <algorithm>
#include <numeric>

namespace {

// A table of 4 fields gives {0, 1, 2, 3}; a null table gives no columns.
std::vector<std::size_t> allColumns(const tvx::RecordTable* table)
{
    std::vector<std::size_t> cols(table != nullptr ? table->fieldCount() : 0);
    std::iota(cols.begin(), cols.end(), std::size_t(0));
    return cols;
}

} // namespace

RecordTableModel::RecordTableModel(tvx::RecordTable* table, std::vector<std::size_t> columns, QObject* parent)
    : QAbstractTableModel(parent)
{
    setTable(table, std::move(columns));
}

void RecordTableModel::setTable(tvx::RecordTable* table, std::vector<std::size_t> columns)
{
    // Ids are rebuilt and the subscription renewed inside one reset bracket, so views see a single
    // reset.
    beginResetModel();
    subscription_.reset();
    table_ = table;
    // An empty column list means every field in table order.
    columns_ = columns.empty() ? allColumns(table) : std::move(columns);
    rebuildIds();
    subscribe();
    endResetModel();
}

void RecordTableModel::setLocale(const QLocale& locale)
{
    // The locale changes every number's text, so the whole model is reset.
    beginResetModel();
    locale_ = locale;
    endResetModel();
}

void RecordTableModel::setColumnTitle(int column, const QString& title)
{
    if (title.isEmpty())
        titles_.remove(column);
    else
        titles_.insert(column, title);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

tvx::TextSeparators RecordTableModel::separators() const
{
    return {locale_.decimalPoint().toStdString(), locale_.groupSeparator().toStdString()};
}

void RecordTableModel::rebuildIds()
{
    ids_.clear();
    if (table_ == nullptr)
        return;
    ids_.reserve(table_->recordCount());
    for (std::size_t r = 0; r < table_->recordCount(); ++r)
        ids_.push_back(table_->recordAt(r).id);
}

tvx::RecordId RecordTableModel::idAt(int row) const
{
    // Rows outside ids_ give id 0.
    return row >= 0 && std::size_t(row) < ids_.size() ? ids_[std::size_t(row)] : 0;
}

int RecordTableModel::rowOfId(tvx::RecordId id) const
{
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    return it == ids_.end() ? -1 : int(it - ids_.begin());
}

void RecordTableModel::subscribe()
{
    if (table_ == nullptr)
        return;
    subscription_ = table_->subscribe([this](const tvx::TableChange& change) { follow(change); });
}

void RecordTableModel::follow(const tvx::TableChange& change)
{
    using Kind = tvx::TableChange::Kind;
    switch (change.kind) {
    // Moving the table's current record changes no rows.
    case Kind::CurrentChanged:
        return;
    case Kind::Reset:
        beginResetModel();
        rebuildIds();
        endResetModel();
        return;
    case Kind::RecordDeleted: {
        const int row = rowOfId(change.id);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        ids_.erase(ids_.begin() + row);
        endRemoveRows();
        return;
    }
    case Kind::RecordPosted:
        break;
    }
    // A posted record is placed by comparing its row in ids_ with its row in the table now: from
    // old row 2 to new row 5, beginMoveRows gets destination 6, and erase at 2 then insert at 5
    // leaves it at row 5.
    const int oldRow = rowOfId(change.id);
    const auto now = table_->rowOf(change.id);
    const int newRow = now ? int(*now) : -1;
    // A record in neither place is not shown, so nothing changes.
    if (oldRow < 0 && newRow < 0)
        return;
    if (oldRow < 0) {
        beginInsertRows({}, newRow, newRow);
        ids_.insert(ids_.begin() + newRow, change.id);
        endInsertRows();
    } else if (newRow < 0) {
        beginRemoveRows({}, oldRow, oldRow);
        ids_.erase(ids_.begin() + oldRow);
        endRemoveRows();
    } else if (oldRow != newRow) {
        // Qt counts the destination before the move.
        beginMoveRows({}, oldRow, oldRow, {}, newRow > oldRow ? newRow + 1 : newRow);
        ids_.erase(ids_.begin() + oldRow);
        ids_.insert(ids_.begin() + newRow, change.id);
        endMoveRows();
    }
    // The posted row is refreshed whether or not it moved, since its values may have changed.
    if (newRow >= 0 && !columns_.empty())
        emit dataChanged(index(newRow, 0), index(newRow, int(columns_.size()) - 1));
    // Anything else out of step (a change the notifications did not show):
    // start again from the table.
    if (ids_.size() != table_->recordCount()) {
        beginResetModel();
        rebuildIds();
        endResetModel();
    }
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || table_ == nullptr ? 0 : int(ids_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

const tvx::Record* RecordTableModel::recordOfRow(int row) const
{
    if (table_ == nullptr || row < 0 || std::size_t(row) >= ids_.size())
        return nullptr;
    // Normally the rows are the table's; while a change is being reported
    // they are found by record id.
    const tvx::RecordId id = ids_[std::size_t(row)];
    // Fast path while ids_ and the table agree row by row.
    if (std::size_t(row) < table_->recordCount() && table_->recordAt(std::size_t(row)).id == id)
        return &table_->recordAt(std::size_t(row));
    const auto at = table_->rowOf(id);
    return at ? &table_->recordAt(*at) : nullptr;
}

QString RecordTableModel::displayText(int row, int column) const
{
    const tvx::Record* record = recordOfRow(row);
    if (record == nullptr || column < 0 || std::size_t(column) >= columns_.size())
        return {};
    const std::size_t fieldIndex = columns_[std::size_t(column)];
    // The field index comes from the column map, not from the view column.
    return QString::fromStdString(tvx::fieldDisplayText(table_->field(fieldIndex), (*record)[fieldIndex], separators()));
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    const tvx::Record* record = index.isValid() ? recordOfRow(index.row()) : nullptr;
    if (record == nullptr)
        return {};
    const std::size_t fieldIndex = columns_[std::size_t(index.column())];
    const tvx::Field& field = table_->field(fieldIndex);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::EditRole:
        return QString::fromStdString(tvx::fieldEditText(field, (*record)[fieldIndex], separators()));
    // Int and Float fields are right-aligned, all others left-aligned.
    case Qt::TextAlignmentRole:
        return (field.type == tvx::FieldType::Int || field.type == tvx::FieldType::Float)
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || table_ == nullptr || section < 0 ||
        std::size_t(section) >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // A title set by setColumnTitle wins over the field's own label.
    const auto it = titles_.constFind(section);
    if (it != titles_.constEnd())
        return *it;
    return QString::fromStdString(table_->field(columns_[std::size_t(section)]).displayLabel());
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only when the model is editable, and never for a calculated field.
    if (editable_ && index.isValid() && !table_->field(columns_[std::size_t(index.column())]).isCalculated())
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::size_t fieldIndex = columns_[std::size_t(index.column())];
    try {
        tvx::Value v = tvx::parseFieldText(table_->field(fieldIndex), value.toString().toStdString(), separators());
        // The view row is used as the table position.
        table_->moveTo(std::size_t(index.row()));
        table_->edit();
        table_->setField(fieldIndex, std::move(v));
        table_->post();
    } catch (const tvx::Error& e) {
        // The half-made edit is dropped and the failure reaches the view as a signal, not an
        // exception.
        table_->cancel();
        emit editRefused(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void RecordTableModel::sort(int column, Qt::SortOrder order)
{
    if (table_ == nullptr || column < 0 || std::size_t(column) >= columns_.size())
        return;
    // The table sorts on the mapped field index; the model does not sort itself.
    table_->setSort(columns_[std::size_t(column)],
                    order == Qt::AscendingOrder ? tvx::SortDirection::Ascending : tvx::SortDirection::Descending);
}
