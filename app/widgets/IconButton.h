#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The small picture buttons of the list windows' button bars: a flat button
// with its objectName and hint; the picture is set on first activation.
QToolButton* makeIconButton(QWidget* parent, const char* name, const QString& hint);
