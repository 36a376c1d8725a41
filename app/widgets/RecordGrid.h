#pragma once

#include "setup/SetupLayout.h"
#include "table/RecordTable.h"

#include <QTableView>

#include <vector>

class RecordTableModel;

namespace tvx {
class SetupRecord;
} // namespace tvx

// The one grid of the program's lists and catalogues: a read-only table view
// over a record table through RecordTableModel.
//  - The view's current row and the table's current record stay in step.
//  - A click on a column title sorts the table itself, ascending, then
//    descending on the next click of the same title; the title shows which.
//  - The selected records stay selected when the table is reset (a bulk
//    edit, a re-sort), found again by their record ids.
//  - Numbers are never cut: a number column widens to its widest text, a
//    title fits its column when widths are first set, and the row-number
//    header fits the largest row number.
//  - Column widths can be kept in the setup record.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    explicit RecordGrid(QWidget* parent = nullptr);

    RecordTableModel* recordModel() const { return model_; }
    tvx::RecordTable* table() const;
    // columns: field indexes to show, in this order (empty: every field).
    void setTable(tvx::RecordTable* table, std::vector<std::size_t> columns = {});

    // Catalogue panes: one row at a time, and the current record's row is
    // shown selected.
    void setSingleRowSelection(bool on);

    // A column title other than the field's label ("" restores the label);
    // the column widens when the title needs it.
    void setColumnTitle(int column, const QString& title);
    QString columnTitle(int column) const;

    // Widths of a first use: each at least as wide as its title.
    void setDefaultColumnWidths(const std::vector<int>& widths);
    void setDefaultColumnWidth(int column, int width);
    // Widens the column when `text` (in `font`, the grid's when omitted)
    // does not fit; never narrows it.
    void fitColumnTo(int column, const QString& text, const QFont* font = nullptr);
    // Widens every number column to its widest cell now (it also happens on
    // its own shortly after each change).
    void fitNumberColumns();

    // Widths kept in the setup record; a stored width applies only when it
    // is above 1 (tvx::columnWidthApplies). A hidden column stores 0.
    void restoreColumnWidths(const tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at);
    void storeColumnWidths(tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at) const;

    // The ids of the selected records in list order; the current record when
    // none is selected; empty on an empty list.
    std::vector<tvx::RecordId> selectedOrCurrent() const;
    std::vector<tvx::RecordId> selectedIds() const;
    void deselectAll() { clearSelection(); }

signals:
    // A record was double-clicked (it is the table's current record now).
    void recordActivated();

private:
    void syncCurrentFromTable();
    void titleClicked(int section);
    void scheduleFit();
    void fitRowNumbers();
    int titleWidth(int column) const;

    RecordTableModel* model_ = nullptr;
    tvx::Subscription subscription_;
    std::vector<tvx::RecordId> keptSelection_;
    bool syncing_ = false;
    bool singleRow_ = false;
    bool fitPending_ = false;
    int sortSection_ = -1;
    bool sortDescending_ = false;
};
