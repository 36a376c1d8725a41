#pragma once

#include "table/RecordTable.h"
#include "widgets/ModuleWindow.h"

#include <array>

class NumberEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class RecordGrid;

// The road-case table (TableRoadCase of the catalogues, always editable):
// edits bound to the current record, a navigator, the grid, the units
// setting that says what the numbers mean, save, export and the report.
class TFormRoadcaseDatabase : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr int DefaultColumnWidth = 50;

    explicit TFormRoadcaseDatabase(AppContext& context, QWidget* parent = nullptr);
    ~TFormRoadcaseDatabase() override;

    tvx::RecordTable& table() const;

protected:
    void firstActivate() override;
    void storeValues() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Commands.
    void AddRecordClick();
    void DeleteRecordClick();
    void DuplicateRecordClick();
    void SaveClick();
    void PrintClick();
    void ExportClick();
    void NavigatorDeleteClick();
    void PostClick();
    void UnitClick();

    QWidget* buildTopPanel();
    QWidget* buildNavigator();
    void buildMenus();
    void showCurrent();
    void applyEdit(std::size_t field);
    void showUnitLabels();
    void showError(const std::exception& e);

    tvx::Subscription subscription_;
    RecordGrid* grid_ = nullptr;
    QMenu* popup_ = nullptr;
    // No, Name, Description, Length, Width, Height, Weight.
    std::array<QLineEdit*, 7> edits_{};
    QLabel* labelLength_ = nullptr;
    QLabel* labelWidth_ = nullptr;
    QLabel* labelHeight_ = nullptr;
    QLabel* labelWeight_ = nullptr;
    QRadioButton* unitImperial_ = nullptr;
    QRadioButton* unitMetric_ = nullptr;
};
