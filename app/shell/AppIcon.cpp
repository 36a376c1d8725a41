#include "shell/AppIcon.h"

#include <QApplication>

// TVX_DESKTOP_ID, from the build: the name of the icon, of the desktop entry
// and of the AppStream metadata.
#ifndef TVX_DESKTOP_ID
#error "TVX_DESKTOP_ID is set by the build"
#endif

namespace {

constexpr const char* kDesktopId = TVX_DESKTOP_ID;

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kDesktopId)),
                     QSize(size, size));
    return icon;
}

void useApplicationIcon()
{
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}
