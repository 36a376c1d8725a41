#pragma once

#include "table/ListKind.h"
#include "table/RecordEdits.h"
#include "table/RecordTable.h"
#include "widgets/CataloguePane.h"
#include "widgets/ModuleWindow.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class ListGrid;
class QLineEdit;
class QMenu;
class QProgressBar;
class QSplitter;
class QHBoxLayout;

// Base of the list windows (load list, weight list, truck list, rigging
// points, DMX addresses, the road-case table). It owns what every list
// window shares, so each rule that protects the user's list lives once:
//  - the list grid over the module's record table, its footer, and the
//    modified flag (set by every change of the table);
//  - the catalogue pane above it (when the module has one) in a splitter
//    whose pane height is kept in the setup record;
//  - the description box, riding on the first record's description field;
//  - delete rows ("List already empty"), clear (with its question),
//    duplicate, select all / de-select all, Esc deselects;
//  - Save, Open (checked before the clear question; appends on No) and
//    Export, and the question when a modified list closes: an unsaved list
//    is never lost (a cancelled or failed save keeps the window);
//  - the progress bar of long runs and the table-error message.
// A module describes its kind of list (tvx::ListKind), builds its own
// controls, calls buildList() from its constructor, and implements the
// file functions below. See docs/ARCHITECTURE.md, "Adding a list window".
class ListWindow : public ModuleWindow {
    Q_OBJECT
public:
    ~ListWindow() override;

    tvx::RecordTable& listTable() const { return *table_; }
    ListGrid* listGrid() const { return grid_; }
    CataloguePane* cataloguePane() const { return pane_; }
    QLineEdit* descriptionEdit() const { return description_; }
    bool modified() const { return modified_; }
    // The file a save proposes after an open (empty: the description).
    QString rememberedFileName() const { return saveFileName_; }

protected:
    // What buildList() puts together.
    struct ListParts {
        tvx::RecordTable* table = nullptr;
        std::vector<std::size_t> columns;      // fields shown, in this order
        std::vector<int> columnWidths;         // widths of a first use
        std::optional<tvx::setup::Int32ArrayAt> storedColumnWidths; // kept in the setup record
        QString gridName;                      // the list view's objectName
        QString footerName;                    // the footer's objectName
        std::size_t descriptionField = 0;      // the first record's field holding the description
        std::optional<CataloguePaneSetup> catalogue;
        QString catalogueGridName;             // the catalogue view's objectName
        std::optional<tvx::setup::Int32At> storedPaneHeight;      // kept in the setup record
        int minimumPaneHeight = 39;
        // The window size of a first use shows at least these many rows.
        int catalogueRows = 8;
        int listRows = 10;
    };

    ListWindow(AppContext& context, QWidget* parent = nullptr);

    // Builds the window: catalogue pane (if any) over the module's panel
    // (made by `makeTop` once the pane exists, so it may place the pane's
    // filter controls), the list grid, and a bottom row holding
    // `bottomWidgets`, the description box and the progress bar. Call once
    // from the module's constructor.
    void buildList(const ListParts& parts, const std::function<QWidget*()>& makeTop,
                   const QList<QWidget*>& bottomWidgets);
    // For a module whose list is one area of a window it lays out itself
    // (the rigging calculator's fixed window): makes the list grid, the
    // description box and the (hidden) progress bar as children of `panel`,
    // without any layout, catalogue pane or window size, and places nothing.
    // The module positions listGrid(), descriptionEdit() and progressBar().
    // Everything else (commands, files, close question) works as with
    // buildList(). `parts.catalogue` is ignored. Call once from the
    // module's constructor, instead of buildList().
    void buildListIn(const ListParts& parts, QWidget* panel);
    QProgressBar* progressBar() const { return progress_; }
    // A module whose record table is a member of its own calls this first
    // thing in its destructor: the grid and the base let go of the table
    // before it is destroyed (closing the window on destruction still asks
    // the grid for its titles).
    void releaseList();

    // --- what a module gives
    virtual const tvx::ListKind& listKind() const = 0;
    // Writes the list (throws tvx::Error on failure).
    virtual void writeListFile(const std::filesystem::path& path) = 0;
    // Reads a file's records into the list after the existing ones and
    // applies the file's header values; throws on a value that stops the
    // load (the rows read before stay).
    virtual void readListFile(const QString& path) = 0;
    // Before the save dialog (e.g. the header values onto the first record).
    virtual void prepareSave() {}
    // The name a save proposes when no file was opened.
    virtual QString proposedSaveName() const;
    // Any change of the list table (the base has set the modified flag).
    virtual void listChanged(const tvx::TableChange& change);
    // After Clear List emptied the list.
    virtual void listCleared() {}
    // The description box was edited.
    virtual void applyDescription(const QString& text);

    // --- the standard commands, for the module's buttons and menus
    void saveList();
    void openList();
    void exportList();
    void deleteSelectedRows();
    void clearList();
    void duplicateCurrentRecord();
    void selectAllRows();
    void deselectAllRows();
    // The standard menu items: File (Open1, Save1, Export1, then the
    // module's print items), Edit (SelectAll1, DeSelectAll1) and the list
    // commands of the Action menu (DeleteRow1, ClearList1, DuplicateCurrentRecord1).
    QMenu* addListFileMenu(std::function<void()> print);
    void addListEditItems();
    void addListActionItems(QMenu* action);
    // The pop-up items Duplicate/Delete/Select All/De-Select All.
    void addListPopupItems(QMenu* popup);

    // --- helpers for the module
    tvx::ProgressCallback progress();
    void endProgress();
    void tableError(const std::exception& e);
    // Keeps a file's folder as the last list folder.
    void rememberFolderOf(const QString& path);
    // The modified flag after a load or a reset of the module's own.
    void setModified(bool on) { modified_ = on; }
    // A change that makes the opened file's name no longer the one to propose.
    void forgetFileName() { saveFileName_.clear(); }
    // The grid's selection (or the current record) changed by `change`, one
    // post per record, inside one table update.
    void applyToSelected(const tvx::RecordChange& change);

    // Lets the user type into the list grid's cells (calculated columns stay
    // read-only); a refused value shows the table-error message.
    void setListEditable();

    void restoreListLayout(tvx::setup::GeometryAt geometry);
    void storeListLayout(tvx::setup::GeometryAt geometry);

    bool canClose() override;
    bool event(QEvent* event) override;

private:
    // The pieces both build functions make: grid, description box, progress
    // bar (children of `parent`) and the table's change subscription.
    void makeListPieces(const ListParts& parts, QWidget* parent);
    bool saveWithDialog(const QString& proposedName);
    void openFile(const QString& path);
    QSize firstUseSize() const;
    int lowerHeight() const;
    void placeSplitter();

    tvx::RecordTable* table_ = nullptr;
    ListParts parts_;
    tvx::Subscription subscription_;
    bool modified_ = false;
    QString saveFileName_;
    QString lastFolder_;
    QSplitter* splitter_ = nullptr;
    CataloguePane* pane_ = nullptr;
    ListGrid* grid_ = nullptr;
    QLineEdit* description_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* top_ = nullptr;
    QWidget* bottom_ = nullptr;
};
