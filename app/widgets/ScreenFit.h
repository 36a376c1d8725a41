#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Stored window sizes and positions may come from another screen, a larger
// desktop or a damaged settings file: a restored window is kept no larger
// than the desktop and lands fully on the screen that holds most of it, or in
// the middle of the primary screen when it is on none.
QSize sizeOnScreen(QSize size);
QPoint positionOnScreen(QPoint topLeft, QSize size);

// Places a window in the middle of the primary screen.
void centreOnScreen(QWidget* window);

// Places a module window that has no stored position: in the middle of the
// toolbar's screen, or, when that would cover the toolbar, just below it
// (above it when there is no room below), so the toolbar stays usable.
void placeBesideToolbar(QWidget* window);

// The rules above on explicit screens (available areas, the primary one
// first), so they can be checked for any desktop.
namespace screenfit {

QPoint fitPosition(const QRect& frame, const QList<QRect>& screens);
QPoint firstPosition(QSize frameSize, const QRect& toolbar, const QList<QRect>& screens);

} // namespace screenfit
