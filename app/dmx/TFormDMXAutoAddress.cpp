/*
 * Builds a fixed-size dialog whose stacked pages each ask the values of one DMX automation
 * operation, then hands them back to the caller. The constructor creates every box, fills all
 * eight from the setup record and shows the Auto Address page, and setPage switches the page,
 * caption and scope row. Apply commits any half-typed text, stores the values for the shown page
 * into the setup record and accepts. Reset rewrites the record's values and reloads the boxes. ask
 * runs the whole cycle (build, set page, run modally) and returns the values and scope unless
 * cancelled_ is still set.
 */
#include "dmx/TFormDMXAutoAddress.h"

#include "setup/SetupRecord.h"
#include "widgets/PaddedSpinBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using tvx::dmx::AutomationPage;
using tvx::dmx::AutomationValues;
namespace range = tvx::dmx::automation;

namespace {

// Adds a named page with its own form layout to the stack; addWidget gives pages indexes 0, 1, 2
// in call order, which setPage relies on when it turns a page enum into an index.
QWidget* makePage(QStackedWidget* pages, const char* name)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    auto* form = new QFormLayout(page);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Boxes keep their own size hint rather than stretching to the form's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    pages->addWidget(page);
    return page;
}

void addRow(QWidget* page, const char* label, QWidget* box)
{
    // The cast holds only for pages made by makePage, whose layout is a QFormLayout.
    static_cast<QFormLayout*>(page->layout())->addRow(QString::fromLatin1(label), box);
}

} // namespace

TFormDMXAutoAddress::TFormDMXAutoAddress(tvx::SetupRecord& setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), setup_(setup)
{
    setObjectName(QStringLiteral("FormDMXAutoAddress"));
    setWindowTitle(defaultCaption());

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));

    // Pages are added in the order Auto Address, Add Multiple, Auto Channel, so their stack
    // indexes 0, 1, 2 must match the AutomationPage values that setPage uses as indexes.
    QWidget* autoAddress = makePage(pages_, "TS_AutoAddress");
    autoStartAddress_ = makeBox(autoAddress, "EditAutoAddressStartAddress", range::AutoStartAddress, 3, true);
    autoStartPort_ = makeBox(autoAddress, "EditAutoAddressStartPort", range::AutoStartPort, 3, true);
    addRow(autoAddress, "Start address:", autoStartAddress_);
    addRow(autoAddress, "Start Port:", autoStartPort_);

    QWidget* addMultiple = makePage(pages_, "TS_AddMultiple");
    addStartId_ = makeBox(addMultiple, "EditAddMultipleStartID", range::AddStartId, 4, true);
    addStartAddress_ = makeBox(addMultiple, "EditAddMultipleStartAddress", range::AddStartAddress, 3, true);
    addStartPort_ = makeBox(addMultiple, "EditAddMultipleStartPort", range::AddStartPort, 3, false);
    addCount_ = makeBox(addMultiple, "EditAddMultipleNumberFixtureToAdd", range::AddCount, 5, false);
    addRow(addMultiple, "Start ID:", addStartId_);
    addRow(addMultiple, "Start address:", addStartAddress_);
    addRow(addMultiple, "Start Port:", addStartPort_);
    addRow(addMultiple, "Fixture(s) to add:", addCount_);

    QWidget* autoChannel = makePage(pages_, "TS_AutoChannel");
    channelStart_ = makeBox(autoChannel, "EditChannelStart", range::ChannelStart, 5, false);
    channelIncrement_ = makeBox(autoChannel, "EditChannelIncr", range::ChannelIncrement, 3, false);
    addRow(autoChannel, "Start Channel:", channelStart_);
    addRow(autoChannel, "Increment:", channelIncrement_);

    scope_ = new QWidget(this);
    auto* scopeRow = new QHBoxLayout(scope_);
    scopeRow->setContentsMargins(0, 0, 0, 0);
    all_ = new QRadioButton(QStringLiteral("All"), scope_);
    all_->setObjectName(QStringLiteral("RadioButtonSelectAll"));
    selected_ = new QRadioButton(QStringLiteral("Selected"), scope_);
    selected_->setObjectName(QStringLiteral("RadioButtonSelected"));
    // Selected is the default scope, so allRowsChosen is false unless the user picks All.
    selected_->setChecked(true);
    scopeRow->addStretch();
    scopeRow->addWidget(all_);
    scopeRow->addWidget(selected_);
    scopeRow->addStretch();

    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    apply->setObjectName(QStringLiteral("Btn_ApplyAuto"));
    apply->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("oxGraphicButton1"));
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QStringLiteral("ButtonResetValue"));
    connect(apply, &QPushButton::clicked, this, &TFormDMXAutoAddress::Btn_ApplyAutoClick);
    connect(cancel, &QPushButton::clicked, this, &TFormDMXAutoAddress::oxGraphicButton1Click);
    connect(reset, &QPushButton::clicked, this, &TFormDMXAutoAddress::ButtonResetValueClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    buttons->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(scope_);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the user; with adjustSize
    // in setPage it shrinks or grows to the page shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Values are read before any page is chosen, so all three pages are filled whichever one is
    // shown later.
    showValues(tvx::dmx::readAutomationValues(setup_));
    setPage(AutomationPage::AutoAddress);
    // This overrides the caption setPage just set, so a new dialog keeps the default caption until
    // setPage is called again, as ask does.
    setWindowTitle(defaultCaption());
}

PaddedSpinBox* TFormDMXAutoAddress::makeBox(QWidget* page, const char* name, tvx::dmx::IntRange r, int typedLength,
                                            bool padded)
{
    auto* box = new PaddedSpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setRange(r.min, r.max);
    box->setTypedLength(typedLength);
    // Padding is either as wide as the typed length or off: a typed length of 3 gives pad width 3
    // when padded and 0 otherwise.
    box->setPadWidth(padded ? typedLength : 0);
    box->setAlignment(Qt::AlignRight);
    // Every box gets the same minimum width, five digits plus 40 pixels, whatever its typed
    // length.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    return box;
}

QString TFormDMXAutoAddress::defaultCaption()
{
    return QStringLiteral("DMX Automation ");
}

QString TFormDMXAutoAddress::captionFor(AutomationPage page)
{
    switch (page) {
    case AutomationPage::AutoAddress:
        return QStringLiteral("Auto Address");
    case AutomationPage::AddMultiple:
        return QStringLiteral("Add Multiple Fixture");
    case AutomationPage::AutoChannel:
        return QStringLiteral("Auto Channel");
    }
    return defaultCaption();
}

void TFormDMXAutoAddress::setPage(AutomationPage page)
{
    page_ = page;
    // The enum value is used directly as the stack index.
    pages_->setCurrentIndex(static_cast<int>(page));
    // Only the shown page takes room, so the dialog is as small as its page.
    for (int i = 0; i < pages_->count(); ++i)
        pages_->widget(i)->setSizePolicy(i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                         i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // Only the row is hidden on Add Multiple; allRowsChosen still reports the radio buttons' state
    // there.
    scope_->setVisible(page != AutomationPage::AddMultiple);
    setWindowTitle(captionFor(page));
    // Needed after the size policies change so the fixed-size dialog recomputes its size for the
    // new page.
    adjustSize();
}

bool TFormDMXAutoAddress::allRowsChosen() const
{
    return all_->isChecked();
}

AutomationValues TFormDMXAutoAddress::values() const
{
    AutomationValues v;
    v.addCount = addCount_->value();
    v.addStartAddress = addStartAddress_->value();
    v.addStartId = addStartId_->value();
    v.addStartPort = addStartPort_->value();
    v.autoStartAddress = autoStartAddress_->value();
    v.autoStartPort = autoStartPort_->value();
    v.channelStart = channelStart_->value();
    v.channelIncrement = channelIncrement_->value();
    return v;
}

void TFormDMXAutoAddress::showValues(const AutomationValues& v)
{
    addCount_->setValue(v.addCount);
    addStartAddress_->setValue(v.addStartAddress);
    addStartId_->setValue(v.addStartId);
    addStartPort_->setValue(v.addStartPort);
    autoStartAddress_->setValue(v.autoStartAddress);
    autoStartPort_->setValue(v.autoStartPort);
    channelStart_->setValue(v.channelStart);
    channelIncrement_->setValue(v.channelIncrement);
}

void TFormDMXAutoAddress::Btn_ApplyAutoClick()
{
    // A value still being typed counts as entered.
    for (PaddedSpinBox* box : findChildren<PaddedSpinBox*>())
        box->interpretText();
    // Only the shown page's values are stored, though values() collects all eight.
    tvx::dmx::storeAutomationPage(setup_, page_, values());
    cancelled_ = false;
    accept();
}

void TFormDMXAutoAddress::oxGraphicButton1Click()
{
    cancelled_ = true;
    reject();
}

void TFormDMXAutoAddress::ButtonResetValueClick()
{
    tvx::dmx::resetAutomationValues(setup_);
    // The boxes are reloaded from the record, so they show what the reset wrote rather than
    // anything typed.
    showValues(tvx::dmx::readAutomationValues(setup_));
}

void TFormDMXAutoAddress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // screen() may be null, and then the dialog stays where Qt placed it; otherwise its frame,
    // title bar included, is centred in the screen's available area.
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

std::optional<TFormDMXAutoAddress::Request> TFormDMXAutoAddress::ask(tvx::SetupRecord& setup, AutomationPage page,
                                                                     QWidget* parent)
{
    TFormDMXAutoAddress dialog(setup, parent);
    dialog.setPage(page);
    // The exec result is ignored and cancelled() alone decides, so Esc or closing the window
    // counts as a cancel.
    dialog.exec();
    if (dialog.cancelled())
        return std::nullopt;
    // The dialog is still alive here, so the boxes give the same values Apply just stored.
    return Request{dialog.values(), dialog.allRowsChosen()};
}
