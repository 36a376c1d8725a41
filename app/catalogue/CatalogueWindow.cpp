/*
 * Implements the shared catalogue window. A tab bar picks one of three tables, which is handed to
 * the data source and attached to the grid, and a QDataWidgetMapper ties the panel editors to the
 * grid's model at the current row. Before a move, tab switch, record command, export or store,
 * postEdits collects every changed editor and writes them in one edit/post. Model and selection
 * signals all lead to showCurrentRecord, which reloads the panel and status bar and then calls the
 * currentShown hook. applyState recomputes editability from the tab and the save-default setting,
 * and sets the navigators, edit triggers, read-only editors and record items to match.
 */
#include "catalogue/CatalogueWindow.h"

#include "catalogue/CatalogueWindowTexts.h"
#include "catalogue/DataSource.h"
#include "common/Error.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/FieldText.h"
#include "table/ListKind.h"
#include "table/RecordTable.h"
#include "table/RecordTableModel.h"
#include "table/TableFile.h"
#include "widgets/RecordGrid.h"
#include "widgets/RecordNavigator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Builds and wires the widgets before any table is attached; the closing tabChanged call attaches
// the first table, so config_.source and all three config_.tables must already be set.
CatalogueWindow::CatalogueWindow(AppContext& context, Config config) : ModuleWindow(context), config_(std::move(config))
{
    app_ = &context;
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(config_.tabControlName);
    tabs_->addTab(QStringLiteral("Default Database"));
    tabs_->addTab(QStringLiteral("User Database"));
    tabs_->addTab(QStringLiteral("Combined Database"));
    tabs_->setExpanding(false);

    grid_ = new RecordGrid(this);
    grid_->setObjectName(config_.gridName);
    grid_->setToolTip(QStringLiteral("RightClick to copy or delete an entry"));
    grid_->setSingleRowSelection(true);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &CatalogueWindow::showGridMenu);
    // Enter moves to the next cell, as in the panel.
    grid_->installEventFilter(this);

    fullNavigator_ = new RecordNavigator(config_.fullNavigatorName, true, config_.fullNavigatorHints, this);
    browseNavigator_ = new RecordNavigator(config_.browseNavigatorName, false, config_.fullNavigatorHints, this);
    // Both navigators share the movement buttons, and each move goes through moveTo so typed panel
    // values are posted first.
    for (RecordNavigator* nav : {fullNavigator_, browseNavigator_}) {
        nav->setAction(RecordNavigator::First, [this]() { moveTo(&tvx::RecordTable::first); });
        nav->setAction(RecordNavigator::Prior, [this]() { moveTo(&tvx::RecordTable::prior); });
        nav->setAction(RecordNavigator::Next, [this]() { moveTo(&tvx::RecordTable::next); });
        nav->setAction(RecordNavigator::Last, [this]() { moveTo(&tvx::RecordTable::last); });
    }
    fullNavigator_->setAction(RecordNavigator::Insert, [this]() { addRecord(); });
    // The navigator asks for confirmation before deleting, while the Edit menu item calls
    // deleteRecord without asking.
    fullNavigator_->setAction(RecordNavigator::Delete, [this]() {
        if (shownTable() == nullptr || !shownTable()->hasCurrent())
            return;
        if (this->context().prompts().message(this, Prompts::Icon::Question, QStringLiteral("Delete record?"),
                                        Prompts::Buttons::OkCancel) == Prompts::Answer::Ok)
            deleteRecord();
    });
    // Nothing happens when no editor was bound; otherwise focus goes to the first one bound.
    fullNavigator_->setAction(RecordNavigator::Edit, [this]() {
        if (!bound_.empty())
            bound_.front().first->setFocus();
    });
    fullNavigator_->setAction(RecordNavigator::Refresh, [this]() { refreshShown(); });

    // AutoSubmit makes the mapper write an editor's value into the model when the editor loses
    // focus.
    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(grid_->recordModel());
    mapper_->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    // A change of the grid row, a reset, row insertion or removal, or a data change reloads the
    // panel; showCurrentRecord's showing_ flag stops the nested reloads this can cause.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CatalogueWindow::showCurrentRecord);
    RecordTableModel* model = grid_->recordModel();
    connect(model, &QAbstractItemModel::modelReset, this, &CatalogueWindow::showCurrentRecord);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CatalogueWindow::showCurrentRecord);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CatalogueWindow::showCurrentRecord);
    connect(model, &QAbstractItemModel::dataChanged, this, &CatalogueWindow::showCurrentRecord);
    // The reload is deferred to the event loop, so it runs after the refused edit has returned
    // rather than inside the model's signal.
    connect(model, &RecordTableModel::editRefused, this, [this](const QString& message) {
        this->context().prompts().error(this, message);
        // The refused text goes; the field shows what the record holds.
        QTimer::singleShot(0, this, [this]() { showCurrentRecord(); });
    });

    connect(tabs_, &QTabBar::currentChanged, this, &CatalogueWindow::tabChanged);
    // A new default database rebuilds the tables under the views, so they are attached again; a
    // change of the save-default setting only changes what may be edited.
    connect(&context, &AppContext::defaultDatabaseChanged, this, &CatalogueWindow::reattach);
    connect(&context, &AppContext::saveDefaultDataChanged, this, [this]() { applyState(); });

    // The views start on the table the data source shows.
    const auto& tables = config_.tables;
    // If the source's table is none of the three, the combined tab is used; if more than one
    // matches, the last match wins.
    int tab = CombinedTab;
    for (int i = 0; i < 3; ++i) {
        if (tables[std::size_t(i)] == config_.source->table())
            tab = i;
    }
    {
        // The index may already be 0, in which case setCurrentIndex emits nothing. Signals are
        // blocked here and tabChanged is called directly, so it runs exactly once either way.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(tab);
    }
    tabChanged(tab);
}

CatalogueWindow::~CatalogueWindow()
{
    // Focus leaving a panel edit while the window goes must not write into
    // a record any more.
    mapper_->clearMapping();
    // The child widgets are destroyed after this destructor body, so removing the filters keeps
    // their last events from reaching eventFilter on a half-destroyed window.
    for (QWidget* w : guarded_)
        w->removeEventFilter(this);
}

// Stacks tabs, panel, navigator row and grid from top to bottom. The grid gets stretch factor 1
// and so takes the spare height; applyState then shows the one navigator that fits the tab.
void CatalogueWindow::buildFrame(QWidget* panel)
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(tabs_);
    column->addWidget(panel);
    auto* navRow = new QHBoxLayout;
    navRow->addWidget(fullNavigator_);
    navRow->addWidget(browseNavigator_);
    navRow->addStretch(1);
    column->addLayout(navRow);
    column->addWidget(grid_, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    applyState();
}

void CatalogueWindow::buildMenus(const std::function<void(QMenu* file)>& extraFileItems)
{
    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("File1"));
    addMenuItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                [this]() { saveAll(); });
    QMenu* print = file->addMenu(QStringLiteral("&Print..."));
    print->setObjectName(QStringLiteral("Print1"));
    addMenuItem(print, QStringLiteral("PrintDefaultDatabase1"), QStringLiteral("Print &Default Database"), {},
                [this]() { printTable(DefaultTab); });
    addMenuItem(print, QStringLiteral("PrintUserDatabase1"), QStringLiteral("Print &User Database"), {},
                [this]() { printTable(UserTab); });
    addMenuItem(print, QStringLiteral("PrintCombinedDatabase1"), QStringLiteral("Print &Combined Database"), {},
                [this]() { printTable(CombinedTab); });
    QMenu* exportMenu = file->addMenu(QStringLiteral("Export..."));
    exportMenu->setObjectName(QStringLiteral("Export1"));
    addMenuItem(exportMenu, QStringLiteral("ExportDefaultDatabase1"), QStringLiteral("&Default Database"), {},
                [this]() { exportTable(DefaultTab); });
    addMenuItem(exportMenu, QStringLiteral("ExportUserDatabase1"), QStringLiteral("&User Database"), {},
                [this]() { exportTable(UserTab); });
    addMenuItem(exportMenu, QStringLiteral("ExportCombinedDatabase1"), QStringLiteral("&Combined Database"), {},
                [this]() { exportTable(CombinedTab); });
    if (extraFileItems)
        extraFileItems(file);
    file->addSeparator();
    addExitItem(file);

    // The record items come first, then the shared Copy, Paste and Cut.
    QMenu* edit = addEditMenu();
    edit->setTitle(QStringLiteral("&Edit"));
    const QList<QAction*> shared = edit->actions();
    for (QAction* a : shared)
        edit->removeAction(a);
    recordItems_.push_back(addMenuItem(edit, QStringLiteral("Add1"), config_.addCaption,
                                       QKeySequence(Qt::CTRL | Qt::Key_Insert), [this]() { addRecord(); }));
    recordItems_.push_back(addMenuItem(edit, QStringLiteral("DeleteRecord1"), config_.deleteCaption,
                                       QKeySequence(Qt::CTRL | Qt::Key_Delete), [this]() { deleteRecord(); }));
    recordItems_.push_back(addMenuItem(edit, QStringLiteral("DuplicateCurrentRecord1"),
                                       QStringLiteral("Duplicate Current &Record"), QKeySequence(Qt::CTRL | Qt::Key_D),
                                       [this]() { duplicateRecord(); }));
    // Copy is kept out of recordItems_ because it only reads, so it stays enabled on a catalogue
    // that cannot be changed.
    addMenuItem(edit, QStringLiteral("CopyRecord1"), config_.copyCaption, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                [this]() { copyRecord(); });
    recordItems_.push_back(addMenuItem(edit, QStringLiteral("PasteRecord1"), config_.pasteCaption,
                                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V), [this]() { pasteRecord(); }));
    edit->addSeparator();
    edit->addActions(shared);

    QMenu* entry = addMenu(QStringLiteral("Entry"), QStringLiteral("Entry1"));
    addMenuItem(entry, QStringLiteral("Refresh1"), QStringLiteral("&Refresh"), {}, [this]() { refreshShown(); });
    addMenuItem(entry, QStringLiteral("Post1"), QStringLiteral("P&ost"), {}, [this]() { postEdits(); });
    // The member-function pointer is captured by value, so each menu item keeps its own step after
    // this helper returns.
    const auto moveItem = [this, entry](const char* name, const char* caption, bool (tvx::RecordTable::*step)()) {
        addMenuItem(entry, QLatin1String(name), QLatin1String(caption), {}, [this, step]() { moveTo(step); });
    };
    moveItem("Prior1", "&Prior", &tvx::RecordTable::prior);
    moveItem("Next1", "&Next", &tvx::RecordTable::next);
    moveItem("First1", "&First", &tvx::RecordTable::first);
    moveItem("Last1", "&Last", &tvx::RecordTable::last);
    // Called again because the record items now exist and must get their enabled state.
    applyState();
}

int CatalogueWindow::currentTab() const
{
    return tabs_->currentIndex();
}

void CatalogueWindow::setCurrentTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

bool CatalogueWindow::tabEditable() const
{
    // Any index other than 0 or 1 yields false, including -1 from an empty tab bar; for example,
    // tab 0 with saveDefaultData off gives false.
    const int tab = currentTab();
    return tab == UserTab || (tab == DefaultTab && app_->saveDefaultData());
}

tvx::RecordTable* CatalogueWindow::shownTable() const
{
    return grid_->table();
}

// Linear search comparing string contents, not pointers; the first match wins, and -1 means the
// field is not a grid column, which the binders treat as "skip".
int CatalogueWindow::columnOf(const char* fieldName) const
{
    for (std::size_t i = 0; i < config_.gridFields.size(); ++i) {
        if (std::string_view(config_.gridFields[i]) == fieldName)
            return int(i);
    }
    return -1;
}

void CatalogueWindow::tabChanged(int tab)
{
    // Posted while the grid still shows the old table, so typed values go into the record they
    // were typed for.
    postEdits();
    // std::array::at throws std::out_of_range for a tab outside 0..2.
    tvx::RecordTable* table = config_.tables.at(std::size_t(tab));
    config_.source->setTable(table);
    std::vector<std::size_t> columns;
    for (const char* name : config_.gridFields)
        columns.push_back(table->requireIndex(name));
    // The widths the user gave the columns stay when the table changes.
    std::vector<int> widths;
    // Widths are read from the old model before setTable replaces it and are reapplied by
    // position, e.g. column 2 keeps its width even if the new table stores that field at another
    // index.
    for (int c = 0; c < grid_->recordModel()->columnCount(); ++c)
        widths.push_back(grid_->columnWidth(c));
    grid_->setTable(table, columns);
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid_->setColumnWidth(int(c), widths[c]);
    applyState();
    showCurrentRecord();
}

// Unlike tabChanged, this leaves the tab and editability alone, so applyState is not called.
void CatalogueWindow::reattach()
{
    postEdits();
    tvx::RecordTable* table = config_.source->table();
    std::vector<int> widths;
    for (int c = 0; c < grid_->recordModel()->columnCount(); ++c)
        widths.push_back(grid_->columnWidth(c));
    std::vector<std::size_t> columns;
    for (const char* name : config_.gridFields)
        columns.push_back(table->requireIndex(name));
    // Detaching first makes the grid drop its state for the old table even when the new table
    // pointer is the same.
    grid_->setTable(nullptr);
    grid_->setTable(table, columns);
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid_->setColumnWidth(int(c), widths[c]);
    showCurrentRecord();
}

void CatalogueWindow::applyState()
{
    const bool editable = tabEditable();
    fullNavigator_->setVisible(editable);
    browseNavigator_->setVisible(!editable);
    grid_->recordModel()->setEditable(editable);
    grid_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    for (QWidget* w : guarded_) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!editable);
    }
    // Check boxes have no read-only mode; ignoring the mouse and taking no focus stops both clicks
    // and keyboard toggling.
    for (auto& [box, column] : checks_) {
        (void)column;
        box->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
        box->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
    // When this flag is off the items stay enabled, and each command explains the refusal through
    // checkEditable.
    if (config_.disableRecordItems) {
        for (QAction* a : recordItems_)
            a->setEnabled(editable);
    }
    applyTabState(editable);
}

// Unknown field names are ignored without error. An empty property lets the mapper use the
// widget's user property; bind order decides which editor the Edit button focuses.
void CatalogueWindow::bindEdit(QWidget* editor, const char* fieldName, const QByteArray& property)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    if (property.isEmpty())
        mapper_->addMapping(editor, column);
    else
        mapper_->addMapping(editor, column, property);
    bound_.emplace_back(editor, column);
    guard(editor);
}

// Check boxes are not given to the mapper. showCurrentRecord sets them from the record, and a
// click writes at once through writeField. fieldName is captured as a pointer, so it must stay
// valid as long as the window.
void CatalogueWindow::bindCheck(QCheckBox* box, const char* fieldName)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    checks_.emplace_back(box, column);
    connect(box, &QCheckBox::clicked, this, [this, fieldName](bool on) {
        // Reloading puts the box back to the stored value, undoing the toggle the click already
        // made.
        if (!checkEditable()) {
            showCurrentRecord();
            return;
        }
        writeField(fieldName, on ? QStringLiteral("True") : QStringLiteral("False"));
    });
}

// Writes through the model's setData, so editRefused and dataChanged fire just as for a grid edit.
// Returns false with no table, an unknown field, no current record or a catalogue that cannot be
// changed.
bool CatalogueWindow::writeField(const char* fieldName, const QString& text)
{
    tvx::RecordTable* table = shownTable();
    const int column = columnOf(fieldName);
    if (table == nullptr || column < 0 || !table->hasCurrent() || !tabEditable())
        return false;
    RecordTableModel* model = grid_->recordModel();
    return model->setData(model->index(int(table->currentRow()), column), text, Qt::EditRole);
}

void CatalogueWindow::guard(QWidget* editor)
{
    guarded_.push_back(editor);
    editor->installEventFilter(this);
    // An editable combo box receives keys in its inner line edit; eventFilter recognises that
    // widget through its parent.
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

// Counts only keys that would change text. With Ctrl, Alt or Meta held, only paste, cut and undo
// count; Backspace and Delete count; otherwise the key's text must start with a printable
// character. So Ctrl+C and the arrows pass, while "a" is refused.
bool CatalogueWindow::isTypedKey(const QEvent* event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
               key->matches(QKeySequence::Undo);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool CatalogueWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const bool isGrid = watched == grid_;
        // A watched object also counts as guarded when its parent is, which covers the inner line
        // edit of a guarded combo box.
        const bool isGuarded = !isGrid && (std::find(guarded_.begin(), guarded_.end(), watched) != guarded_.end() ||
                                           (watched->parent() != nullptr &&
                                            std::find(guarded_.begin(), guarded_.end(), watched->parent()) !=
                                                guarded_.end()));
        if ((isGuarded || (isGrid && config_.guardGrid)) && !tabEditable() && isTypedKey(event)) {
            context().prompts().information(this, toQString(tvx::catalogue::UseUserDatabase));
            // The key is consumed, so the editor never sees it.
            return true;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The grid gets the keys only while no cell is being edited.
        if (isGrid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const QModelIndex current = grid_->currentIndex();
            // At the last column the current cell stays, but Return is still swallowed.
            if (current.isValid() && current.column() + 1 < grid_->recordModel()->columnCount())
                grid_->setCurrentIndex(current.sibling(current.row(), current.column() + 1));
            return true;
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

void CatalogueWindow::showCurrentRecord()
{
    // A reload can trigger another one through the mapper and model signals; the nested call is
    // dropped.
    if (showing_)
        return;
    showing_ = true;
    const tvx::RecordTable* table = shownTable();
    const int row = table != nullptr && table->hasCurrent() ? int(table->currentRow()) : -1;
    // Row is also checked against the model's row count, so a table cursor the model does not list
    // yet shows an empty panel.
    if (row >= 0 && row < grid_->recordModel()->rowCount()) {
        mapper_->setCurrentIndex(row);
        // Long texts show their beginning.
        for (auto& [w, column] : bound_) {
            (void)column;
            // A focused editor is skipped so the caret does not jump while the user types.
            if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->hasFocus())
                e->setCursorPosition(0);
        }
        for (auto& [box, column] : checks_) {
            const QModelIndex index = grid_->recordModel()->index(row, column);
            // Only the exact text "True" checks the box; anything else, including an empty field,
            // shows it unchecked.
            box->setChecked(grid_->recordModel()->data(index, Qt::EditRole).toString() == QStringLiteral("True"));
        }
    } else {
        // Nothing to show: empty the panel rather than keep another record's values.
        for (auto& [w, column] : bound_) {
            (void)column;
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->clear();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                c->setEditText(QString());
        }
        for (auto& [box, column] : checks_) {
            (void)column;
            box->setChecked(false);
        }
    }
    const qsizetype shown = table != nullptr ? qsizetype(table->recordCount()) : 0;
    statusBar()->showMessage(QStringLiteral("Records: %1").arg(shown));
    // The flag is cleared before the hook, so a reload the hook causes is not dropped.
    showing_ = false;
    currentShown();
}

bool CatalogueWindow::checkEditable()
{
    if (tabEditable())
        return true;
    context().prompts().information(this, toQString(tvx::catalogue::UseUserDatabase));
    return false;
}

void CatalogueWindow::postEdits()
{
    // Everything typed in the panel goes into the record in one post, so the
    // merged tables are rebuilt once and no typed value is lost to a refresh
    // caused by another.
    tvx::RecordTable* table = shownTable();
    if (table == nullptr || !table->hasCurrent() || !tabEditable())
        return;
    RecordTableModel* model = grid_->recordModel();
    const int row = int(table->currentRow());
    std::vector<std::pair<std::size_t, QString>> changes;
    for (const auto& [w, column] : bound_) {
        const QModelIndex index = model->index(row, column);
        // Columns the model marks as not editable are skipped even if their editor differs.
        if (!(model->flags(index) & Qt::ItemIsEditable))
            continue;
        // The editor is read through the same property the mapper uses for it, and only values
        // that differ from the record are collected.
        const QString typed = w->property(mapper_->mappedPropertyName(w)).toString();
        if (typed != model->data(index, Qt::EditRole).toString())
            changes.emplace_back(model->fieldOfColumn(column), typed);
    }
    if (changes.empty())
        return;
    const QLocale locale;
    // The locale's decimal point and group separator are passed to parseFieldText together with
    // the field and the typed text.
    const tvx::TextSeparators separators{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
    try {
        table->edit();
        for (const auto& [field, typed] : changes)
            table->setField(field, tvx::parseFieldText(table->field(field), typed.toStdString(), separators));
        table->post();
    } catch (const tvx::Error& e) {
        // One failing field cancels the whole edit, so none of the collected changes are stored.
        table->cancel();
        context().prompts().error(this, toQString(e.what()));
    }
    // Also runs after a failure, so the panel shows the stored values again and the rejected text
    // is gone.
    showCurrentRecord();
}

void CatalogueWindow::moveTo(bool (tvx::RecordTable::*step)())
{
    postEdits();
    // The step's bool result is ignored; with no table attached, only the posting happens.
    if (tvx::RecordTable* t = shownTable())
        (t->*step)();
}

void CatalogueWindow::refreshShown()
{
    if (tvx::RecordTable* t = shownTable())
        t->refresh();
    showCurrentRecord();
}

void CatalogueWindow::copyRecord()
{
    // Posted first so the clipboard holds what the user typed; copying works on any tab.
    postEdits();
    if (tvx::RecordTable* t = shownTable())
        clipboard_.copy(*t);
}

void CatalogueWindow::pasteRecord()
{
    // Checked before posting, so on a catalogue that cannot be changed nothing is posted or
    // appended.
    if (!checkEditable() || clipboard_.empty())
        return;
    postEdits();
    tvx::RecordTable* table = shownTable();
    try {
        table->append();
        clipboard_.fill(*table);
        // Posted at once, so the new record is listed and shown in the panel.
        table->post();
    } catch (const tvx::Error& e) {
        // Cancel drops the half-filled appended record.
        table->cancel();
        context().prompts().error(this, toQString(e.what()));
    }
}

void CatalogueWindow::duplicateRecord()
{
    if (!checkEditable())
        return;
    postEdits();
    tvx::RecordTable* table = shownTable();
    if (table == nullptr || !table->hasCurrent())
        return;
    // Overwrites the clipboard with the current record, so it afterwards holds the duplicate;
    // pasteRecord then checks and posts again, which finds nothing new.
    clipboard_.copy(*table);
    pasteRecord();
}

void CatalogueWindow::deleteRecord()
{
    if (!checkEditable())
        return;
    tvx::RecordTable* table = shownTable();
    if (table == nullptr || !table->hasCurrent())
        return;
    // Nothing is posted before the delete, so values typed into this record go with it.
    table->deleteCurrent();
}

void CatalogueWindow::addRecord()
{
    if (!checkEditable())
        return;
    postEdits();
    tvx::RecordTable* table = shownTable();
    // An empty record is appended and posted at once, so it is listed in the grid before the user
    // fills the panel.
    table->append();
    table->post();
    if (!bound_.empty())
        bound_.front().first->setFocus();
}

void CatalogueWindow::saveAll()
{
    postEdits();
    // Each notice returned by the save becomes its own error message.
    for (const auto& notice : context().catalogues().SaveAllDatabase(context().saveDefaultData()))
        context().prompts().error(this, toQString(notice.text));
}

// Exports the table of the given tab, whichever tab is shown; a cancelled dialog returns an empty
// path and exports nothing.
void CatalogueWindow::exportTable(int tab)
{
    postEdits();
    Prompts::FileDialog dialog;
    dialog.caption = QStringLiteral("Export");
    dialog.folder = context().userDataFolder();
    dialog.filter = QStringLiteral("CSV (*.CSV)");
    dialog.defaultSuffix = QStringLiteral("CSV");
    const QString path = context().prompts().saveFile(this, dialog);
    if (path.isEmpty())
        return;
    try {
        tvx::saveTableFile(toFsPath(path), *config_.tables.at(std::size_t(tab)));
    } catch (const std::exception& e) {
        context().prompts().error(
            this, toQString(tvx::catalogue::exportFailedMessage(path.toStdString(), tvx::fileErrorReason(e.what()))));
    }
}

void CatalogueWindow::showGridMenu(const QPoint& pos)
{
    // gridMenu may return nullptr, and then no menu opens. The position is mapped from viewport
    // coordinates, which is what a scroll area's context-menu signal reports.
    if (QMenu* menu = gridMenu(tabEditable()))
        menu->popup(grid_->viewport()->mapToGlobal(pos));
}

void CatalogueWindow::firstActivate()
{
    // Every first activation shows the combined tab, whichever table the constructor picked.
    // Config must hold both geometry and columnWidths, since they are dereferenced here.
    setCurrentTab(CombinedTab);
    restoreGeometryBlock(*config_.geometry);
    grid_->restoreColumnWidths(context().setup(), *config_.columnWidths);
}

void CatalogueWindow::storeValues()
{
    // Posted first so unsaved panel text reaches the record before the window's values are stored.
    postEdits();
    grid_->storeColumnWidths(context().setup(), *config_.columnWidths);
    storeGeometryBlock(*config_.geometry);
}
