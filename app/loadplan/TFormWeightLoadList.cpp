/*
 * Runs the weight load list window on the ListWindow base. It builds the list grid, the fixture
 * catalogue pane and the button bar. It adds the current catalogue record as a list row, reads and
 * writes list files, and prints through TFormWeightLoadPrint. Footer totals come from the
 * WeightList: each table change reaches listChanged, which either calls refreshTotals at once or
 * starts a single-shot timer. refreshTotals asks the list for its footer texts, using the locale's
 * decimal separator, and puts them in the quantity, kilogram and pound footer columns.
 */
#include "loadplan/TFormWeightLoadList.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/CatalogueSchemas.h"
#include "loadplan/LoadPlanFiles.h"
#include "loadplan/LoadPlanMessages.h"
#include "loadplan/TFormWeightLoadPrint.h"
#include "reports/ReportPreview.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/QtText.h"
#include "widgets/CataloguePane.h"
#include "widgets/IconButton.h"
#include "widgets/ListGrid.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

namespace setup = tvx::setup;
namespace lp = tvx::loadplan;
namespace weightl = tvx::loadplan::weightl;
namespace fx = tvx::catalogue::fixture;

namespace {

// Typing in a quantity or a weight refreshes the footers this long after
// the last change; inserts, deletes and loads refresh them at once.
constexpr int kTotalsDelayMs = 100;

} // namespace

// buildList must run before cataloguePane() and listGrid() are used, because both are created by
// it.
TFormWeightLoadList::TFormWeightLoadList(AppContext& context, QWidget* parent) : ListWindow(context, parent)
{
    setObjectName(QStringLiteral("FormWeightLoadList"));
    ListParts parts;
    parts.table = &list_.table();
    parts.columns.assign(weightl::GridColumns.begin(), weightl::GridColumns.end());
    parts.columnWidths = {40, 180, 130, 80, 110, 110};
    parts.storedColumnWidths = setup::WeightListListColumnWidths;
    parts.gridName = QStringLiteral("WeightL_Grid_List");
    parts.footerName = QStringLiteral("WeightL_Grid_ListFooter");
    parts.descriptionField = weightl::ColReportName;
    CataloguePaneSetup catalogue;
    catalogue.source = &context.DataSourceSource();
    catalogue.fieldNames = {QString::fromLatin1(fx::FixtureName), QString::fromLatin1(fx::Manufacturer),
                            QString::fromLatin1(fx::Description), QString::fromLatin1(fx::Weight),
                            QString::fromLatin1(fx::WeightLbs)};
    catalogue.columnWidths = {170, 120, 220, 80, 80};
    catalogue.storedWidths = setup::WeightListSourceColumnWidths;
    catalogue.filter = CatalogueFilterSetup{setup::WeightListManufacturerFilterOn, setup::WeightListManufacturerFilter};
    catalogue.typingMessage = QString::fromLatin1(tvx::catalogue::msg::UseFixtureDatabase);
    parts.catalogue = catalogue;
    parts.catalogueGridName = QStringLiteral("WeightL_Grid_Source");
    parts.storedPaneHeight = setup::WeightListCataloguePaneHeight;
    parts.minimumPaneHeight = MinimumPaneHeight;
    buildList(parts, [this]() { return buildButtonBar(); }, {});
    // Titles 3 and 4 belong to the fourth and fifth catalogue fields, Weight and WeightLbs.
    cataloguePane()->grid()->setColumnTitle(3, QStringLiteral("Weight (Kg)"));
    cataloguePane()->grid()->setColumnTitle(4, QStringLiteral("Weight (Lbs)"));
    // Activating a catalogue record adds it, the same path as the Add button and menu item.
    connect(cataloguePane(), &CataloguePane::recordActivated, this, &TFormWeightLoadList::WeightL_AddClick);
    setListEditable();
    // The viewport filter feeds eventFilter, which gives an empty list a first row when it is
    // clicked.
    listGrid()->view()->viewport()->installEventFilter(this);

    // A single-shot timer restarts on each start(), so a run of edits refreshes the footers once,
    // 100 ms after the last edit.
    totalsTimer_ = new QTimer(this);
    totalsTimer_->setSingleShot(true);
    totalsTimer_->setInterval(kTotalsDelayMs);
    connect(totalsTimer_, &QTimer::timeout, this, &TFormWeightLoadList::refreshTotals);

    buildMenus();
    setModified(false);
}

// The filter comes off first, so no mouse event reaches eventFilter while the list is being
// released.
TFormWeightLoadList::~TFormWeightLoadList()
{
    // The list goes before the widgets: they must not reach it while they close.
    listGrid()->view()->viewport()->removeEventFilter(this);
    releaseList();
}

QWidget* TFormWeightLoadList::buildButtonBar()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelButton"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The prefix names the buttons, and the two callbacks wire Print and Add. The filter check box
    // and combo are owned by the catalogue pane but placed in this bar.
    buttons_ = addListButtons(panel, row, QStringLiteral("WeightL_"), [this] { WeightL_PrintClick(); },
                              [this] { WeightL_AddClick(); });
    row->addSpacing(12);
    QCheckBox* filter = cataloguePane()->filterCheck();
    filter->setText(QStringLiteral("Manufacturer Filtering"));
    filter->setToolTip(QStringLiteral("Enable Manufacturer Filtering"));
    row->addWidget(filter);
    // Keeps the manufacturer combo at least 16 characters wide.
    cataloguePane()->filterCombo()->setMinimumContentsLength(16);
    row->addWidget(cataloguePane()->filterCombo());
    row->addStretch(1);
    return panel;
}

void TFormWeightLoadList::buildMenus()
{
    using W = TFormWeightLoadList;
    addListFileMenu([this]() { WeightL_PrintClick(); });
    if (auto* item = findChild<QAction*>(QStringLiteral("Export1")))
        item->setText(QStringLiteral("Export"));
    addListEditItems();
    QMenu* action = addMenu(QStringLiteral("Action"), QStringLiteral("Action1"));
    addListActionItems(action);
    // Each insertAction places its action just before Delete Row. Moving Duplicate first and Add
    // second therefore leaves Add between Duplicate and Delete Row.
    QAction* duplicate = findChild<QAction*>(QStringLiteral("DuplicateCurrentRecord1"));
    duplicate->setText(QStringLiteral("Duplicate Current Record"));
    QAction* add = addMenuItem(action, QStringLiteral("Add1"), QStringLiteral("&Add"),
                               QKeySequence(Qt::CTRL | Qt::Key_Insert), &W::WeightL_AddClick);
    // Duplicate, Add, Delete Row, Clear List.
    action->removeAction(duplicate);
    action->insertAction(findChild<QAction*>(QStringLiteral("DeleteRow1")), duplicate);
    action->removeAction(add);
    action->insertAction(findChild<QAction*>(QStringLiteral("DeleteRow1")), add);
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuList"));
    addListPopupItems(popup_);
}

void TFormWeightLoadList::loadPictures()
{
    loadListButtonPictures(buttons_);
}

// Restoring the stored layout happens on first activation, and the window ends it marked
// unmodified.
void TFormWeightLoadList::firstActivate()
{
    loadPictures();
    restoreListLayout(setup::WeightListGeometry);
    setModified(false);
}

void TFormWeightLoadList::storeValues()
{
    // Stores under the same setup key that firstActivate restores from.
    storeListLayout(setup::WeightListGeometry);
}

bool TFormWeightLoadList::canClose()
{
    // An empty list is never worth a question.
    if (list_.table().totalCount() == 0)
        return true;
    return ListWindow::canClose();
}

const tvx::ListKind& TFormWeightLoadList::listKind() const
{
    return lp::weightListKind();
}

// The description edit's text is saved in the file together with the rows.
void TFormWeightLoadList::writeListFile(const std::filesystem::path& path)
{
    lp::saveWeightListFile(path, list_, descriptionEdit()->text().toStdString());
}

// The description is set only after a successful load. On any failure the footers are still
// refreshed from whatever the list now holds, and the exception is rethrown to the caller.
void TFormWeightLoadList::readListFile(const QString& path)
{
    std::string description;
    try {
        description = lp::loadWeightListFile(toFsPath(path), list_);
    } catch (...) {
        refreshTotals();
        throw;
    }
    descriptionEdit()->setText(QString::fromStdString(description));
    refreshTotals();
}

// A CurrentChanged change only moves the cursor, so the totals stand. A posted edit of an existing
// row waits for the timer, and every other change refreshes the footers immediately.
void TFormWeightLoadList::listChanged(const tvx::TableChange& change)
{
    using Kind = tvx::TableChange::Kind;
    if (change.kind == Kind::CurrentChanged)
        return;
    // Rows added, deleted or loaded show in the footers at once; a changed
    // value after a short pause, so typing stays smooth.
    if (change.kind == Kind::RecordPosted && !change.wasInsert)
        totalsTimer_->start();
    else
        refreshTotals();
}

// Stopping the timer keeps a pending refresh from writing totals back into the footer after it has
// been cleared.
void TFormWeightLoadList::listCleared()
{
    totalsTimer_->stop();
    listGrid()->clearFooter();
}

// With rows present, or with empty text, the base class handles the description. Otherwise a row
// is created to hold it: for an empty list and the text "Stage", the list gets one row whose
// report-name field is "Stage".
void TFormWeightLoadList::applyDescription(const QString& text)
{
    tvx::RecordTable& table = list_.table();
    if (table.totalCount() > 0 || text.isEmpty()) {
        ListWindow::applyDescription(text);
        return;
    }
    // A list without rows gets a first row for its description.
    try {
        table.append();
        table.setField(weightl::ColReportName, text.toStdString());
        table.post();
    } catch (const std::exception& e) {
        tableError(e);
    }
}

// Stopping the timer here drops any pending refresh, since this call already makes it unnecessary.
void TFormWeightLoadList::refreshTotals()
{
    totalsTimer_->stop();
    const lp::WeightFooter footer = list_.footer(localeDecimalSeparator(QLocale()));
    // One text per grid column, all empty except the three footer columns.
    QStringList texts(int(weightl::GridColumns.size()));
    texts[QuantityFooterColumn] = QString::fromStdString(footer.quantity);
    texts[KilogramFooterColumn] = QString::fromStdString(footer.kilograms);
    texts[PoundFooterColumn] = QString::fromStdString(footer.pounds);
    listGrid()->setFooterTexts(texts);
}

// Does nothing when the catalogue has no table or lp::currentWeightItem finds no current item.
void TFormWeightLoadList::WeightL_AddClick()
{
    const tvx::RecordTable* fixtures = cataloguePane()->table();
    const auto item = fixtures != nullptr ? lp::currentWeightItem(*fixtures) : std::nullopt;
    if (!item)
        return;
    try {
        // A pending edit is posted first, so startItem begins from Browse state; the second post
        // commits the new row.
        if (list_.table().state() != tvx::TableState::Browse)
            list_.table().post();
        list_.startItem(*item);
        list_.table().post();
    } catch (const std::exception& e) {
        tableError(e);
    }
}

// Passes the same freshly computed footer texts to the report that the grid footer shows.
void TFormWeightLoadList::WeightL_PrintClick()
{
    // The report never shows totals older than the list.
    refreshTotals();
    TFormWeightLoadPrint print(context(), list_.table(), list_.footer(localeDecimalSeparator(QLocale())),
                               descriptionEdit()->text());
    showReportPreview(this, print.report(), context());
}

// After the first row is created the press still goes on to the base filter, so the click lands in
// the new row.
bool TFormWeightLoadList::eventFilter(QObject* watched, QEvent* event)
{
    // A click into an empty list gives a first row to type in.
    if (event->type() == QEvent::MouseButtonPress && watched == listGrid()->view()->viewport() &&
        list_.table().totalCount() == 0) {
        try {
            list_.table().append();
            list_.table().post();
        } catch (const std::exception& e) {
            tableError(e);
        }
    }
    return ListWindow::eventFilter(watched, event);
}
