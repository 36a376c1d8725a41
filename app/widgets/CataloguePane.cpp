/*
 * Builds a read-only catalogue pane: a single-row RecordGrid that fills the widget, an optional
 * ManufacturerFilter whose controls the window places itself, and a binding of the grid to the
 * data source's current table. bind() runs once in the constructor and again on each tableChanged
 * from the source, turning field names into indexes on whichever table is current. Key presses
 * reach eventFilter before the grid, so printable typing is answered with the setup's message
 * instead.
 */
#include "widgets/CataloguePane.h"

#include "catalogue/DataSource.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "widgets/ManufacturerFilter.h"
#include "widgets/RecordGrid.h"

#include <QKeyEvent>
#include <QVBoxLayout>

CataloguePane::CataloguePane(AppContext& context, const CataloguePaneSetup& setup, QWidget* parent)
    : QWidget(parent), context_(context), setup_(setup)
{
    grid_ = new RecordGrid(this);
    grid_->setSingleRowSelection(true);
    grid_->installEventFilter(this);
    connect(grid_, &RecordGrid::recordActivated, this, &CataloguePane::recordActivated);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(grid_);

    // The filter exists only when the setup has one; every filter accessor below checks filter_
    // for nullptr first.
    if (setup_.filter)
        filter_ = new ManufacturerFilter(context_, setup_.filter->filterOn, setup_.filter->filterText, this);
    if (setup_.source != nullptr)
        connect(setup_.source, &DataSource::tableChanged, this, [this]() { bind(); });
    // The grid gets its columns before the default widths are handed to it.
    bind();
    grid_->setDefaultColumnWidths(setup_.columnWidths);
}

CataloguePane::~CataloguePane() = default;

RecordTableModel* CataloguePane::model() const
{
    return grid_->recordModel();
}

tvx::RecordTable* CataloguePane::table() const
{
    return setup_.source != nullptr ? setup_.source->table() : nullptr;
}

void CataloguePane::bind()
{
    tvx::RecordTable* t = table();
    std::vector<std::size_t> columns;
    // A field name the table does not know is skipped, so the grid can show fewer columns than
    // named; with no table the grid is given nullptr and no columns.
    if (t != nullptr) {
        for (const QString& name : setup_.fieldNames) {
            if (const auto index = t->indexOf(name.toStdString()))
                columns.push_back(*index);
        }
    }
    grid_->setTable(t, columns);
}

QCheckBox* CataloguePane::filterCheck() const
{
    return filter_ != nullptr ? filter_->check() : nullptr;
}

QComboBox* CataloguePane::filterCombo() const
{
    return filter_ != nullptr ? filter_->combo() : nullptr;
}

void CataloguePane::showStoredFilterText()
{
    if (filter_ != nullptr)
        filter_->showStoredText();
}

void CataloguePane::applyStoredFilter()
{
    if (filter_ != nullptr)
        filter_->applyStored();
}

void CataloguePane::restoreColumnWidths()
{
    if (setup_.storedWidths)
        grid_->restoreColumnWidths(context_.setup(), *setup_.storedWidths);
}

void CataloguePane::storeColumnWidths()
{
    if (setup_.storedWidths)
        grid_->storeColumnWidths(context_.setup(), *setup_.storedWidths);
}

bool CataloguePane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Typing a character would edit the record: the catalogue windows do that.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            context_.prompts().information(this, setup_.typingMessage);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
