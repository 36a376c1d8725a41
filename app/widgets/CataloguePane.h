#pragma once

#include "setup/SetupLayout.h"
#include "table/RecordTable.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class AppContext;
class DataSource;
class QCheckBox;
class QComboBox;
class ManufacturerFilter;
class RecordGrid;
class RecordTableModel;

// Where a module keeps its manufacturer filter of the shared fixture
// catalogue in the setup record.
struct CatalogueFilterSetup {
    tvx::setup::Int32At filterOn;
    tvx::setup::CountedStringAt filterText;
};

// What a list window's catalogue pane shows and where it keeps its settings.
struct CataloguePaneSetup {
    DataSource* source = nullptr;        // the merged fixtures, the road cases, ...
    QStringList fieldNames;              // the columns, by field name
    std::vector<int> columnWidths;       // widths of a first use
    std::optional<tvx::setup::Int32ArrayAt> storedWidths; // kept in the setup record
    std::optional<CatalogueFilterSetup> filter; // the module's manufacturer filter, if any
    QString typingMessage;               // shown when the user types in the grid
};

// The catalogue pane of the list windows: a read-only grid over a shared
// catalogue table (a data source) with chosen columns, and, when the module
// has one, its manufacturer filter (check box and a drop-down list filled
// from the merged manufacturer table each time it opens). A title click
// sorts the shared table itself. The pane never changes a catalogue record:
// typing in the grid shows the typing message.
class CataloguePane : public QWidget {
    Q_OBJECT
public:
    CataloguePane(AppContext& context, const CataloguePaneSetup& setup, QWidget* parent = nullptr);
    ~CataloguePane() override;

    RecordGrid* grid() const { return grid_; }
    RecordTableModel* model() const;
    tvx::RecordTable* table() const;

    // The filter controls, for the window to place (nullptr without a filter).
    QCheckBox* filterCheck() const;
    QComboBox* filterCombo() const;

    // First activation: the stored filter text goes into the list.
    void showStoredFilterText();
    // Every activation: the stored text and flag are applied to the shared
    // table again (another module window may have changed them).
    void applyStoredFilter();

    void restoreColumnWidths();
    void storeColumnWidths();

signals:
    // A catalogue record was double-clicked (it is the current record).
    void recordActivated();

private:
    void bind();
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppContext& context_;
    CataloguePaneSetup setup_;
    RecordGrid* grid_ = nullptr;
    ManufacturerFilter* filter_ = nullptr;
};
