/*
 * Creates a flat, auto-raised tool button of fixed size with an object name and tooltip; no icon
 * is set here.
 */
#include "widgets/IconButton.h"

#include <QToolButton>

QToolButton* makeIconButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(28, 28);
    return b;
}
