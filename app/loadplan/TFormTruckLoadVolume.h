#pragma once

#include "loadplan/TruckLoad.h"
#include "widgets/ListWindow.h"

#include <QString>

class NumberEdit;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;

// The truck load: road cases taken from the road-case table (or typed) with
// their quantity, dimensions and weight, the volume and weight of each row
// and of the list, and the share of the truck's cargo space they fill, shown
// on a gauge. Lists are saved to and opened from .TLL files and printed. The
// rules live in the core TruckList; the list plumbing is the ListWindow
// base's. The units come from the road-case window's setting.
class TFormTruckLoadVolume : public ListWindow {
    Q_OBJECT
public:
    static constexpr int MinimumPaneHeight = 57;

    explicit TFormTruckLoadVolume(AppContext& context, QWidget* parent = nullptr);
    ~TFormTruckLoadVolume() override;

    tvx::loadplan::TruckList& list() { return list_; }

protected:
    void firstActivate() override;
    void storeValues() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const tvx::ListKind& listKind() const override;
    void writeListFile(const std::filesystem::path& path) override;
    void readListFile(const QString& path) override;
    void listChanged(const tvx::TableChange& change) override;
    void listCleared() override;
    void applyDescription(const QString& text) override;

private:
    void RC_AddClick();
    void RC_PrintClick();
    void ChangeMesurementClick();

    QWidget* buildButtonBar();
    QList<QWidget*> buildTotals();
    void buildUnitRow();
    void buildMenus();
    void loadPictures();
    void applyUnits();
    void truckDimensionChanged();
    void recalculateList();
    void refreshTotals();
    void showGauge(int progress);
    double truckVolumeValue() const;

    tvx::loadplan::TruckList list_;
    QTimer* totalsTimer_ = nullptr;
    QMenu* popup_ = nullptr;
    ListButtons buttons_;
    NumberEdit* truckLength_ = nullptr;
    NumberEdit* truckWidth_ = nullptr;
    NumberEdit* truckHeight_ = nullptr;
    QLabel* labelTruckLength_ = nullptr;
    QLabel* labelTruckWidth_ = nullptr;
    QLabel* labelTruckHeight_ = nullptr;
    QLabel* resultVolumeTruck_ = nullptr;
    QLabel* labelVolumeTruckUnit_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QLabel* selectedUnit_ = nullptr;
    QLabel* jumpDatabase_ = nullptr;
    QLabel* resultTotalRoadCase_ = nullptr;
    QLabel* resultTotalWeight_ = nullptr;
    QLabel* labelTotalWeightUnit_ = nullptr;
    QLabel* resultTotalVolume_ = nullptr;
    QLabel* labelTotalVolumeUnit_ = nullptr;
};
