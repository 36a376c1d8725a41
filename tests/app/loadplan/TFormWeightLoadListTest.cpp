// The weight load list window: rows and footers as the user builds the list,
// and its report.
#include "ModuleFixture.h"
#include "catalogue/CatalogueSchemas.h"
#include "loadplan/TFormWeightLoadList.h"
#include "loadplan/TFormWeightLoadPrint.h"
#include "loadplan/WeightListSchema.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreviewWindow.h"
#include "setup/SetupLayout.h"
#include "table/RecordTableModel.h"
#include "widgets/ListGrid.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace fx = tvx::catalogue::fixture;
namespace weightl = tvx::loadplan::weightl;
using W = TFormWeightLoadList;

namespace {

// Opens the weight list window over opened catalogues, with the C locale so number texts compare
// the same on any machine.
struct Fixture : ModuleFixture<TFormWeightLoadList> {
    Fixture()
    {
        QLocale::setDefault(QLocale::c());
        context->catalogues().openAll();
        open();
    }

    // Puts a fixture with this weight into the catalogue, makes it current
    // and adds it to the list.
    void add(const char* name, double weight)
    {
        tvx::RecordTable& user = context->catalogues().TableFixtureUser();
        user.append();
        user.setField(fx::Manufacturer, std::string("Lumo"));
        user.setField(fx::FixtureName, std::string(name));
        // A weight of 0 leaves the field unset, which models a fixture without a weight.
        if (weight > 0)
            user.setField(fx::Weight, weight);
        user.post();
        // WeightL_Add takes the current record of the merged fixture table, so the new fixture is
        // found there by name and made current; with duplicate names the last match wins.
        tvx::RecordTable& merged = context->catalogues().TableFixtureMerge2();
        const std::size_t field = merged.requireIndex(fx::FixtureName);
        for (std::size_t row = 0; row < merged.recordCount(); ++row) {
            if (merged.valueAt(row, field) == tvx::Value(std::string(name)))
                merged.moveTo(row);
        }
        get<QToolButton>(QStringLiteral("WeightL_Add"))->click();
    }

    ListGrid* grid() { return window->listGrid(); }
    // Types a value into a cell of the list grid, as the user does.
    void type(int row, int column, const QString& text)
    {
        RecordTableModel* model = grid()->model();
        QVERIFY(model->setData(model->index(row, column), text));
    }
    QString cell(int row, int column) { return grid()->model()->displayText(row, column); }
    // Footer texts in the order quantity, kilograms, pounds.
    QStringList footers()
    {
        return {grid()->footerText(W::QuantityFooterColumn), grid()->footerText(W::KilogramFooterColumn),
                grid()->footerText(W::PoundFooterColumn)};
    }
};

// List grid columns: 0 holds the quantity, 3 the unit weight.
constexpr int kQuantityColumn = 0;
constexpr int kWeightColumn = 3;

} // namespace

class TFormWeightLoadListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Worked numbers: 12.5 kg is 27.6 lbs; quantity 4 gives 50 kg and 110.23 lbs in the row;
    // adding Fan at 0.3 kg times 2 makes 6 devices, 50.6 kg and 111.6 lbs.
    void rowsAndFootersFollowTheList()
    {
        Fixture f;
        QCOMPARE(f.footers(), QStringList({QString(), QString(), QString()}));
        f.add("Spot", 12.5);
        // An added row shows in the footers at once.
        QCOMPARE(f.footers(), QStringList({QStringLiteral("Qty of Device(s): 1"), QStringLiteral("Total: 12.5 Kg"),
                                           QStringLiteral("Total: 27.6 Lbs")}));
        f.type(0, kQuantityColumn, QStringLiteral("4"));
        QCOMPARE(f.cell(0, 4), QStringLiteral("50 Kg"));
        QCOMPARE(f.cell(0, 5), QStringLiteral("110.23 Lbs"));
        f.add("Fan", 0.3);
        f.type(1, kQuantityColumn, QStringLiteral("2"));
        // Typed changes reach the footers later than added rows, hence the retrying compare.
        QTRY_COMPARE(f.footers(), QStringList({QStringLiteral("Qty of Device(s): 6"), QStringLiteral("Total: 50.6 Kg"),
                                               QStringLiteral("Total: 111.6 Lbs")}));
        // Deleting rows updates the footers at once; the last one empties them.
        f.grid()->view()->selectAll();
        f.get<QToolButton>(QStringLiteral("WeightL_ClearLine"))->click();
        QCOMPARE(f.window->list().table().totalCount(), std::size_t(0));
        QCOMPARE(f.footers(), QStringList({QString(), QString(), QString()}));
    }

    // A weightless fixture shows "0 Kg" in its row but an empty number in the footers, and a typed
    // 0.5 totals as ".5" with no leading zero.
    void weightlessFixturesShowEmptyTotals()
    {
        Fixture f;
        f.add("Cable", 0);
        QCOMPARE(f.cell(0, kWeightColumn), QStringLiteral("0 Kg"));
        QCOMPARE(f.footers(), QStringList({QStringLiteral("Qty of Device(s): 1"), QStringLiteral("Total:  Kg"),
                                           QStringLiteral("Total:  Lbs")}));
        f.type(0, kWeightColumn, QStringLiteral("0.5"));
        QTRY_COMPARE(f.footers().at(1), QStringLiteral("Total: .5 Kg"));
    }

    // Even with ConfirmSaveList on, a list emptied by ClearLine closes without any prompt.
    void anEmptyListClosesWithoutAQuestion()
    {
        Fixture f;
        f.setup().set(tvx::setup::ConfirmSaveList, 1);
        f.add("Spot", 10);
        f.get<QToolButton>(QStringLiteral("WeightL_ClearLine"))->click();
        f.prompts.clear();
        QVERIFY(f.window->close());
        QVERIFY(f.prompts.asked().isEmpty());
    }

    // Both dialogs are answered with an empty path, which cancels them; the recorded save dialog
    // suggests the description plus .TVW in the user data folder, and the cancelled open leaves
    // the one row in place.
    void fileDialogsOfTheList()
    {
        Fixture f;
        f.add("Spot", 12.5);
        f.window->descriptionEdit()->setText(QStringLiteral("Main stage"));
        f.prompts.queuePath(QString()); // cancelled
        f.window->findChild<QAction*>(QStringLiteral("Save1"))->trigger();
        f.prompts.queuePath(QString());
        f.window->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
        QCOMPARE(f.prompts.fileDialogs().size(), 2);
        const Prompts::FileDialog save = f.prompts.fileDialogs().at(0);
        QCOMPARE(save.caption, QStringLiteral("Save Weight Load List"));
        // The double space in the save filter is part of the expected text.
        QCOMPARE(save.filter, QStringLiteral("Weight Load  Calculator File (*.TVW);;All (*.*)"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("TVW"));
        QCOMPARE(save.fileName, QStringLiteral("Main stage.TVW"));
        QCOMPARE(save.folder, f.context->userDataFolder());
        const Prompts::FileDialog open = f.prompts.fileDialogs().at(1);
        QCOMPARE(open.caption, QStringLiteral("Open Weight Load List"));
        QCOMPARE(open.filter, QStringLiteral("Weight Load List (*.TVW);;All (*.*)"));
        QCOMPARE(f.window->list().table().totalCount(), std::size_t(1));
    }

    // Quantity 4 is typed and printing starts at once, so the report must hold 50 kg although the
    // footers may not have caught up.
    void printingNeverShowsStaleTotals()
    {
        Fixture f;
        f.add("Spot", 12.5);
        // The footers wait for a pause in typing; the report does not.
        f.type(0, kQuantityColumn, QStringLiteral("4"));
        QStringList printed;
        // Queued before the trigger, this timer can only run while Print1 is still executing; it
        // reads the first page of the preview the action opened, then closes it so the action
        // returns.
        QTimer::singleShot(50, f.window, [&]() {
            auto* preview = qobject_cast<ReportPreviewWindow*>(f.window->openPreview());
            if (preview == nullptr)
                return;
            printed = preview->document().laidOut()->pages.front().texts();
            preview->close();
        });
        f.window->findChild<QAction*>(QStringLiteral("Print1"))->trigger();
        QVERIFY(printed.contains(QStringLiteral("Qty of Device(s): 4")));
        QVERIFY(printed.contains(QStringLiteral("Total: 50 Kg")));
    }

    // Built straight from the list table and footer: 12.5 kg times 4 prints 50 Kg and 110.23 Lbs
    // in the row, while the pounds footer has one decimal, 110.2.
    void reportShowsTheListAndItsTotals()
    {
        Fixture f;
        f.add("Spot", 12.5);
        f.type(0, kQuantityColumn, QStringLiteral("4"));
        f.window->descriptionEdit()->setText(QStringLiteral("Main stage"));
        TFormWeightLoadPrint print(*f.context, f.window->list().table(), f.window->list().footer(),
                                   QStringLiteral("Main stage"));
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Landscape);
        const QStringList texts = laid.pages.front().texts();
        for (const char* expected : {"Weight Load Report", "Main stage", "No", "Fixture Name", "Number", "Of Fixture",
                                     "Weight (Kg)", "Weight (Lbs)", "Spot", "4", "12.5 Kg", "50 Kg", "110.23 Lbs",
                                     "Qty of Device(s): 4", "Total: 50 Kg", "Total: 110.2 Lbs"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
    }
};

QTEST_MAIN(TFormWeightLoadListTest)
#include "TFormWeightLoadListTest.moc"
