#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The available area of every screen, the primary one first.
QList<QRect> availableScreens()
{
    QList<QRect> list;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        list << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != primary)
            list << s->availableGeometry();
    return list;
}

// The whole desktop across every screen; empty when there is no screen.
QRect desktop()
{
    QRect all;
    for (const QRect& r : availableScreens())
        all = all.united(r);
    return all;
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The screen holding most of `frame`; -1 when it is on none.
qsizetype screenOf(const QRect& frame, const QList<QRect>& screens)
{
    qsizetype best = -1;
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const qint64 area = overlap(frame, screens[i]);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

// `frame` moved the least so that it lies inside `area`; a frame larger than
// the area keeps its top-left corner (title bar and menu) on it.
QPoint inside(const QRect& frame, const QRect& area)
{
    const int x = std::max(std::min(frame.x(), area.x() + area.width() - frame.width()), area.x());
    const int y = std::max(std::min(frame.y(), area.y() + area.height() - frame.height()), area.y());
    return {x, y};
}

QPoint centredIn(QSize size, const QRect& area)
{
    const QRect frame(QPoint(area.x() + (area.width() - size.width()) / 2,
                             area.y() + (area.height() - size.height()) / 2),
                      size);
    return inside(frame, area);
}

constexpr int kToolbarGap = 8;

// The toolbar window, when it is shown; found by its class like any window.
QRect toolbarFrame(const QWidget* except)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && w->inherits("TFormMain"))
            return w->frameGeometry();
    return {};
}

QSize frameSizeOf(const QWidget* window)
{
    return window->frameGeometry().size().expandedTo(window->size());
}

} // namespace

namespace screenfit {

QPoint fitPosition(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return frame.topLeft();
    const qsizetype screen = screenOf(frame, screens);
    if (screen < 0)
        return centredIn(frame.size(), screens.front());
    return inside(frame, screens[screen]);
}

QPoint firstPosition(QSize frameSize, const QRect& toolbar, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return {};
    const bool hasToolbar = toolbar.isValid();
    const qsizetype toolbarScreen = hasToolbar ? screenOf(toolbar, screens) : -1;
    const QRect screen = screens[std::max<qsizetype>(toolbarScreen, 0)];
    const QRect centred(centredIn(frameSize, screen), frameSize);
    if (!hasToolbar || !centred.intersects(toolbar))
        return centred.topLeft();

    QRect below(QPoint(centred.x(), toolbar.bottom() + 1 + kToolbarGap), frameSize);
    below.moveTopLeft(inside(below, screen));
    if (!below.intersects(toolbar))
        return below.topLeft();
    QRect above(QPoint(centred.x(), toolbar.top() - kToolbarGap - frameSize.height()), frameSize);
    above.moveTopLeft(inside(above, screen));
    if (!above.intersects(toolbar))
        return above.topLeft();
    // A window too tall for either side: beside the toolbar, else below it.
    QRect right(QPoint(toolbar.right() + 1 + kToolbarGap, centred.y()), frameSize);
    right.moveTopLeft(inside(right, screen));
    if (!right.intersects(toolbar))
        return right.topLeft();
    QRect left(QPoint(toolbar.left() - kToolbarGap - frameSize.width(), centred.y()), frameSize);
    left.moveTopLeft(inside(left, screen));
    if (!left.intersects(toolbar))
        return left.topLeft();
    // No side has room: the place that covers the least of the toolbar.
    const auto covered = [&toolbar](const QRect& r) {
        const QRect common = r.intersected(toolbar);
        return qint64(common.width()) * common.height();
    };
    QRect best = below;
    for (const QRect& r : {above, right, left})
        if (covered(r) < covered(best))
            best = r;
    return best.topLeft();
}

} // namespace screenfit

QSize sizeOnScreen(QSize size)
{
    const QRect area = desktop();
    if (!area.isValid())
        return size;
    return {std::clamp(size.width(), 1, area.width()), std::clamp(size.height(), 1, area.height())};
}

QPoint positionOnScreen(QPoint topLeft, QSize size)
{
    return screenfit::fitPosition(QRect(topLeft, size), availableScreens());
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(centredIn(frameSizeOf(window), screen->availableGeometry()));
}

void placeBesideToolbar(QWidget* window)
{
    window->move(screenfit::firstPosition(frameSizeOf(window), toolbarFrame(window), availableScreens()));
}
