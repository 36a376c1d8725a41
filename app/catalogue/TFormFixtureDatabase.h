#pragma once

#include "catalogue/CatalogueWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// The fixture database window: the default, user and combined fixture
// catalogues with a panel for the current fixture, the catalogue filter by
// manufacturer, export, printing and the import of fixture definitions.
// Closing it saves every catalogue.
class TFormFixtureDatabase : public CatalogueWindow {
    Q_OBJECT
public:
    explicit TFormFixtureDatabase(AppContext& context);
    ~TFormFixtureDatabase() override;

    // The lamp types offered by the lamp-type chooser, sorted.
    static const QStringList& lampTypes();
    // The first grid column is frozen (stays in view while scrolling).
    bool firstColumnLocked() const { return locked_; }

protected:
    void applyTabState(bool editable) override;
    void printTable(int tab) override;
    QMenu* gridMenu(bool editable) override;
    void firstActivate() override;
    void storeValues() override;
    bool event(QEvent* event) override;

private:
    QWidget* buildPanel();
    void buildGridMenus();
    void ButtonLockUnlockClick();
    void CheckBoxManufacturerFilterClick(bool on);
    void ComboBoxManufacturerFilterSelect(int index);
    void fillManufacturerList(QComboBox* combo);
    void powerFactorTyped(const QString& text);
    void layoutFrozenColumn();

    QLineEdit* manufacturerEdit_ = nullptr;
    QLineEdit* lampTypeEdit_ = nullptr;
    QLineEdit* powerFactorEdit_ = nullptr;
    QComboBox* manufacturerChooser_ = nullptr;
    QComboBox* lampTypeChooser_ = nullptr;
    QCheckBox* filterCheck_ = nullptr;
    QComboBox* filterCombo_ = nullptr;
    QPushButton* lockButton_ = nullptr;
    QMenu* editMenu_ = nullptr;   // PopupMenuFixtureGridList
    QMenu* browseMenu_ = nullptr; // PopupMenu2FixtureGridList
    QTableView* frozen_ = nullptr;
    bool locked_ = false;
};
