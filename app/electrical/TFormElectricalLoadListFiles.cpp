// Files and printing of the electrical load list window: what the list-window
// base needs to save and open load lists, and the two reports.
#include "electrical/TFormElectricalLoadList.h"

#include "electrical/LoadListFile.h"
#include "electrical/TFormElectricalLoadPrint1ph.h"
#include "electrical/TFormElectricalLoadPrint3ph.h"
#include "reports/ReportPreview.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/QtText.h"
#include "widgets/LocaleNumbers.h"

#include <QComboBox>
#include <QLineEdit>

namespace el = tvx::electrical;
using el::PowerSystem;

const tvx::ListKind& TFormElectricalLoadList::listKind() const
{
    // The file kind follows the list's current system, so a split-phase list and a three-phase
    // list save as different kinds.
    return el::loadListKind(list_.system());
}

void TFormElectricalLoadList::prepareSave()
{
    // The description text goes into the list's header before the base writes the file.
    list_.storeHeader(descriptionEdit()->text().toStdString());
}

QString TFormElectricalLoadList::proposedSaveName() const
{
    return QString::fromStdString(el::proposedListFileName(descriptionEdit()->text().toStdString(), list_.system()));
}

void TFormElectricalLoadList::writeListFile(const std::filesystem::path& path)
{
    el::saveListFile(path, list_, descriptionEdit()->text().toStdString());
}

void TFormElectricalLoadList::readListFile(const QString& path)
{
    // The system is taken from the file and selected before its records are read, so the list has
    // the right shape for them.
    selectSystem(el::systemOfListFile(toFsPath(path)));
    el::ListHeader header;
    try {
        header = el::loadListFile(toFsPath(path), list_);
    } catch (...) {
        refreshTotals();
        throw;
    }
    // The description and voltage of the file's first record; every record
    // then takes V or Vpn from its connection.
    descriptionEdit()->setText(QString::fromStdString(header.description));
    voltagePhasePhase_->setEditText(QString::fromStdString(header.voltageText));
    try {
        // The core returns the voltage text to show, which replaces the raw text of the header.
        const std::string shown = list_.applyVoltage(header.voltageText, false, progress());
        voltagePhasePhase_->setEditText(QString::fromStdString(shown));
        list_.setDescription(header.description);
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    // Index 0 is selected both before and after afterVoltageChange, so the first working voltage
    // is current whatever that call does to the combo.
    workingVoltage_->setCurrentIndex(0);
    afterVoltageChange();
    workingVoltage_->setCurrentIndex(0);
    list_.table().first();
}

void TFormElectricalLoadList::listChanged(const tvx::TableChange& change)
{
    // A move to another record only refreshes the edit row; every other change recomputes the
    // totals.
    if (change.kind == tvx::TableChange::Kind::CurrentChanged)
        showCurrentInEditRow();
    else
        refreshTotals();
}

void TFormElectricalLoadList::applyDescription(const QString& text)
{
    list_.setDescription(text.toStdString());
    refreshTotals();
}

void TFormElectricalLoadList::ElecL_PrintClick()
{
    // The footer is formatted with the locale's decimal separator. The report form is then chosen
    // by the list's system.
    const el::LoadFooter totals = list_.footer(localeDecimalSeparator(QLocale()));
    if (list_.system() == PowerSystem::ThreePhase) {
        TFormElectricalLoadPrint3ph print(context(), list_.table(), totals, descriptionEdit()->text());
        showReportPreview(this, print.report(), context());
    } else {
        TFormElectricalLoadPrint1ph print(context(), list_.table(), totals, descriptionEdit()->text());
        showReportPreview(this, print.report(), context());
    }
}
