/*
 * Builds the stacked pair of arrow buttons and turns each click into a stepped signal of +1 for up
 * or -1 for down.
 */
#include "rigging/SpinButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrow(Qt::ArrowType type, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    // Auto-repeat re-emits clicked while an arrow is held, so holding it steps repeatedly. NoFocus
    // keeps the keyboard focus in the number field beside it.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(14, 10);
    b->setIconSize(QSize(6, 6));
    return b;
}

} // namespace

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent), up_(arrow(Qt::UpArrow, this)), down_(arrow(Qt::DownArrow, this))
{
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up_);
    column->addWidget(down_);
    // 14 by 20 is the two 14 by 10 buttons stacked with no margins or spacing.
    setFixedSize(14, 20);
    connect(up_, &QToolButton::clicked, this, [this]() { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this]() { emit stepped(-1); });
}
