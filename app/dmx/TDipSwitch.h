#pragma once

#include "dmx/DipSwitch.h"

#include <QWidget>

// A row of DIP switches drawn by the program: a blue base, white switches
// and white labels. Switch k (from the left, labelled "1".."9","0") shows
// bit k - 1 of the value; an ON switch is drawn in the upper half of its
// slot, under the "ON" mark.
class TDipSwitch : public QWidget {
    Q_OBJECT
public:
    explicit TDipSwitch(QWidget* parent = nullptr);

    void setKind(tvx::dmx::DipSwitchKind kind);
    tvx::dmx::DipSwitchKind kind() const { return kind_; }

    // The value is clamped to what the kind shows (0..1023 for TDip10).
    void setValue(int value);
    int value() const { return value_; }

    int switchCount() const;
    bool isOn(int k) const { return tvx::dmx::dipSwitchOn(value_, k); }

    // Where switch k's slot is drawn, and the part of it its lever fills.
    QRectF slotRect(int k) const;
    QRectF leverRect(int k) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static QColor baseColour();
    static QColor switchColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Layout in units of the widget's size.
    double pitch() const;
    double labelHeight() const;
    double markHeight() const;

    tvx::dmx::DipSwitchKind kind_ = tvx::dmx::DipSwitchKind::TDip10;
    int value_ = 0;
};
