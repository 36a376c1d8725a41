#pragma once

#include "catalogue/CatalogueWindow.h"

class LinkLabel;
class QMenu;

// The manufacturer database window: the default, user and combined
// manufacturer catalogues with a panel for the current manufacturer, links
// to its web site and e-mail addresses, export and printing.
class TFormManufacturerDatabase : public CatalogueWindow {
    Q_OBJECT
public:
    explicit TFormManufacturerDatabase(AppContext& context);

protected:
    void printTable(int tab) override;
    QMenu* gridMenu(bool editable) override;
    void currentShown() override;
    bool event(QEvent* event) override;

private:
    QWidget* buildPanel();

    LinkLabel* emailInfoLink_ = nullptr;
    LinkLabel* emailSupportLink_ = nullptr;
    LinkLabel* websiteLink_ = nullptr;
    QMenu* gridMenu_ = nullptr; // PopupMenuManufacturerGridList
};
