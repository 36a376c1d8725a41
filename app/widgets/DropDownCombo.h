#pragma once

#include <QComboBox>

#include <functional>

// A combo box whose list is filled each time it drops down, so it always
// shows the entries of the moment (the manufacturer catalogues change while
// windows are open).
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};
