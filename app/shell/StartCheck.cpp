/*
 * When the variable is set, a repeating 20 ms timer owned by the application polls the top-level
 * windows. A modal message box found first ends the process at once with code 2. Once the toolbar
 * window is visible, the timer is stopped, a report is printed and the event loop is left with 0
 * or 1.
 */
#include "shell/StartCheck.h"

#include "shell/AppContext.h"
#include "shell/TFormMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>

namespace {

// A message box may come up inside the toolbar's construction, in a nested
// event loop; the check ends the process there and then.
[[noreturn]] void endWithMessage(const QMessageBox& box)
{
    std::printf("message box: %s\n", qPrintable(box.text()));
    std::fflush(stdout);
    // _Exit skips destructors and exit handlers, so nothing of the half-built window is torn down
    // inside the nested loop. stdout is flushed by hand first because _Exit does not flush it.
    std::_Exit(2);
}

void check(QTimer& timer)
{
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        endWithMessage(*box);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* toolbar = qobject_cast<TFormMain*>(w);
        if (toolbar == nullptr || !toolbar->isVisible())
            continue;
        // The timer stops before the report, so check never runs twice for the same window.
        timer.stop();
        int missing = 0;
        for (const QToolButton* b : toolbar->findChildren<QToolButton*>()) {
            // Only tool buttons named "SpeedButton..." are checked. A missing picture shows up as
            // a null icon, because buildButtons then gives the button a letter instead.
            if (b->objectName().startsWith(QLatin1String("SpeedButton")) && b->icon().isNull()) {
                std::printf("missing picture: %s\n", qPrintable(b->objectName()));
                ++missing;
            }
        }
        std::printf("start-up folder: %s\n", qPrintable(toolbar->context().startupFolder()));
        std::printf("window icon: %s\n", QApplication::windowIcon().isNull() ? "none" : "set");
        std::printf("toolbar shown: %s\n", qPrintable(toolbar->windowTitle()));
        std::fflush(stdout);
        // 0 only when no checked button lacked its picture; any missing picture makes the code 1.
        QCoreApplication::exit(missing == 0 ? 0 : 1);
        return;
    }
}

} // namespace

namespace StartCheck {

void armFromEnvironment()
{
    if (qEnvironmentVariableIsEmpty("TVX_START_CHECK"))
        return;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer]() { check(*timer); });
    timer->start(20);
}

} // namespace StartCheck
