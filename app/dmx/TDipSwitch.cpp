/*
 * Paints a row of DIP switches on a coloured base: an "ON" mark along the top, one slot per switch
 * with its lever up when on and down when off, and a one-character label under each. The switch
 * count and labels come from dipSwitchLayout for the current kind, and every stored value passes
 * through clampDipValue for that kind. The widget's size is fixed to its size hint, so changing
 * the kind updates the geometry as well as repainting.
 */
#include "dmx/TDipSwitch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using tvx::dmx::DipSwitchKind;

namespace {

constexpr double kMargin = 4.0;

} // namespace

TDipSwitch::TDipSwitch(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TDipSwitch::setKind(DipSwitchKind kind)
{
    kind_ = kind;
    // The current value is clamped again for the new kind.
    value_ = tvx::dmx::clampDipValue(kind_, value_);
    updateGeometry();
    update();
}

void TDipSwitch::setValue(int value)
{
    const int v = tvx::dmx::clampDipValue(kind_, value);
    if (v == value_)
        return;
    value_ = v;
    update();
}

int TDipSwitch::switchCount() const
{
    return tvx::dmx::dipSwitchLayout(kind_).switchCount;
}

QColor TDipSwitch::baseColour()
{
    return QColor(0, 0, 170);
}

QColor TDipSwitch::switchColour()
{
    return QColor(Qt::white);
}

double TDipSwitch::pitch() const
{
    // The width minus both margins is shared evenly; for example, 200 pixels and 8 switches give a
    // pitch of 24.
    return (width() - 2 * kMargin) / switchCount();
}

double TDipSwitch::labelHeight() const
{
    return QFontMetricsF(font()).height();
}

double TDipSwitch::markHeight() const
{
    return QFontMetricsF(font()).height();
}

// k counts from 1. Each slot is 60% of the pitch and centred in its share, so with a pitch of 24
// it is 14.4 wide and switch 1 starts at x 8.8. Vertically it fills the space between the mark row
// and the label row.
QRectF TDipSwitch::slotRect(int k) const
{
    const double p = pitch();
    const double top = kMargin + markHeight();
    const double bottom = height() - kMargin - labelHeight();
    const double w = p * 0.6;
    const double x = kMargin + (k - 1) * p + (p - w) / 2;
    return QRectF(x, top, w, bottom - top);
}

QRectF TDipSwitch::leverRect(int k) const
{
    const QRectF slot = slotRect(k);
    const double inset = 2.0;
    const double half = slot.height() / 2;
    // On puts the lever in the upper half and off in the lower half, each half the slot's height
    // minus a 2-pixel inset.
    const double y = isOn(k) ? slot.top() + inset : slot.top() + half;
    return QRectF(slot.left() + inset, y, slot.width() - 2 * inset, half - inset);
}

QSize TDipSwitch::sizeHint() const
{
    const QFontMetricsF fm(font());
    // Each switch gets 2.4 digit widths but never less than 14 pixels. Height adds 26 pixels of
    // slot between the mark and label rows.
    const double w = 2 * kMargin + switchCount() * std::max(14.0, fm.horizontalAdvance(QStringLiteral("0")) * 2.4);
    const double h = 2 * kMargin + markHeight() + labelHeight() + 26;
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
}

QSize TDipSwitch::minimumSizeHint() const
{
    return sizeHint();
}

void TDipSwitch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), baseColour());

    const QString labels = QString::fromLatin1(tvx::dmx::dipSwitchLayout(kind_).labels.data(),
                                               static_cast<qsizetype>(tvx::dmx::dipSwitchLayout(kind_).labels.size()));
    p.setPen(switchColour());
    const QRectF mark(kMargin, kMargin, width() - 2 * kMargin, markHeight());
    p.drawText(mark, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ON"));

    for (int k = 1; k <= switchCount(); ++k) {
        const QRectF slot = slotRect(k);
        p.setPen(QPen(switchColour(), 1));
        p.setBrush(Qt::NoBrush);
        // With antialiasing off, the half-pixel inset keeps the 1-pixel frame inside the slot and
        // crisp.
        p.drawRect(slot.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(leverRect(k), switchColour());
        const QRectF label(kMargin + (k - 1) * pitch(), height() - kMargin - labelHeight(), pitch(), labelHeight());
        // mid returns an empty string when the layout has fewer labels than switches, so those
        // switches stay unlabelled.
        p.drawText(label, Qt::AlignCenter, labels.mid(k - 1, 1));
    }
}
