#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

// A row of record buttons under a data-aware panel: first, prior, next and
// last, and with `full` also insert, delete, edit and refresh. Each button
// has its hint and runs the function the window gives it.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Refresh, ButtonCount };

    // hints: one per button shown, in the order above.
    RecordNavigator(const QString& name, bool full, const QStringList& hints, QWidget* parent = nullptr);

    void setAction(Button button, std::function<void()> run);
    QToolButton* button(Button button) const { return buttons_[button]; }

private:
    QToolButton* buttons_[ButtonCount] = {};
    std::function<void()> actions_[ButtonCount];
};
