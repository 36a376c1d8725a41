#pragma once

#include "dmx/PatchCheck.h"
#include "dmx/TFormDMXAutoAddress.h"
#include "dmx/PatchValues.h"
#include "dmx/SelectionChanges.h"
#include "table/RecordTable.h"
#include "widgets/ListWindow.h"

#include <QString>

#include <optional>
#include <vector>

class PaddedSpinBox;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class TDipSwitch;

// The DMX address calculator: a patch list of fixtures, each on a DMX port at
// a start address, with the virtual address, the address range and the DIP
// switch setting kept in step by the core rules (dmx/PatchValues). Fixtures
// are picked from the merged fixture catalogue; Add Multiple, Auto Address
// and Auto Channel place many rows at once through TFormDMXAutoAddress. The
// patch checks itself: rows whose channels overlap another row's on the same
// port, or run past 512, are marked and counted under the list. The list
// plumbing (files, close question, delete/clear/duplicate, description,
// progress) is the ListWindow base's.
class TFormDMXAddress2 : public ListWindow {
    Q_OBJECT
public:
    static constexpr int MinimumPaneHeight = 57;
    static constexpr int SelectionInterval = 100; // ms

    explicit TFormDMXAddress2(AppContext& context, QWidget* parent = nullptr);
    ~TFormDMXAddress2() override;

    tvx::RecordTable& TableDMX() { return table_; }
    const tvx::dmx::PatchValues& patchValues() const { return values_; }
    // The self-check of the patch, brought up to date first.
    const tvx::dmx::PatchCheck& patchCheck();
    // Enables the commands for the current selection (runs every 100 ms).
    void evaluateSelection();

protected:
    void firstActivate() override;
    void storeValues() override;
    bool event(QEvent* event) override;

    const tvx::ListKind& listKind() const override;
    void writeListFile(const std::filesystem::path& path) override;
    void readListFile(const QString& path) override;
    void prepareSave() override;
    QString proposedSaveName() const override;
    void listChanged(const tvx::TableChange& change) override;

private:
    // Commands, as the buttons and menus run them.
    void Btn_AddClick();
    void Btn_ApplyChangeClick();
    void Btn_AddMultipleFixtureClick();
    void Btn_AutoAddressClick();
    void Btn_AutoChannelClick();
    void Btn_PrintClick();
    void DBGridFixtureSourceCellClick();
    void DBGridListCellClick();
    void CheckboxAddressMinus1Click(bool checked);

    // The boxes the user changes (TFormDMXAddress2Rules.cpp).
    void channelCountChanged(int value);
    void virtualAddressChanged(int value);
    void fixtureAddressChanged(int value);
    void portChanged(int value);
    void channelChanged(int value);
    void fixtureIdChanged(const QString& text);
    void fixtureNameChanged();
    void manufacturerChanged();
    void UpdateEditFields();
    void showPlacement(tvx::dmx::Placement placement);
    void showCurrentRowDipSwitch();
    void markPatchStale();
    void showPatchCheck();
    tvx::dmx::RowTexts rowTexts() const;
    std::vector<tvx::RecordId> selectedRows() const;
    // Asks the automation dialog at `page` for the selected rows; empty when
    // nothing is selected or the user cancelled. The rows to change come back
    // in `rows` (all of them when the dialog says so).
    std::optional<TFormDMXAutoAddress::Request> askAutomation(tvx::dmx::AutomationPage page,
                                                              std::vector<tvx::RecordId>& rows);
    tvx::dmx::RowProgress rowProgress();
    void fillManufacturers();

    // TFormDMXAddress2.cpp
    QWidget* buildEditPanel();
    QList<QWidget*> buildCheckLabels();
    void buildMenus();
    void buildPopup();
    void loadPictures();

    tvx::RecordTable table_;
    tvx::dmx::PatchValues values_;
    tvx::dmx::PatchCheck check_;
    bool checkStale_ = true;
    bool refreshing_ = false;

    QLineEdit* editFixtureId_ = nullptr;
    PaddedSpinBox* editChannel_ = nullptr;
    QLineEdit* editFixtureName_ = nullptr;
    QComboBox* editManufacturer_ = nullptr;
    PaddedSpinBox* editChannelPerFixture_ = nullptr;
    PaddedSpinBox* editVirtualAddress_ = nullptr;
    PaddedSpinBox* editPort_ = nullptr;
    PaddedSpinBox* editFixtureAddress_ = nullptr;
    QLineEdit* editAddressRange_ = nullptr;
    TDipSwitch* dipSwitch_ = nullptr;
    QLabel* dipSwitchLabel_ = nullptr;
    QCheckBox* offsetCheck_ = nullptr;
    QLabel* overlapCount_ = nullptr;
    QLabel* pastEndCount_ = nullptr;

    QToolButton* addButton_ = nullptr;
    QToolButton* addMultipleButton_ = nullptr;
    QToolButton* applyButton_ = nullptr;
    QToolButton* autoAddressButton_ = nullptr;
    QToolButton* autoChannelButton_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* openButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* previewButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    QToolButton* clearButton_ = nullptr;

    QMenu* popup_ = nullptr;
    QAction* popupDuplicate_ = nullptr;
    QAction* popupDelete_ = nullptr;
    QAction* popupAutoAddress_ = nullptr;
    QTimer* selectionTimer_ = nullptr;
};
