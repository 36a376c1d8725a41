#pragma once

#include "rigging/RigCalculation.h"
#include "rigging/RigDisplay.h"
#include "rigging/RigEditing.h"
#include "rigging/RiggingList.h"
#include "table/RecordTable.h"
#include "widgets/ListWindow.h"

#include <array>
#include <functional>

class NumberEdit;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;
class QRadioButton;
class RigView;
class SpinButtons;

// The two-point rigging calculator: the rig picture with the input fields
// where each quantity is drawn, the load picture with the tensions, the
// proportional view and the options. Every change recalculates through the
// core (rigging/RigCalculation.h); the window only moves values between
// the fields and the core.
//
// The rigging point list (TableRigging) sits in a panel of the fixed window
// (listPanel()); the list-window base gives it its grid, files, commands and
// close question, the core (rigging/RiggingList.h) its operations: Get / Add
// take currentSnapshot(), Send goes through applySendValues().
class TFormRigging : public ListWindow {
    Q_OBJECT
public:
    explicit TFormRigging(AppContext& context, QWidget* parent = nullptr);
    ~TFormRigging() override;

    tvx::rigging::RigMode mode() const;
    // The values behind the fields, at full precision.
    const tvx::rigging::RigInputs& inputs() const { return values_; }
    // What the calculator shows now, for the point list's Get and Add.
    tvx::rigging::RigSnapshot currentSnapshot() const;
    // Send: the row's mode, then each value in turn, each recalculating.
    void applySendValues(const tvx::rigging::SendValues& values);

    // The right-hand area that holds the rigging point list.
    QFrame* listPanel() const { return listPanel_; }
    tvx::RecordTable& pointTable() { return points_; }

    // Commands.
    void Rig_ClearValueClick();
    void Rig_PrintChartClick();
    void ButtonRig_PrintFormulasClick();

protected:
    // The list-window base.
    const tvx::ListKind& listKind() const override;
    void writeListFile(const std::filesystem::path& path) override;
    void readListFile(const QString& path) override;
    void prepareSave() override;
    QString proposedSaveName() const override;
    void listChanged(const tvx::TableChange& change) override;
    void applyDescription(const QString& text) override;

    void firstActivate() override;
    void storeValues() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The point list's commands.
    void ButtonGetValueClick();
    void Rig_AddClick();
    void ButtonSendValueClick();
    void Rig_ClearLineClick();
    void Rig_PrintClick();

    void buildRigPicture(QWidget* client);
    void buildLoadPicture(QWidget* client);
    void buildOptions(QWidget* client);
    void buildMenus();
    void buildPointList();
    void loadListPictures();
    // The current row's Point and Description in their edit fields.
    void showCurrentPoint();
    void editCurrentPoint(std::size_t field, const QString& text);
    void runListOperation(const std::function<void()>& operation);
    NumberEdit* inputField(QWidget* parent, tvx::rigging::RigField field, const char* name, const QString& hint,
                           const QRect& box, bool spinLeft = false);
    QLabel* resultLabel(QWidget* parent, const char* name, const QString& hint, const QRect& box);

    NumberEdit* edit(tvx::rigging::RigField field) const { return edits_[index(field)]; }
    SpinButtons* spin(tvx::rigging::RigField field) const { return spins_[index(field)]; }
    static std::size_t index(tvx::rigging::RigField field) { return static_cast<std::size_t>(field); }

    // Field events.
    void fieldEdited(tvx::rigging::RigField field);
    void spinStepped(tvx::rigging::RigField field, int direction);
    void applyRuleOf(tvx::rigging::RigField field);
    void optionClicked(tvx::rigging::RigOption option, bool ticked);
    void modeChanged();

    // Writes values into their fields (without recalculating) where they
    // differ from what the fields hold.
    void writeInputs(const tvx::rigging::RigInputs& values);
    void writeField(tvx::rigging::RigField field, double value);
    void applyFieldRoles();
    void RigCalculate();
    void showResults(const tvx::rigging::RigDisplay& shown);

    void Rig_LoadSetup();
    void Rig_SaveSetup();
    tvx::rigging::RigOptions options() const;

    std::array<NumberEdit*, 10> edits_{};
    std::array<SpinButtons*, 10> spins_{};
    tvx::rigging::RigInputs values_;

    QLabel* imageRigging_ = nullptr;
    QLabel* imageLoad_ = nullptr;
    QLabel* resultBx1_ = nullptr;
    QLabel* resultBridle_ = nullptr;
    QLabel* resultAngleA_ = nullptr;
    QLabel* resultAngleB_ = nullptr;
    QLabel* resultAngleAB_ = nullptr;
    QLabel* resultLA_ = nullptr;
    QLabel* resultLAx_ = nullptr;
    QLabel* resultLAy_ = nullptr;
    QLabel* resultLB_ = nullptr;
    QLabel* resultLBx_ = nullptr;
    QLabel* resultLBy_ = nullptr;
    QPlainTextEdit* memoTotalAngle_ = nullptr;
    RigView* viewRig_ = nullptr;

    QRadioButton* radioBridle_ = nullptr;
    QRadioButton* radioPosition_ = nullptr;
    QCheckBox* equalBridleLength_ = nullptr;
    QCheckBox* equalBeamHeight_ = nullptr;
    QCheckBox* keepCenter_ = nullptr;
    QCheckBox* increment_ = nullptr;
    QPushButton* clearValue_ = nullptr;
    QFrame* listPanel_ = nullptr;

    tvx::RecordTable points_;
    QLineEdit* editPoint_ = nullptr;
    QLineEdit* editDescription_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* openButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QToolButton* printChartButton_ = nullptr;
    QToolButton* printFormulasButton_ = nullptr;
    QToolButton* clearListButton_ = nullptr;
    QToolButton* clearLineButton_ = nullptr;
    QToolButton* sendButton_ = nullptr;
    QToolButton* getButton_ = nullptr;
    QToolButton* addButton_ = nullptr;

    tvx::rigging::RigDisplay shown_;
    bool busy_ = false; // writing values or results: field changes do not recalculate
};
