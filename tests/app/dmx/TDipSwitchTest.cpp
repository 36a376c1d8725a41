/*
 * Tests the DIP switch widget. Each switch's lever is drawn in the upper or lower half of its slot
 * according to one bit of the value, and setValue clamps the value for the current kind.
 */
#include "dmx/TDipSwitch.h"

#include <QImage>
#include <QtTest>

class TDipSwitchTest : public QObject {
    Q_OBJECT

private slots:
    // Switch k shows bit k - 1: ON draws the lever in the upper half of its
    // slot, OFF in the lower half.
    void switchKShowsBitKMinusOne_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("1") << 1;
        QTest::newRow("257") << 257;
        QTest::newRow("512") << 512;
        QTest::newRow("511") << 511;
        QTest::newRow("0") << 0;
    }
    void switchKShowsBitKMinusOne()
    {
        QFETCH(int, value);
        TDipSwitch dip;
        dip.resize(dip.sizeHint());
        dip.setValue(value);
        const QImage image = dip.grab().toImage();
        QCOMPARE(dip.switchCount(), 10);
        for (int k = 1; k <= 10; ++k) {
            // Worked example: 257 has bits 0 and 8 set, so switches 1 and 9 are on. 512 turns on
            // only switch 10, and 511 turns on switches 1 to 9.
            const bool on = ((value >> (k - 1)) & 1) != 0;
            QCOMPARE(dip.isOn(k), on);
            const QRectF slot = dip.slotRect(k);
            // Samples a quarter of the slot height from the top and from the bottom on the slot's
            // centre line. The lever colour must be at one point and the base colour at the other.
            const QPoint upper = QPointF(slot.center().x(), slot.top() + slot.height() / 4).toPoint();
            const QPoint lower = QPointF(slot.center().x(), slot.bottom() - slot.height() / 4).toPoint();
            const QColor lever = TDipSwitch::switchColour();
            const QColor base = TDipSwitch::baseColour();
            QCOMPARE(image.pixelColor(upper), on ? lever : base);
            QCOMPARE(image.pixelColor(lower), on ? base : lever);
        }
    }

    void valueIsClampedToWhatTheKindShows()
    {
        TDipSwitch dip;
        // Ten switches clamp 2000 to 1023 and -1 to 0. The TDip6 kind shows six switches, clamps
        // 300 to 255 and has a narrower size hint than a default switch.
        dip.setValue(2000);
        QCOMPARE(dip.value(), 1023);
        dip.setValue(-1);
        QCOMPARE(dip.value(), 0);
        dip.setKind(tvx::dmx::DipSwitchKind::TDip6);
        QCOMPARE(dip.switchCount(), 6);
        dip.setValue(300);
        QCOMPARE(dip.value(), 255);
        QVERIFY(dip.sizeHint().width() < TDipSwitch().sizeHint().width());
    }
};

QTEST_MAIN(TDipSwitchTest)
#include "TDipSwitchTest.moc"
