/*
 * Runs a three-part voltage-drop calculator window: one section gives the drop for a given wire,
 * one gives the wire size for a drop limit, and one gives the longest run for a gauge and limit,
 * with a shared length unit and conductor material in the header. Every input change ends in
 * VoltageDropCalculate. It copies all widget state into one ed::VoltageDropInput, passes that to
 * ed::VoltageDropCalculate, and writes the results back while busy_ blocks the signals this
 * raises. memory_ carries the calculator's state from one call to the next. Inputs are read from
 * the setup record on first activation and written back by storeValues, and printing reads the
 * field texts as they stand.
 */
#include "electrical/TFormElectricalVoltageDrop.h"

#include "reports/ReportPreview.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <vector>

namespace ed = tvx::electrical;
namespace setup = tvx::setup;

namespace {

// Tooltip texts for the number edits, shown as written.
const QString HintVoltage = QStringLiteral("Enter the  input voltage apply to the wire");
const QString HintAmps = QStringLiteral("Enter the total amperage apply to the wire");
const QString HintDistance = QStringLiteral("Enter the distance (one way) of the wire");
const QString HintGauge = QStringLiteral("Select the gauge of the wire");
const QString HintLimit = QStringLiteral("Enter the maximum voltage drop desired");
const QString HintPercent = QStringLiteral("Enter the maximum voltage drop in % desired");
// Fixed note shown under the three sections.
const QString Note = QStringLiteral(" These formulas apply to copper or aluminium  wire at 75 degree Celcius\n"
                                    " A.W.G. = American Wire Gauges");

// Field widths are in average characters. editWidth adds 14 pixels, so at an average width of 7 px
// an input is 7*10+14 = 84 px and a result field is 7*17+14 = 133 px.
constexpr int kInputChars = 10;
constexpr int kResultChars = 17;

// Order of the ten stored numbers.
enum StoredValue {
    // The order here must match the edits arrays in loadSetup and saveSetup, because a stored
    // value's position is its only link to a field. The three input voltages come last.
    // StoredCount (10) sizes both arrays.
    DropAmps, DropDistance, WireAmps, WireDistance, WireLimit, DistanceAmps, DistanceLimit, DropVoltage,
    WireVoltage, DistanceVoltage, StoredCount
};

// Passes the raw, unparsed field text to the calculator; parsing happens there, using the decimal
// separator supplied in the input.
std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Calls setText only when the text differs, so a field whose value has not changed is not
// rewritten on every recalculation.
void setIfChanged(QLineEdit* edit, const QString& value)
{
    if (edit->text() != value)
        edit->setText(value);
}

int editWidth(const QWidget* w, int chars)
{
    // Example: averageCharWidth 6 and chars 10 give 6*10+14 = 74 pixels.
    return w->fontMetrics().averageCharWidth() * chars + 14;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    // Right-aligned so each caption sits against the field in the next grid column.
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* unitLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #505050;"));
    return label;
}

} // namespace

// The section builders assign the member widget pointers, so they must run before the connect
// loops below; connecting first would use null pointers. fixSizeAndCentre comes last so it
// measures the finished layout and menus.
TFormElectricalVoltageDrop::TFormElectricalVoltageDrop(AppContext& context, QWidget* parent)
    : ModuleWindow(context, parent)
{
    setObjectName(QStringLiteral("FormElectricalVoltageDrop"));
    useFixedCalculatorFrame();

    auto* client = new QWidget(this);
    setCentralWidget(client);

    auto* sections = new QHBoxLayout;
    sections->setSpacing(10);
    sections->addWidget(buildDropSection());
    sections->addWidget(buildWireSizeSection());
    sections->addWidget(buildDistanceSection());

    auto* note = new QLabel(Note, client);
    note->setObjectName(QStringLiteral("MemoNote"));
    note->setStyleSheet(QStringLiteral("color: #505050;"));
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* page = new QVBoxLayout(client);
    page->setContentsMargins(12, 10, 12, 10);
    page->setSpacing(10);
    page->addWidget(buildHeader());
    page->addLayout(sections);
    page->addWidget(note);

    // Any input recomputes all three sections.
    for (NumberEdit* edit : {dropVoltage_, dropAmps_, dropDistance_, wireVoltage_, wireAmps_, wireDistance_,
                             wireLimitVolts_, distanceVoltage_, distanceAmps_, distanceLimitVolts_})
        connect(edit, &QLineEdit::textChanged, this, &TFormElectricalVoltageDrop::EditVoltageDropAmpsChange);
    // The percent fields get their own handlers because their value is also written back by the
    // calculation.
    connect(wireLimitPercent_, &QLineEdit::textChanged, this,
            &TFormElectricalVoltageDrop::EditWireSizeVoltageDropPercentChange);
    connect(distanceLimitPercent_, &QLineEdit::textChanged, this,
            &TFormElectricalVoltageDrop::EditDistanceVoltageDropPercentChange);
    // Changing either gauge selection triggers a recalculation.
    for (QComboBox* list : {dropGauge_, distanceGauge_})
        connect(list, &QComboBox::currentIndexChanged, this, &TFormElectricalVoltageDrop::EditVoltageDropAmpsChange);
    // toggled fires for the button turned off as well as the one turned on, so one switch can
    // calculate twice.
    for (QRadioButton* button :
         {dropSingle_, dropThree_, wireSingle_, wireThree_, distanceSingle_, distanceThree_})
        connect(button, &QRadioButton::toggled, this, &TFormElectricalVoltageDrop::EditVoltageDropAmpsChange);
    // clicked fires only on user clicks, not on the setChecked calls in loadSetup. No busy_ check
    // is needed here because VoltageDropCalculate checks it itself.
    for (QRadioButton* button : {feet_, meter_, aluminium_, copper_})
        connect(button, &QRadioButton::clicked, this, &TFormElectricalVoltageDrop::RadioButtonFeetClick);

    buildMenus();

    fixSizeAndCentre();
}

// Creates an edit parented to the window; adding it to a section's grid later reparents it into
// that group box.
NumberEdit* TFormElectricalVoltageDrop::numberEdit(const char* name, const QString& hint)
{
    auto* edit = new NumberEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(hint);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(editWidth(edit, kInputChars));
    return edit;
}

// Items are added in ed::kGauges order, so currentIndex is the gauge index handed to the
// calculator and saved in setup. The event filter lets eventFilter drop typed characters.
QComboBox* TFormElectricalVoltageDrop::gaugeList(const char* name)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setToolTip(HintGauge);
    list->setEditable(false);
    // Each gauge item is a UTF-8 byte view with an explicit size, so it is converted with its
    // length rather than relying on a terminator.
    for (const ed::Gauge& g : ed::kGauges)
        list->addItem(QString::fromUtf8(g.item.data(), qsizetype(g.item.size())));
    list->setMaxVisibleItems(16);
    list->installEventFilter(this);
    return list;
}

// Result fields are read-only and take focus only by click, so Tab skips them but the user can
// still select and copy the result.
QLineEdit* TFormElectricalVoltageDrop::resultField(const char* name)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(editWidth(field, kResultChars));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #f0f0f0; font-weight: bold; }"));
    return field;
}

QRadioButton* TFormElectricalVoltageDrop::radio(const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

// All radios share the window as parent, so each pair is grouped in a QButtonGroup to make it
// exclusive on its own. The feet and copper defaults hold until loadSetup replaces them.
QGroupBox* TFormElectricalVoltageDrop::buildHeader()
{
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBoxHeader"));
    feet_ = radio("RadioButtonFeet", QStringLiteral("Feet"));
    meter_ = radio("RadioButtonMeter", QStringLiteral("Meter"));
    aluminium_ = radio("RadioButtonAluminium", QStringLiteral("Aluminium"));
    copper_ = radio("RadioButtonCopper", QStringLiteral("Copper"));
    feet_->setChecked(true);
    copper_->setChecked(true);
    auto* units = new QButtonGroup(box);
    units->addButton(feet_);
    units->addButton(meter_);
    auto* materials = new QButtonGroup(box);
    materials->addButton(aluminium_);
    materials->addButton(copper_);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(14);
    row->addWidget(new QLabel(QStringLiteral("Length:"), box));
    row->addWidget(feet_);
    row->addWidget(meter_);
    row->addSpacing(30);
    row->addWidget(new QLabel(QStringLiteral("Conductor:"), box));
    row->addWidget(aluminium_);
    row->addWidget(copper_);
    row->addStretch(1);
    return box;
}

// Neither phase radio is checked here, so dropSystem reports None until loadSetup checks one.
QGroupBox* TFormElectricalVoltageDrop::buildDropSection()
{
    auto* box = new QGroupBox(QStringLiteral("Voltage Drop"), this);
    box->setObjectName(QStringLiteral("GroupBoxVoltageDrop"));
    dropVoltage_ = numberEdit("EditVoltageDropInputVoltage", HintVoltage);
    dropAmps_ = numberEdit("EditVoltageDropAmps", HintAmps);
    dropDistance_ = numberEdit("EditVoltageDropDistance", HintDistance);
    dropGauge_ = gaugeList("ComboBoxVoltageDropAWG");
    dropSingle_ = radio("RadioButtonsinglephase2_3wire", QStringLiteral("Single-Phase"));
    dropThree_ = radio("RadioButton3phase3wire", QStringLiteral("Three-Phase"));
    auto* systems = new QButtonGroup(box);
    systems->addButton(dropSingle_);
    systems->addButton(dropThree_);
    dropResult_ = resultField("VoltageDropResult");
    dropPercentResult_ = resultField("VoltageDropPercentResult");

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption(QStringLiteral("Input Voltage"), box), 0, 0);
    grid->addWidget(dropVoltage_, 0, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Amps"), box), 1, 0);
    grid->addWidget(dropAmps_, 1, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Distance"), box), 2, 0);
    grid->addWidget(dropDistance_, 2, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Wire Gauge"), box), 3, 0);
    grid->addWidget(dropGauge_, 3, 1);
    grid->addWidget(dropSingle_, 4, 1);
    grid->addWidget(dropThree_, 5, 1);
    // Row 6 is an empty spacer between the inputs and the results.
    grid->setRowMinimumHeight(6, 8);
    grid->addWidget(caption(QStringLiteral("Voltage Drop"), box), 7, 0);
    grid->addWidget(dropResult_, 7, 1);
    grid->addWidget(dropPercentResult_, 8, 1);
    grid->setRowStretch(9, 1);
    return box;
}

QGroupBox* TFormElectricalVoltageDrop::buildWireSizeSection()
{
    auto* box = new QGroupBox(QStringLiteral("Wire Size"), this);
    box->setObjectName(QStringLiteral("GroupBoxWireSize"));
    wireVoltage_ = numberEdit("EditWireSizeInputVoltage", HintVoltage);
    wireAmps_ = numberEdit("EditWireSizeAmps", HintAmps);
    wireDistance_ = numberEdit("EditWireSizeDistance", HintDistance);
    wireLimitVolts_ = numberEdit("EditWireSizeVoltageDrop", HintLimit);
    wireLimitPercent_ = numberEdit("EditWireSizeVoltageDropPercent", HintPercent);
    wireSingle_ = radio("RadioButtonWireSize1Phase", QStringLiteral("Single-Phase"));
    wireThree_ = radio("RadioButtonWireSize3Phase", QStringLiteral("Three-Phase"));
    auto* systems = new QButtonGroup(box);
    systems->addButton(wireSingle_);
    systems->addButton(wireThree_);
    wireResult_ = resultField("WireSizeResult");
    // Shows the required circular mils reported by the calculator.
    cmilLabel_ = new QLabel(QStringLiteral("0 Cmils"), box);
    cmilLabel_->setObjectName(QStringLiteral("LabelCmil"));
    cmilLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmilLabel_->setStyleSheet(QStringLiteral("color: #505050;"));

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption(QStringLiteral("Input Voltage"), box), 0, 0);
    grid->addWidget(wireVoltage_, 0, 1);
    grid->addWidget(caption(QStringLiteral("Amps"), box), 1, 0);
    grid->addWidget(wireAmps_, 1, 1);
    grid->addWidget(caption(QStringLiteral("Distance"), box), 2, 0);
    grid->addWidget(wireDistance_, 2, 1);
    grid->addWidget(caption(QStringLiteral("Voltage Drop"), box), 3, 0);
    grid->addWidget(wireLimitVolts_, 3, 1);
    grid->addWidget(unitLabel(QStringLiteral("V"), box), 3, 2);
    grid->addWidget(wireLimitPercent_, 4, 1);
    grid->addWidget(unitLabel(QStringLiteral("%"), box), 4, 2);
    grid->addWidget(wireSingle_, 5, 1, 1, 2);
    grid->addWidget(wireThree_, 6, 1, 1, 2);
    grid->setRowMinimumHeight(7, 8);
    grid->addWidget(caption(QStringLiteral("Wire Size"), box), 8, 0);
    grid->addWidget(wireResult_, 8, 1, 1, 2);
    grid->addWidget(cmilLabel_, 9, 1, 1, 2);
    grid->setRowStretch(10, 1);
    return box;
}

QGroupBox* TFormElectricalVoltageDrop::buildDistanceSection()
{
    auto* box = new QGroupBox(QStringLiteral("Distance"), this);
    box->setObjectName(QStringLiteral("GroupBoxDistance"));
    distanceVoltage_ = numberEdit("EditDistanceInputVoltage", HintVoltage);
    distanceAmps_ = numberEdit("EditDistanceAmps", HintAmps);
    distanceGauge_ = gaugeList("ComboBoxDistanceAWG");
    distanceLimitVolts_ = numberEdit("EditDistanceVoltageDrop", HintLimit);
    distanceLimitPercent_ = numberEdit("EditDistanceVoltageDropPercent", HintPercent);
    distanceSingle_ = radio("RadioButtonDistance1Phase", QStringLiteral("Single-Phase"));
    distanceThree_ = radio("RadioButtonDistance3Phase", QStringLiteral("Three-Phase"));
    auto* systems = new QButtonGroup(box);
    systems->addButton(distanceSingle_);
    systems->addButton(distanceThree_);
    distanceResult_ = resultField("DistanceResult");

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption(QStringLiteral("Input Voltage"), box), 0, 0);
    grid->addWidget(distanceVoltage_, 0, 1);
    grid->addWidget(caption(QStringLiteral("Amps"), box), 1, 0);
    grid->addWidget(distanceAmps_, 1, 1);
    grid->addWidget(caption(QStringLiteral("Wire Gauge"), box), 2, 0);
    grid->addWidget(distanceGauge_, 2, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Voltage Drop"), box), 3, 0);
    grid->addWidget(distanceLimitVolts_, 3, 1);
    grid->addWidget(unitLabel(QStringLiteral("V"), box), 3, 2);
    grid->addWidget(distanceLimitPercent_, 4, 1);
    grid->addWidget(unitLabel(QStringLiteral("%"), box), 4, 2);
    grid->addWidget(distanceSingle_, 5, 1, 1, 2);
    grid->addWidget(distanceThree_, 6, 1, 1, 2);
    grid->setRowMinimumHeight(7, 8);
    grid->addWidget(caption(QStringLiteral("Distance"), box), 8, 0);
    grid->addWidget(distanceResult_, 8, 1, 1, 2);
    grid->setRowStretch(9, 1);
    return box;
}

void TFormElectricalVoltageDrop::buildMenus()
{
    QMenu* action = addMenu(QStringLiteral("Action"), QStringLiteral("Action1"));
    addClearAllItem(action, [this]() { Clear1Click(); });
    addPrintItem(action, [this]() { Print1Click(); });
    action->addSeparator();
    addExitItem(action);

    addEditMenu();
}

ed::PhaseSystem TFormElectricalVoltageDrop::dropSystem() const
{
    // Returns None only when neither radio is checked, which can happen before loadSetup runs.
    return dropThree_->isChecked()    ? ed::PhaseSystem::Three
           : dropSingle_->isChecked() ? ed::PhaseSystem::Single
                                      : ed::PhaseSystem::None;
}

ed::PhaseSystem TFormElectricalVoltageDrop::wireSystem() const
{
    return wireThree_->isChecked()    ? ed::PhaseSystem::Three
           : wireSingle_->isChecked() ? ed::PhaseSystem::Single
                                      : ed::PhaseSystem::None;
}

ed::PhaseSystem TFormElectricalVoltageDrop::distanceSystem() const
{
    return distanceThree_->isChecked()    ? ed::PhaseSystem::Three
           : distanceSingle_->isChecked() ? ed::PhaseSystem::Single
                                          : ed::PhaseSystem::None;
}

ed::LengthUnit TFormElectricalVoltageDrop::unit() const
{
    // Anything other than Meter, including neither being checked, counts as feet.
    return meter_->isChecked() ? ed::LengthUnit::Metre : ed::LengthUnit::Feet;
}

ed::Conductor TFormElectricalVoltageDrop::conductor() const
{
    // Likewise, any state other than aluminium counts as copper.
    return aluminium_->isChecked() ? ed::Conductor::Aluminium : ed::Conductor::Copper;
}

void TFormElectricalVoltageDrop::firstActivate()
{
    // Setup is loaded on first activation rather than in the constructor.
    loadSetup();
}

bool TFormElectricalVoltageDrop::event(QEvent* event)
{
    // The base handler runs first, so on the first activation the loaded values are already in the
    // fields when the calculation below reads them. Each later activation recalculates as well.
    const bool handled = ModuleWindow::event(event); // runs firstActivate() on the first activation
    if (event->type() == QEvent::WindowActivate)
        VoltageDropCalculate();
    return handled;
}

void TFormElectricalVoltageDrop::storeValues()
{
    // Saving is all that storeValues does for this window.
    saveSetup();
}

void TFormElectricalVoltageDrop::EditVoltageDropAmpsChange()
{
    // busy_ is set while the window writes fields itself, so those writes do not start another
    // calculation.
    if (!busy_)
        VoltageDropCalculate();
}

void TFormElectricalVoltageDrop::RadioButtonFeetClick()
{
    // No busy_ check is needed here; VoltageDropCalculate returns at once while busy_ is set.
    VoltageDropCalculate();
}

void TFormElectricalVoltageDrop::EditDistanceVoltageDropPercentChange()
{
    // Unlike the wire-size percent handler, this one does not check focus.
    if (!busy_)
        VoltageDropCalculate();
}

void TFormElectricalVoltageDrop::EditWireSizeVoltageDropPercentChange()
{
    // The percent follows the volts on every calculation; only the user's own
    // typing in it drives the other way.
    if (!busy_ && isActiveWindow() && wireLimitPercent_->hasFocus())
        VoltageDropCalculate();
}

// The guard stops re-entry from the textChanged signals raised by the writes below.
void TFormElectricalVoltageDrop::VoltageDropCalculate()
{
    if (busy_)
        return;
    // Percent focus wins, then volts, else Neither. The result tells the calculator which of a
    // section's two limit fields the user is editing; it is read at call time, so a later focus
    // move changes it.
    const auto focus = [](const QLineEdit* volts, const QLineEdit* percent) {
        if (percent->hasFocus())
            return ed::LimitFocus::Percent;
        return volts->hasFocus() ? ed::LimitFocus::Volts : ed::LimitFocus::Neither;
    };

    ed::VoltageDropInput in;
    in.unit = unit();
    in.conductor = conductor();
    in.dropVoltage = text(dropVoltage_);
    in.dropAmps = text(dropAmps_);
    in.dropDistance = text(dropDistance_);
    in.dropGauge = dropGauge_->currentIndex();
    in.dropSystem = dropSystem();
    in.wireVoltage = text(wireVoltage_);
    in.wireAmps = text(wireAmps_);
    in.wireDistance = text(wireDistance_);
    in.wireLimitVolts = text(wireLimitVolts_);
    in.wireLimitPercent = text(wireLimitPercent_);
    in.wireSystem = wireSystem();
    in.wireFocus = focus(wireLimitVolts_, wireLimitPercent_);
    in.distanceVoltage = text(distanceVoltage_);
    in.distanceAmps = text(distanceAmps_);
    in.distanceGauge = distanceGauge_->currentIndex();
    in.distanceLimitVolts = text(distanceLimitVolts_);
    in.distanceLimitPercent = text(distanceLimitPercent_);
    in.distanceSystem = distanceSystem();
    in.distanceFocus = focus(distanceLimitVolts_, distanceLimitPercent_);
    // memory_ round-trips: the calculator receives the previous state and its returned state
    // replaces it.
    in.previous = memory_;
    // The locale's decimal separator lets the calculator parse the raw texts as the user typed
    // them.
    in.decimalSeparator = localeDecimalSeparator();

    const ed::VoltageDropResult r = ed::VoltageDropCalculate(in);
    memory_ = r.memory;

    // Writing the limit fields emits textChanged, which would reach the handlers above. busy_
    // makes them return until every result is written.
    busy_ = true;
    setIfChanged(dropResult_, toQString(r.drop));
    setIfChanged(dropPercentResult_, toQString(r.dropPercent));
    // The limit fields are written back only when the calculator returns a value, so an empty
    // optional leaves the user's own entry untouched.
    if (r.wireLimitVolts)
        setIfChanged(wireLimitVolts_, toQString(*r.wireLimitVolts));
    if (r.wireLimitPercent)
        setIfChanged(wireLimitPercent_, toQString(*r.wireLimitPercent));
    // A label emits no textChanged, so it is set directly.
    cmilLabel_->setText(toQString(r.requiredMils));
    setIfChanged(wireResult_, toQString(r.wireSize));
    if (r.distanceLimitVolts)
        setIfChanged(distanceLimitVolts_, toQString(*r.distanceLimitVolts));
    if (r.distanceLimitPercent)
        setIfChanged(distanceLimitPercent_, toQString(*r.distanceLimitPercent));
    setIfChanged(distanceResult_, toQString(r.distance));
    busy_ = false;
}

// Fills the inputs from the setup record with busy_ set, so the setText calls do not each trigger
// a calculation. A short stored vector leaves the remaining fields blank: with 7 stored values,
// the three voltage fields stay empty.
void TFormElectricalVoltageDrop::loadSetup()
{
    const tvx::SetupRecord& rec = context().setup();
    busy_ = true;
    const std::vector<double> stored = rec.get(setup::VoltageDropValues);
    const std::array<NumberEdit*, StoredCount> edits = {dropAmps_,       dropDistance_,  wireAmps_,
                                                        wireDistance_,   wireLimitVolts_, distanceAmps_,
                                                        distanceLimitVolts_, dropVoltage_, wireVoltage_,
                                                        distanceVoltage_};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const double value = i < stored.size() ? stored[i] : 0.0;
        // A damaged record may hold a NaN, an infinity or a negative value:
        // show nothing then, as for a zero.
        edits[i]->setText(std::isfinite(value) && value > 0.0 ? shortestLocaleText(value) : QString());
    }
    // Stored gauge indices pass through gaugeIndexInRange before use as list indices.
    dropGauge_->setCurrentIndex(ed::gaugeIndexInRange(rec.get(setup::VoltageDropGauge)));
    distanceGauge_->setCurrentIndex(ed::gaugeIndexInRange(rec.get(setup::VoltageDropDistanceGauge)));
    (rec.get(setup::VoltageDropSystem) == 1 ? dropThree_ : dropSingle_)->setChecked(true);
    (rec.get(setup::VoltageDropWireSizeSystem) == 1 ? wireSingle_ : wireThree_)->setChecked(true);
    (rec.get(setup::VoltageDropDistanceSystem) == 1 ? distanceSingle_ : distanceThree_)->setChecked(true);
    (rec.get(setup::VoltageDropLengthInFeet) == 1 ? feet_ : meter_)->setChecked(true);
    (rec.get(setup::VoltageDropAluminium) == 1 ? aluminium_ : copper_)->setChecked(true);
    // No calculation runs here; event() performs one right after firstActivate returns.
    busy_ = false;
}

// Writes the ten stored inputs plus the gauge, phase, unit and material choices. The percent
// fields are not among the stored values.
void TFormElectricalVoltageDrop::saveSetup()
{
    tvx::SetupRecord& rec = context().setup();
    const std::array<const NumberEdit*, StoredCount> edits = {dropAmps_,       dropDistance_,  wireAmps_,
                                                              wireDistance_,   wireLimitVolts_, distanceAmps_,
                                                              distanceLimitVolts_, dropVoltage_, wireVoltage_,
                                                              distanceVoltage_};
    std::vector<double> values(edits.size(), 0.0);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // An empty or non-numeric field gives no number and is stored as 0, which loadSetup shows
        // as an empty field.
        const double value = edits[i]->number().value_or(0.0);
        values[i] = std::isfinite(value) && value > 0.0 ? value : 0.0;
    }
    rec.set(setup::VoltageDropValues, values);
    // Gauge indices are stored raw and checked with gaugeIndexInRange when loaded.
    rec.set(setup::VoltageDropGauge, dropGauge_->currentIndex());
    rec.set(setup::VoltageDropDistanceGauge, distanceGauge_->currentIndex());
    // VoltageDropSystem stores 1 for three-phase, 2 for single and 0 for neither, and loadSetup
    // reads anything but 1 as single. The wire and distance systems store 1 for single-phase, so a
    // 0 reads back as three-phase.
    rec.set(setup::VoltageDropSystem, dropThree_->isChecked() ? 1 : dropSingle_->isChecked() ? 2 : 0);
    rec.set(setup::VoltageDropWireSizeSystem, wireSingle_->isChecked() ? 1 : 0);
    rec.set(setup::VoltageDropDistanceSystem, distanceSingle_->isChecked() ? 1 : 0);
    // Feet is stored as 1; loadSetup reads any other value as meters.
    rec.set(setup::VoltageDropLengthInFeet, feet_->isChecked() ? 1 : 0);
    rec.set(setup::VoltageDropAluminium, aluminium_->isChecked() ? 1 : 0);
}

bool TFormElectricalVoltageDrop::eventFilter(QObject* watched, QEvent* event)
{
    // The gauge lists take no typing (a typed character would jump to the
    // item starting with it); arrow keys still step through the list.
    if (event->type() == QEvent::KeyPress && (watched == dropGauge_ || watched == distanceGauge_)) {
        // Only key presses on the two gauge lists reach this cast, which is why the static_cast to
        // QKeyEvent holds.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow and navigation keys have empty text and pass through. A printable first character,
        // such as pressing 4, is consumed by returning true.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    // Every other event and object goes to the base filter.
    return ModuleWindow::eventFilter(watched, event);
}

// Copies the texts as displayed, so the report shows what is on screen, including results from the
// last calculation, without recalculating.
VoltageDropReportTexts TFormElectricalVoltageDrop::reportTexts() const
{
    VoltageDropReportTexts t;
    // Unit, material and phase are turned into text by the ed helpers, so a phase of None gets
    // whatever text phaseSystemText gives for it.
    t.wireType = toQString(ed::conductorText(conductor()));
    t.lengthUnit = toQString(ed::lengthUnitText(unit()));
    t.dropPhase = toQString(ed::phaseSystemText(dropSystem()));
    t.dropVoltage = dropVoltage_->text();
    t.dropAmps = dropAmps_->text();
    t.dropDistance = dropDistance_->text();
    t.dropGauge = dropGauge_->currentText();
    t.dropResult = dropResult_->text();
    t.dropPercent = dropPercentResult_->text();
    t.wirePhase = toQString(ed::phaseSystemText(wireSystem()));
    t.wireVoltage = wireVoltage_->text();
    t.wireAmps = wireAmps_->text();
    t.wireDistance = wireDistance_->text();
    t.wireLimitVolts = wireLimitVolts_->text();
    t.wireLimitPercent = wireLimitPercent_->text();
    t.wireSize = wireResult_->text();
    t.distancePhase = toQString(ed::phaseSystemText(distanceSystem()));
    t.distanceVoltage = distanceVoltage_->text();
    t.distanceAmps = distanceAmps_->text();
    t.distanceLimitVolts = distanceLimitVolts_->text();
    t.distanceLimitPercent = distanceLimitPercent_->text();
    t.distanceGauge = distanceGauge_->currentText();
    t.distanceResult = distanceResult_->text();
    return t;
}

// Clears all twelve edits, including the percent fields, under busy_ so only one calculation runs
// afterwards. The gauge lists, radios and result fields are left for that calculation to update.
void TFormElectricalVoltageDrop::Clear1Click()
{
    busy_ = true;
    for (NumberEdit* edit : {dropVoltage_, dropAmps_, dropDistance_, wireVoltage_, wireAmps_, wireDistance_,
                             wireLimitVolts_, wireLimitPercent_, distanceVoltage_, distanceAmps_,
                             distanceLimitVolts_, distanceLimitPercent_})
        edit->clear();
    busy_ = false;
    VoltageDropCalculate();
}

void TFormElectricalVoltageDrop::Print1Click()
{
    // The print object is built from the current report texts and passed to the preview together
    // with the app context.
    TFormElectricalVoltageDropPrint print(context(), reportTexts());
    showReportPreview(this, print.report(), context());
}
