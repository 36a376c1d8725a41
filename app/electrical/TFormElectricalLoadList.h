#pragma once

#include "electrical/LoadList.h"
#include "widgets/ListWindow.h"

#include <QString>

class NumberEdit;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The electrical load list: devices picked from the fixture catalogue (or
// typed) with their voltage, power factor and connection; the list keeps the
// per-device and per-conductor currents and the totals of a split-phase or
// three-phase supply. Lists are saved to and opened from .EL1 / .EL3 files,
// exported to CSV and printed. Every rule lives in the core LoadList; the
// list plumbing (files, close question, delete/clear/duplicate, description,
// progress) is the ListWindow base's.
class TFormElectricalLoadList : public ListWindow {
    Q_OBJECT
public:
    static constexpr int MinimumPaneHeight = 39;

    explicit TFormElectricalLoadList(AppContext& context, QWidget* parent = nullptr);
    ~TFormElectricalLoadList() override;

    tvx::electrical::LoadList& list() { return list_; }

protected:
    void firstActivate() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const tvx::ListKind& listKind() const override;
    void writeListFile(const std::filesystem::path& path) override;
    void readListFile(const QString& path) override;
    void prepareSave() override;
    QString proposedSaveName() const override;
    void listChanged(const tvx::TableChange& change) override;
    void applyDescription(const QString& text) override;

private:
    // Commands, as the buttons and menus run them.
    void ElecL_AddClick();
    void ButtonAddMultipleClick();
    void ElecL_PrintClick();
    void Button_BalancePhasesPerPhasesClick();
    void Button_BalancePhasesPerFixtureClick();
    // A pop-up command: a voltage (and a connection, unless empty) for the
    // selected records.
    void changeSelected(bool phaseNeutralVoltage, const QString& connection);

    // TFormElectricalLoadList.cpp and TFormElectricalLoadListCommands.cpp
    QWidget* buildEditRow();
    QList<QWidget*> buildTotalLabels();
    void buildMenus();
    void buildPopup();
    void loadPictures();
    void selectSystem(tvx::electrical::PowerSystem system);
    void commitVoltageText();
    void afterVoltageChange();
    void refreshTotals();
    void showCurrentInEditRow();
    void addDevices(int count);
    void applyDeviceName();
    void applyWatts();
    void applyVoltage();
    void applyPowerFactor();
    void applyPhase();
    void showRefusedValue(QLineEdit* edit, std::size_t field, const tvx::Value& typed);
    static QString editRowText(const tvx::Record& record, std::size_t field);

    tvx::electrical::LoadList list_;
    QString appliedVoltageText_;

    ListButtons buttons_;
    QToolButton* addMultipleButton_ = nullptr;
    QToolButton* balancePhasesButton_ = nullptr;
    QToolButton* balanceDeviceButton_ = nullptr;
    QSpinBox* addCount_ = nullptr;
    QComboBox* voltagePhasePhase_ = nullptr;
    QComboBox* workingVoltage_ = nullptr;
    QRadioButton* singlePhase_ = nullptr;
    QRadioButton* threePhase_ = nullptr;
    QLineEdit* editName_ = nullptr;
    NumberEdit* editWatt_ = nullptr;
    QComboBox* comboVoltage_ = nullptr;
    NumberEdit* editPf_ = nullptr;
    QComboBox* comboPhase_ = nullptr;
    QLabel* labelAmpX_ = nullptr;
    QLabel* labelAmpY_ = nullptr;
    QLabel* labelAmpZ_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* voltageCommand_[2] = {nullptr, nullptr};
    QAction* phaseCommands_[7] = {};
};
