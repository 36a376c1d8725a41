/*
 * Stacks a RecordGrid over a footer strip with no gap and keeps the footer cells lined up with the
 * grid's columns. The footer holds one text per column and paints at the header's current section
 * positions, so it repaints whenever a section is resized or moved, the header's geometry changes
 * or the grid scrolls sideways. Setting footer texts, default widths or restored widths refits
 * columns so each text after the first fits. Esc in the grid clears the selection; other calls
 * pass straight to the grid.
 */
#include "widgets/ListGrid.h"

#include "table/RecordTableModel.h"
#include "widgets/RecordGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Room left and right of a footer text inside its cell.
constexpr int kFooterPadLeft = 3;
constexpr int kFooterPadRight = 4;

} // namespace

// The footer row: one cell per column of the view, drawn at the columns'
// current positions.
class ListGridFooter : public QWidget {
public:
    ListGridFooter(QTableView* view, QWidget* parent) : QWidget(parent), view_(view)
    {
        setObjectName(QStringLiteral("ListGridFooter"));
        // One text line's height plus 8, fixed so the layout never stretches the footer.
        setFixedHeight(fontMetrics().height() + 8);
    }

    QStringList texts;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        const QHeaderView* header = view_->horizontalHeader();
        // The footer starts at the widget's left edge but the columns start after the grid's frame
        // and any visible row header, so that offset is added to each section position.
        const int left = view_->frameWidth() + (view_->verticalHeader()->isVisible() ? view_->verticalHeader()->width() : 0);
        const QColor line = palette().color(QPalette::Mid);
        p.setPen(line);
        p.drawLine(0, 0, width(), 0);
        p.drawLine(0, height() - 1, width(), height() - 1);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
                continue;
            // sectionViewportPosition is relative to the scrolled viewport, so cells scrolled off
            // either side fall outside the widget and are skipped below.
            const int x = left + header->sectionViewportPosition(c);
            const QRect cell(x, 0, header->sectionSize(c), height());
            if (cell.right() < 0 || cell.left() > width())
                continue;
            p.setPen(line);
            p.drawLine(cell.right(), 0, cell.right(), height());
            // The first column's text is left-aligned and the rest right-aligned; columns beyond
            // the text list are drawn blank.
            if (c < texts.size() && !texts.at(c).isEmpty()) {
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(cell.adjusted(kFooterPadLeft, 0, -kFooterPadRight, 0),
                           Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextSingleLine,
                           texts.at(c));
            }
        }
    }

private:
    QTableView* view_;
};

ListGrid::ListGrid(QWidget* parent) : QWidget(parent)
{
    view_ = new RecordGrid(this);
    view_->installEventFilter(this);
    footer_ = new ListGridFooter(view_, this);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(view_, 1);
    box->addWidget(footer_);

    QHeaderView* header = view_->horizontalHeader();
    // Every change that can move a column edge repaints the footer, which keeps no positions of
    // its own.
    connect(header, &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, footer_, qOverload<>(&QWidget::update));
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
}

ListGrid::~ListGrid() = default;

RecordTableModel* ListGrid::model() const
{
    return view_->recordModel();
}

tvx::RecordTable* ListGrid::table() const
{
    return view_->table();
}

QWidget* ListGrid::footer() const
{
    return footer_;
}

void ListGrid::setTable(tvx::RecordTable* table, std::vector<std::size_t> columns)
{
    view_->setTable(table, std::move(columns));
}

void ListGrid::setDefaultColumnWidths(const std::vector<int>& widths)
{
    view_->setDefaultColumnWidths(widths);
    fitFooter();
}

void ListGrid::setColumnTitle(int column, const QString& title)
{
    view_->setColumnTitle(column, title);
}

QString ListGrid::columnTitle(int column) const
{
    return view_->columnTitle(column);
}

void ListGrid::setFooterTexts(const QStringList& texts)
{
    footer_->texts = texts;
    fitFooter();
    footer_->update();
}

void ListGrid::fitFooter()
{
    // The first column's footer ("Qty of Device: 2") may run on; the others are totals.
    for (int c = 1; c < footer_->texts.size(); ++c)
        view_->fitColumnTo(c, footer_->texts.at(c) + QStringLiteral("  "), &footer_->font());
}

QString ListGrid::footerText(int column) const
{
    // Negative and out-of-range columns give an empty text, matching the blank cells painted for
    // them.
    return column >= 0 && column < footer_->texts.size() ? footer_->texts.at(column) : QString();
}

void ListGrid::restoreColumnWidths(const tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at)
{
    view_->restoreColumnWidths(setup, at);
    // Restored widths can be narrower than a total, so the footer is refitted after them.
    fitFooter();
}

void ListGrid::storeColumnWidths(tvx::SetupRecord& setup, tvx::setup::Int32ArrayAt at) const
{
    view_->storeColumnWidths(setup, at);
}

std::vector<tvx::RecordId> ListGrid::selectedOrCurrent() const
{
    return view_->selectedOrCurrent();
}

void ListGrid::selectAll()
{
    view_->selectAll();
}

void ListGrid::deselectAll()
{
    view_->clearSelection();
}

bool ListGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only Esc is taken here; every other key and event goes on to the grid.
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        deselectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
