#include "shell/AppIcon.h"

#include <QApplication>

namespace {

// The name of the icon, of the desktop entry and of the AppStream metadata.
constexpr const char* kDesktopId = "example.trovanex.voze";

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
