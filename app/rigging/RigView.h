#pragma once

#include "rigging/RigDrawing.h"

#include <QWidget>

// ViewRig: the proportional view of the rig, painted from the drawing the
// core computed (rigging/RigDrawing.h).
class RigView : public QWidget {
    Q_OBJECT
public:
    explicit RigView(QWidget* parent = nullptr);

    void setDrawing(tvx::rigging::RigDrawing drawing);
    const tvx::rigging::RigDrawing& drawing() const { return drawing_; }

    // Paints the drawing onto any device (the view, an image for tests).
    static void paintDrawing(QPainter& painter, const tvx::rigging::RigDrawing& drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tvx::rigging::RigDrawing drawing_;
};
