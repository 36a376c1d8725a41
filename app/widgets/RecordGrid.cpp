/*
 * Shows a record table read-only through a RecordTableModel created here, and keeps the view's
 * current row and the table's current record in step both ways, with syncing_ stopping each side
 * from echoing the other. Selected record ids are captured before each model reset and selected
 * again after it. Any model change refits the row-number header at once and queues one deferred
 * scan that widens number columns, so a burst of changes costs a single scan.
 */
#include "widgets/RecordGrid.h"

#include "setup/SetupRecord.h"
#include "setup/WindowGeometry.h"
#include "table/RecordTableModel.h"

#include <QHeaderView>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <set>

namespace {

// Room around a cell's text: the item margins and the grid line.
constexpr int kCellPadding = 12;
// Above this many rows the widest number is looked for in the shown rows only.
constexpr int kFullScanRows = 20000;

} // namespace

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent)
{
    model_ = new RecordTableModel(nullptr, {}, this);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    // The indicator stays hidden until the first title click turns it on.
    horizontalHeader()->setSortIndicatorShown(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &RecordGrid::titleClicked);

    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && table() != nullptr) {
            // The table is moved first so that receivers of recordActivated find the clicked
            // record current.
            table()->moveTo(std::size_t(index.row()));
            emit recordActivated();
        }
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // syncing_ is set while syncCurrentFromTable moves the view, so that move is not pushed
        // back into the table; any change notice this moveTo raises finds syncing_ set and is
        // ignored.
        if (syncing_ || !current.isValid() || table() == nullptr)
            return;
        syncing_ = true;
        table()->moveTo(std::size_t(current.row()));
        syncing_ = false;
    });
    // A reset (bulk edit, sort, filter) keeps the user's selection.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { keptSelection_ = selectedIds(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this]() {
        // Single-row grids skip this, as their selection follows the current record. Ids are
        // looked up again because rows move: records selected at rows 0 and 3 are selected
        // wherever the re-sort puts them, and an id no longer in the model is dropped.
        if (!singleRow_ && !keptSelection_.empty()) {
            QItemSelection selection;
            for (tvx::RecordId id : keptSelection_) {
                const int row = model_->rowOfId(id);
                if (row >= 0)
                    selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
            }
            selectionModel()->select(selection, QItemSelectionModel::Select);
        }
        keptSelection_.clear();
        scheduleFit();
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, &RecordGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &RecordGrid::scheduleFit);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &RecordGrid::scheduleFit);
    fitRowNumbers();
}

tvx::RecordTable* RecordGrid::table() const
{
    return model_->table();
}

void RecordGrid::setTable(tvx::RecordTable* table, std::vector<std::size_t> columns)
{
    // Dropped first so the old table no longer calls into the grid during the switch.
    subscription_.reset();
    // Held across the switch so current-row changes caused by the reset are not written into the
    // new table.
    syncing_ = true;
    model_->setTable(table, std::move(columns));
    syncing_ = false;
    // Subscribed after the model, so the model is up to date when this runs.
    if (table != nullptr)
        subscription_ = table->subscribe([this](const tvx::TableChange&) { syncCurrentFromTable(); });
    syncCurrentFromTable();
}

void RecordGrid::setSingleRowSelection(bool on)
{
    singleRow_ = on;
    setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void RecordGrid::syncCurrentFromTable()
{
    if (syncing_)
        return;
    const tvx::RecordTable* t = table();
    syncing_ = true;
    // A current row the model has no row for is skipped. In single-row mode the current row
    // becomes the only selection; otherwise only the current index moves and the user's selection
    // stays.
    if (t != nullptr && t->hasCurrent() && int(t->currentRow()) < model_->rowCount()) {
        const QModelIndex index = model_->index(int(t->currentRow()), 0);
        selectionModel()->setCurrentIndex(index, singleRow_ ? QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows
                                                            : QItemSelectionModel::NoUpdate);
        scrollTo(index);
    } else if (singleRow_) {
        selectionModel()->clear();
    }
    syncing_ = false;
}

void RecordGrid::titleClicked(int section)
{
    // Each click on the same title turns the order round.
    sortDescending_ = section == sortSection_ ? !sortDescending_ : false;
    sortSection_ = section;
    // Example: a first click on title 2 sorts ascending, a second one descending, then a click on
    // title 5 ascending again.
    const Qt::SortOrder order = sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, order);
    model_->sort(section, order);
}

void RecordGrid::setColumnTitle(int column, const QString& title)
{
    model_->setColumnTitle(column, title);
    // A hidden column keeps its width, and a visible one only widens.
    if (!isColumnHidden(column))
        setColumnWidth(column, std::max(columnWidth(column), titleWidth(column)));
}

QString RecordGrid::columnTitle(int column) const
{
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

int RecordGrid::titleWidth(int column) const
{
    const QString title = columnTitle(column);
    if (title.isEmpty())
        return 0;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const int mark = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, horizontalHeader());
    // Text width plus the header margin on both sides, room for the sort mark and 4 px: a 60 px
    // title with 4 px margins and a 16 px mark needs 88. An empty title gives 0, so callers keep
    // the width they asked for.
    return horizontalHeader()->fontMetrics().horizontalAdvance(title) + 2 * margin + mark + 4;
}

void RecordGrid::setDefaultColumnWidths(const std::vector<int>& widths)
{
    // Stops at the shorter of the column count and the list; later columns keep their widths.
    for (int c = 0; c < model_->columnCount() && std::size_t(c) < widths.size(); ++c)
        setColumnWidth(c, std::max(widths[std::size_t(c)], titleWidth(c)));
}

void RecordGrid::setDefaultColumnWidth(int column, int width)
{
    setColumnWidth(column, std::max(width, titleWidth(column)));
}

void RecordGrid::fitColumnTo(int column, const QString& text, const QFont* font)
{
    if (column < 0 || column >= model_->columnCount() || isColumnHidden(column) || text.isEmpty())
        return;
    // Example: text 80 px wide needs 92, and the column widens only when narrower than that.
    const int needed = (font != nullptr ? QFontMetrics(*font) : fontMetrics()).horizontalAdvance(text) + kCellPadding;
    if (needed > columnWidth(column))
        setColumnWidth(column, needed);
}

void RecordGrid::scheduleFit()
{
    // The row-number header is fitted at once; the column scan waits for the event loop, and
    // fitPending_ folds every call made before it runs into one scan.
    fitRowNumbers();
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this]() {
        fitPending_ = false;
        fitNumberColumns();
    });
}

void RecordGrid::fitNumberColumns()
{
    const tvx::RecordTable* t = table();
    if (t == nullptr)
        return;
    const int rows = model_->rowCount();
    int first = 0;
    int last = rows - 1;
    // On large lists only rows in view are measured; rowAt gives -1 when the bottom edge lies past
    // the last row, and then up to 100 rows after the first are taken, e.g. first 1200 gives last
    // 1300.
    if (rows > kFullScanRows) {
        first = std::max(0, rowAt(0));
        last = rowAt(viewport()->height());
        if (last < 0)
            last = std::min(rows - 1, first + 100);
    }
    const QFontMetrics fm = fontMetrics();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const tvx::FieldType type = t->field(model_->fieldOfColumn(c)).type;
        if (isColumnHidden(c) || (type != tvx::FieldType::Float && type != tvx::FieldType::Int))
            continue;
        int widest = 0;
        for (int r = first; r <= last; ++r)
            widest = std::max(widest, fm.horizontalAdvance(model_->displayText(r, c)));
        // Widens only; a column whose cells are all empty is left alone.
        if (widest > 0 && widest + kCellPadding > columnWidth(c))
            setColumnWidth(c, widest + kCellPadding);
    }
}

void RecordGrid::fitRowNumbers()
{
    // At least 1, so an empty list still leaves room for one digit; 1234 rows take the width of
    // "1234" plus 10 px.
    const int largest = std::max(1, model_->rowCount());
    const int width = verticalHeader()->fontMetrics().horizontalAdvance(QString::number(largest)) + 10;
    if (verticalHeader()->width() != width)
        verticalHeader()->setFixedWidth(width);
}

void RecordGrid::restoreColumnWidths(const tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at)
{
    const auto widths = setup.get(at);
    const int count = std::min(int(widths.size()), model_->columnCount());
    for (int c = 0; c < count; ++c) {
        // Entries past the column count are ignored, and a hidden column keeps its width.
        if (tvx::columnWidthApplies(widths[std::size_t(c)]) && !isColumnHidden(c))
            setColumnWidth(c, int(widths[std::size_t(c)]));
    }
    // The refit widens a number column whose stored width is too narrow for its cells.
    scheduleFit();
}

void RecordGrid::storeColumnWidths(tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at) const
{
    // Read first so entries past the column count keep their stored values.
    auto widths = setup.get(at);
    const int count = std::min(int(widths.size()), model_->columnCount());
    for (int c = 0; c < count; ++c)
        widths[std::size_t(c)] = isColumnHidden(c) ? 0 : columnWidth(c);
    setup.set(at, widths);
}

std::vector<tvx::RecordId> RecordGrid::selectedIds() const
{
    // The set removes duplicate rows and orders them, so ids come out in list order; a row whose
    // id tests false is left out.
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    std::vector<tvx::RecordId> ids;
    for (int row : rows) {
        if (const tvx::RecordId id = model_->idAt(row))
            ids.push_back(id);
    }
    return ids;
}

std::vector<tvx::RecordId> RecordGrid::selectedOrCurrent() const
{
    const tvx::RecordTable* t = table();
    if (t == nullptr || t->recordCount() == 0)
        return {};
    std::vector<tvx::RecordId> ids = selectedIds();
    if (ids.empty() && t->hasCurrent())
        ids.push_back(t->currentId());
    return ids;
}
