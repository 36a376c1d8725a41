/*
 * Shows a list of electrical devices with their watts, voltage, power factor and used phase, along
 * with the per-phase currents and totals that `list_` computes. The shared list window supplies
 * the grid, the catalogue pane of fixtures and the common commands. This window adds the edit row,
 * the system and voltage choices, the balancing commands and a popup for bulk voltage and phase
 * changes. Every voltage or system change goes through `list_` and then `afterVoltageChange`,
 * which refreshes the dependent combos, popup captions, footer totals and edit row.
 * `firstActivate` restores the setup values and `storeValues` writes them back.
 */
#include "electrical/TFormElectricalLoadList.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/CatalogueSchemas.h"
#include "common/Error.h"
#include "common/NumberText.h"
#include "electrical/LoadBalance.h"
#include "electrical/LoadListMessages.h"
#include "electrical/PhaseLoad.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/RecordTableModel.h"
#include "widgets/CataloguePane.h"
#include "widgets/ListGrid.h"
#include "widgets/RecordGrid.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace setup = tvx::setup;
namespace el = tvx::electrical;
using namespace tvx::electrical::elecl;
using el::PowerSystem;

namespace {

// The list grid's columns, in display order.
const std::vector<std::size_t> kListColumns = {ColDeviceName, ColWatts,  ColVoltage, ColAmperage, ColPowerFactor,
                                               ColUsedPhase,  ColAmpX,   ColAmpY,    ColAmpZ,     ColAmpXN,
                                               ColAmpYN,      ColAmpZN,  ColAmpN};
// Grid columns of the three-phase-only currents (AmpZ, AmpXN, AmpYN, AmpZN).
constexpr int kFirstThreePhaseColumn = 8;
// Columns 8 to 11 are hidden in single-phase lists.
constexpr int kLastThreePhaseColumn = 11;
// A three-phase column gets this default width again each time it is shown.
constexpr int kThreePhaseColumnWidth = 46;
// Grid position of AmpX. The titles of positions 6, 7 and 8 change with the system.
constexpr int kAmpXColumn = 6;


// Formats a numeric cell with `decimals` places in the locale's decimal separator. A cell that
// doesn't hold a double gives an empty string.
QString numberText(const tvx::Value& v, int decimals)
{
    const auto* d = std::get_if<double>(&v);
    if (d == nullptr)
        return {};
    return QString::fromStdString(tvx::formatFixed(*d, 15, decimals, localeDecimalSeparator(QLocale())));
}

} // namespace

// The list starts as three-phase at the fallback voltage. `firstActivate` later selects the stored
// system and its voltage.
TFormElectricalLoadList::TFormElectricalLoadList(AppContext& context, QWidget* parent)
    : ListWindow(context, parent), list_(PowerSystem::ThreePhase, el::kFallbackVoltage)
{
    setObjectName(QStringLiteral("FormElectricalLoadList"));
    ListParts parts;
    parts.table = &list_.table();
    parts.columns = kListColumns;
    // There are 13 widths, one for each entry of `kListColumns`, in the same order.
    parts.columnWidths = {150, 70, 64, 60, 40, 48, 60, 60, 46, 46, 46, 46, 60};
    parts.storedColumnWidths = setup::LoadListListColumnWidths;
    parts.gridName = QStringLiteral("ElecL_Grid_List");
    parts.footerName = QStringLiteral("ElecL_Grid_ListFooter");
    parts.descriptionField = ColReportName;
    CataloguePaneSetup catalogue;
    catalogue.source = &context.DataSourceSource();
    catalogue.fieldNames = {QString::fromLatin1(tvx::catalogue::fixture::FixtureName),
                            QString::fromLatin1(tvx::catalogue::fixture::Manufacturer),
                            QString::fromLatin1(tvx::catalogue::fixture::Description),
                            QString::fromLatin1(tvx::catalogue::fixture::Watts),
                            QString::fromLatin1(tvx::catalogue::fixture::PowerFactor)};
    // There are five widths, one for each catalogue field listed above.
    catalogue.columnWidths = {150, 110, 200, 70, 50};
    catalogue.storedWidths = setup::LoadListSourceColumnWidths;
    catalogue.filter = CatalogueFilterSetup{setup::LoadListManufacturerFilterOn, setup::LoadListManufacturerFilter};
    catalogue.typingMessage = QString::fromLatin1(tvx::catalogue::msg::UseFixtureDatabase);
    parts.catalogue = catalogue;
    parts.catalogueGridName = QStringLiteral("ElecL_Grid_Source");
    parts.storedPaneHeight = setup::LoadListCataloguePaneHeight;
    parts.minimumPaneHeight = MinimumPaneHeight;
    // The edit row goes in as a callable, so it is built when `buildList` calls it. It uses
    // `cataloguePane()` for the filter widgets.
    buildList(parts, [this]() { return buildEditRow(); }, buildTotalLabels());
    // Activating a catalogue record adds it, just like the Add command.
    connect(cataloguePane(), &CataloguePane::recordActivated, this, &TFormElectricalLoadList::ElecL_AddClick);
    buildMenus();
    buildPopup();
    // Building the window doesn't count as an edit.
    setModified(false);
}

TFormElectricalLoadList::~TFormElectricalLoadList()
{
    releaseList();
}

// Creates the three bold total labels. Each one is at least as wide as a sample like "Total Amps
// X: 0000.0 A", so the layout doesn't shift as totals change.
QList<QWidget*> TFormElectricalLoadList::buildTotalLabels()
{
    labelAmpX_ = new QLabel(this);
    labelAmpX_->setObjectName(QStringLiteral("LabelAmpX"));
    labelAmpY_ = new QLabel(this);
    labelAmpY_->setObjectName(QStringLiteral("LabelAmpY"));
    labelAmpZ_ = new QLabel(this);
    labelAmpZ_->setObjectName(QStringLiteral("LabelAmpZ"));
    for (QLabel* l : {labelAmpX_, labelAmpY_, labelAmpZ_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("Total Amps X: 0000.0 A")));
    }
    return {labelAmpX_, labelAmpY_, labelAmpZ_};
}

QWidget* TFormElectricalLoadList::buildEditRow()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelEdit"));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(3);

    // Commands, the list voltages and the filter.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    // Shared list buttons come first, with Print and Add bound to this window's handlers.
    buttons_ = addListButtons(panel, top, QStringLiteral("ElecL_"), [this] { ElecL_PrintClick(); },
                              [this] { ElecL_AddClick(); });

    addMultipleButton_ = new QToolButton(panel);
    addMultipleButton_->setObjectName(QStringLiteral("ButtonAddMultiple"));
    addMultipleButton_->setText(QStringLiteral("Add Multiple"));
    addMultipleButton_->setToolTip(
        QStringLiteral("Add selected item to the list multiple time (set number in the box to the right)"));
    addMultipleButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addMultipleButton_->setFixedHeight(28);
    connect(addMultipleButton_, &QToolButton::clicked, this, &TFormElectricalLoadList::ButtonAddMultipleClick);
    addCount_ = new QSpinBox(panel);
    addCount_->setObjectName(QStringLiteral("EditNumberDevice1"));
    // The add count is limited to `el::kAddMultipleMin`..`el::kAddMultipleMax`, the same range
    // `firstActivate` clamps the stored count to.
    addCount_->setRange(el::kAddMultipleMin, el::kAddMultipleMax);
    addCount_->setValue(1);
    top->addSpacing(4);
    top->addWidget(addMultipleButton_);
    top->addWidget(addCount_);
    top->addSpacing(10);

    top->addWidget(new QLabel(QStringLiteral("Voltage Phase-Phase:"), panel));
    voltagePhasePhase_ = new QComboBox(panel);
    voltagePhasePhase_->setObjectName(QStringLiteral("EditVoltagePhasePhase"));
    voltagePhasePhase_->setEditable(true);
    // `NoInsert` keeps typed voltages from being added to the preset list.
    voltagePhasePhase_->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view v : el::kPhasePhaseVoltages)
        voltagePhasePhase_->addItem(toQString(v));
    voltagePhasePhase_->setMaxVisibleItems(12);
    voltagePhasePhase_->setMinimumContentsLength(4);
    // Applied when committed: Enter, leaving the field or picking an item.
    connect(voltagePhasePhase_->lineEdit(), &QLineEdit::editingFinished, this,
            &TFormElectricalLoadList::commitVoltageText);
    // `editingFinished` and `activated` can both fire for one change. `commitVoltageText` skips a
    // text equal to the last applied one, so it is applied once.
    connect(voltagePhasePhase_, &QComboBox::activated, this, &TFormElectricalLoadList::commitVoltageText);
    top->addWidget(voltagePhasePhase_);
    top->addSpacing(6);
    top->addWidget(new QLabel(QStringLiteral("Device working voltage:"), panel));
    workingVoltage_ = new QComboBox(panel);
    workingVoltage_->setObjectName(QStringLiteral("ComboBoxWorkingVoltage"));
    workingVoltage_->setMinimumContentsLength(4);
    top->addWidget(workingVoltage_);
    top->addStretch(1);
    box->addLayout(top);

    // The system, the filter and the balancing commands.
    auto* middle = new QHBoxLayout;
    singlePhase_ = new QRadioButton(QStringLiteral("Single-Phase System"), panel);
    singlePhase_->setObjectName(QStringLiteral("RB_SinglePhase"));
    threePhase_ = new QRadioButton(QStringLiteral("Three-Phases System "), panel);
    threePhase_->setObjectName(QStringLiteral("RB_ThreePhase"));
    connect(singlePhase_, &QRadioButton::clicked, this, [this]() { selectSystem(PowerSystem::SinglePhase); });
    connect(threePhase_, &QRadioButton::clicked, this, [this]() { selectSystem(PowerSystem::ThreePhase); });
    middle->addWidget(singlePhase_);
    middle->addWidget(threePhase_);
    middle->addSpacing(12);
    middle->addWidget(cataloguePane()->filterCheck());
    cataloguePane()->filterCombo()->setMinimumContentsLength(14);
    middle->addWidget(cataloguePane()->filterCombo());
    middle->addStretch(1);
    balancePhasesButton_ = new QToolButton(panel);
    balancePhasesButton_->setObjectName(QStringLiteral("Button_BalancePhasesPerPhases"));
    balancePhasesButton_->setText(QStringLiteral("Balance phases"));
    balancePhasesButton_->setToolTip(QStringLiteral("Use this button to distribute the load evenly across the phases"));
    balanceDeviceButton_ = new QToolButton(panel);
    balanceDeviceButton_->setObjectName(QStringLiteral("Button_BalancePhasesPerFixture"));
    balanceDeviceButton_->setText(QStringLiteral("Balance device"));
    balanceDeviceButton_->setToolTip(
        QStringLiteral("Use this button to distribute the device evenly across the phases"));
    for (QToolButton* b : {balancePhasesButton_, balanceDeviceButton_}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedHeight(26);
        middle->addWidget(b);
    }
    connect(balancePhasesButton_, &QToolButton::clicked, this,
            &TFormElectricalLoadList::Button_BalancePhasesPerPhasesClick);
    connect(balanceDeviceButton_, &QToolButton::clicked, this,
            &TFormElectricalLoadList::Button_BalancePhasesPerFixtureClick);
    box->addLayout(middle);

    // The edit row: applies to the selected records when a field is left.
    auto* row = new QGridLayout;
    row->setHorizontalSpacing(4);
    row->setVerticalSpacing(0);
    editName_ = new QLineEdit(panel);
    editName_->setObjectName(QStringLiteral("EditDeviceName"));
    editName_->setMaxLength(50);
    editWatt_ = new NumberEdit(panel);
    editWatt_->setObjectName(QStringLiteral("EditWatt"));
    comboVoltage_ = new QComboBox(panel);
    comboVoltage_->setObjectName(QStringLiteral("ComboVoltage"));
    comboVoltage_->setEditable(true);
    comboVoltage_->setInsertPolicy(QComboBox::NoInsert);
    // The voltage field is a `NumberEdit` placed inside the combo, so picked presets and typed
    // values use the same field.
    auto* voltageEdit = new NumberEdit(comboVoltage_);
    voltageEdit->setObjectName(QStringLiteral("EditVoltage"));
    comboVoltage_->setLineEdit(voltageEdit);
    editPf_ = new NumberEdit(panel);
    editPf_->setObjectName(QStringLiteral("EditPf"));
    comboPhase_ = new QComboBox(panel);
    comboPhase_->setObjectName(QStringLiteral("ComboBoxPhase"));
    comboPhase_->setMinimumContentsLength(5);
    const struct {
        const char* caption;
        QWidget* field;
        int stretch;
    } cells[] = {{"Device Name", editName_, 4}, {"Watt", editWatt_, 1}, {"Volt", comboVoltage_, 1},
                 {"Power factor", editPf_, 1},  {"Used Phase", comboPhase_, 1}};
    int c = 0;
    for (const auto& cell : cells) {
        auto* caption = new QLabel(QLatin1String(cell.caption), panel);
        // The buddy link lets a caption's mnemonic focus its field.
        caption->setBuddy(cell.field);
        row->addWidget(caption, 0, c);
        row->addWidget(cell.field, 1, c);
        row->setColumnStretch(c, cell.stretch);
        cell.field->installEventFilter(this);
        ++c;
    }
    // The combo's inner line edit gets its own filter, since key presses typed into it reach the
    // line edit rather than the combo.
    voltageEdit->installEventFilter(this);
    connect(editName_, &QLineEdit::editingFinished, this, &TFormElectricalLoadList::applyDeviceName);
    connect(editWatt_, &QLineEdit::editingFinished, this, &TFormElectricalLoadList::applyWatts);
    connect(voltageEdit, &QLineEdit::editingFinished, this, &TFormElectricalLoadList::applyVoltage);
    connect(editPf_, &QLineEdit::editingFinished, this, &TFormElectricalLoadList::applyPowerFactor);
    // Marking the field modified before `applyVoltage` makes a picked preset count as an edit,
    // just like typing.
    connect(comboVoltage_, &QComboBox::activated, this, [this, voltageEdit](int index) {
        // A picked voltage is copied into the field (1 when it is not a number) and applied.
        const auto n = parseLocaleNumber(comboVoltage_->itemText(index), QLocale());
        voltageEdit->setText(n ? comboVoltage_->itemText(index) : QStringLiteral("1"));
        voltageEdit->setModified(true);
        applyVoltage();
    });
    connect(comboPhase_, &QComboBox::activated, this, &TFormElectricalLoadList::applyPhase);
    box->addLayout(row);
    return panel;
}

void TFormElectricalLoadList::buildMenus()
{
    using W = TFormElectricalLoadList;
    addListFileMenu([this]() { ElecL_PrintClick(); });
    addListEditItems();
    QMenu* action = addMenu(QStringLiteral("&Action"), QStringLiteral("Action1"));
    addMenuItem(action, "Add1", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &W::ElecL_AddClick);
    addMenuItem(action, "AddMultiple1", QStringLiteral("Add &Multiple"), QKeySequence(Qt::CTRL | Qt::Key_M),
        &W::ButtonAddMultipleClick);
    addListActionItems(action);
    action->addSeparator();
    addMenuItem(action, "BalancePerPhases1", QStringLiteral("Balance Per &Phases"), QKeySequence(Qt::CTRL | Qt::Key_F2),
        &W::Button_BalancePhasesPerPhasesClick);
    addMenuItem(action, "BalancePerDevice1", QStringLiteral("Balance Per &Device"), QKeySequence(Qt::CTRL | Qt::Key_F3),
        &W::Button_BalancePhasesPerFixtureClick);
}

void TFormElectricalLoadList::buildPopup()
{
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuList"));
    QMenu* voltage = popup_->addMenu(QStringLiteral("Change Voltage For..."));
    voltage->setObjectName(QStringLiteral("ChangeVoltageFor1"));
    // There are two voltage commands, whose captions `afterVoltageChange` fills in. The second
    // passes true to `changeSelected`.
    for (int i = 0; i < 2; ++i) {
        voltageCommand_[i] = voltage->addAction(QString());
        voltageCommand_[i]->setObjectName(QStringLiteral("ChangeVoltage%1").arg(i + 1));
        connect(voltageCommand_[i], &QAction::triggered, this, [this, i]() { changeSelected(i == 1, QString()); });
    }
    QMenu* phase = popup_->addMenu(QStringLiteral("Change Load Phase For..."));
    phase->setObjectName(QStringLiteral("ChangeLoadPhaseFor1"));
    int i = 0;
    // Each three-phase connection gets a command, in list order. Index i in `phaseCommands_`
    // matches index i in `el::kThreePhaseConnections`, and `selectSystem` hides some of them by
    // index.
    for (std::string_view connection : el::kThreePhaseConnections) {
        const QString text = toQString(connection);
        QAction* a = phase->addAction(QStringLiteral("Change Phase for ") + text);
        // A connection such as "X-N" gets the object name "ChangePhaseXN".
        a->setObjectName(QStringLiteral("ChangePhase") + QString(text).remove(QLatin1Char('-')));
        connect(a, &QAction::triggered, this,
                [this, text, connection]() { changeSelected(el::isNeutralConnection(connection), text); });
        phaseCommands_[i++] = a;
    }
    popup_->addSeparator();
    addListPopupItems(popup_);
}

void TFormElectricalLoadList::loadPictures()
{
    // Both balance buttons use the same picture.
    const auto icon = [this](const char* file) { return QIcon(QPixmap(context().resourcePath(QLatin1String(file)))); };
    loadListButtonPictures(buttons_);
    addMultipleButton_->setIcon(icon("Add.bmp"));
    balancePhasesButton_->setIcon(icon("balance.bmp"));
    balanceDeviceButton_->setIcon(icon("balance.bmp"));
}

// The working-voltage items come from `list_`. A stored index outside 0..count-1 leaves the first
// item selected.
void TFormElectricalLoadList::firstActivate()
{
    tvx::SetupRecord& rec = context().setup();
    loadPictures();
    workingVoltage_->clear();
    for (const std::string& item : list_.workingVoltageItems())
        workingVoltage_->addItem(QString::fromStdString(item));
    workingVoltage_->setCurrentIndex(0);
    const int stored = rec.get(setup::LoadListWorkingVoltage);
    if (stored >= 0 && stored < workingVoltage_->count())
        workingVoltage_->setCurrentIndex(stored);
    addCount_->setValue(std::clamp(int(rec.get(setup::LoadListAddMultipleCount)), el::kAddMultipleMin,
                                   el::kAddMultipleMax));
    // Only the stored single-phase value selects single phase. Any other stored value selects
    // three phase.
    selectSystem(rec.get(setup::LoadListSystem) == setup::LoadListSystemSinglePhase ? PowerSystem::SinglePhase
                                                                                   : PowerSystem::ThreePhase);
    restoreListLayout(setup::LoadListGeometry);
    // Loading the stored state doesn't count as an edit.
    setModified(false);
}

void TFormElectricalLoadList::storeValues()
{
    tvx::SetupRecord& rec = context().setup();
    setModified(false);
    rec.set(setup::LoadListSystem, list_.system() == PowerSystem::SinglePhase ? setup::LoadListSystemSinglePhase
                                                                              : setup::LoadListSystemThreePhase);
    // `findText` gives -1 when the voltage was typed and isn't one of the presets.
    rec.set(setup::LoadListVoltageIndex, voltagePhasePhase_->findText(voltagePhasePhase_->currentText()));
    rec.set(setup::LoadListWorkingVoltage, workingVoltage_->currentIndex());
    // The count is stored from the spin box text through `el::addMultipleCount`, not from
    // `value()`.
    rec.set(setup::LoadListAddMultipleCount, el::addMultipleCount(addCount_->text().toStdString()));
    storeListLayout(setup::LoadListGeometry);
}

// Switches the grid, captions, phase choices and popup to the chosen system. It then applies that
// system's remembered voltage. The single-phase and three-phase voltages are stored under separate
// keys, so switching back restores each system's own voltage.
void TFormElectricalLoadList::selectSystem(PowerSystem system)
{
    const bool three = system == PowerSystem::ThreePhase;
    singlePhase_->setChecked(!three);
    threePhase_->setChecked(three);
    ListGrid* grid = listGrid();
    RecordGrid* view = grid->view();
    for (int c = kFirstThreePhaseColumn; c <= kLastThreePhaseColumn; ++c) {
        // Hidden columns keep their width setting. Only a three-phase switch resets them to the
        // default.
        view->setColumnHidden(c, !three);
        if (three)
            view->setDefaultColumnWidth(c, kThreePhaseColumnWidth);
    }
    grid->setColumnTitle(kAmpXColumn, three ? QStringLiteral("Amp X-Y") : QStringLiteral("Amp X"));
    grid->setColumnTitle(kAmpXColumn + 1, three ? QStringLiteral("Amp Y-Z") : QStringLiteral("Amp Y"));
    grid->setColumnTitle(kAmpXColumn + 2, three ? QStringLiteral("Amp Z-X") : QString());
    labelAmpZ_->setVisible(three);
    comboPhase_->clear();
    if (three) {
        for (std::string_view c : el::kThreePhaseConnections)
            comboPhase_->addItem(toQString(c));
    } else {
        for (std::string_view c : el::kSinglePhaseConnections)
            comboPhase_->addItem(toQString(c));
    }
    // Z-N, Y-Z, Z-X and X-Y-Z exist in three-phase lists only.
    for (int i : {2, 4, 5, 6})
        phaseCommands_[i]->setVisible(three);

    const double remembered =
        context().setup().get(three ? setup::LoadListVoltage3ph : setup::LoadListVoltage1ph);
    // A remembered voltage of 0 or below means none was stored yet, so the system's default
    // phase-phase voltage is used instead.
    const std::string text = remembered > 0 ? tvx::formatGeneral(remembered)
                                            : std::to_string(el::defaultPhasePhaseVoltage(system));
    try {
        // `list_` returns the voltage text it actually applied, which then replaces the combo's
        // text.
        const std::string shown = list_.setSystem(system, text, progress());
        voltagePhasePhase_->setEditText(QString::fromStdString(shown));
    } catch (const std::exception& e) {
        tableError(e);
    }
    // The progress display is ended and the dependent widgets refreshed even when applying fails.
    endProgress();
    afterVoltageChange();
    // After a system change the list no longer has a file name, so the next save asks for one.
    forgetFileName();
}

// Applies a typed or picked phase-phase voltage to the whole list. If the text matches the last
// applied text, nothing is done.
void TFormElectricalLoadList::commitVoltageText()
{
    const QString text = voltagePhasePhase_->currentText();
    if (text == appliedVoltageText_)
        return;
    try {
        const std::string shown = list_.applyVoltage(text.toStdString(), true, progress());
        voltagePhasePhase_->setEditText(QString::fromStdString(shown));
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    afterVoltageChange();
}

void TFormElectricalLoadList::afterVoltageChange()
{
    // Recording the applied text is what lets `commitVoltageText` skip repeated commits of the
    // same text.
    appliedVoltageText_ = voltagePhasePhase_->currentText();
    // The working-voltage items depend on the list voltage, so they are rebuilt while keeping the
    // same index.
    const int index = workingVoltage_->currentIndex();
    workingVoltage_->clear();
    for (const std::string& item : list_.workingVoltageItems())
        workingVoltage_->addItem(QString::fromStdString(item));
    workingVoltage_->setCurrentIndex(index);

    // Clearing the combo also clears its line edit, so the user's text is saved and put back. The
    // two presets are the list voltage and the neutral voltage, with neither selected.
    const QString voltageText = comboVoltage_->lineEdit()->text();
    comboVoltage_->clear();
    comboVoltage_->addItem(shortestLocaleText(list_.voltage(), QLocale()));
    comboVoltage_->addItem(shortestLocaleText(list_.voltageNeutral(), QLocale()));
    comboVoltage_->setCurrentIndex(-1);
    comboVoltage_->lineEdit()->setText(voltageText);

    const auto captions = list_.voltageCommandCaptions();
    voltageCommand_[0]->setText(QString::fromStdString(captions[0]));
    voltageCommand_[1]->setText(QString::fromStdString(captions[1]));

    // The applied voltage is remembered under the current system's key, which `selectSystem` reads
    // back.
    context().setup().set(list_.system() == PowerSystem::ThreePhase ? setup::LoadListVoltage3ph
                                                                      : setup::LoadListVoltage1ph,
                          double(list_.voltage()));
    refreshTotals();
    showCurrentInEditRow();
}

// There are 13 footer texts in `kListColumns` order. The power-factor column has no total.
void TFormElectricalLoadList::refreshTotals()
{
    const el::LoadFooter f = list_.footer(localeDecimalSeparator(QLocale()));
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    listGrid()->setFooterTexts({q(f.deviceName), q(f.watts), q(f.voltage), q(f.amperage), QString(), q(f.usedPhase),
                           q(f.ampX), q(f.ampY), q(f.ampZ), q(f.ampXN), q(f.ampYN), q(f.ampZN), q(f.ampN)});
    labelAmpX_->setText(q(f.labelX));
    labelAmpY_->setText(q(f.labelY));
    labelAmpZ_->setText(q(f.labelZ));
}

// Copies the current record into the edit row.
void TFormElectricalLoadList::showCurrentInEditRow()
{
    // Not while the user is typing in the row.
    for (QWidget* w : std::initializer_list<QWidget*>{editName_, editWatt_, comboVoltage_, comboVoltage_->lineEdit(),
                                                      editPf_, comboPhase_}) {
        if (w->hasFocus())
            return;
    }
    const tvx::RecordTable& t = list_.table();
    QString name, watts, voltage, pf, phase;
    // When no record is current, or the table is not browsing, the row is cleared.
    if (t.hasCurrent() && t.state() == tvx::TableState::Browse) {
        const tvx::Record& r = t.currentRecord();
        if (const auto* s = std::get_if<std::string>(&r[ColDeviceName]))
            name = QString::fromStdString(*s);
        watts = editRowText(r, ColWatts);
        voltage = editRowText(r, ColVoltage);
        pf = editRowText(r, ColPowerFactor);
        if (const auto* s = std::get_if<std::string>(&r[ColUsedPhase]))
            phase = QString::fromStdString(*s);
    }
    editName_->setText(name);
    editWatt_->setText(watts);
    comboVoltage_->lineEdit()->setText(voltage);
    editPf_->setText(pf);
    // A phase not in the combo gives index -1, which shows no selection.
    comboPhase_->setCurrentIndex(comboPhase_->findText(phase));
    // Resetting the modified flags makes the row read as unedited after it is filled from the
    // record.
    for (QLineEdit* e : {editName_, static_cast<QLineEdit*>(editWatt_), comboVoltage_->lineEdit(),
                         static_cast<QLineEdit*>(editPf_)})
        e->setModified(false);
}

// Voltage is shown at its shortest, such as "230", while watts get one decimal and the other
// numeric fields two.
QString TFormElectricalLoadList::editRowText(const tvx::Record& record, std::size_t field)
{
    if (field == ColVoltage) {
        const auto* d = std::get_if<double>(&record[ColVoltage]);
        return d != nullptr ? shortestLocaleText(*d, QLocale()) : QString();
    }
    return numberText(record[field], field == ColWatts ? 1 : 2);
}

bool TFormElectricalLoadList::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the edit row moves on like Tab.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter or Return in a filtered widget is consumed. A line edit gets `editingFinished`
        // emitted first, so its value is applied, and then focus moves to the next child.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QWidget*>(watched) != nullptr) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                emit edit->editingFinished();
            focusNextChild();
            return true;
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}
