/*
 * Drives the print preview window through its named commands, with scripted prompts standing in
 * for the user's dialogs. The helpers build a sample calculation report with a chosen number of
 * pages, lay it out and open a shown preview window over it. Each test looks up toolbar commands
 * by their hint text and triggers them. It then checks the current page, the zoom, the visibility,
 * the files written and the messages asked. The last test runs the preview from a module window
 * and closes that module while the preview's own event loop is still running.
 */
#include "../shell/ShellFixture.h"

#include "reports/ReportFrames.h"
#include "reports/ReportPreview.h"
#include "reports/ReportPreviewWindow.h"
#include "shell/AppContext.h"
#include "shell/ModuleTable.h"
#include "widgets/ModuleWindow.h"

#include <QAction>
#include <QPointer>
#include "reports/ReportPageView.h"
#include <QTimer>
#include <QtTest>

namespace {

using ReportUnits::pt;

// A calculation report of `pages` pages: one detail band per page.
ReportDefinition sampleReport(int pages)
{
    ReportDefinition report(QStringLiteral("Sample Report"));
    ReportFrames::addCalculationFrame(report, QStringLiteral("Sample Heading"));
    for (int i = 0; i < pages; ++i) {
        // Each detail band takes 70% of the content height, so no two bands fit on one page; this
        // is why three bands give the three pages the tests expect.
        ReportBand& detail = report.addBand(BandKind::Detail, report.contentHeight() * 0.7);
        detail.add(ReportElement::label(QRectF(0, 0, pt(200), pt(14)), QStringLiteral("Section %1").arg(i + 1)));
    }
    return report;
}

// Lays the report out, wraps it in a document and shows the window over it. The caller owns the
// returned window, and the given prompts answer the window's dialogs.
std::unique_ptr<ReportPreviewWindow> openWindow(int pages, Prompts& prompts, const QString& folder)
{
    ReportDefinition report = sampleReport(pages);
    auto window = std::make_unique<ReportPreviewWindow>(ReportDocument(layoutReport(report)), prompts, folder);
    window->show();
    return window;
}

} // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's own dialogs are used in place of the platform ones, so no native dialog can block the
    // run.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void windowOffersTheCommands()
    {
        ScriptedPrompts prompts;
        const auto window = openWindow(3, prompts, QDir::tempPath());
        QCOMPARE(window->windowTitle(), QStringLiteral("Print Preview"));
        // Every command is looked up by its hint text; a missing one fails with that hint as the
        // message.
        for (const char* hint : {"Zoom to fit", "100%", "Zoom to width", "First page", "Previous page", "Next page",
                                 "Last page", "Printer setup", "Print", "Save Report", "Load Report", "&Close",
                                 "Export PDF"})
            QVERIFY2(window->command(QString::fromUtf8(hint)) != nullptr, hint);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // QTRY polls the page count until it reaches 3 or the timeout passes.
        QTRY_COMPARE(window->previewWidget()->pageCount(), 3);
    }

    void navigationCommandsMoveThroughThePages()
    {
        ScriptedPrompts prompts;
        const auto window = openWindow(3, prompts, QDir::tempPath());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(window->previewWidget()->pageCount(), 3);
        // Next on the last page and Previous on the first leave the page where it is, so the moves
        // stop at the ends: 3 stays 3 and 1 stays 1.
        const struct {
            const char* hint;
            int page;
        } steps[] = {{"Last page", 3}, {"Next page", 3},     {"Previous page", 2},
                     {"First page", 1}, {"Previous page", 1}, {"Next page", 2}};
        for (const auto& step : steps) {
            window->command(QString::fromUtf8(step.hint))->trigger();
            QCOMPARE(window->currentPage(), step.page);
        }
        window->command(QStringLiteral("100%"))->trigger();
        QCOMPARE(window->previewWidget()->zoomFactor(), 1.0);
        window->command(QStringLiteral("&Close"))->trigger();
        QVERIFY(!window->isVisible());
    }

    // A long report opens with only the pages in view drawn; the others are
    // drawn when the user goes to them.
    void longReportDrawsOnlyThePagesInView()
    {
        ScriptedPrompts prompts;
        const auto window = openWindow(60, prompts, QDir::tempPath());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ReportPageView* view = window->previewWidget();
        QCOMPARE(view->pageCount(), 60);
        // Grabbing the viewport paints it, so pagesDrawn then counts what a first paint needed:
        // between 1 and 3 of the 60 pages.
        const QImage shown = view->viewport()->grab().toImage();
        QVERIFY(view->pagesDrawn() >= 1);
        QVERIFY2(view->pagesDrawn() <= 3, qPrintable(QString::number(view->pagesDrawn())));
        // The first page is on screen: a white sheet fills much of the view.
        qsizetype white = 0;
        // Every fourth pixel in each direction is sampled, so each sample stands for 16 pixels,
        // and white pixels must cover more than a quarter of the area. For a 400×300 viewport that
        // means over 30000 pixels, or over 1875 white samples.
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                white += shown.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        QVERIFY(white * 16 > qsizetype(shown.width()) * shown.height() / 4);

        const int before = view->pagesDrawn();
        window->command(QStringLiteral("Last page"))->trigger();
        QCOMPARE(window->currentPage(), 60);
        // The grab forces a paint at the new position, which must draw the last pages but no more
        // than three beyond those drawn before.
        view->viewport()->grab();
        QVERIFY(view->pagesDrawn() > before);
        QVERIFY(view->pagesDrawn() <= before + 3);
    }

    void saveLoadAndExportGoThroughPrompts()
    {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        const auto window = openWindow(2, prompts, dir.path());
        const QString saved = dir.filePath(QStringLiteral("two.tvr"));
        // The queued path is what the scripted save dialog returns, while the name the dialog
        // suggests comes from the report title.
        prompts.queuePath(saved);
        window->command(QStringLiteral("Save Report"))->trigger();
        QCOMPARE(prompts.fileDialogs().back().fileName, QStringLiteral("Sample Report.tvr"));
        QVERIFY(QFile::exists(saved));

        // A one-page report window loads the two-page one.
        const auto other = openWindow(1, prompts, dir.path());
        // The second window replaces its own one page with the saved two-page report, and no
        // message is asked.
        prompts.queuePath(saved);
        other->command(QStringLiteral("Load Report"))->trigger();
        QCOMPARE(other->document().pageCount(), 2);
        QVERIFY(prompts.askedTexts().isEmpty());

        const QString pdf = dir.filePath(QStringLiteral("two.pdf"));
        prompts.queuePath(pdf);
        other->command(QStringLiteral("Export PDF"))->trigger();
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file starts with the %PDF header.
        QVERIFY(file.readAll().startsWith("%PDF"));

        // A damaged file: a clear message, and the pages shown stay.
        QFile bad(dir.filePath(QStringLiteral("bad.tvr")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Bytes that are not a report file, so the load must fail and leave the shown document
        // alone.
        bad.write("PK\x03\x04 not a report");
        bad.close();
        prompts.queuePath(bad.fileName());
        other->command(QStringLiteral("Load Report"))->trigger();
        QCOMPARE(prompts.asked().size(), 1);
        QCOMPARE(prompts.asked().front().icon, Prompts::Icon::Error);
        QVERIFY(prompts.askedTexts().front().contains(QStringLiteral("damaged")));
        QCOMPARE(other->document().pageCount(), 2);

        // Cancelled dialogs do nothing.
        prompts.clear();
        other->command(QStringLiteral("Load Report"))->trigger();
        other->command(QStringLiteral("Save Report"))->trigger();
        QVERIFY(prompts.askedTexts().isEmpty());
    }

    // The preview blocks its caller, so the module is closed from a timer
    // that fires inside the preview's own event loop.
    void closingTheModuleClosesItsPreviewFirst_data()
    {
        QTest::addColumn<bool>("closeAll");
        QTest::newRow("close all") << true;
        QTest::newRow("toolbar toggle") << false;
    }
    void closingTheModuleClosesItsPreviewFirst()
    {
        QFETCH(bool, closeAll);
        ShellFixture f;
        TFormMain& main = f.start();
        const std::size_t index = moduleIndexOfClass("TFormElectricalPhaseLoad");
        main.toggleModule(index);
        QPointer<ModuleWindow> module = qobject_cast<ModuleWindow*>(main.moduleWindow(index));
        QVERIFY(module);
        ReportDefinition report = sampleReport(2);

        QPointer<QWidget> preview;
        bool previewWasModal = false;
        bool returned = false;
        bool moduleAliveAfterReturn = false;
        // The outer timer, owned by the module, fires once QTRY runs the event loop.
        // showReportPreview then blocks, so the inner timer, owned by the main window, fires 50 ms
        // later inside the preview's own loop.
        QTimer::singleShot(0, module, [&]() {
            QTimer::singleShot(50, &main, [&]() {
                preview = module->openPreview();
                // The preview must be shown window-modal with the module as its parent.
                previewWasModal = preview && preview->isVisible() && preview->windowModality() == Qt::WindowModal &&
                                  preview->parentWidget() == module;
                // Both rows close the module while its preview is still open, one by closing all
                // modules and the other by toggling this one.
                if (closeAll)
                    main.CloseModule();
                else
                    main.toggleModule(index);
            });
            showReportPreview(module, report, module->context());
            // This is set only once the blocking call has given control back.
            returned = true;
            // The print code can still finish on its window.
            moduleAliveAfterReturn = !module.isNull() && module->closedUnderPreview();
        });
        QTRY_VERIFY(returned);
        QVERIFY(previewWasModal);
        QVERIFY(moduleAliveAfterReturn);
        // The main window drops the module at once, but the preview and the module are deleted
        // later. Each QPointer turns null when its object is destroyed, which the QTRY checks wait
        // for.
        QVERIFY(main.moduleWindow(index) == nullptr);
        QTRY_VERIFY(preview.isNull());
        QTRY_VERIFY(module.isNull());

        // The module opens again and prints afresh.
        main.toggleModule(index);
        QVERIFY(main.moduleWindow(index) != nullptr);
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
