#pragma once

#include <QIcon>

// The application icon (the spotlight tile of the desktop menu entry), built
// into the program so every window shows it wherever the program runs.
QIcon applicationIcon();

// Gives every window the application icon and tells the desktop which menu
// entry the program's windows belong to.
void useApplicationIcon();
