// The DMX window's rules: what each box, click and command does to the
// current patch values and the list, each through its core function.
#include "dmx/TFormDMXAddress2.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/Error.h"
#include "dmx/DmxAutomation.h"
#include "dmx/DmxListFile.h"
#include "dmx/DmxListSchema.h"
#include "dmx/DmxMessages.h"
#include "dmx/SelectionChanges.h"
#include "dmx/TDipSwitch.h"
#include "dmx/TFormDMXAutoAddress.h"
#include "dmx/TFormDMXPrintList.h"
#include "reports/ReportPreview.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "table/RecordTableModel.h"
#include "widgets/CataloguePane.h"
#include "widgets/ListGrid.h"
#include "widgets/PaddedSpinBox.h"
#include "widgets/RecordGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace dmx = tvx::dmx;
using namespace tvx::dmx::dmxl;

// ---------------------------------------------------------------- boxes

void TFormDMXAddress2::UpdateEditFields()
{
    // While refreshing_ is true, the spin-box handlers return at once. This guards against any
    // valueChanged that reaches them despite the per-box blockers. The fixture ID, name and
    // manufacturer boxes are not set here; callers that change them set them themselves.
    refreshing_ = true;
    const dmx::EditFieldTexts texts = dmx::UpdateEditFields(values_);
    const auto show = [](PaddedSpinBox* box, int value) {
        const QSignalBlocker block(box);
        box->setValue(value);
    };
    show(editChannelPerFixture_, values_.channelCount);
    show(editVirtualAddress_, values_.virtualAddress);
    show(editPort_, values_.port);
    show(editFixtureAddress_, values_.address);
    show(editChannel_, values_.channel);
    editAddressRange_->setText(QString::fromStdString(texts.addressRange));
    dipSwitchLabel_->setText(QString::fromStdString(texts.dipSwitchText));
    // TDipSwitch clamps the value to what its kind can show.
    dipSwitch_->setValue(texts.dipSwitchValue);
    {
        // The check box follows the values; a refresh never writes a row.
        const QSignalBlocker block(offsetCheck_);
        offsetCheck_->setChecked(texts.offsetChecked);
    }
    refreshing_ = false;
}

void TFormDMXAddress2::showPlacement(dmx::Placement placement)
{
    // Only a placement past the last port warns; every other placement is silent.
    if (placement == dmx::Placement::PastLastPort)
        context().prompts().warning(this, toQString(dmx::dmxmsg::FixturePastLastPort));
}

tvx::dmx::RowTexts TFormDMXAddress2::rowTexts() const
{
    return {editFixtureName_->text().toStdString(), editManufacturer_->currentText().toStdString()};
}

std::vector<tvx::RecordId> TFormDMXAddress2::selectedRows() const
{
    return listGrid()->view()->selectedIds();
}

tvx::dmx::RowProgress TFormDMXAddress2::rowProgress()
{
    return progress();
}

void TFormDMXAddress2::channelCountChanged(int value)
{
    // Each box handler follows the same path: the core setter adjusts values_ (possibly moving
    // related values) and returns a placement; UpdateEditFields then shows the adjusted values,
    // which may reset the box the user just changed.
    if (refreshing_)
        return;
    showPlacement(dmx::setChannelCount(values_, value));
    UpdateEditFields();
}

void TFormDMXAddress2::virtualAddressChanged(int value)
{
    if (refreshing_)
        return;
    showPlacement(dmx::setVirtualAddress(values_, value));
    UpdateEditFields();
}

void TFormDMXAddress2::fixtureAddressChanged(int value)
{
    if (refreshing_)
        return;
    showPlacement(dmx::setFixtureAddress(values_, value));
    UpdateEditFields();
}

void TFormDMXAddress2::portChanged(int value)
{
    if (refreshing_)
        return;
    showPlacement(dmx::setPort(values_, value));
    // A port change is also written to the selected rows when changesSelection accepts their
    // count. endProgress runs even if the write threw.
    const std::vector<tvx::RecordId> selected = selectedRows();
    if (dmx::changesSelection(selected.size())) {
        try {
            dmx::applyPortToSelection(table_, selected, values_.port, rowProgress());
        } catch (const std::exception& e) {
            tableError(e);
        }
        endProgress();
    }
    UpdateEditFields();
}

void TFormDMXAddress2::channelChanged(int value)
{
    if (refreshing_)
        return;
    // Unlike the other box handlers, no UpdateEditFields follows here.
    dmx::setChannel(values_, value);
    const std::vector<tvx::RecordId> selected = selectedRows();
    if (dmx::changesSelection(selected.size())) {
        try {
            dmx::applyChannelToSelection(table_, selected, values_.channel, rowProgress());
        } catch (const std::exception& e) {
            tableError(e);
        }
        endProgress();
    }
}

void TFormDMXAddress2::fixtureIdChanged(const QString& text)
{
    // Stored in values_ only; no rows are written from this box.
    values_.fixtureId = text.toStdString();
}

void TFormDMXAddress2::fixtureNameChanged()
{
    // editingFinished also fires on leaving the box with no edit. Clearing the flag stops Enter
    // followed by a focus change from applying the same name twice.
    if (!editFixtureName_->isModified())
        return;
    editFixtureName_->setModified(false);
    const std::vector<tvx::RecordId> selected = selectedRows();
    if (!dmx::changesSelection(selected.size()))
        return;
    try {
        dmx::applyNameToSelection(table_, selected, editFixtureName_->text().toStdString(), rowProgress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
}

void TFormDMXAddress2::manufacturerChanged()
{
    QLineEdit* edit = editManufacturer_->lineEdit();
    // A pick from the list (sender is the combo) always counts; editingFinished from the line edit
    // counts only when the user typed.
    const bool picked = sender() == editManufacturer_;
    if (!picked && !edit->isModified())
        return;
    edit->setModified(false);
    const std::vector<tvx::RecordId> selected = selectedRows();
    if (!dmx::changesSelection(selected.size()))
        return;
    try {
        dmx::applyManufacturerToSelection(table_, selected, editManufacturer_->currentText().toStdString(),
                                          rowProgress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
}

void TFormDMXAddress2::CheckboxAddressMinus1Click(bool checked)
{
    // Only a click by the user reaches here: it writes the selected rows.
    try {
        // The core is told this came from a user click, with the selected rows. UpdateEditFields
        // follows because values_ may have changed.
        dmx::offsetCheckBoxChanged(values_, table_, selectedRows(), checked, dmx::OffsetChange::UserClick,
                                   rowProgress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    UpdateEditFields();
}

// ---------------------------------------------------------------- grids

void TFormDMXAddress2::DBGridFixtureSourceCellClick()
{
    namespace fx = tvx::catalogue::fixture;
    tvx::RecordTable* source = cataloguePane()->table();
    // No catalogue table, or no current fixture, leaves the values untouched.
    if (source == nullptr || !source->hasCurrent())
        return;
    const tvx::Record& r = source->currentRecord();
    // A field missing from the catalogue reads as an empty string or false, so fixture still
    // fills. channelCount keeps its default if DmxChannels is absent.
    const auto text = [&](const char* name) {
        const auto i = source->indexOf(name);
        return i ? dmx::textField(r, *i) : std::string();
    };
    const auto flag = [&](const char* name) {
        const auto i = source->indexOf(name);
        return i ? dmx::boolField(r, *i) : false;
    };
    dmx::CatalogueFixture fixture;
    fixture.name = text(fx::FixtureName);
    fixture.manufacturer = text(fx::Manufacturer);
    if (const auto i = source->indexOf(fx::DmxChannels))
        fixture.channelCount = dmx::intField(r, *i);
    fixture.useDipSwitch = flag(fx::UseDipSwitch);
    fixture.dipSwitchOffset = flag(fx::DipSwitchOffset);
    // Name and manufacturer live only in the boxes. setText and setEditText do not fire
    // editingFinished, so the selected rows are not written.
    editFixtureName_->setText(QString::fromStdString(fixture.name));
    editManufacturer_->setEditText(QString::fromStdString(fixture.manufacturer));
    showPlacement(dmx::pickFixture(values_, fixture));
    UpdateEditFields();
}

void TFormDMXAddress2::DBGridListCellClick()
{
    // A row in insert or edit state is not loaded; only a browsed current row is.
    if (!table_.hasCurrent() || table_.state() != tvx::TableState::Browse)
        return;
    // The row's own flags come with it, so Apply never stamps another
    // fixture's flags onto it.
    const dmx::LoadedRow loaded = dmx::LoadEditFields(values_, table_.currentRecord());
    editFixtureId_->setText(QString::fromStdString(values_.fixtureId));
    editFixtureName_->setText(QString::fromStdString(loaded.texts.name));
    editManufacturer_->setEditText(QString::fromStdString(loaded.texts.manufacturer));
    UpdateEditFields();
    showCurrentRowDipSwitch();
}

void TFormDMXAddress2::showCurrentRowDipSwitch()
{
    // The DIP column follows the current list row's UseDipSwitch flag, and it is hidden when there
    // is no current row.
    const bool show = table_.hasCurrent() && dmx::boolField(table_.currentRecord(), ColUseDipSwitch);
    dipSwitch_->setVisible(show);
    dipSwitchLabel_->setVisible(show);
    offsetCheck_->setVisible(show);
}

void TFormDMXAddress2::evaluateSelection()
{
    const QItemSelectionModel* selection = listGrid()->view()->selectionModel();
    // Example: with 3 rows selected, the auto buttons and popup items are enabled and the four
    // per-row boxes are disabled. With 0 rows, the buttons are disabled and the boxes enabled.
    const qsizetype count = selection != nullptr ? selection->selectedRows().size() : 0;
    const bool any = count >= 1;
    for (QToolButton* b : {autoAddressButton_, autoChannelButton_})
        b->setEnabled(any);
    for (QAction* a : {popupDuplicate_, popupDelete_, popupAutoAddress_})
        a->setEnabled(any);
    const bool single = count < 2;
    for (QWidget* w : std::initializer_list<QWidget*>{editFixtureId_, editChannelPerFixture_, editVirtualAddress_,
                                                      editFixtureAddress_})
        w->setEnabled(single);
}

// ---------------------------------------------------------------- the self-check

const tvx::dmx::PatchCheck& TFormDMXAddress2::patchCheck()
{
    // The check is cached and recomputed only after markPatchStale.
    if (checkStale_) {
        check_ = dmx::checkPatch(table_);
        checkStale_ = false;
    }
    return check_;
}

void TFormDMXAddress2::markPatchStale()
{
    // An already stale check means a refresh is pending. For example, if Add Multiple posts 10
    // rows, the first change queues one showPatchCheck and the other 9 return here.
    if (checkStale_)
        return;
    checkStale_ = true;
    // One check after a run of changes (Add Multiple posts row by row).
    QTimer::singleShot(0, this, &TFormDMXAddress2::showPatchCheck);
}

void TFormDMXAddress2::showPatchCheck()
{
    const dmx::PatchCheck& c = patchCheck();
    const auto show = [](QLabel* label, const std::string& text, std::size_t count) {
        label->setText(QString::fromStdString(text));
        // A count above zero turns its label red; zero clears the style.
        label->setStyleSheet(count > 0 ? QStringLiteral("color: #C00000;") : QString());
    };
    show(overlapCount_, dmx::overlapCountText(c.overlapping), c.overlapping);
    show(pastEndCount_, dmx::pastEndCountText(c.pastEnd), c.pastEnd);
    // This makes the model ask the row marker again, so marks follow the fresh check.
    listGrid()->model()->refreshRowMarks();
}

void TFormDMXAddress2::listChanged(const tvx::TableChange& change)
{
    // A pure current-row move leaves the check valid, but the DIP column follows every change.
    if (change.kind != tvx::TableChange::Kind::CurrentChanged)
        markPatchStale();
    showCurrentRowDipSwitch();
}

// ---------------------------------------------------------------- commands

void TFormDMXAddress2::Btn_AddClick()
{
    try {
        // Builds a row from values_ plus the name and manufacturer boxes. Errors are reported
        // through tableError and not rethrown.
        dmx::addRow(table_, values_, rowTexts());
    } catch (const std::exception& e) {
        tableError(e);
    }
}

void TFormDMXAddress2::Btn_ApplyChangeClick()
{
    try {
        // Writes the current values and texts onto the current record.
        dmx::PostEditFields(table_, values_, rowTexts());
    } catch (const std::exception& e) {
        tableError(e);
    }
}

void TFormDMXAddress2::Btn_AddMultipleFixtureClick()
{
    // No dialog result (cancel) changes nothing.
    const auto request = TFormDMXAutoAddress::ask(context().setup(), dmx::AutomationPage::AddMultiple, this);
    if (!request)
        return;
    const dmx::AutomationValues& v = request->values;
    const dmx::AddMultipleStart start{v.addCount, v.addStartId, v.addStartAddress, v.addStartPort};
    dmx::AddMultiplePlan plan;
    try {
        plan = dmx::addMultiple(table_, values_, rowTexts(), start, rowProgress());
    } catch (const std::exception& e) {
        // On failure, progress is ended, the error shown and the boxes refreshed, since values_
        // may have moved; no continuation is stored.
        endProgress();
        tableError(e);
        UpdateEditFields();
        return;
    }
    endProgress();
    // The next start ID, address and port from the plan are kept in setup.
    dmx::storeAddMultipleContinuation(context().setup(), plan.continuation.startId, plan.continuation.startAddress,
                                      plan.continuation.startPort);
    // values_.fixtureId may have advanced, and UpdateEditFields does not set the ID box, so it is
    // set here.
    editFixtureId_->setText(QString::fromStdString(values_.fixtureId));
    UpdateEditFields();
    if (plan.stoppedAtLastPort)
        context().prompts().warning(
            this, toQString(dmx::dmxmsg::addMultipleStopped(plan.rows.size(), std::size_t(start.count))));
}

std::optional<TFormDMXAutoAddress::Request> TFormDMXAddress2::askAutomation(dmx::AutomationPage page,
                                                                          std::vector<tvx::RecordId>& rows)
{
    const std::vector<tvx::RecordId> selected = selectedRows();
    // With no selection, no dialog opens.
    if (selected.empty())
        return std::nullopt;
    const tvx::RecordId current = table_.currentId();
    auto request = TFormDMXAutoAddress::ask(context().setup(), page, this);
    if (!request) {
        // Id 0 means there was no current record to return to after a cancel.
        if (current != 0)
            table_.moveToId(current);
        return std::nullopt;
    }
    rows = selected;
    // With allRows, the grid selection is widened to every row and `rows` becomes the whole table.
    if (request->allRows) {
        listGrid()->selectAll();
        rows = dmx::allRows(table_);
    }
    return request;
}

void TFormDMXAddress2::Btn_AutoAddressClick()
{
    std::vector<tvx::RecordId> rows;
    const auto request = askAutomation(dmx::AutomationPage::AutoAddress, rows);
    if (!request)
        return;
    dmx::AutoAddressResult result;
    try {
        // values_ is passed in as well, and UpdateEditFields afterwards shows it. endProgress and
        // the refresh run whether or not this threw.
        result = dmx::autoAddress(table_, rows, request->values.autoStartAddress, request->values.autoStartPort,
                                  values_, rowProgress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    UpdateEditFields();
    if (result.stoppedAtLastPort)
        context().prompts().warning(this,
                                    toQString(dmx::dmxmsg::autoAddressStopped(result.rowsAddressed, result.rowsGiven)));
}

void TFormDMXAddress2::Btn_AutoChannelClick()
{
    std::vector<tvx::RecordId> rows;
    const auto request = askAutomation(dmx::AutomationPage::AutoChannel, rows);
    if (!request)
        return;
    dmx::AutoChannelResult result;
    try {
        // Numbers only the channels of the given rows, starting at channelStart and stepping by
        // channelIncrement. No box refresh follows.
        result = dmx::autoChannel(table_, rows, request->values.channelStart, request->values.channelIncrement,
                                  rowProgress());
    } catch (const std::exception& e) {
        tableError(e);
    }
    endProgress();
    if (result.stoppedAtLastChannel)
        context().prompts().warning(this,
                                    toQString(dmx::dmxmsg::autoChannelStopped(result.rowsNumbered, result.rowsGiven)));
}

void TFormDMXAddress2::Btn_PrintClick()
{
    // patchCheck() brings the check up to date before the printed list uses it.
    TFormDMXPrintList print(context(), table_, patchCheck(), descriptionEdit()->text());
    showReportPreview(this, print.report(), context());
}

// ---------------------------------------------------------------- files

const tvx::ListKind& TFormDMXAddress2::listKind() const
{
    return dmx::dmxListKind();
}

void TFormDMXAddress2::prepareSave()
{
    try {
        // Puts the description into the table before the base saves. Errors are shown, not
        // rethrown.
        dmx::storeDescription(table_, descriptionEdit()->text().toStdString());
    } catch (const std::exception& e) {
        tableError(e);
    }
}

QString TFormDMXAddress2::proposedSaveName() const
{
    // The suggested file name is derived from the description text.
    return QString::fromStdString(dmx::proposedDmxListFileName(descriptionEdit()->text().toStdString()));
}

void TFormDMXAddress2::writeListFile(const std::filesystem::path& path)
{
    // Nothing is caught here, so any error from the write reaches the caller.
    dmx::saveDmxListFile(path, table_, descriptionEdit()->text().toStdString());
}

void TFormDMXAddress2::readListFile(const QString& path)
{
    // The description and first row are set before any messages. A range message only warns, and
    // loading goes on; a read error is thrown last, after those steps.
    const dmx::DmxListLoad load = dmx::loadDmxListFile(toFsPath(path), table_);
    descriptionEdit()->setText(QString::fromStdString(load.description));
    table_.first();
    if (load.rangeMessage)
        context().prompts().warning(this, QString::fromStdString(*load.rangeMessage));
    if (load.readError)
        throw tvx::Error(*load.readError);
}
