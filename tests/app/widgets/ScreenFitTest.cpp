/*
 * Checks screenfit's two placement functions against lists of screen rectangles built by the test,
 * so no real display is needed. fitPosition moves a stored window rectangle so that it lies wholly
 * on one screen. firstPosition picks where a new window of a given size opens without covering the
 * toolbar rectangle. Each test is data-driven: its _data slot adds one row per case, and the
 * matching slot fetches the columns by name, compares the exact point and then checks the geometry
 * that the point must satisfy.
 */
#include "widgets/ScreenFit.h"

#include <QtTest>

// Where restored and new windows land, on a 1920 x 1080 desktop and on a
// desktop of two screens.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void restoredWindowLandsFullyOnAScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("twoScreens"); // a 1280 x 1024 screen right of the 1920 x 1080 one
        QTest::addColumn<QPoint>("placed");
        // A 600 x 90 rectangle centred on the 1920 x 1080 screen has its top-left at ((1920 - 600)
        // / 2, (1080 - 90) / 2) = (660, 495), the point every centred row expects.
        const QSize toolbar(600, 90);
        QTest::newRow("left of and below the screen: centred")
            << QRect(QPoint(-498, 1089), toolbar) << false << QPoint(660, 495);
        QTest::newRow("saved on a larger desktop: centred")
            << QRect(QPoint(2600, 1300), toolbar) << false << QPoint(660, 495);
        // Only the overflowing edge moves: x becomes 1920 - 600 = 1320 while y stays 100.
        QTest::newRow("partly off the right edge") << QRect(QPoint(1800, 100), toolbar) << false << QPoint(1320, 100);
        QTest::newRow("partly above the top") << QRect(QPoint(100, -40), toolbar) << false << QPoint(100, 0);
        QTest::newRow("already on screen") << QRect(QPoint(24, 28), toolbar) << false << QPoint(24, 28);
        QTest::newRow("larger than the screen: top-left on it") << QRect(100, 100, 2500, 1200) << false << QPoint(0, 0);
        // It spans x 3000..3600, so it is pulled onto the second screen, whose right edge is at
        // 1920 + 1280 = 3200: x = 3200 - 600 = 2600.
        QTest::newRow("mostly on the second screen") << QRect(QPoint(3000, 500), toolbar) << true << QPoint(2600, 500);
        // It overlaps the first screen by 420 pixels and the second by 180, so it is fitted to the
        // first: x = 1920 - 600 = 1320.
        QTest::newRow("mostly on the first screen") << QRect(QPoint(1500, 990), toolbar) << true << QPoint(1320, 990);
        QTest::newRow("below both screens: centred on the primary")
            << QRect(QPoint(2600, 1300), toolbar) << true << QPoint(660, 495);
    }

    void restoredWindowLandsFullyOnAScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(bool, twoScreens);
        QFETCH(QPoint, placed);
        QList<QRect> screens{QRect(0, 0, 1920, 1080)};
        if (twoScreens)
            screens << QRect(1920, 0, 1280, 1024);
        const QPoint at = screenfit::fitPosition(stored, screens);
        QCOMPARE(at, placed);
        // A window larger than the screen cannot fit inside it, so containment is checked only for
        // rows that fit; the oversized row is judged by its expected point alone.
        if (stored.width() <= 1920 && stored.height() <= 1080) {
            bool onOne = false;
            for (const QRect& r : screens)
                onOne = onOne || r.contains(QRect(at, stored.size()));
            QVERIFY(onOne);
        }
    }

    void newWindowKeepsOffTheToolbar_data()
    {
        QTest::addColumn<QRect>("toolbar");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("placed");
        // A 400 x 300 window centred on 1920 x 1080 gives (760, 390); an empty toolbar rectangle
        // intersects nothing.
        QTest::newRow("no toolbar: centred") << QRect() << QSize(400, 300) << QPoint(760, 390);
        QTest::newRow("toolbar in the corner: centred") << QRect(0, 0, 600, 90) << QSize(400, 300)
                                                        << QPoint(760, 390);
        // Centred, the window would cover the toolbar, so it goes below it: 495 + 90 = 585, and
        // the expected 593 leaves 8 pixels between them.
        QTest::newRow("toolbar in the middle: below it") << QRect(660, 495, 600, 90) << QSize(400, 300)
                                                          << QPoint(760, 593);
        // An 800-high window does not fit below a toolbar at 900, so it goes above: 900 - 800 =
        // 100, less the same 8 pixels, gives 92.
        QTest::newRow("toolbar low: above it") << QRect(660, 900, 600, 90) << QSize(400, 800)
                                                << QPoint(760, 92);
    }

    void newWindowKeepsOffTheToolbar()
    {
        QFETCH(QRect, toolbar);
        QFETCH(QSize, window);
        QFETCH(QPoint, placed);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080)};
        const QPoint at = screenfit::firstPosition(window, toolbar, screens);
        QCOMPARE(at, placed);
        // Besides the exact point, the placed window must not touch the toolbar and must lie
        // wholly on the screen.
        QVERIFY(!QRect(at, window).intersects(toolbar));
        QVERIFY(screens.front().contains(QRect(at, window)));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
