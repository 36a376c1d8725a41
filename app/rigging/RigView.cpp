/*
 * Paints a precomputed RigDrawing. setDrawing stores the drawing and schedules a repaint, and
 * paintEvent hands it to the static paintDrawing. Because paintDrawing works on any QPainter, the
 * same code can paint into an image. Layers are drawn in a fixed order: background, optional
 * hatch, paths, frame, then the three labels, so each later layer covers the earlier ones.
 */
#include "rigging/RigView.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace rg = tvx::rigging;

namespace {

QColor colourOf(rg::Rgb rgb)
{
    // QRgb is ARGB, so setting the top byte makes the colour fully opaque whatever alpha the input
    // carried.
    return QColor(QRgb(0xFF000000u | rgb));
}

// The hatch lines of an impossible geometry: dark enough to read as "not
// valid" against the background, light enough to keep the lines visible.
const QColor HatchColour(70, 100, 150);

} // namespace

RigView::RigView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(rg::kDrawSize, rg::kDrawSize);
    setToolTip(QStringLiteral("Proportional view of the rigging"));
}

void RigView::setDrawing(rg::RigDrawing drawing)
{
    drawing_ = std::move(drawing);
    update();
}

void RigView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintDrawing(p, drawing_);
}

void RigView::paintDrawing(QPainter& p, const rg::RigDrawing& d)
{
    // The fill covers the drawing's own width and height, not the widget's size.
    const QRect all(0, 0, d.width, d.height);
    p.fillRect(all, colourOf(d.background));
    if (d.hatched)
        p.fillRect(all, QBrush(HatchColour, Qt::DiagCrossPattern));

    for (const rg::DrawPath& path : d.paths) {
        p.setPen(QPen(colourOf(path.colour), path.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPolygon poly;
        for (const rg::DrawPoint& q : path.points)
            poly << QPoint(q.x, q.y);
        p.drawPolyline(poly);
    }

    p.setPen(QPen(colourOf(d.frameColour), d.framePenWidth));
    p.setBrush(Qt::NoBrush);
    // QRect(QPoint, QPoint) includes its bottom-right corner, so 1 is taken off each coordinate: a
    // frame from (0,0) to (250,250) becomes a rectangle exactly 250 by 250 pixels.
    p.drawRect(QRect(QPoint(d.frameTopLeft.x, d.frameTopLeft.y),
                     QPoint(d.frameBottomRight.x - 1, d.frameBottomRight.y - 1)));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    for (const rg::DrawText* t : {&d.ayText, &d.byText, &d.axText}) {
        const QString text = QString::fromStdString(t->text);
        const int w = fm.horizontalAdvance(text);
        const int h = fm.height();
        QRect box;
        switch (t->anchor) {
        // The anchor names the box corner or edge that sits on the point. With h of 13 and the
        // point at (10,100), BottomLeft puts the box top at y 87, so the text ends on the point's
        // line.
        case rg::TextAnchor::BottomLeft: box = QRect(t->at.x, t->at.y - h, w, h); break;
        case rg::TextAnchor::BottomRight: box = QRect(t->at.x - w, t->at.y - h, w, h); break;
        case rg::TextAnchor::TopCentre: box = QRect(t->at.x - w / 2, t->at.y, w, h); break;
        }
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
}
