#pragma once

#include "setup/SetupLayout.h"
#include "table/RecordTable.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <vector>

class RecordGrid;
class RecordTableModel;
class ListGridFooter;

namespace tvx {
class SetupRecord;
} // namespace tvx

// The list grid of the list windows: a RecordGrid with multi-row selection
// (Esc clears it) and a footer row under it whose cells follow the grid's
// column widths and horizontal scrolling. A footer text wider than its
// column widens the column, so a total is never cut.
class ListGrid : public QWidget {
    Q_OBJECT
public:
    explicit ListGrid(QWidget* parent = nullptr);
    ~ListGrid() override;

    RecordGrid* view() const { return view_; }
    RecordTableModel* model() const;
    tvx::RecordTable* table() const;

    // columns: field indexes to show, in this order.
    void setTable(tvx::RecordTable* table, std::vector<std::size_t> columns);

    // Widths of a first use, each at least as wide as its title.
    void setDefaultColumnWidths(const std::vector<int>& widths);

    // A column title other than the field's label ("" restores the label).
    void setColumnTitle(int column, const QString& title);
    QString columnTitle(int column) const;

    // Footer cells, one per column; missing ones are empty.
    void setFooterTexts(const QStringList& texts);
    void clearFooter() { setFooterTexts({}); }
    QString footerText(int column) const;
    QWidget* footer() const;

    // Column widths kept in the setup record; a stored width applies only
    // when it is above 1 (tvx::columnWidthApplies).
    void restoreColumnWidths(const tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at);
    void storeColumnWidths(tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at) const;

    // The ids of the selected records in list order; the current record when
    // none is selected; empty on an empty list.
    std::vector<tvx::RecordId> selectedOrCurrent() const;
    void selectAll();
    void deselectAll();

private:
    void fitFooter();
    bool eventFilter(QObject* watched, QEvent* event) override;

    RecordGrid* view_ = nullptr;
    ListGridFooter* footer_ = nullptr;
};
