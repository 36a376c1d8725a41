// The list commands of the electrical load list window: adding devices, the
// edit row, the pop-up commands and balancing.
#include "electrical/TFormElectricalLoadList.h"

#include "common/Error.h"
#include "electrical/LoadBalance.h"
#include "electrical/LoadListMessages.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "widgets/CataloguePane.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace el = tvx::electrical;
using namespace tvx::electrical::elecl;

namespace {

// A number field's value, or no value when it is empty or unreadable.
tvx::Value numberValue(const QLineEdit* edit)
{
    // The default locale's number format is used; an empty or unreadable text gives an empty
    // Value, so the field is cleared rather than set to zero.
    const auto n = parseLocaleNumber(edit->text(), QLocale());
    return n ? tvx::Value(*n) : tvx::Value();
}

} // namespace

void TFormElectricalLoadList::ElecL_AddClick()
{
    addDevices(1);
}

void TFormElectricalLoadList::ButtonAddMultipleClick()
{
    // The spin box's text, not its value, goes to the core rule that turns it into a device count.
    addDevices(el::addMultipleCount(addCount_->text().toStdString()));
}

// Nothing is added unless the catalogue pane has a table with a current fixture. The progress
// display is ended both after a successful add and before the error is shown.
void TFormElectricalLoadList::addDevices(int count)
{
    const tvx::RecordTable* fixtures = cataloguePane()->table();
    const auto device = fixtures != nullptr ? el::currentFixture(*fixtures) : std::nullopt;
    if (!device)
        return;
    try {
        const auto result =
            list_.addDevice(*device, workingVoltage_->currentText().toStdString(), count, progress());
        endProgress();
        // The core refuses the add and asks for a working voltage when the combo's text does not
        // give one.
        if (result == el::LoadList::AddResult::NeedsWorkingVoltage)
            context().prompts().warning(this, toQString(el::loadlistmsg::SelectWorkingVoltage));
    } catch (const std::exception& e) {
        endProgress();
        tableError(e);
    }
}

void TFormElectricalLoadList::applyDeviceName()
{
    if (!editName_->isModified())
        return;
    // The flag is cleared before applying, so a later call without a new edit does nothing.
    editName_->setModified(false);
    const std::string name = editName_->text().toStdString();
    applyToSelected([&name](tvx::RecordTable& t) {
        t.setField(ColDeviceName, name);
        return true;
    });
}

void TFormElectricalLoadList::applyWatts()
{
    if (!editWatt_->isModified())
        return;
    editWatt_->setModified(false);
    const tvx::Value watts = numberValue(editWatt_);
    applyToSelected([&watts](tvx::RecordTable& t) {
        t.setField(ColWatts, watts);
        return true;
    });
    // The core may refuse the value, so the field is checked against the current record
    // afterwards. The same step follows the voltage and power-factor edits.
    showRefusedValue(editWatt_, ColWatts, watts);
}

void TFormElectricalLoadList::applyVoltage()
{
    QLineEdit* edit = comboVoltage_->lineEdit();
    if (!edit->isModified())
        return;
    edit->setModified(false);
    const tvx::Value voltage = numberValue(edit);
    applyToSelected([&voltage](tvx::RecordTable& t) {
        t.setField(ColVoltage, voltage);
        return true;
    });
    showRefusedValue(edit, ColVoltage, voltage);
}

void TFormElectricalLoadList::applyPowerFactor()
{
    if (!editPf_->isModified())
        return;
    editPf_->setModified(false);
    const tvx::Value pf = numberValue(editPf_);
    applyToSelected([&pf](tvx::RecordTable& t) {
        t.setField(ColPowerFactor, pf);
        return true;
    });
    showRefusedValue(editPf_, ColPowerFactor, pf);
}

void TFormElectricalLoadList::showRefusedValue(QLineEdit* edit, std::size_t field, const tvx::Value& typed)
{
    // A refused value (out of range) left the record as it was: the field
    // shows the record's value again, not what was typed.
    const tvx::RecordTable& t = list_.table();
    // The field is left alone when there is no current record, when the table is being edited
    // rather than browsed, or when the record took the typed value.
    if (!t.hasCurrent() || t.state() != tvx::TableState::Browse || t.currentRecord()[field] == typed)
        return;
    edit->setText(editRowText(t.currentRecord(), field));
    edit->setModified(false);
}

void TFormElectricalLoadList::applyPhase()
{
    const std::string phase = comboPhase_->currentText().toStdString();
    // An empty phase combo applies nothing, so the selected records keep their connections.
    if (phase.empty())
        return;
    applyToSelected([&phase](tvx::RecordTable& t) {
        t.setField(ColUsedPhase, phase);
        return true;
    });
}

void TFormElectricalLoadList::changeSelected(bool phaseNeutralVoltage, const QString& connection)
{
    // The phase-neutral commands take the list's Vpn and the others take its phase-phase voltage.
    const double voltage = phaseNeutralVoltage ? list_.voltageNeutral() : list_.voltage();
    const std::string phase = connection.toStdString();
    applyToSelected([voltage, &phase](tvx::RecordTable& t) {
        t.setField(ColVoltage, voltage);
        if (!phase.empty())
            t.setField(ColUsedPhase, phase);
        return true;
    });
    // The voltage commands go back to the first record, the phase commands move on.
    if (connection.isEmpty())
        list_.table().first();
    else
        list_.table().next();
    // The voltages and connections changed, so the conductor currents and totals are computed
    // again.
    refreshTotals();
}

void TFormElectricalLoadList::Button_BalancePhasesPerPhasesClick()
{
    try {
        el::balanceByCurrent(list_, progress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    // The progress display is ended and the totals are refreshed whether or not balancing threw,
    // so the footer matches what balancing left in the list.
    endProgress();
    refreshTotals();
}

void TFormElectricalLoadList::Button_BalancePhasesPerFixtureClick()
{
    try {
        el::balanceByDevice(list_, progress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    refreshTotals();
}
