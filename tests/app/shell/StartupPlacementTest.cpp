/*
 * Checks start-up placement on one 1920 x 1080 screen of the offscreen platform, which main
 * configures before the application exists. A prompts wrapper records whether the splash was
 * visible at each message, so the test can require messages to appear only once the splash is
 * hidden. Other tests start the main window through ShellFixture with a prepared setup record and
 * check the toolbar's frame lies inside the available screen area, and that each module window
 * opened in turn stays on screen and off the toolbar wherever a free side could hold it.
 */
#include "ShellFixture.h"

#include "shell/AppContext.h"
#include "shell/InfoWindows.h"
#include "shell/ModuleTable.h"
#include "shell/StartupPrompts.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Start-up on a 1920 x 1080 screen: messages in front of the splash, a fresh
// setup file guarding lists, the toolbar and new module windows fully on the
// screen and clear of each other.
namespace {

// Records whether the splash was still showing when each message was asked.
class SplashWatchingPrompts final : public Prompts {
public:
    // Holds a reference to the splash, which must outlive this object.
    explicit SplashWatchingPrompts(const QWidget& splash) : splash_(splash) {}
    QList<bool> splashShownAtMessage;
    Answer message(QWidget*, Icon, const QString&, Buttons) override
    {
        // Appends one entry per message, in asking order, whatever the message says.
        splashShownAtMessage << splash_.isVisible();
        // Every message is answered Ok and every file or folder question with an empty string, so
        // start-up never blocks on a dialog.
        return Answer::Ok;
    }
    QString openFile(QWidget*, const FileDialog&) override { return {}; }
    QString saveFile(QWidget*, const FileDialog&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }

private:
    const QWidget& splash_;
};

QRect screenArea()
{
    // The available geometry leaves out areas reserved by the platform, so it can be smaller than
    // the full screen.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class StartupPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Fails early if the screen configured in main did not take effect, since every placement
        // below assumes it.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    }

    void damagedSetupWarningIsNotHiddenByTheSplash()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QDir().mkpath(folder + QStringLiteral("Data"));
        QDir().mkpath(folder + QStringLiteral("Resources"));
        QFile damaged(folder + QStringLiteral("Data/TvxSetup.tvx"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 1000 bytes of one repeated value make a setup file that cannot be read as a valid
        // record.
        damaged.write(QByteArray(1000, '\x07'));
        damaged.close();

        TFormSplash splash(folder + QStringLiteral("Resources/"));
        splash.show();
        SplashWatchingPrompts shown(splash);
        StartupPrompts prompts(shown);
        // StartupPrompts gets the splash and passes messages on to the recording prompts; the test
        // passes only if the splash is hidden whenever a message reaches them.
        prompts.setSplash(&splash);
        // Constructing the main window loads the setup and catalogues, which raises the messages.
        TFormMain main(folder, prompts);
        // The damaged file and the missing default catalogues each said so.
        QVERIFY(shown.splashShownAtMessage.size() >= 1);
        for (bool splashShown : shown.splashShownAtMessage)
            QVERIFY(!splashShown);
    }

    void freshSetupFileConfirmsBeforeAListIsLost()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        // With no setup file, the loaded setup and the file written for it both have
        // ConfirmSaveList set to 1.
        QCOMPARE(main.context().setup().get(tvx::setup::ConfirmSaveList), 1);
        QCOMPARE(f.savedSetup().get(tvx::setup::ConfirmSaveList), 1);
        // A file that holds the user's choice keeps it.
        ShellFixture g;
        // A default-constructed record, unlike newSetupRecord, leaves ConfirmSaveList at 0, and
        // that stored 0 must survive start-up.
        g.writeSetup(tvx::SetupRecord{});
        QCOMPARE(g.start().context().setup().get(tvx::setup::ConfirmSaveList), 0);
    }

    void toolbarComesBackFullyOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        // Each row stores a toolbar position that lies partly or fully outside the screen, except
        // the last one.
        QTest::newRow("left of and below the screen") << QPoint(-498, 1089);
        QTest::newRow("from a larger desktop") << QPoint(2600, 1300);
        QTest::newRow("over the right edge") << QPoint(1800, 500);
        QTest::newRow("on screen") << QPoint(24, 28);
    }

    void toolbarComesBackFullyOnTheScreen()
    {
        QFETCH(QPoint, stored);
        ShellFixture f;
        tvx::SetupRecord record;
        record.set(tvx::setup::ToolbarLeft, stored.x());
        record.set(tvx::setup::ToolbarTop, stored.y());
        f.writeSetup(record);
        TFormMain& main = f.start();
        main.showAtStart();
        // The message prints the frame as x,y widthxheight so a failure shows where the toolbar
        // ended up.
        QVERIFY2(screenArea().contains(main.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(main.frameGeometry().x())
                                .arg(main.frameGeometry().y())
                                .arg(main.frameGeometry().width())
                                .arg(main.frameGeometry().height())));
        // Only a position already fully on the screen is kept exactly; the other rows just need to
        // end up on screen.
        if (stored == QPoint(24, 28))
            QCOMPARE(main.pos(), stored);
    }

    void newModuleWindowsKeepOffTheToolbar_data()
    {
        QTest::addColumn<QPoint>("toolbarAt");
        QTest::newRow("toolbar in the corner") << QPoint(0, 0);
        QTest::newRow("toolbar near the middle") << QPoint(660, 300);
    }

    void newModuleWindowsKeepOffTheToolbar()
    {
        QFETCH(QPoint, toolbarAt);
        ShellFixture f;
        // newSetupRecord is used so the other settings are those of a new setup file.
        tvx::SetupRecord record = tvx::newSetupRecord();
        record.set(tvx::setup::ToolbarLeft, toolbarAt.x());
        record.set(tvx::setup::ToolbarTop, toolbarAt.y());
        f.writeSetup(record);
        TFormMain& main = f.start();
        main.showAtStart();
        const QRect toolbar = main.frameGeometry();
        // Each module is opened, checked and closed again before the next, so only the toolbar and
        // one module window are on screen at a time.
        for (std::size_t i = 0; i < ModuleCount; ++i) {
            main.toggleModule(i);
            QWidget* w = main.moduleWindow(i);
            QVERIFY2(w != nullptr, moduleTable()[i].windowClass);
            w->activateWindow();
            // Placement is checked only once the window is active, after the events that position
            // it have run.
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCoreApplication::processEvents();
            const QString what = QStringLiteral("%1 at %2,%3 %4x%5")
                                     .arg(QLatin1String(moduleTable()[i].windowClass))
                                     .arg(w->frameGeometry().x())
                                     .arg(w->frameGeometry().y())
                                     .arg(w->frameGeometry().width())
                                     .arg(w->frameGeometry().height());
            // Clear of the toolbar wherever a free side of the screen can hold
            // the window (a big database window over a toolbar in the middle
            // of a small screen cannot be).
            const QRect screen = screenArea();
            const QSize size = w->frameGeometry().size();
            // There is room when some side of the screen beyond the toolbar is larger than the
            // window; for example, a toolbar with its bottom at y 330 leaves 1079 - 330 = 749
            // pixels below, enough for a window 600 high.
            const bool room = screen.bottom() - toolbar.bottom() > size.height() ||
                              toolbar.top() - screen.top() > size.height() ||
                              screen.right() - toolbar.right() > size.width() ||
                              toolbar.left() - screen.left() > size.width();
            if (room)
                QVERIFY2(!w->frameGeometry().intersects(toolbar), qPrintable(what));
            QVERIFY2(screenArea().contains(w->frameGeometry()), qPrintable(what));
            // Toggling the module again closes its window.
            main.toggleModule(i);
        }
    }
};

// The offscreen platform is given one 1920 x 1080 screen, the desktop these
// placements are about.
int main(int argc, char* argv[])
{
    QTemporaryDir config;
    const QString file = config.path() + QStringLiteral("/screens.json");
    QFile json(file);
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    // Describes a single screen at the origin, 1920 by 1080 pixels at 96 dpi and a device pixel
    // ratio of 1.
    json.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    json.close();
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
    QApplication app(argc, argv);
    StartupPlacementTest test;
    // QTEST_MAIN is not used because the platform variable has to be set before the application
    // exists; the test object is run here directly.
    return QTest::qExec(&test, argc, argv);
}

#include "StartupPlacementTest.moc"
