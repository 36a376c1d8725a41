/*
 * Provides the base of the list windows: an optional catalogue pane above a list part in a
 * vertical splitter, the list part holding an optional top widget, the list grid with its footer,
 * and a bottom bar with the caller's widgets, a report description edit and a hidden progress bar.
 * The list table's change notifications set modified_ and call listChanged. Layout, column widths,
 * pane height and the shared filter are restored from and stored to the setup record. File
 * commands open, save and export the list through dialogs and turn failures into the list kind's
 * messages.
 */
#include "widgets/ListWindow.h"

#include "common/Error.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/RecordTableModel.h"
#include "table/TableFile.h"
#include "widgets/ListGrid.h"
#include "widgets/RecordGrid.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "Description (*.EL3)|*.EL3|All (*.*)|*.*" as a file dialog filter: the
// descriptions, one per line of the list; a description that does not name
// its patterns ("Weight Load List|*.TVW") gets them in brackets, since the
// dialog reads a bare name as patterns.
QString dialogFilter(std::string_view filter)
{
    // Parts come in name/pattern pairs: "Weight Load List|*.TVW" becomes "Weight Load List
    // (*.TVW)", a pattern list "*.A;*.B" is shown as "(*.A *.B)", and a name already holding a
    // bracket, or one with no pattern after it, is kept as it is; the names are joined with ";;"
    // for the Qt dialog.
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString name = parts.at(i);
        if (!name.contains(QLatin1Char('(')) && i + 1 < parts.size())
            name += QStringLiteral(" (") + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                    QLatin1Char(')');
        names << name;
    }
    return names.join(QStringLiteral(";;"));
}

// The room `rows` grid rows take, with the title row, a horizontal scroll
// bar and the frame.
int gridRowsHeight(const RecordGrid* grid, int rows)
{
    // Title row height plus rows at the default row height, the scroll bar, both frame edges and 2
    // more; e.g. header 24, 5 rows of 20, bar 16 and frame 1 give 24 + 100 + 16 + 2 + 2 = 144.
    return grid->horizontalHeader()->sizeHint().height() + rows * grid->verticalHeader()->defaultSectionSize() +
           grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth() + 2;
}

} // namespace

ListWindow::ListWindow(AppContext& context, QWidget* parent) : ModuleWindow(context, parent) {}

ListWindow::~ListWindow() = default;

void ListWindow::releaseList()
{
    // The subscription is dropped first, so no further table change reaches modified_ or
    // listChanged, then the grid lets go of the table.
    subscription_.reset();
    if (grid_ != nullptr)
        grid_->setTable(nullptr, {});
}

void ListWindow::makeListPieces(const ListParts& parts, QWidget* parent)
{
    // parts_ is kept for the later layout and storage calls; table_ must not be null, since
    // subscribe below goes through it.
    parts_ = parts;
    table_ = parts.table;

    grid_ = new ListGrid(parent);
    grid_->setObjectName(QStringLiteral("PanelList"));
    grid_->view()->setObjectName(parts.gridName);
    grid_->footer()->setObjectName(parts.footerName);
    grid_->setTable(table_, parts.columns);
    grid_->setDefaultColumnWidths(parts.columnWidths);

    description_ = new QLineEdit(parent);
    description_->setObjectName(QStringLiteral("EditReportName"));
    description_->setToolTip(
        QStringLiteral("Enter a short description of the list, it will appear on the printed report"));
    description_->setMaxLength(255);
    // textEdited fires only on user edits, not on setText or clear, so only typing writes the
    // description into the table.
    connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) { applyDescription(text); });

    progress_ = new QProgressBar(parent);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setMaximumWidth(140);
    progress_->setTextVisible(false);
    // Stays hidden until progress() first reports, which also sets its range.
    progress_->hide();

    // Every table change, including the window's own edits, marks the list modified; the build and
    // load paths reset modified_ afterwards.
    subscription_ = table_->subscribe([this](const tvx::TableChange& change) {
        modified_ = true;
        listChanged(change);
    });
}

void ListWindow::buildListIn(const ListParts& parts, QWidget* panel)
{
    // A list built into another panel gets no catalogue: the copy without it is what parts_ keeps,
    // so no pane height or pane widths are restored or stored for it.
    ListParts own = parts;
    own.catalogue.reset();
    makeListPieces(own, panel);
    // Whatever building did to modified_, the new list starts unmodified.
    modified_ = false;
}

void ListWindow::buildList(const ListParts& parts, const std::function<QWidget*()>& makeTop,
                           const QList<QWidget*>& bottomWidgets)
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    if (parts.catalogue) {
        // The pane is made only when the parts name a catalogue; every later use of pane_ checks
        // it for nullptr.
        pane_ = new CataloguePane(context(), *parts.catalogue, this);
        pane_->setObjectName(QStringLiteral("PanelDatabase"));
        pane_->grid()->setObjectName(parts.catalogueGridName);
        pane_->setMinimumHeight(parts.minimumPaneHeight);
    }

    auto* lower = new QWidget(this);
    auto* lowerBox = new QVBoxLayout(lower);
    lowerBox->setContentsMargins(0, 0, 0, 0);
    lowerBox->setSpacing(4);
    // makeTop is optional; the widget it returns is moved into the list part above the grid.
    top_ = makeTop ? makeTop() : nullptr;
    if (top_ != nullptr) {
        top_->setParent(lower);
        lowerBox->addWidget(top_);
    }

    makeListPieces(parts, lower);
    // Stretch 1 gives the grid the list part's spare height; the top widget and bottom bar keep
    // their hints.
    lowerBox->addWidget(grid_, 1);

    bottom_ = new QWidget(lower);
    bottom_->setObjectName(QStringLiteral("PanelBottom"));
    auto* bottomBox = new QHBoxLayout(bottom_);
    bottomBox->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : bottomWidgets) {
        w->setParent(bottom_);
        bottomBox->addWidget(w);
    }
    auto* caption = new QLabel(QStringLiteral("Report Description:"), bottom_);
    // The description edit and progress bar were made under the list part in makeListPieces and
    // are moved into the bottom bar here.
    description_->setParent(bottom_);
    caption->setBuddy(description_);
    bottomBox->addSpacing(8);
    bottomBox->addWidget(caption);
    bottomBox->addWidget(description_, 1);
    progress_->setParent(bottom_);
    progress_->hide();
    bottomBox->addWidget(progress_);
    lowerBox->addWidget(bottom_);

    splitter_ = new QSplitter(Qt::Vertical, central);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);
    if (pane_ != nullptr)
        splitter_->addWidget(pane_);
    splitter_->addWidget(lower);
    // The pane keeps its height as the window grows and the last widget, the list part, takes the
    // spare room; with no pane both calls address index 0, so the list ends with factor 1.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(splitter_->count() - 1, 1);
    outer->addWidget(splitter_);
    setCentralWidget(central);

    // A first use shows the rows asked for; a stored pane height (from 39
    // up) and a stored geometry replace this when the window is restored.
    const QSize size = firstUseSize();
    resize(size);
    placeSplitter();
    modified_ = false;
}

int ListWindow::lowerHeight() const
{
    // The list's rows and footer, plus the top widget and the bottom bar, each with the list
    // part's 4 of spacing.
    int height = gridRowsHeight(grid_->view(), parts_.listRows) + grid_->footer()->height();
    if (top_ != nullptr)
        height += top_->sizeHint().height() + 4;
    return height + bottom_->sizeHint().height() + 4;
}

QSize ListWindow::firstUseSize() const
{
    // The taller of the menu bar's hint and a text line plus 8, then 8 for the outer layout's 4 +
    // 4 margins, then the list part and, with a pane, the catalogue rows and the splitter handle.
    int height = std::max(menuBar()->sizeHint().height(), fontMetrics().height() + 8) + 8 + lowerHeight();
    if (pane_ != nullptr)
        height += gridRowsHeight(pane_->grid(), parts_.catalogueRows) + splitter_->handleWidth();
    // Row header, both frame edges, 24 and each visible column; e.g. header 30, frame 1 and
    // columns 200 + 150 give 30 + 2 + 24 + 350 = 406, clamped up to 600.
    int width = grid_->view()->verticalHeader()->width() + 2 * grid_->view()->frameWidth() + 24;
    for (int c = 0; c < grid_->view()->horizontalHeader()->count(); ++c)
        width += grid_->view()->isColumnHidden(c) ? 0 : grid_->view()->columnWidth(c);
    if (top_ != nullptr)
        width = std::max(width, top_->sizeHint().width() + 8);
    return {std::clamp(width, 600, 1200), height};
}

void ListWindow::placeSplitter()
{
    if (pane_ == nullptr)
        return;
    // No stored place counts as 0; a stored height below the minimum falls back to the height of
    // the catalogue rows asked for.
    int paneHeight = parts_.storedPaneHeight ? int(context().setup().get(*parts_.storedPaneHeight)) : 0;
    if (paneHeight < parts_.minimumPaneHeight)
        paneHeight = gridRowsHeight(pane_->grid(), parts_.catalogueRows);
    // While the splitter has no height, total is 0 and the list gets max(100, lowerHeight()); e.g.
    // total 500 and pane 150 give the list the largest of 100, 350 and lowerHeight().
    const int total = splitter_->height() > 0 ? splitter_->height() - splitter_->handleWidth() : 0;
    splitter_->setSizes({paneHeight, std::max(100, std::max(total - paneHeight, lowerHeight()))});
}

void ListWindow::restoreListLayout(tvx::setup::GeometryAt geometry)
{
    // Laid out now, menus included: the size of a first use (a stored
    // geometry replaces it below), the pane's height and the list the rest.
    resize(firstUseSize());
    placeSplitter();
    // Pane and list widths go in before the stored geometry is applied; the stored filter text is
    // put into the list last.
    if (pane_ != nullptr)
        pane_->restoreColumnWidths();
    if (parts_.storedColumnWidths)
        grid_->restoreColumnWidths(context().setup(), *parts_.storedColumnWidths);
    restoreGeometryBlock(geometry);
    if (pane_ != nullptr)
        pane_->showStoredFilterText();
}

void ListWindow::storeListLayout(tvx::setup::GeometryAt geometry)
{
    tvx::SetupRecord& rec = context().setup();
    // lastFolder_ stays empty until a file is opened or saved, so a window that never touched a
    // file leaves the shared folder as it is.
    if (!lastFolder_.isEmpty())
        context().setLastListFolder(lastFolder_);
    if (pane_ != nullptr) {
        if (parts_.storedPaneHeight)
            rec.set(*parts_.storedPaneHeight, splitter_->sizes().value(0));
        pane_->storeColumnWidths();
    }
    if (parts_.storedColumnWidths)
        grid_->storeColumnWidths(rec, *parts_.storedColumnWidths);
    storeGeometryBlock(geometry);
}

bool ListWindow::event(QEvent* event)
{
    // The base class handles the event first; the filter is reapplied only when the window becomes
    // active and has a pane.
    const bool handled = ModuleWindow::event(event);
    // Another module window may have changed the shared filter meanwhile.
    if (event->type() == QEvent::WindowActivate && pane_ != nullptr)
        pane_->applyStoredFilter();
    return handled;
}

void ListWindow::listChanged(const tvx::TableChange&) {}

void ListWindow::applyDescription(const QString& text)
{
    try {
        // The description lives in the table's first record; a failure goes through tableError,
        // which also cancels any edit left open.
        tvx::setFirstRecordValue(*table_, parts_.descriptionField, text.toStdString(), true);
    } catch (const std::exception& e) {
        tableError(e);
    }
}

QString ListWindow::proposedSaveName() const
{
    // E.g. description "Show A" and extension "EL3" give "Show A.EL3".
    return description_->text() + QLatin1Char('.') + toQString(listKind().save.defaultExtension);
}

// ---------------------------------------------------------------- helpers

tvx::ProgressCallback ListWindow::progress()
{
    // The bar is ranged and shown on the first report after it was hidden, so a new run after
    // endProgress starts with a fresh range; later reports only move the value, with both counts
    // cast to int.
    return [this](std::size_t position, std::size_t count) {
        if (!progress_->isVisible()) {
            progress_->setRange(0, int(count));
            progress_->show();
        }
        progress_->setValue(int(position));
    };
}

void ListWindow::endProgress()
{
    progress_->hide();
}

void ListWindow::tableError(const std::exception& e)
{
    // An edit left open by the failure is cancelled, returning the table to Browse before the
    // message is shown.
    if (table_->state() != tvx::TableState::Browse)
        table_->cancel();
    context().prompts().error(this, toQString(tvx::listTableError(listKind(), e.what())));
}

void ListWindow::setListEditable()
{
    // AnyKeyPressed lets typing start an edit; edits the model refuses come back through
    // editRefused and are shown with the list kind's wording.
    grid_->model()->setEditable(true);
    grid_->view()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    connect(grid_->model(), &RecordTableModel::editRefused, this, [this](const QString& message) {
        context().prompts().error(this, toQString(tvx::listTableError(listKind(), message.toStdString())));
    });
}

void ListWindow::rememberFolderOf(const QString& path)
{
    // Kept with a trailing slash; e.g. "/home/lists/show.tvw" gives "/home/lists/".
    lastFolder_ = QFileInfo(path).absolutePath() + QLatin1Char('/');
    context().setLastListFolder(lastFolder_);
}

void ListWindow::applyToSelected(const tvx::RecordChange& change)
{
    // Nothing happens on an empty list; the current record is remembered so the cursor returns to
    // it after the edits, even when they failed.
    const std::vector<tvx::RecordId> ids = grid_->selectedOrCurrent();
    if (ids.empty())
        return;
    const tvx::RecordId current = table_->currentId();
    try {
        tvx::editRecords(*table_, ids, change);
    } catch (const std::exception& e) {
        tableError(e);
    }
    // An id of 0 means there was no current record, so none is restored.
    if (current != 0)
        table_->moveToId(current);
}

// ---------------------------------------------------------------- list commands

void ListWindow::deleteSelectedRows()
{
    const std::vector<tvx::RecordId> ids = grid_->selectedOrCurrent();
    if (ids.empty()) {
        context().prompts().error(this, toQString(listKind().listAlreadyEmpty));
        return;
    }
    try {
        // The BulkUpdate lives for the whole loop and ends with the try block, before tableError
        // runs if a removal throws.
        tvx::BulkUpdate bulk(*table_);
        for (tvx::RecordId id : ids)
            table_->removeRecord(id);
    } catch (const std::exception& e) {
        tableError(e);
    }
    grid_->deselectAll();
    // Deleting every row leaves nothing to save, so the list counts as unmodified.
    if (table_->totalCount() == 0)
        modified_ = false;
    // The first record may be another one now: it takes the description.
    applyDescription(description_->text());
}

void ListWindow::clearList()
{
    if (context().prompts().message(this, Prompts::Icon::Warning, toQString(listKind().confirmClearList),
                                    Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    // The clear itself sets modified_ through the subscription; it is reset only after the footer,
    // description and listCleared have run.
    table_->clear();
    grid_->clearFooter();
    description_->clear();
    listCleared();
    modified_ = false;
}

void ListWindow::duplicateCurrentRecord()
{
    if (!table_->hasCurrent())
        return;
    try {
        // An open edit is posted first, so the copy is taken from the record as posted.
        if (table_->state() != tvx::TableState::Browse)
            table_->post();
        // The record is copied before append makes a new current record; calculated fields are
        // left to the table, and the final post stores the copy.
        const tvx::Record copy = table_->currentRecord();
        table_->append();
        for (std::size_t f = 0; f < copy.values.size(); ++f) {
            if (!table_->field(f).isCalculated())
                table_->setField(f, copy.values[f]);
        }
        table_->post();
    } catch (const std::exception& e) {
        tableError(e);
    }
}

void ListWindow::selectAllRows()
{
    grid_->selectAll();
}

void ListWindow::deselectAllRows()
{
    grid_->deselectAll();
}

// ---------------------------------------------------------------- menus

QMenu* ListWindow::addListFileMenu(std::function<void()> print)
{
    // Print Preview and Print both run the same print callback.
    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("File1"));
    addMenuItem(file, QStringLiteral("Open1"), QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                [this]() { openList(); });
    addMenuItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                [this]() { saveList(); });
    addMenuItem(file, QStringLiteral("Export1"), QStringLiteral("E&xport"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this]() { exportList(); });
    file->addSeparator();
    addMenuItem(file, QStringLiteral("PrintPreview1"), QStringLiteral("Print Pre&view"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), print);
    addMenuItem(file, QStringLiteral("Print1"), QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), print);
    file->addSeparator();
    addExitItem(file);
    return file;
}

void ListWindow::addListEditItems()
{
    QMenu* edit = addEditMenu();
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("SelectAll1"), QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                [this]() { selectAllRows(); });
    addMenuItem(edit, QStringLiteral("DeSelectAll1"), QStringLiteral("De-Select All"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), [this]() { deselectAllRows(); });
}

void ListWindow::addListActionItems(QMenu* action)
{
    addMenuItem(action, QStringLiteral("DeleteRow1"), QStringLiteral("Delete &Row"),
                QKeySequence(Qt::CTRL | Qt::Key_Delete), [this]() { deleteSelectedRows(); });
    addMenuItem(action, QStringLiteral("ClearList1"), QStringLiteral("Clear &List"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Delete), [this]() { clearList(); });
    addMenuItem(action, QStringLiteral("DuplicateCurrentRecord1"), QStringLiteral("Duplicate Current &Record"),
                QKeySequence(Qt::CTRL | Qt::Key_R), [this]() { duplicateCurrentRecord(); });
}

void ListWindow::addListPopupItems(QMenu* popup)
{
    // Each popup entry gets an object name and runs its command with the window as context.
    const auto item = [this, popup](const char* name, const QString& caption, std::function<void()> run) {
        QAction* a = popup->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("DuplicateRecord1", QStringLiteral("Du&plicate Record"), [this]() { duplicateCurrentRecord(); });
    item("DeleteRecord1", QStringLiteral("&Delete Record"), [this]() { deleteSelectedRows(); });
    popup->addSeparator();
    item("PopupSelectAll", QStringLiteral("Select All"), [this]() { selectAllRows(); });
    item("PopupDeSelectAll", QStringLiteral("De-Select All"), [this]() { deselectAllRows(); });
    // customContextMenuRequested reports a point in the grid's viewport, so it is mapped from
    // there to the screen.
    grid_->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_->view(), &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(grid_->view()->viewport()->mapToGlobal(at)); });
}

// ---------------------------------------------------------------- files

bool ListWindow::saveWithDialog(const QString& proposedName)
{
    // prepareSave runs before the dialog, whether or not the user then cancels.
    prepareSave();
    const tvx::ListKind& kind = listKind();
    Prompts::FileDialog dialog;
    dialog.caption = toQString(kind.save.title);
    dialog.folder = context().userDataFolder();
    dialog.fileName = proposedName;
    dialog.filter = dialogFilter(kind.save.filter);
    dialog.defaultSuffix = toQString(kind.save.defaultExtension);
    const QString path = context().prompts().saveFile(this, dialog);
    // An empty path means the dialog was cancelled; the list stays modified.
    if (path.isEmpty())
        return false;
    try {
        writeListFile(toFsPath(path));
    } catch (const tvx::FileError& e) {
        // The list's message, and the system's reason on a second line.
        const std::string text = e.what();
        // A FileError's own reason wins, else one is drawn from the message; a message already
        // starting with the kind's cannot-save text (rfind at 0 tests that prefix) is shown
        // unchanged.
        const std::string reason = e.reason().empty() ? tvx::fileErrorReason(text) : e.reason();
        context().prompts().error(this, toQString(text.rfind(kind.cannotSave, 0) == 0
                                                      ? text
                                                      : tvx::listSaveFailed(kind, reason)));
        return false;
    } catch (const std::exception& e) {
        // Any other failure gets the same treatment, its reason always drawn from the message
        // text.
        const std::string text = e.what();
        context().prompts().error(this, toQString(text.rfind(kind.cannotSave, 0) == 0
                                                      ? text
                                                      : tvx::listSaveFailed(kind, tvx::fileErrorReason(text))));
        return false;
    }
    // Only a written file clears modified_ and moves the remembered folder.
    modified_ = false;
    rememberFolderOf(path);
    return true;
}

void ListWindow::saveList()
{
    // Proposes the name of the file last opened, else the description with the default extension.
    saveWithDialog(!saveFileName_.isEmpty() ? QFileInfo(saveFileName_).fileName() : proposedSaveName());
}

bool ListWindow::canClose()
{
    // With confirmation turned off in the setup, or no unsaved change, the window closes without
    // asking.
    if (context().setup().get(tvx::setup::ConfirmSaveList) != 1 || !modified_)
        return true;
    switch (context().prompts().message(this, Prompts::Icon::Warning, toQString(listKind().confirmSaveOnClose),
                                        Prompts::Buttons::YesNoCancel)) {
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Yes:
        // An unsaved list is never lost: a cancelled or failed save keeps the window.
        return saveWithDialog(saveFileName_.isEmpty() ? QString() : QFileInfo(saveFileName_).fileName());
    default:
        // Cancel, and any other answer, keeps the window open.
        return false;
    }
}

void ListWindow::openList()
{
    const tvx::ListKind& kind = listKind();
    Prompts::FileDialog dialog;
    dialog.caption = toQString(kind.open.title);
    dialog.folder = context().userDataFolder();
    dialog.filter = dialogFilter(kind.open.filter);
    const QString path = context().prompts().openFile(this, dialog);
    // An empty path means the dialog was cancelled and nothing is opened.
    if (!path.isEmpty())
        openFile(path);
}

void ListWindow::openFile(const QString& path)
{
    const tvx::ListKind& kind = listKind();
    const QString name = QFileInfo(path).fileName();
    // A file that will not load changes nothing: it is looked at before the
    // list is emptied or any setting of the window switched.
    tvx::ListFileCheck check;
    try {
        check = tvx::checkListFile(toFsPath(path), table_->fields());
    } catch (const std::exception& e) {
        // A file that cannot even be checked is reported with the checker's own message.
        context().prompts().error(this, QString::fromStdString(e.what()));
        return;
    }
    if (!check.isList) {
        context().prompts().error(this, toQString(tvx::notAListMessage(kind, name.toStdString())));
        return;
    }
    // Answering No keeps the current rows and the file's records are read in with them; before
    // counts those rows so only new ones are reported.
    if (table_->totalCount() > 0 &&
        context().prompts().message(this, Prompts::Icon::Question, toQString(kind.confirmClearCurrentList),
                                    Prompts::Buttons::YesNo) == Prompts::Answer::Yes)
        table_->clear();
    const std::size_t before = table_->totalCount();
    try {
        readListFile(path);
    } catch (const tvx::TableLoadError& e) {
        // The reader knows the line it stopped at.
        endProgress();
        // The min keeps the unsigned subtraction from wrapping: if the table now holds fewer rows
        // than before, loaded is 0.
        const std::size_t loaded = table_->totalCount() - std::min(before, table_->totalCount());
        context().prompts().error(
            this, toQString(tvx::stoppedLoadMessage(e.detail(), name.toStdString(), e.line(), loaded)));
        return;
    } catch (const std::exception& e) {
        endProgress();
        const std::size_t loaded = table_->totalCount() - std::min(before, table_->totalCount());
        const std::string text = e.what();
        // A message that already says where stands as it is; otherwise the
        // header is line 1 and each record before the stop took one line.
        context().prompts().error(
            this, toQString(text.find('\n') != std::string::npos
                                ? text
                                : tvx::stoppedLoadMessage(text, name.toStdString(), loaded + 2, loaded)));
        return;
    }
    endProgress();
    // saveFileName_ and the remembered folder change only after a complete read.
    saveFileName_ = path;
    rememberFolderOf(path);
    // What was read is what the file holds: the list is not modified.
    modified_ = false;
    // A file the check found cut short still loads; the warning follows the read.
    if (check.cutShort)
        context().prompts().warning(this, toQString(tvx::cutShortMessage(name.toStdString())));
}

void ListWindow::exportList()
{
    const tvx::ListKind& kind = listKind();
    Prompts::FileDialog dialog;
    dialog.caption = toQString(kind.exportCsv.title);
    dialog.folder = context().userDataFolder();
    dialog.filter = dialogFilter(kind.exportCsv.filter);
    dialog.defaultSuffix = toQString(kind.exportCsv.defaultExtension);
    const QString path = context().prompts().saveFile(this, dialog);
    if (path.isEmpty())
        return;
    try {
        // Export writes the table as it stands, without prepareSave, and leaves modified_ and the
        // remembered folder untouched; any failure is shown with its own message.
        tvx::saveTableFile(toFsPath(path), *table_);
    } catch (const std::exception& e) {
        context().prompts().error(this, QString::fromStdString(e.what()));
    }
}
