#include "shell/AppIcon.h"
#include "shell/AppInfo.h"
#include "shell/InfoWindows.h"
#include "shell/Prompts.h"
#include "shell/SingleInstance.h"
#include "shell/StartCheck.h"
#include "shell/StartupPrompts.h"
#include "shell/TFormMain.h"
#include "shell/WorkFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QtPrompts dialogs;

    // A second start only wakes the running instance. A start that can
    // neither take the lock nor wake anyone says so instead of ending silently.
    SingleInstance instance;
    QString why;
    switch (instance.start(why)) {
    case SingleInstance::Start::Primary:
        break;
    case SingleInstance::Start::Woken:
        return 0;
    case SingleInstance::Start::Refused:
        dialogs.error(nullptr, why);
        return 1;
    }

    QApplication::setApplicationName(QString::fromUtf8(tvxapp::ApplicationName));
    // The toolbar may sit in the tray with no window shown; it ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);

    // The icon of every window, the working folder of this run (seeded from
    // the shipped files when installed) and the package test's start check.
    useApplicationIcon();
    const QString startup = WorkFolder::prepare();
    StartCheck::armFromEnvironment();

    TFormSplash splash(startup + QStringLiteral("Resources/"));
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    // A message during start-up hides the splash first, so it is never behind it.
    StartupPrompts prompts(dialogs);
    prompts.setSplash(&splash);
    TFormMain toolbar(startup, prompts);
    QObject::connect(&instance, &SingleInstance::wakeRequested, &toolbar, &TFormMain::wakeUp);

    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    splash.hide();
    prompts.setSplash(nullptr);

    toolbar.showAtStart();
    return QApplication::exec();
}
