#pragma once

#include "dmx/AutomationValues.h"

#include <QDialog>

#include <optional>

class PaddedSpinBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace tvx {
class SetupRecord;
}

// The automation dialog of the DMX window: one of three pages without tabs
// (Auto Address, Add Multiple, Auto Channel) asks the values of one
// operation. The eight values live in the setup record: read (brought into
// range) when the dialog is created, stored by Apply for the page shown,
// reset to 1 by Reset.
class TFormDMXAutoAddress : public QDialog {
    Q_OBJECT
public:
    explicit TFormDMXAutoAddress(tvx::SetupRecord& setup, QWidget* parent = nullptr);

    // Shows the page and gives the dialog the caption of its operation; Add
    // Multiple has no scope choice.
    void setPage(tvx::dmx::AutomationPage page);
    tvx::dmx::AutomationPage page() const { return page_; }

    // Set until Apply is pressed: Cancel, Esc or closing otherwise all cancel.
    bool cancelled() const { return cancelled_; }
    // The scope choice: "All" rather than "Selected".
    bool allRowsChosen() const;
    // The values in the boxes.
    tvx::dmx::AutomationValues values() const;

    static QString defaultCaption();
    static QString captionFor(tvx::dmx::AutomationPage page);

    struct Request {
        tvx::dmx::AutomationValues values;
        bool allRows = false;
    };
    // Shows the dialog modally on `page`; nothing when it was cancelled.
    static std::optional<Request> ask(tvx::SetupRecord& setup, tvx::dmx::AutomationPage page,
                                      QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Btn_ApplyAutoClick();
    void oxGraphicButton1Click();
    void ButtonResetValueClick();
    void showValues(const tvx::dmx::AutomationValues& values);
    PaddedSpinBox* makeBox(QWidget* page, const char* name, tvx::dmx::IntRange range, int typedLength, bool padded);

    tvx::SetupRecord& setup_;
    tvx::dmx::AutomationPage page_ = tvx::dmx::AutomationPage::AutoAddress;
    bool cancelled_ = true;

    QStackedWidget* pages_ = nullptr;
    PaddedSpinBox* autoStartAddress_ = nullptr;
    PaddedSpinBox* autoStartPort_ = nullptr;
    PaddedSpinBox* addStartId_ = nullptr;
    PaddedSpinBox* addStartAddress_ = nullptr;
    PaddedSpinBox* addStartPort_ = nullptr;
    PaddedSpinBox* addCount_ = nullptr;
    PaddedSpinBox* channelStart_ = nullptr;
    PaddedSpinBox* channelIncrement_ = nullptr;
    QWidget* scope_ = nullptr;
    QRadioButton* all_ = nullptr;
    QRadioButton* selected_ = nullptr;
};
