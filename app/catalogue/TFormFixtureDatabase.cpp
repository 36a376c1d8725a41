/*
 * Builds the fixture catalogue window on top of CatalogueWindow, over the default, user and merged
 * fixture tables and 27 grid columns. A panel of four form columns holds edits bound to the
 * current record's fields, plus choosers that write a picked manufacturer or lamp type into the
 * record. A manufacturer filter check box and combo store their state in setup, apply it to the
 * catalogues and re-show the current record; each window activation reapplies the stored on/off
 * flag. A lock button recolours the first grid column and overlays a second table view that shares
 * the grid's model and selection. Storing values posts pending edits and saves all catalogues
 * before the base class stores its own.
 */
#include "catalogue/TFormFixtureDatabase.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/DataSource.h"
#include "catalogue/FixtureLibraryImportCommand.h"
#include "catalogue/TFormFixtureDatabasePrint.h"
#include "reports/ReportPreview.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/RecordTable.h"
#include "table/RecordTableModel.h"
#include "table/TableMessages.h"
#include "widgets/DropDownCombo.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"
#include "widgets/RecordGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

namespace fx = tvx::catalogue::fixture;
namespace setup = tvx::setup;

namespace {

// The 27 grid columns, in their order.
const std::vector<const char*> kGridFields = {
    fx::FixtureName, fx::Manufacturer, fx::Description, fx::FixtureType, fx::DMXMode,    fx::DmxChannels,
    fx::BeamMin,     fx::BeamMax,      fx::CandelaMin,  fx::CandelaMax,  fx::Lumens,     fx::LumensMin,
    fx::MFMax,       fx::MF,           fx::ColorTemp,   fx::LampType,    fx::Watts,      fx::PowerFactor,
    fx::Weight,      fx::Length,       fx::Width,       fx::Height,      fx::GoboSize,   fx::GelSize,
    fx::WeightLbs,   fx::UseDipSwitch, fx::DipSwitchOffset,
};

// Fill for the first grid column while it is locked; kUnlockedColour is used otherwise, and the
// delegate holds one of the two.
const QColor kLockedColour(254, 164, 65);
const QColor kUnlockedColour(254, 238, 175);

// Paints the first column's cells on its lock colour.
class ColumnColourDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Switched by ButtonLockUnlockClick. The frozen view reuses this same delegate instance, so
    // both views paint column 0 in one colour.
    QColor colour = kUnlockedColour;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Selected cells skip the fill so the style's selection highlight shows. The fill comes
        // before the base paint so the text is drawn on top of it.
        if (!(option.state & QStyle::State_Selected))
            painter->fillRect(option.rect, colour);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Tables are listed as default, user, merge; printTable indexes its own table array in the same
// order by tab.
CatalogueWindow::Config fixtureConfig(AppContext& context)
{
    auto& cat = context.catalogues();
    CatalogueWindow::Config c;
    c.tabControlName = QStringLiteral("TabControlFixture");
    c.source = &context.DataSourceFixture();
    c.tables = {&cat.TableFixture(), &cat.TableFixtureUser(), &cat.TableFixtureMerge()};
    c.gridFields = kGridFields;
    c.gridName = QStringLiteral("DataDBGridFixture");
    c.fullNavigatorName = QStringLiteral("DATADBNavigator2");
    c.browseNavigatorName = QStringLiteral("DATADBNavigator1");
    c.fullNavigatorHints = {QStringLiteral("Begining"),        QStringLiteral("Previous"),
                            QStringLiteral("Next"),            QStringLiteral("End"),
                            QStringLiteral("Add new fixture"), QStringLiteral("Delete fixture"),
                            QStringLiteral("Edit"),            QStringLiteral("Refresh")};
    c.geometry = setup::FixtureDatabaseGeometry;
    c.columnWidths = setup::FixtureDatabaseColumnWidths;
    c.addCaption = QStringLiteral("&Add");
    c.deleteCaption = QStringLiteral("&Delete Record");
    c.copyCaption = QStringLiteral("&Copy Record");
    c.pasteCaption = QStringLiteral("&Paste Record");
    c.disableRecordItems = true;
    return c;
}

// The parent owns the edit; the object name is copied from the Latin-1 name.
QLineEdit* lineEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Every caller here omits minus, so every number edit in this window refuses a minus sign. Values
// are right-aligned, and the width is capped at 90 px so the edits fit in pairs.
NumberEdit* numberEdit(const char* name, QWidget* parent, bool minus = false)
{
    auto* e = new NumberEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinusAllowed(minus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMaximumWidth(90);
    return e;
}

// Zero margins keep a paired row in line with the single-widget rows of the same form.
QWidget* pair(QWidget* a, QWidget* b, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(a);
    row->addWidget(b);
    return w;
}

} // namespace

// The panel is built before buildFrame so it can be handed to the frame. The buildMenus callback
// appends a separator and the fixture library import items to the File menu.
TFormFixtureDatabase::TFormFixtureDatabase(AppContext& context) : CatalogueWindow(context, fixtureConfig(context))
{
    setObjectName(QStringLiteral("FormFixtureDatabase"));
    setWindowTitle(QStringLiteral("TVX Fixture Database"));
    buildFrame(buildPanel());
    buildMenus([this](QMenu* file) {
        file->addSeparator();
        fixturelibrary::addImportItems(*file, this->context(), this);
    });
    buildGridMenus();

    // The grid's titles where they differ from the field labels.
    grid_->setColumnTitle(columnOf(fx::Lumens), QStringLiteral("Lumens Max"));
    grid_->setColumnTitle(columnOf(fx::LumensMin), QStringLiteral("Lumens Min"));
    grid_->setColumnTitle(columnOf(fx::LampType), QStringLiteral("Lamp Type"));
    grid_->setColumnTitle(columnOf(fx::UseDipSwitch), QStringLiteral("Use Dip Switch"));
    grid_->setColumnTitle(columnOf(fx::DipSwitchOffset), QStringLiteral("DipSwitch -1"));
    std::vector<int> widths;
    // Default width per column is (displayWidth + 1) average characters plus 8 px. For example, a
    // field with displayWidth 20 and an average character width of 7 gives 21 * 7 + 8 = 155 px.
    const int charWidth = grid_->fontMetrics().averageCharWidth();
    for (const char* name : kGridFields) {
        const tvx::RecordTable* table = shownTable();
        widths.push_back((table->field(table->requireIndex(name)).displayWidth + 1) * charWidth + 8);
    }
    grid_->setDefaultColumnWidths(widths);

    // The grid parents the delegate and so owns it. Only column 0 uses it; ButtonLockUnlockClick
    // later finds it through itemDelegateForColumn(0).
    auto* delegate = new ColumnColourDelegate(grid_);
    grid_->setItemDelegateForColumn(0, delegate);
    resize(1100, 720);
}

TFormFixtureDatabase::~TFormFixtureDatabase() = default;

// A function-local static, built on the first call and shared by reference afterwards.
const QStringList& TFormFixtureDatabase::lampTypes()
{
    static const QStringList types = {
        QStringLiteral("CDM-150"),   QStringLiteral("CSS-150"),       QStringLiteral("EFR"),
        QStringLiteral("ELC"),       QStringLiteral("EVC"),           QStringLiteral("FGX"),
        QStringLiteral("HMI-1200"),  QStringLiteral("HMI-1200 W/S"),  QStringLiteral("HMI-2500"),
        QStringLiteral("HMI-575"),   QStringLiteral("HQI-150"),       QStringLiteral("HTI-150"),
        QStringLiteral("HTI-152"),   QStringLiteral("HTI-300"),       QStringLiteral("Martin 150 MH"),
        QStringLiteral("MSD-200"),   QStringLiteral("MSD250/2"),      QStringLiteral("MSR-1200"),
        QStringLiteral("MSR-400"),   QStringLiteral("MSR-575/2"),     QStringLiteral("MSR-700"),
        QStringLiteral("MSR-700SA"), QStringLiteral("Other"),         QStringLiteral("Tungsten"),
        QStringLiteral("XOP-15"),    QStringLiteral("XOP-7")};
    return types;
}

// Four form columns are laid side by side. Each is created by form() with stretch 1, so they share
// the panel width equally.
QWidget* TFormFixtureDatabase::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelFixture"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // Each call adds a new column to the right of the previous ones; the rows added to the
    // returned layout go into that column.
    const auto form = [panel, row]() {
        auto* box = new QWidget(panel);
        auto* f = new QFormLayout(box);
        f->setContentsMargins(2, 2, 2, 2);
        f->setVerticalSpacing(3);
        row->addWidget(box, 1);
        return f;
    };

    // A bound edit in a form row; numbers take only number keys.
    const auto text = [this, panel](QFormLayout* f, const char* label, const char* name, const char* field) {
        QLineEdit* e = lineEdit(name, panel);
        bindEdit(e, field);
        f->addRow(QString::fromUtf8(label), e);
        return e;
    };
    // Same as text but with a NumberEdit, so only numbers can be typed.
    const auto number = [this, panel](QFormLayout* f, const char* label, const char* name, const char* field) {
        NumberEdit* e = numberEdit(name, panel);
        bindEdit(e, field);
        f->addRow(QString::fromUtf8(label), e);
        return e;
    };

    // Names, manufacturer, type and mode.
    QFormLayout* a = form();
    text(a, "Fixture Name", "DBFixtureNameEdit1", fx::FixtureName);
    // A chooser is the arrow beside its edit: the chosen entry is written
    // into the record and shows in the edit.
    const auto chooserRow = [this, panel, a](const char* label, QComboBox* chooser, const char* chooserName,
                                             const char* editName, const char* field, int listWidth) {
        chooser->setObjectName(QLatin1String(chooserName));
        chooser->setMaximumWidth(28);
        chooser->view()->setMinimumWidth(listWidth);
        QLineEdit* edit = lineEdit(editName, panel);
        bindEdit(edit, field);
        connect(chooser, &QComboBox::activated, this, [this, chooser, edit, field](int index) {
            const QString chosen = chooser->itemText(index);
            if (writeField(field, chosen))
                edit->setText(chosen);
        });
        a->addRow(QString::fromUtf8(label), pair(edit, chooser, panel));
        return edit;
    };
    auto* makers = new DropDownCombo(panel);
    // The list is refilled from the merged manufacturer table each time the popup opens, so the
    // entries follow changes to that table.
    makers->beforePopup = [this, makers]() { fillManufacturerList(makers); };
    manufacturerChooser_ = makers;
    manufacturerEdit_ = chooserRow("Manufacturer Name", makers, "DBLookupComboBoxManufacturer", "DbManufacturerEdit",
                                   fx::Manufacturer, 180);
    text(a, "Description", "DBDescriptionEdit14", fx::Description);
    text(a, "Fixture type", "DBEditFixtureType", fx::FixtureType);
    // DMX mode and channel count share one form row.
    QLineEdit* mode = lineEdit("DBEditDMXMode", panel);
    bindEdit(mode, fx::DMXMode);
    NumberEdit* channels = numberEdit("DbIntEditDMXChn", panel);
    bindEdit(channels, fx::DmxChannels);
    a->addRow(QStringLiteral("DMX Mode"), pair(mode, channels, panel));
    lampTypeChooser_ = new QComboBox(panel);
    lampTypeChooser_->addItems(lampTypes());
    // No lamp type is preselected; the combo stays blank until the user picks one.
    lampTypeChooser_->setCurrentIndex(-1);
    lampTypeEdit_ =
        chooserRow("Lamp Type", lampTypeChooser_, "DBLampTypeComboBox1", "DbLampTypeEdit", fx::LampType, 140);

    // Optics: minimum and maximum side by side.
    QFormLayout* b = form();
    // A header row whose labels sit above the min and max edits of the pairs below.
    b->addRow(QString(), pair(new QLabel(QStringLiteral("Min:"), panel), new QLabel(QStringLiteral("Max:"), panel),
                              panel));
    const auto minMax = [this, panel, b](const char* label, const char* minName, const char* minField,
                                         const char* maxName, const char* maxField) {
        NumberEdit* lo = numberEdit(minName, panel);
        NumberEdit* hi = numberEdit(maxName, panel);
        bindEdit(lo, minField);
        bindEdit(hi, maxField);
        b->addRow(QString::fromUtf8(label), pair(lo, hi, panel));
        return std::pair{lo, hi};
    };
    minMax("Beam Angle", "BDbFloatEditBeamAngleMin", fx::BeamMin, "BDbFloatEditBeamAngleMax", fx::BeamMax);
    minMax("Candela", "BDbFloatEditCandelaMin", fx::CandelaMin, "DbFloatEditCandellaMax", fx::CandelaMax);
    // The min edit is bound to LumensMin and the max edit to Lumens, which the grid titles "Lumens
    // Max".
    minMax("Lumens", "DbFloatEditLumens", fx::LumensMin, "ESBDbFloatEdit2", fx::Lumens);
    auto [mfMin, mfMax] =
        minMax("Magnifition Factor", "DbFloatEditMagnification", fx::MF, "ESBDbFloatEdit1", fx::MFMax);
    // Derived values: shown, never typed.
    mfMin->setEnabled(false);
    mfMax->setEnabled(false);
    number(b, "Color Temp.", "DbFloatEditColorTemp", fx::ColorTemp);

    // Power and size.
    QFormLayout* c = form();
    number(c, "Watts", "DbFloatEditWatt", fx::Watts);
    powerFactorEdit_ = number(c, "Power Factor", "DbFloatEditPF", fx::PowerFactor);
    // textEdited fires only on user typing, not on setText. The record re-show in powerFactorTyped
    // therefore does not call it again.
    connect(powerFactorEdit_, &QLineEdit::textEdited, this, &TFormFixtureDatabase::powerFactorTyped);
    NumberEdit* weight = numberEdit("DbFloatEditWeight", panel);
    bindEdit(weight, fx::Weight);
    // A read-only, frameless display of WeightLbs beside the kilogram edit.
    auto* pounds = new QLineEdit(panel);
    pounds->setObjectName(QStringLiteral("DBTextWeightLbs"));
    pounds->setReadOnly(true);
    pounds->setFrame(false);
    pounds->setMaximumWidth(110);
    bindEdit(pounds, fx::WeightLbs);
    c->addRow(QStringLiteral("Weight (Kg)"), pair(weight, pounds, panel));
    number(c, "Length (mm)", "DbFloatEditLength", fx::Length);
    number(c, "Width (mm)", "DbFloatEditWidth", fx::Width);
    number(c, "Height (mm)", "BDbFloatEditHeight", fx::Height);

    // Sizes, DIP switches, filter and lock.
    QFormLayout* d = form();
    text(d, "Gobo size(mm)", "DBEditGoboSize", fx::GoboSize);
    text(d, "Dichro/Gel size", "DBEditGelSize", fx::GelSize);
    auto* useDip = new QCheckBox(QStringLiteral("Use Dip Swtich"), panel);
    useDip->setObjectName(QStringLiteral("CB_UseDipSwitch"));
    bindCheck(useDip, fx::UseDipSwitch);
    auto* dipOffset = new QCheckBox(QStringLiteral("Dip Swtich -1"), panel);
    dipOffset->setObjectName(QStringLiteral("CB_DipSwitchOffset"));
    bindCheck(dipOffset, fx::DipSwitchOffset);
    d->addRow(pair(useDip, dipOffset, panel));

    filterCheck_ = new QCheckBox(QStringLiteral("Manufacturer Filtering"), panel);
    filterCheck_->setObjectName(QStringLiteral("CheckBoxManufacturerFilter"));
    connect(filterCheck_, &QCheckBox::clicked, this, &TFormFixtureDatabase::CheckBoxManufacturerFilterClick);
    // The combo is editable, but its line edit is read-only and inserts are refused. setEditText
    // can then show the stored filter text, even when it is not in the list, while the user can
    // only pick entries.
    auto* filterCombo = new DropDownCombo(panel);
    filterCombo->setObjectName(QStringLiteral("ComboBoxManufacturerFilter"));
    filterCombo->setEditable(true);
    filterCombo->lineEdit()->setReadOnly(true);
    filterCombo->setInsertPolicy(QComboBox::NoInsert);
    // fillManufacturerList clears the combo and sets index -1, which blanks the edit text. The
    // shown text is saved before the refill and put back afterwards.
    filterCombo->beforePopup = [this, filterCombo]() {
        const QString shown = filterCombo->currentText();
        fillManufacturerList(filterCombo);
        filterCombo->setEditText(shown);
    };
    filterCombo_ = filterCombo;
    connect(filterCombo, &QComboBox::activated, this, &TFormFixtureDatabase::ComboBoxManufacturerFilterSelect);
    d->addRow(filterCheck_);
    d->addRow(filterCombo_);
    lockButton_ = new QPushButton(QStringLiteral("Lock/Unlock Fixture Column"), panel);
    lockButton_->setObjectName(QStringLiteral("ButtonLockUnlock"));
    connect(lockButton_, &QPushButton::clicked, this, &TFormFixtureDatabase::ButtonLockUnlockClick);
    d->addRow(lockButton_);
    return panel;
}

// The edit menu offers copy, paste, duplicate and delete. The browse menu offers only copy.
void TFormFixtureDatabase::buildGridMenus()
{
    editMenu_ = new QMenu(this);
    editMenu_->setObjectName(QStringLiteral("PopupMenuFixtureGridList"));
    editMenu_->addAction(QStringLiteral("&Copy Record"), this, [this]() { copyRecord(); });
    editMenu_->addAction(QStringLiteral("&Paste Record"), this, [this]() { pasteRecord(); });
    editMenu_->addAction(QStringLiteral("Duplicate Record"), this, [this]() { duplicateRecord(); });
    editMenu_->addAction(QStringLiteral("&Delete Record"), this, [this]() { deleteRecord(); });
    browseMenu_ = new QMenu(this);
    browseMenu_->setObjectName(QStringLiteral("PopupMenu2FixtureGridList"));
    browseMenu_->addAction(QStringLiteral("&Copy Record"), this, [this]() { copyRecord(); });
}

// Editable tabs get the full menu. A non-editable default tab gets the copy-only menu, and any
// other non-editable tab gets no menu.
QMenu* TFormFixtureDatabase::gridMenu(bool editable)
{
    if (editable)
        return editMenu_;
    return currentTab() == DefaultTab ? browseMenu_ : nullptr;
}

// The null checks cover a call made before buildPanel has set these members.
void TFormFixtureDatabase::applyTabState(bool editable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{manufacturerChooser_, lampTypeChooser_, manufacturerEdit_,
                                                      lampTypeEdit_}) {
        if (w != nullptr)
            w->setEnabled(editable);
    }
}

// The blocker keeps clear, addItem and setCurrentIndex from emitting combo signals during the
// refill. A non-string value adds an empty item, so item positions still match record positions.
// If the table has no manufacturer field, the list stays empty. The list always ends with no
// current item.
void TFormFixtureDatabase::fillManufacturerList(QComboBox* combo)
{
    const QSignalBlocker block(combo);
    combo->clear();
    tvx::RecordTable& makers = context().catalogues().TableManufacturerMerge();
    if (const auto field = makers.indexOf(tvx::catalogue::manufacturer::Manufacturer)) {
        for (std::size_t r = 0; r < makers.recordCount(); ++r) {
            const auto* s = std::get_if<std::string>(&makers.valueAt(r, *field));
            combo->addItem(s != nullptr ? toQString(*s) : QString());
        }
    }
    combo->setCurrentIndex(-1);
}

// Pending edits are posted before the filter changes which records are shown. The flag is stored
// in setup as 1 or 0, and event() reads it back on each activation.
void TFormFixtureDatabase::CheckBoxManufacturerFilterClick(bool on)
{
    postEdits();
    context().setup().set(setup::FixtureDatabaseFilterOn, on ? 1 : 0);
    context().catalogues().setCatalogueFilterOn(on);
    showCurrentRecord();
}

// The picked text is also set as the edit text because the combo is editable. It is stored in
// setup, where firstActivate reads it back, and applied to the catalogues.
void TFormFixtureDatabase::ComboBoxManufacturerFilterSelect(int index)
{
    postEdits();
    const QString text = filterCombo_->itemText(index);
    filterCombo_->setEditText(text);
    context().setup().set(setup::FixtureDatabaseFilter, text.toStdString());
    context().catalogues().setCatalogueFilterText(text.toStdString());
    showCurrentRecord();
}

// Checks each typed text against the power factor field's range. It returns silently when no table
// is shown, the text does not parse, the field has no range, or the value lies within the
// inclusive bounds. For example, with a range of 0 to 1, typing 1.5 exceeds the maximum and raises
// the error.
void TFormFixtureDatabase::powerFactorTyped(const QString& text)
{
    const tvx::RecordTable* table = shownTable();
    if (table == nullptr)
        return;
    const tvx::Field& field = table->field(table->requireIndex(fx::PowerFactor));
    const std::optional<double> value = parseLocaleNumber(text);
    if (!value || !field.range || (*value >= field.range->min && *value <= field.range->max))
        return;
    context().prompts().error(
        this, toQString(tvx::tablemsg::outOfRange(*value, field.displayLabel(), field.range->min, field.range->max)));
    // The refused text goes; the field shows what the record holds.
    showCurrentRecord();
}

// The frozen view is created only on the first lock; unlocking hides it rather than deleting it.
// The static_cast relies on the constructor having installed a ColumnColourDelegate on column 0.
void TFormFixtureDatabase::ButtonLockUnlockClick()
{
    locked_ = !locked_;
    auto* delegate = static_cast<ColumnColourDelegate*>(grid_->itemDelegateForColumn(0));
    delegate->colour = locked_ ? kLockedColour : kUnlockedColour;
    if (locked_ && frozen_ == nullptr) {
        // A second view over the same model shows the first column on top of
        // the grid and scrolls with it vertically only.
        frozen_ = new QTableView(grid_);
        frozen_->setObjectName(QStringLiteral("FrozenFixtureColumn"));
        frozen_->setModel(grid_->model());
        // Sharing the selection model makes a row selected in either view highlight in both.
        frozen_->setSelectionModel(grid_->selectionModel());
        frozen_->setSelectionBehavior(QAbstractItemView::SelectRows);
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->verticalHeader()->hide();
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozen_->setItemDelegateForColumn(0, delegate);
        frozen_->verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
        frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        // Scrolling is passed one way, from the grid to the frozen view, which has no scroll bars
        // of its own.
        connect(grid_->verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        // A resize of column 0 changes the overlay's width, so the overlay is laid out again.
        connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
            if (column == 0)
                layoutFrozenColumn();
        });
        // The zero-delay single shot lets the grid finish handling the reset before the overlay is
        // measured and placed.
        connect(grid_->recordModel(), &QAbstractItemModel::modelReset, this, [this]() {
            QTimer::singleShot(0, this, [this]() { layoutFrozenColumn(); });
        });
        frozen_->horizontalHeader()->setSectionsClickable(true);
        // A signal-to-signal connection: a click on the frozen header is re-emitted as the grid
        // header's sectionClicked, so whatever is connected to the grid header runs.
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, grid_->horizontalHeader(),
                &QHeaderView::sectionClicked);
    }
    if (frozen_ != nullptr) {
        frozen_->setVisible(locked_);
        layoutFrozenColumn();
    }
    // Repaints the grid so column 0 shows the new colour.
    grid_->viewport()->update();
}

// Does nothing unless the frozen view exists and the column is locked. The column count is re-read
// on each call, so columns that appear after a model reset are hidden as well.
void TFormFixtureDatabase::layoutFrozenColumn()
{
    if (frozen_ == nullptr || !locked_)
        return;
    for (int c = 1; c < grid_->model()->columnCount(); ++c)
        frozen_->setColumnHidden(c, true);
    frozen_->setColumnHidden(0, false);
    frozen_->setColumnWidth(0, grid_->columnWidth(0));
    // The overlay is placed just right of the grid's vertical header and inside its frame, as wide
    // as column 0. Its height covers the header plus the viewport.
    frozen_->setGeometry(grid_->verticalHeader()->width() + grid_->frameWidth(), grid_->frameWidth(),
                         grid_->columnWidth(0),
                         grid_->viewport()->height() + grid_->horizontalHeader()->height());
    // The scroll connection fires only on change, so the current position is copied here once.
    frozen_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
    frozen_->raise();
}

// Pending edits are posted first so they appear in the report. tab indexes the default, user and
// combined order used by fixtureConfig.
void TFormFixtureDatabase::printTable(int tab)
{
    postEdits();
    auto& cat = context().catalogues();
    tvx::RecordTable* tables[] = {&cat.TableFixture(), &cat.TableFixtureUser(), &cat.TableFixtureMerge()};
    const QString names[] = {QStringLiteral("Default Database"), QStringLiteral("User Database"),
                             QStringLiteral("Combined Database")};
    TFormFixtureDatabasePrint print(context(), *tables[tab], names[tab]);
    showReportPreview(this, print.report(), context());
}

// After the base class runs, the combo shows the filter text stored in setup.
void TFormFixtureDatabase::firstActivate()
{
    CatalogueWindow::firstActivate();
    filterCombo_->setEditText(QString::fromStdString(context().setup().get(setup::FixtureDatabaseFilter)));
}

// The base class handles the event first. On each activation, only a stored value of exactly 1
// counts as on. The record is re-shown only when the catalogues' state differs from the stored
// flag.
bool TFormFixtureDatabase::event(QEvent* event)
{
    const bool handled = CatalogueWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // Every activation: the filter follows the stored flag.
        const bool on = context().setup().get(setup::FixtureDatabaseFilterOn) == 1;
        filterCheck_->setChecked(on);
        if (context().catalogues().catalogueFilterOn() != on) {
            context().catalogues().setCatalogueFilterOn(on);
            showCurrentRecord();
        }
    }
    return handled;
}

// Pending edits are posted before saving so they are included in the files written.
void TFormFixtureDatabase::storeValues()
{
    postEdits();
    // Closing the fixture window writes every catalogue file.
    saveAll();
    CatalogueWindow::storeValues();
}
