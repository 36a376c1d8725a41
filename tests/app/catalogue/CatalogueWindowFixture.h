#pragma once

#include "ModuleFixture.h"

#include "catalogue/CatalogueSet.h"
#include "catalogue/DataSource.h"
#include "table/RecordTableModel.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QTabBar>

// A catalogue database window over fresh catalogues, with its menu items,
// its grid and its tabs at hand.
template <typename Window>
struct CatalogueWindowFixture : ModuleFixture<Window> {
    tvx::catalogue::CatalogueSet& cat() { return this->context->catalogues(); }
    QAction* item(const char* name) const
    {
        auto* a = this->window->template findChild<QAction*>(QLatin1String(name));
        if (a == nullptr)
            qFatal("no item %s", name);
        return a;
    }
    RecordGrid* grid() const { return this->window->template findChild<RecordGrid*>(); }
    void showTab(int tab) { this->window->template findChild<QTabBar*>()->setCurrentIndex(tab); }
};

// The texts of one grid column, top to bottom.
inline QStringList columnTexts(const RecordGrid* grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid->recordModel()->rowCount(); ++r)
        texts << grid->recordModel()->displayText(r, column);
    return texts;
}
