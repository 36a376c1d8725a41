#pragma once

#include "setup/SetupLayout.h"
#include "table/RecordClipboard.h"
#include "widgets/ModuleWindow.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class DataSource;
class QCheckBox;
class QAction;
class QDataWidgetMapper;
class QLineEdit;
class QMenu;
class QTabBar;
class QVBoxLayout;
class RecordGrid;
class RecordNavigator;

namespace tvx {
class RecordTable;
}

// What the fixture and manufacturer database windows share: the three tabs
// (default, user, combined catalogue) switching the window's data source, a
// data-aware panel bound to the current record, the two navigators, the grid,
// the typing guard, the record clipboard and commands, export, the print
// items, and the stored geometry and column widths.
//
// The user catalogue is always editable; the default catalogue only while
// "Save Default Data" is set (otherwise its changes would never reach its
// file); the combined catalogue never, since it is rebuilt from the other two.
class CatalogueWindow : public ModuleWindow {
    Q_OBJECT
public:
    enum Tab { DefaultTab = 0, UserTab = 1, CombinedTab = 2 };

    struct Config {
        QString tabControlName;
        DataSource* source = nullptr;
        std::array<tvx::RecordTable*, 3> tables{}; // default, user, combined
        std::vector<const char*> gridFields;         // grid columns by field name
        QString gridName;
        QString fullNavigatorName;
        QString browseNavigatorName;
        QStringList fullNavigatorHints;
        std::optional<tvx::setup::GeometryAt> geometry;
        std::optional<tvx::setup::Int32ArrayAt> columnWidths;
        QString addCaption;
        QString deleteCaption;
        QString copyCaption;
        QString pasteCaption;
        // The fixture window disables the record items on a catalogue that
        // cannot be changed; the manufacturer window keeps them and explains.
        bool disableRecordItems = false;
        // Keys typed into the grid of an unchangeable catalogue are refused
        // with the guard message too.
        bool guardGrid = false;
    };


    int currentTab() const;
    void setCurrentTab(int tab);
    // Whether the shown catalogue may be changed.
    bool tabEditable() const;
    RecordGrid* grid() const { return grid_; }
    const tvx::RecordClipboard& recordClipboard() const { return clipboard_; }

protected:
    CatalogueWindow(AppContext& context, Config config);
    ~CatalogueWindow() override;

    // Lays out the panel above the navigators and the grid; call once the
    // subclass built its panel.
    void buildFrame(QWidget* panel);
    // File / Edit / Entry menus; the File menu is returned before "&Exit" is
    // added so that the subclass may add its own items.
    void buildMenus(const std::function<void(QMenu* file)>& extraFileItems = {});

    // A panel edit bound to a field (by name): shown from the current record,
    // written back when it loses focus or Enter is pressed, and guarded.
    void bindEdit(QWidget* editor, const char* fieldName, const QByteArray& property = {});
    // A check box written as "True"/"False" when clicked.
    void bindCheck(QCheckBox* box, const char* fieldName);
    // Writes a text into a field of the current record at once (choosers).
    bool writeField(const char* fieldName, const QString& text);
    // Refuses typed keys while the shown catalogue cannot be changed.
    void guard(QWidget* editor);
    int columnOf(const char* fieldName) const;
    tvx::RecordTable* shownTable() const;

    // Subclass hooks.
    virtual void applyTabState(bool editable) { (void)editable; }
    virtual void printTable(int tab) = 0;
    // The current record changed or was reloaded (link labels follow it).
    virtual void currentShown() {}
    // The context menu of the grid on this tab (nullptr: none).
    virtual QMenu* gridMenu(bool editable) = 0;

    void firstActivate() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Record commands.
    void copyRecord();
    void pasteRecord();
    void duplicateRecord();
    void deleteRecord();
    void addRecord();
    void saveAll();
    void exportTable(int tab);
    void postEdits();
    void refreshShown();
    // Posts what was typed, then moves the shown table's cursor.
    void moveTo(bool (tvx::RecordTable::*step)());

    // Detaches the views from the shown table and attaches them again (the
    // merged tables were rebuilt under them).
    void reattach();
    void showCurrentRecord();
    // Shows the "Use the USER Database…" message and returns false when the
    // shown catalogue cannot be changed.
    bool checkEditable();

    QTabBar* tabs_ = nullptr;
    RecordGrid* grid_ = nullptr;
    RecordNavigator* fullNavigator_ = nullptr;
    RecordNavigator* browseNavigator_ = nullptr;
    QDataWidgetMapper* mapper_ = nullptr;
    std::vector<QAction*> recordItems_; // add, delete, duplicate, paste

private:
    void tabChanged(int tab);
    void applyState();
    void showGridMenu(const QPoint& pos);
    bool isTypedKey(const QEvent* event) const;

    AppContext* app_ = nullptr;
    Config config_;
    tvx::RecordClipboard clipboard_;
    std::vector<QWidget*> guarded_;
    std::vector<std::pair<QCheckBox*, int>> checks_;
    std::vector<std::pair<QWidget*, int>> bound_;
    bool showing_ = false;
};
