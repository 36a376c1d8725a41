#pragma once

#include <QWidget>

class QToolButton;

// The up and down arrows beside a number field: each press reports +1 or -1;
// the window decides the step and which field it moves.
class SpinButtons : public QWidget {
    Q_OBJECT
public:
    explicit SpinButtons(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void stepped(int direction);

private:
    QToolButton* up_;
    QToolButton* down_;
};
