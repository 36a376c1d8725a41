// The rigging window's wiring: field events, the calculation round trip,
// the setup record and the print commands.
#include "rigging/TFormRigging.h"

#include "reports/ReportPreview.h"
#include "rigging/RigDrawing.h"
#include "rigging/RigView.h"
#include "rigging/SpinButtons.h"
#include "rigging/TFormRiggingPrintChart.h"
#include "rigging/TFormRiggingPrintFormulas.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <vector>

namespace rg = tvx::rigging;
namespace setup = tvx::setup;
using rg::RigField;

namespace {

// Every field the bulk loops touch: writeInputs, applyRuleOf, optionClicked, RigCalculate and the
// clear command walk this list when they copy a whole RigInputs into the edits, so a field left
// out here would never be refreshed from a computed, moved or reset value. Its order is free; only
// StoredOrder fixes the layout of the setup record.
constexpr RigField AllFields[] = {RigField::Ax,   RigField::Ay,      RigField::By,    RigField::Ax1,
                                  RigField::LegA, RigField::LegB,    RigField::TM,    RigField::Height1,
                                  RigField::Stage, RigField::Weight};

// Order of the ten values in the setup record.
constexpr RigField StoredOrder[] = {RigField::Ax,   RigField::Ay,      RigField::Ax1,    RigField::By,
                                    RigField::LegA, RigField::LegB,    RigField::Height1, RigField::Weight,
                                    RigField::Stage, RigField::TM};

// The core hands its display texts over as std::string; fromStdString reads them as UTF-8.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Styles for the TM and Stage entries: RigCalculate greys either one while its value is not above
// 0.
const QString NormalEntry = QStringLiteral("QLineEdit { padding: 0px 1px; }");
const QString GreyEntry = QStringLiteral("QLineEdit { padding: 0px 1px; background: #C0C0C0; }");
// Styles for the total angle result: red with yellow text while the displayed result carries an
// angle warning, plain otherwise.
const QString ResultNormal =
    QStringLiteral("QLabel { background: #F0F0F0; color: black; border: 1px solid #A0A0A0; }");
const QString ResultWarning =
    QStringLiteral("QLabel { background: #FF0000; color: #FFFF00; border: 1px solid #A0A0A0; }");

} // namespace

// Only the Position radio is checked here, so any other state, including neither radio checked,
// counts as Bridle.
rg::RigMode TFormRigging::mode() const
{
    return radioPosition_->isChecked() ? rg::RigMode::Position : rg::RigMode::Bridle;
}

// Read fresh from the four check boxes on every call, so the spin step and the edit rules always
// see the boxes as they are now.
rg::RigOptions TFormRigging::options() const
{
    rg::RigOptions o;
    o.increment01 = increment_->isChecked();
    o.keepCenter = keepCenter_->isChecked();
    o.equalBeamHeight = equalBeamHeight_->isChecked();
    o.equalBridleLength = equalBridleLength_->isChecked();
    return o;
}

// ---- fields ------------------------------------------------------------

void TFormRigging::writeField(RigField field, double value)
{
    // The exact double goes into values_ first, so later calculations use full precision while the
    // edit shows inputText's rounded form. The text is set only when it differs, and busy_ is
    // raised around setText so that fieldEdited returns at once if the change reaches it, instead
    // of reading the rounded text back and recalculating. The earlier busy_ is restored rather
    // than cleared, so writes made during Rig_LoadSetup keep it raised.
    rg::inputOf(values_, field) = value;
    const QString text = qs(rg::inputText(value, localeDecimalSeparator()));
    NumberEdit* e = edit(field);
    if (e->text() != text) {
        const bool wasBusy = busy_;
        busy_ = true;
        e->setText(text);
        busy_ = wasBusy;
    }
}

// Copies every field of the given record into values_ and the edits through writeField, without
// recalculating.
void TFormRigging::writeInputs(const rg::RigInputs& values)
{
    for (RigField f : AllFields)
        writeField(f, rg::inputOf(values, f));
}

void TFormRigging::fieldEdited(RigField field)
{
    if (busy_)
        return;
    // An empty or unreadable field counts as 0 and shows "N/A".
    rg::inputOf(values_, field) = edit(field)->number().value_or(0.0);
    // The edit rule runs only for the field the user is in; a change that arrives while focus is
    // elsewhere just stores the value and recalculates.
    if (edit(field)->hasFocus())
        applyRuleOf(field);
    RigCalculate();
}

void TFormRigging::spinStepped(RigField field, int direction)
{
    // Focus moves to the stepped field first, so it behaves like typing and the eventFilter's
    // select-all does not fire, because the focus reason is not a mouse click.
    NumberEdit* e = edit(field);
    e->setFocus(Qt::OtherFocusReason);
    const double step = rg::spinStep(field, options());
    // The new value is the stored value plus direction times the step for the current options:
    // with a step of 0.5 and direction -1, 3.0 becomes 2.5. A result below 0 is clamped to 0 only
    // later, in RigCalculate.
    writeField(field, rg::inputOf(values_, field) + direction * step);
    applyRuleOf(field);
    RigCalculate();
}

void TFormRigging::applyRuleOf(RigField field)
{
    // The core returns the whole input record as the rule leaves it, plus a flag for the
    // Ay-above-By warning. The warning is built from an explicit length, so it needs no
    // terminator, and it is shown before the moved fields are written.
    const rg::EditOutcome out = rg::applyEditRule(mode(), options(), field, values_);
    if (out.warnAyAboveBy)
        context().prompts().warning(this, QString::fromUtf8(rg::kAyAboveByWarning.data(),
                                                            qsizetype(rg::kAyAboveByWarning.size())));
    // Only fields whose value actually changed are rewritten, so the edits the rule left alone
    // keep their text and cursor.
    for (RigField f : AllFields)
        if (rg::inputOf(out.inputs, f) != rg::inputOf(values_, f))
            writeField(f, rg::inputOf(out.inputs, f));
}

void TFormRigging::optionClicked(rg::RigOption option, bool ticked)
{
    // Unticking leaves the values as they are and skips the recalculation. The options feed only
    // the spin step, the edit rules and the tick moves; calculateRig and displayRig get only the
    // mode and the values, so the results do not change.
    if (!ticked)
        return;
    const rg::RigInputs moved = rg::applyOptionTick(option, values_);
    for (RigField f : AllFields)
        if (rg::inputOf(moved, f) != rg::inputOf(values_, f))
            writeField(f, rg::inputOf(moved, f));
    RigCalculate();
}

void TFormRigging::modeChanged()
{
    // Roles come first, so the read-only state matches the new mode before RigCalculate writes the
    // computed fields.
    applyFieldRoles();
    RigCalculate();
}

void TFormRigging::applyFieldRoles()
{
    // Only Ax1, LegA, LegB and Height1 switch roles. A computed field becomes read-only and bold,
    // takes focus only by click, so Tab skips it, and loses its spin buttons.
    const rg::FieldRoles roles = rg::fieldRoles(mode());
    const auto role = [this](RigField f, bool editable) {
        NumberEdit* e = edit(f);
        e->setReadOnly(!editable);
        QFont font = e->font();
        font.setBold(!editable);
        e->setFont(font);
        e->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
        spin(f)->setVisible(editable);
    };
    role(RigField::Ax1, roles.ax1Editable);
    role(RigField::LegA, roles.legsEditable);
    role(RigField::LegB, roles.legsEditable);
    role(RigField::Height1, roles.height1Editable);
    equalBridleLength_->setEnabled(roles.equalBridleLengthEnabled);
    keepCenter_->setEnabled(roles.keepCenterEnabled);
}

// ---- calculation --------------------------------------------------------

void TFormRigging::RigCalculate()
{
    // Before the first activation the setup is not loaded yet, and busy_ is raised during loading
    // and during field writes; calculating then would work on half-set values.
    if (!activatedOnce() || busy_)
        return;
    // Values below 0 become 0, in the fields as well.
    const rg::RigInputs clamped = rg::clampedInputs(values_);
    // Clamped values are written back, so values_ and the edits agree before the calculation uses
    // values_.
    for (RigField f : AllFields)
        if (rg::inputOf(clamped, f) != rg::inputOf(values_, f))
            writeField(f, rg::inputOf(clamped, f));
    const rg::RigMode m = mode();
    // In Position mode an empty TM or Stage entry is filled with a visible 0. values_ already
    // holds 0 there, because fieldEdited reads an empty field as 0, so only the text changes.
    if (m == rg::RigMode::Position) {
        for (RigField f : {RigField::TM, RigField::Stage})
            if (edit(f)->text().trimmed().isEmpty())
                writeField(f, 0.0);
    }
    // Checked in both modes: a value of 0, or an empty field that counts as 0, greys the entry.
    for (RigField f : {RigField::TM, RigField::Stage})
        edit(f)->setStyleSheet(rg::inputOf(values_, f) > 0.0 ? NormalEntry : GreyEntry);

    // The display record both carries the result texts and flags which computed inputs this mode
    // produces; only those flagged are written back.
    const rg::RigGeometry g = rg::calculateRig(m, values_);
    const rg::RigDisplay shown = rg::displayRig(m, g, localeDecimalSeparator());
    // The computed fields keep full precision behind their two decimals.
    if (shown.legA)
        writeField(RigField::LegA, g.legA);
    if (shown.legB)
        writeField(RigField::LegB, g.legB);
    if (shown.ax1)
        writeField(RigField::Ax1, g.ax1);
    if (shown.height1)
        writeField(RigField::Height1, g.height1);
    showResults(shown);
    // The drawing is rebuilt from the raw inputs and the geometry on every recalculation, on a
    // square canvas of kDrawSize.
    viewRig_->setDrawing(rg::drawRig(rg::drawInputs(values_, g), rg::kDrawSize, rg::kDrawSize,
                                     localeDecimalSeparator()));
}

void TFormRigging::showResults(const rg::RigDisplay& shown)
{
    // shown_ keeps the last displayed texts for currentSnapshot, so Get and Add store exactly what
    // the window shows.
    shown_ = shown;
    resultBx1_->setText(qs(shown.bx1));
    resultBridle_->setText(qs(shown.availableHeight));
    resultLA_->setText(qs(shown.loadA));
    resultLAx_->setText(qs(shown.loadAx));
    resultLAy_->setText(qs(shown.loadAy));
    resultLB_->setText(qs(shown.loadB));
    resultLBx_->setText(qs(shown.loadBx));
    resultLBy_->setText(qs(shown.loadBy));
    resultAngleA_->setText(qs(shown.angleA));
    resultAngleB_->setText(qs(shown.angleB));
    resultAngleAB_->setText(qs(shown.angleTotal));
    resultAngleAB_->setStyleSheet(shown.angleWarning ? ResultWarning : ResultNormal);
    memoTotalAngle_->setVisible(shown.angleWarning);
}

rg::RigSnapshot TFormRigging::currentSnapshot() const
{
    // The snapshot pairs the current inputs with the texts of the last recalculation. If
    // RigCalculate returned early, shown_ still holds older results.
    return rg::makeSnapshot(mode(), values_, shown_);
}

void TFormRigging::applySendValues(const rg::SendValues& values)
{
    (values.mode == rg::RigMode::Bridle ? radioBridle_ : radioPosition_)->setChecked(true);
    // Each step is written and then recalculated before the next one, so a later step sees the
    // computed fields produced from the earlier ones; the order of the steps therefore matters.
    for (const rg::SendStep& step : values.steps) {
        writeField(step.field, step.value);
        RigCalculate();
    }
}

void TFormRigging::Rig_ClearValueClick()
{
    // All fields are reset first and recalculated once, so no intermediate mix of old and reset
    // values is ever calculated.
    const rg::RigInputs reset = rg::resetInputs();
    for (RigField f : AllFields)
        writeField(f, rg::inputOf(reset, f));
    RigCalculate();
}

// ---- life cycle ----------------------------------------------------------

void TFormRigging::firstActivate()
{
    // The order matters: pictures and list icons first, then the setup, loaded with busy_ raised,
    // then the field roles for the loaded mode, and only then the first calculation.
    imageRigging_->setPixmap(QPixmap(context().resourcePath(QStringLiteral("RiggingS.bmp"))));
    imageLoad_->setPixmap(QPixmap(context().resourcePath(QStringLiteral("RiggingL.bmp"))));
    loadListPictures();
    Rig_LoadSetup();
    applyFieldRoles();
    RigCalculate();
}

void TFormRigging::storeValues()
{
    Rig_SaveSetup();
}

void TFormRigging::Rig_LoadSetup()
{
    const tvx::SetupRecord& rec = context().setup();
    busy_ = true;
    (rec.get(setup::RiggingMode) != 0 ? radioBridle_ : radioPosition_)->setChecked(true);
    increment_->setChecked(rec.get(setup::RiggingIncrement) == 1);
    keepCenter_->setChecked(rec.get(setup::RiggingKeepCenter) == 1);
    equalBeamHeight_->setChecked(rec.get(setup::RiggingEqualBeamHeight) == 1);
    equalBridleLength_->setChecked(rec.get(setup::RiggingEqualBridleLength) == 1);
    // A shorter vector is padded with 0 and extra entries are ignored. With seven stored values,
    // Weight, Stage and TM, the entries at positions 7 to 9 of StoredOrder, come up as 0.
    const std::vector<double> stored = rec.get(setup::RiggingValues);
    for (std::size_t i = 0; i < std::size(StoredOrder); ++i) {
        const double v = i < stored.size() ? stored[i] : 0.0;
        // A damaged record may hold a NaN, an infinity or a negative value.
        writeField(StoredOrder[i], std::isfinite(v) && v > 0.0 ? v : 0.0);
    }
    // Cleared rather than restored: loading ends with the window free to calculate, and the caller
    // recalculates next.
    busy_ = false;
}

void TFormRigging::Rig_SaveSetup()
{
    tvx::SetupRecord& rec = context().setup();
    // Mirrors Rig_LoadSetup: the mode and the options are stored as 0 or 1, and the ten values in
    // StoredOrder with the same sanitising, so a save followed by a load gives back the same
    // fields.
    rec.set(setup::RiggingMode, mode() == rg::RigMode::Bridle ? 1 : 0);
    rec.set(setup::RiggingIncrement, increment_->isChecked() ? 1 : 0);
    rec.set(setup::RiggingKeepCenter, keepCenter_->isChecked() ? 1 : 0);
    rec.set(setup::RiggingEqualBeamHeight, equalBeamHeight_->isChecked() ? 1 : 0);
    rec.set(setup::RiggingEqualBridleLength, equalBridleLength_->isChecked() ? 1 : 0);
    std::vector<double> values;
    for (RigField f : StoredOrder) {
        const double v = rg::inputOf(values_, f);
        values.push_back(std::isfinite(v) && v > 0.0 ? v : 0.0);
    }
    rec.set(setup::RiggingValues, values);
}

bool TFormRigging::event(QEvent* event)
{
    // The base handles the event first; after every activation the central widget is pinned back
    // to a fixed 790 by 545.
    const bool handled = ListWindow::event(event);
    if (event->type() == QEvent::WindowActivate && centralWidget())
        centralWidget()->setFixedSize(790, 545);
    return handled;
}

bool TFormRigging::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking into an input (the load excepted) selects its whole text.
    if (event->type() == QEvent::FocusIn && watched != edit(RigField::Weight)) {
        auto* e = qobject_cast<NumberEdit*>(watched);
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Only mouse focus selects all. The selection is queued on the event loop, since selecting
        // at once would be undone by the same click placing the cursor; with e as the timer's
        // context, the call is dropped if the edit is gone.
        if (e != nullptr && focus->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, e, [e]() { e->selectAll(); });
    }
    return ListWindow::eventFilter(watched, event);
}

// ---- reports ---------------------------------------------------------------

void TFormRigging::Rig_PrintChartClick()
{
    // The print object owns the report it hands to the preview and lives only until this method
    // returns.
    TFormRiggingPrintChart print(context());
    showReportPreview(this, print.report(), context());
}

void TFormRigging::ButtonRig_PrintFormulasClick()
{
    TFormRiggingPrintFormulas print(context());
    showReportPreview(this, print.report(), context());
}
