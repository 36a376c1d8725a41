/*
 * Shows and edits the catalogues' road-case table through seven line edits bound to the current
 * record, a navigator bar, a grid, menus and a units choice. Each edit writes back on its own
 * through applyEdit, which puts the table into edit state, sets one field and posts. A table
 * subscription calls showCurrent on every change, so the edits follow navigation, inserts and
 * cancels. Commands report exceptions through showError, which cancels any pending record before
 * prompting. The units buttons change only the stored setting and the captions; no table value is
 * converted by this code.
 */
#include "catalogue/TFormRoadcaseDatabase.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/TFormRoadcaseDatabasePrint.h"
#include "common/NumberText.h"
#include "loadplan/MeasurementUnits.h"
#include "loadplan/RoadCase.h"
#include "reports/ReportPreview.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/RecordTableModel.h"
#include "table/TableFile.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup = tvx::setup;
namespace lp = tvx::loadplan;
namespace rc = tvx::catalogue::roadcase;

namespace {

// Indices shared by edits_, the record's values and setField. Fields before FieldLength are text,
// and the rest are numbers.
enum Field : std::size_t { FieldNo, FieldName, FieldDescription, FieldLength, FieldWidth, FieldHeight, FieldWeight };

} // namespace

TFormRoadcaseDatabase::TFormRoadcaseDatabase(AppContext& context, QWidget* parent) : ModuleWindow(context, parent)
{
    setObjectName(QStringLiteral("FormRoadcaseDatabase"));
    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);
    box->addWidget(buildTopPanel());
    box->addWidget(buildNavigator());

    grid_ = new RecordGrid(central);
    grid_->setObjectName(QStringLiteral("DataDBGridRoadCase"));
    grid_->setTable(&table());
    // One record at a time: the one the edits above show.
    grid_->setSingleRowSelection(true);
    grid_->recordModel()->setEditable(true);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setDefaultColumnWidths(std::vector<int>(7, DefaultColumnWidth));
    // An edit the grid's model refuses is shown to the user as an error prompt carrying the
    // model's message.
    connect(grid_->recordModel(), &RecordTableModel::editRefused, this,
            [this](const QString& message) { this->context().prompts().error(this, message); });
    box->addWidget(grid_, 1);
    setCentralWidget(central);

    buildMenus();
    // Kept in a member so the callback stays registered while the window exists; every table
    // change refreshes the edits.
    subscription_ = table().subscribe([this](const tvx::TableChange&) { showCurrent(); });
    showCurrent();
    resize(620, 460);
}

TFormRoadcaseDatabase::~TFormRoadcaseDatabase() = default;

tvx::RecordTable& TFormRoadcaseDatabase::table() const
{
    // table() is const, but reaching the catalogues needs a non-const context. The cast touches
    // only that path, and the table returned is mutable.
    return const_cast<TFormRoadcaseDatabase*>(this)->context().catalogues().TableRoadCase();
}

QWidget* TFormRoadcaseDatabase::buildTopPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTop"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    const char* names[] = {"DBRoadCaseNoEdit",     "DBRoadCaseNameEdit",  "DBRoadCaseDescrpitionEdit",
                           "DBRoadCaseLenghtEdit", "DBRoadCaseWidthEdit", "DBRoadCaseHeightEdit",
                           "DBRoadCaseWeightEdit"};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        // No, Name and Description get plain edits, and the four measurements get NumberEdit. No
        // is capped at 20 characters, the others at 50.
        QLineEdit* edit = i < FieldLength ? new QLineEdit(panel) : new NumberEdit(panel);
        edit->setObjectName(QLatin1String(names[i]));
        edit->setMaxLength(i == FieldNo ? 20 : 50);
        // The filter sends Return/Enter and Escape from each edit to eventFilter. editingFinished
        // writes that one field through applyEdit.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this, i]() { applyEdit(i); });
        edits_[i] = edit;
    }
    labelLength_ = new QLabel(panel);
    labelLength_->setObjectName(QStringLiteral("LabelLength"));
    labelWidth_ = new QLabel(panel);
    labelWidth_->setObjectName(QStringLiteral("LabelWidth"));
    labelHeight_ = new QLabel(panel);
    labelHeight_->setObjectName(QStringLiteral("LabelHeight"));
    labelWeight_ = new QLabel(panel);
    labelWeight_->setObjectName(QStringLiteral("LabelWeight"));
    QLabel* captions[] = {new QLabel(QStringLiteral("No."), panel), new QLabel(QStringLiteral("Roadcase Name"), panel),
                          new QLabel(QStringLiteral("Roadcase Description"), panel)};
    // No | Name | Description on the first lines, the four numbers below.
    for (int i = 0; i < 3; ++i) {
        captions[i]->setBuddy(edits_[std::size_t(i)]);
        grid->addWidget(captions[i], 0, i);
        grid->addWidget(edits_[std::size_t(i)], 1, i);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    auto* numbers = new QHBoxLayout;
    QLabel* unitCaptions[] = {labelLength_, labelWidth_, labelHeight_, labelWeight_};
    for (int i = 0; i < 4; ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(1);
        // FieldLength + i walks Length, Width, Height and Weight in the same order as the unit
        // captions.
        unitCaptions[i]->setBuddy(edits_[std::size_t(FieldLength + std::size_t(i))]);
        cell->addWidget(unitCaptions[i]);
        cell->addWidget(edits_[std::size_t(FieldLength + std::size_t(i))]);
        numbers->addLayout(cell);
    }
    numbers->addSpacing(12);
    auto* units = new QVBoxLayout;
    units->setSpacing(1);
    units->addWidget(new QLabel(QStringLiteral("Select the mesurements units:"), panel));
    auto* radios = new QHBoxLayout;
    unitImperial_ = new QRadioButton(QStringLiteral("(inch/lbs)"), panel);
    unitImperial_->setObjectName(QStringLiteral("UnitImperial"));
    unitMetric_ = new QRadioButton(QStringLiteral("(cm/kg)"), panel);
    unitMetric_->setObjectName(QStringLiteral("UnitMetric"));
    connect(unitImperial_, &QRadioButton::clicked, this, &TFormRoadcaseDatabase::UnitClick);
    connect(unitMetric_, &QRadioButton::clicked, this, &TFormRoadcaseDatabase::UnitClick);
    radios->addWidget(unitImperial_);
    radios->addWidget(unitMetric_);
    units->addLayout(radios);
    numbers->addLayout(units);
    grid->addLayout(numbers, 2, 0, 1, 3);
    // The captions take their unit text from the stored setting as the panel is built.
    showUnitLabels();
    return panel;
}

QWidget* TFormRoadcaseDatabase::buildNavigator()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("DATADBNavigator"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    tvx::RecordTable* t = &table();
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        std::function<void()> run;
    } buttons[] = {
        {"NavigatorFirst", "|<", "Begining", [t]() { t->first(); }},
        {"NavigatorPrior", "<", "Previous", [t]() { t->prior(); }},
        {"NavigatorNext", ">", "Next", [t]() { t->next(); }},
        {"NavigatorLast", ">|", "End", [t]() { t->last(); }},
        {"NavigatorInsert", "+", "Add new roadcase", [this]() { AddRecordClick(); }},
        {"NavigatorDelete", "-", "Delete roadcase", [this]() { NavigatorDeleteClick(); }},
        {"NavigatorEdit", "^", "Edit", [this]() { edits_[FieldName]->setFocus(); }},
        {"NavigatorRefresh", "\u21bb", "Refresh", [t]() { t->refresh(); }},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(b.name));
        button->setText(QString::fromUtf8(b.text));
        button->setToolTip(QLatin1String(b.hint));
        button->setFixedSize(30, 24);
        // Every navigator action runs inside the same try/catch, so a table exception is reported
        // by showError instead of leaving the slot.
        connect(button, &QToolButton::clicked, this, [this, run = b.run]() {
            try {
                run();
            } catch (const std::exception& e) {
                showError(e);
            }
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    return bar;
}

void TFormRoadcaseDatabase::buildMenus()
{
    using W = TFormRoadcaseDatabase;
    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("File1"));
    addMenuItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                &W::SaveClick);
    addMenuItem(file, QStringLiteral("Print1"), QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                &W::PrintClick);
    addMenuItem(file, QStringLiteral("Export1"), QStringLiteral("Export..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                &W::ExportClick);
    file->addSeparator();
    addExitItem(file);

    QMenu* edit = addEditMenu();
    // Anchor for reordering. Moving add, del and dup in turn before the first existing action
    // leaves them at the top in that order, followed by a separator. If the menu were empty,
    // value(0) yields null and insertAction appends.
    QAction* first = edit->actions().value(0);
    QAction* add = addMenuItem(edit, QStringLiteral("AddRecord1"), QStringLiteral("Add Record"),
                               QKeySequence(Qt::CTRL | Qt::Key_Insert), &W::AddRecordClick);
    QAction* del = addMenuItem(edit, QStringLiteral("DeleteRecord1"), QStringLiteral("Delete Record"),
                               QKeySequence(Qt::CTRL | Qt::Key_Delete), &W::DeleteRecordClick);
    QAction* dup = addMenuItem(edit, QStringLiteral("DuplicateCurrentRecord1"),
                               QStringLiteral("Duplicate Current &Record"), QKeySequence(Qt::CTRL | Qt::Key_D),
                               &W::DuplicateRecordClick);
    // The record commands come before the clipboard ones.
    for (QAction* a : {add, del, dup}) {
        edit->removeAction(a);
        edit->insertAction(first, a);
    }
    edit->insertSeparator(first);

    QMenu* entry = addMenu(QStringLiteral("Entry"), QStringLiteral("Entry1"));
    tvx::RecordTable* t = &table();
    // Entry items wrap their action in the same try/catch as the navigator buttons.
    const auto item = [this, entry](const char* name, const char* caption, std::function<void()> run) {
        addMenuItem(entry, QLatin1String(name), QLatin1String(caption), QKeySequence(), [this, run]() {
            try {
                run();
            } catch (const std::exception& e) {
                showError(e);
            }
        });
    };
    item("DataSetRefresh1", "&Refresh", [t]() { t->refresh(); });
    item("DataSetPost1", "P&ost", [this]() { PostClick(); });
    item("DataSetPrior1", "&Prior", [t]() { t->prior(); });
    item("DataSetNext1", "&Next", [t]() { t->next(); });
    item("DataSetFirst1", "&First", [t]() { t->first(); });
    item("DataSetLast1", "&Last", [t]() { t->last(); });

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuRoadCaseGridList"));
    QAction* popDup = popup_->addAction(QStringLiteral("Duplicate Record"));
    popDup->setObjectName(QStringLiteral("DuplicateRecord1"));
    connect(popDup, &QAction::triggered, this, &W::DuplicateRecordClick);
    QAction* popDel = popup_->addAction(QStringLiteral("&Delete Record"));
    popDel->setObjectName(QStringLiteral("DeleteRecord2"));
    connect(popDel, &QAction::triggered, this, &W::DeleteRecordClick);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested point is in viewport coordinates, so it is mapped from the
    // viewport to place the popup.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(grid_->viewport()->mapToGlobal(at)); });
}

// ---------------------------------------------------------------- record edits

void TFormRoadcaseDatabase::showCurrent()
{
    const tvx::RecordTable& t = table();
    // A record is shown when the table has a current one or is in a non-browse state, such as just
    // after insert. Otherwise every edit is emptied.
    const bool has = t.hasCurrent() || t.state() != tvx::TableState::Browse;
    const std::string sep = localeDecimalSeparator(QLocale());
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        QLineEdit* edit = edits_[i];
        // An edit the user is still typing in keeps its text, so a change made elsewhere does not
        // overwrite unfinished input.
        if (edit->hasFocus() && edit->isModified())
            continue;
        QString text;
        if (has) {
            // Strings are shown as they are, and doubles through the "0.##" mask with the locale's
            // separator. Any other value leaves the edit blank.
            const tvx::Value& v = t.currentRecord()[i];
            if (const auto* s = std::get_if<std::string>(&v))
                text = QString::fromStdString(*s);
            else if (const auto* d = std::get_if<double>(&v))
                text = QString::fromStdString(tvx::formatMask(*d, "0.##", sep));
        }
        edit->setText(text);
        // Text set by the program is marked unmodified, so applyEdit does not write it back.
        edit->setModified(false);
    }
}

void TFormRoadcaseDatabase::applyEdit(std::size_t field)
{
    QLineEdit* edit = edits_[field];
    // Only user-changed edits reach the table, so PostClick can run this over all seven edits.
    if (!edit->isModified())
        return;
    // The flag is cleared before writing, so a repeated editingFinished or PostClick does not
    // write the same text twice, even after a failure.
    edit->setModified(false);
    tvx::RecordTable& t = table();
    tvx::Value value;
    if (field < FieldLength) {
        value = edit->text().toStdString();
    } else {
        // Numbers are parsed with the current locale. Unparsable or empty text leaves value
        // default-constructed, and that is written. A parsed number that fails
        // isValidRoadCaseNumber is dropped, and the stored value is shown again.
        const auto n = parseLocaleNumber(edit->text(), QLocale());
        if (n && !lp::isValidRoadCaseNumber(*n)) {
            showCurrent();
            return;
        }
        if (n)
            value = *n;
    }
    try {
        // A browsing table is opened for edit. One already inserting or editing, such as a
        // duplicate, takes the field into that pending record, and the post below commits the
        // whole record.
        if (t.state() == tvx::TableState::Browse)
            t.edit();
        t.setField(field, std::move(value));
        t.post();
    } catch (const std::exception& e) {
        showError(e);
    }
    // The edits are redisplayed from the table, so the number text comes back in the table's
    // formatting.
    showCurrent();
}

void TFormRoadcaseDatabase::showError(const std::exception& e)
{
    // The pending record is cancelled first, so the table is back in browse and the edits show the
    // stored record, not the failed one.
    if (table().state() != tvx::TableState::Browse)
        table().cancel();
    context().prompts().error(this, QString::fromStdString(e.what()));
    showCurrent();
}

// ---------------------------------------------------------------- commands

void TFormRoadcaseDatabase::AddRecordClick()
{
    try {
        tvx::RecordTable& t = table();
        // A pending record is posted before inserting. If that post throws, no record is inserted
        // and showError cancels the pending one.
        if (t.state() != tvx::TableState::Browse)
            t.post();
        t.insert();
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    showCurrent();
    edits_[FieldName]->setFocus();
}

void TFormRoadcaseDatabase::DeleteRecordClick()
{
    tvx::RecordTable& t = table();
    try {
        // While a record is pending, Delete cancels it rather than removing a stored record, so an
        // unposted new record is simply dropped.
        if (t.state() != tvx::TableState::Browse) {
            t.cancel();
            showCurrent();
            return;
        }
        if (t.hasCurrent())
            t.deleteCurrent();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TFormRoadcaseDatabase::NavigatorDeleteClick()
{
    if (!table().hasCurrent())
        return;
    // Only the navigator button asks for confirmation; the menu and popup commands delete
    // directly.
    if (context().prompts().message(this, Prompts::Icon::Question,
                                    QString::fromUtf8(tvx::catalogue::msg::ConfirmDeleteRecord),
                                    Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    DeleteRecordClick();
}

void TFormRoadcaseDatabase::DuplicateRecordClick()
{
    tvx::RecordTable& t = table();
    if (!t.hasCurrent())
        return;
    try {
        if (t.state() != tvx::TableState::Browse)
            t.post();
        // The copy is taken after the post, so it holds the posted values. Every field, No
        // included, goes into the appended record.
        const tvx::Record copy = t.currentRecord();
        t.append();
        for (std::size_t f = 0; f < copy.values.size(); ++f)
            t.setField(f, copy.values[f]);
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    // The copy stays in editing until posted (Entry > Post, Enter) or cancelled (Esc).
    showCurrent();
}

void TFormRoadcaseDatabase::PostClick()
{
    // Each modified edit posts on its own. The final post covers a record still pending with no
    // edit changed, such as a fresh duplicate.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        applyEdit(i);
    if (table().state() != tvx::TableState::Browse)
        table().post();
}

void TFormRoadcaseDatabase::SaveClick()
{
    try {
        // A failed post is reported, but saving still goes ahead. Each notice returned by
        // SaveAllDatabase is shown as an error.
        PostClick();
    } catch (const std::exception& e) {
        showError(e);
    }
    for (const tvx::catalogue::Notice& n : context().catalogues().SaveAllDatabase(context().saveDefaultData()))
        context().prompts().error(this, QString::fromStdString(n.text));
}

void TFormRoadcaseDatabase::PrintClick()
{
    // The report is built here, so its unit captions follow the setting at the moment of printing.
    TFormRoadcaseDatabasePrint print(context(), table());
    showReportPreview(this, print.report(), context());
}

void TFormRoadcaseDatabase::ExportClick()
{
    Prompts::FileDialog dialog;
    dialog.caption = QStringLiteral("Export");
    dialog.folder = context().userDataFolder();
    dialog.filter = QStringLiteral("CSV (*.CSV)");
    dialog.defaultSuffix = QStringLiteral("CSV");
    const QString path = context().prompts().saveFile(this, dialog);
    // An empty path means the save dialog was closed without a file.
    if (path.isEmpty())
        return;
    try {
        tvx::saveTableFile(toFsPath(path), table());
    } catch (const std::exception& e) {
        // The table is not in edit here, so the error is shown without showError's cancel.
        context().prompts().error(this, QString::fromStdString(e.what()));
    }
}

// ---------------------------------------------------------------- units

void TFormRoadcaseDatabase::UnitClick()
{
    // Only the setting and the captions change; the values already in the table stay as entered.
    context().setup().set(setup::RoadCaseUnits,
                          lp::settingOf(unitImperial_->isChecked() ? lp::MeasurementSystem::Imperial
                                                                   : lp::MeasurementSystem::Metric));
    showUnitLabels();
}

void TFormRoadcaseDatabase::showUnitLabels()
{
    const lp::MeasurementSystem system = lp::measurementSystemOf(context().setup().get(setup::RoadCaseUnits));
    unitImperial_->setChecked(system == lp::MeasurementSystem::Imperial);
    // Any stored setting other than imperial shows as metric, so exactly one button is checked.
    unitMetric_->setChecked(system != lp::MeasurementSystem::Imperial);
    const lp::RoadCaseUnitTexts t = lp::roadCaseUnitTexts(system);
    labelLength_->setText(toQString(t.labelLength));
    labelWidth_->setText(toQString(t.labelWidth));
    labelHeight_->setText(toQString(t.labelHeight));
    labelWeight_->setText(toQString(t.labelWeight));
}

// ---------------------------------------------------------------- life cycle

void TFormRoadcaseDatabase::firstActivate()
{
    // Column widths and window geometry are restored from the setup when the window is first
    // activated.
    grid_->restoreColumnWidths(context().setup(), setup::RoadCaseColumnWidths);
    restoreGeometryBlock(setup::RoadCaseGeometry);
}

void TFormRoadcaseDatabase::storeValues()
{
    // A record left in editing is kept, as moving away would keep it.
    if (table().state() != tvx::TableState::Browse) {
        try {
            table().post();
        } catch (const std::exception&) {
            // A record that cannot be posted is dropped, so the table is left in browse state.
            table().cancel();
        }
    }
    grid_->storeColumnWidths(context().setup(), setup::RoadCaseColumnWidths);
    storeGeometryBlock(setup::RoadCaseGeometry);
}

bool TFormRoadcaseDatabase::event(QEvent* event)
{
    const bool handled = ModuleWindow::event(event);
    // The captions are re-read on each activation, so they follow a units setting changed while
    // the window was inactive.
    if (event->type() == QEvent::WindowActivate)
        showUnitLabels();
    return handled;
}

bool TFormRoadcaseDatabase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return/Enter in any edit posts all edits and the record, and the key is consumed. Escape
        // is consumed only when a record is pending, which it cancels; otherwise it passes on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PostClick();
            return true;
        }
        if (key == Qt::Key_Escape && table().state() != tvx::TableState::Browse) {
            table().cancel();
            showCurrent();
            return true;
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}
