#pragma once

#include "loadplan/WeightList.h"
#include "widgets/ListWindow.h"

#include <QString>

class QMenu;
class QTimer;
class QToolButton;

// The weight load list: items picked from the fixture catalogue (or typed)
// with a quantity and a unit weight, their totals in kilograms and pounds
// and the list's sums in the footer. Lists are saved to and opened from
// .TVW files, exported to CSV and printed. The rules live in the core
// WeightList; the list plumbing is the ListWindow base's.
class TFormWeightLoadList : public ListWindow {
    Q_OBJECT
public:
    static constexpr int MinimumPaneHeight = 57;
    // Grid columns of the footer texts.
    static constexpr int QuantityFooterColumn = 1;
    static constexpr int KilogramFooterColumn = 4;
    static constexpr int PoundFooterColumn = 5;

    explicit TFormWeightLoadList(AppContext& context, QWidget* parent = nullptr);
    ~TFormWeightLoadList() override;

    tvx::loadplan::WeightList& list() { return list_; }

protected:
    void firstActivate() override;
    void storeValues() override;
    bool canClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const tvx::ListKind& listKind() const override;
    void writeListFile(const std::filesystem::path& path) override;
    void readListFile(const QString& path) override;
    void listChanged(const tvx::TableChange& change) override;
    void listCleared() override;
    void applyDescription(const QString& text) override;

private:
    void WeightL_AddClick();
    void WeightL_PrintClick();

    QWidget* buildButtonBar();
    void buildMenus();
    void loadPictures();
    void refreshTotals();

    tvx::loadplan::WeightList list_;
    QTimer* totalsTimer_ = nullptr;
    QMenu* popup_ = nullptr;
    ListButtons buttons_;
};
