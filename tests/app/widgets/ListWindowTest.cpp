// What every list window gets from the list-window base, checked on each
// list window: one row per window in listWindowCases().
#include "ModuleFixture.h"
#include "catalogue/CatalogueSchemas.h"
#include "electrical/TFormElectricalLoadList.h"
#include "setup/SetupLayout.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/ScriptedPrompts.h"
#include "widgets/ListWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace fx = tvx::catalogue::fixture;

namespace {

// One list window under test: a name used in row labels, a factory for the window and a way to add
// records as the user does.
struct ListWindowCase {
    const char* name;
    // The window over a context whose catalogues are open.
    std::function<ListWindow*(AppContext&)> create;
    // Adds `count` records the way the user does.
    std::function<void(ListWindow&, AppContext&, int count)> add;
    QString extension; // of the files the case saves
};

// Puts one user fixture into the catalogue and makes it current.
void pickFixture(AppContext& context, const char* name, double watts)
{
    // The fixture is appended and posted in the user catalogue, then located by name in
    // TableFixtureMerge2 so the merged table's cursor sits on it; with no matching row the cursor
    // stays where it was, and with several matches the last one wins.
    tvx::RecordTable& user = context.catalogues().TableFixtureUser();
    user.append();
    user.setField(fx::Manufacturer, std::string("Lumo"));
    user.setField(fx::FixtureName, std::string(name));
    user.setField(fx::Watts, watts);
    user.post();
    tvx::RecordTable& merged = context.catalogues().TableFixtureMerge2();
    const std::size_t field = merged.requireIndex(fx::FixtureName);
    for (std::size_t row = 0; row < merged.recordCount(); ++row) {
        if (merged.valueAt(row, field) == tvx::Value(std::string(name)))
            merged.moveTo(row);
    }
}

const std::vector<ListWindowCase>& listWindowCases()
{
    // Built once and kept for the program's life, so Fixture can hold a reference into it.
    static const std::vector<ListWindowCase> cases = {
        {"electrical load list", [](AppContext& c) -> ListWindow* { return new TFormElectricalLoadList(c); },
         [](ListWindow& w, AppContext& c, int count) {
             // Counts calls across the whole test run, so each call picks a new name and wattage:
             // the first is Par 1 at 501, the second Par 2 at 502.
             static int n = 0;
             ++n;
             pickFixture(c, qPrintable(QStringLiteral("Par %1").arg(n)), 500 + n);
             // A working voltage is chosen before the Add clicks, and each click is expected to
             // add one record for the current fixture.
             w.findChild<QComboBox*>(QStringLiteral("ComboBoxWorkingVoltage"))->setCurrentIndex(0);
             for (int i = 0; i < count; ++i)
                 w.findChild<QToolButton*>(QStringLiteral("ElecL_Add"))->click();
         },
         QStringLiteral("EL3")},
    };
    return cases;
}

// Members are destroyed in reverse order, so the window is deleted first in the destructor body,
// then the context, the prompts and the temporary folder go.
struct Fixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<AppContext> context;
    // A QPointer turns null if the window is destroyed elsewhere, and deleting null does nothing.
    QPointer<ListWindow> window;
    const ListWindowCase& kase;

    explicit Fixture(int index) : kase(listWindowCases().at(std::size_t(index)))
    {
        quietOffscreenPlatform();
        // The Data and Resources folders exist before AppContext is built on the temporary folder,
        // and all catalogues are opened before the window is created, as the case's create
        // expects.
        QDir().mkpath(folder() + QStringLiteral("Data"));
        QDir().mkpath(folder() + QStringLiteral("Resources"));
        context = std::make_unique<AppContext>(folder(), prompts);
        context->catalogues().openAll();
        window = kase.create(*context);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    ~Fixture() { delete window.data(); }

    QString folder() const { return dir.path() + QLatin1Char('/'); }
    // For example, file("two") with extension EL3 gives the temporary folder followed by two.EL3.
    QString file(const char* base) const { return folder() + QLatin1String(base) + QLatin1Char('.') + kase.extension; }
    void add(int count) { kase.add(*window, *context, count); }
    std::size_t count() const { return window->listTable().totalCount(); }
    // Actions are found by their object name, such as Save1 or Open1.
    void run(const char* action) { window->findChild<QAction*>(QLatin1String(action))->trigger(); }
    void save(const QString& path)
    {
        // The path is queued before the action so the scripted prompts can answer the save dialog
        // it opens.
        prompts.queuePath(path);
        run("Save1");
    }
    void open(const QString& path, std::optional<Prompts::Answer> clear = std::nullopt)
    {
        prompts.queuePath(path);
        // The answer to the clear question is queued only when one is given, after the path.
        if (clear)
            prompts.queueAnswer(*clear);
        run("Open1");
    }
    void describe(const QString& text)
    {
        QLineEdit* edit = window->descriptionEdit();
        // Selecting all first makes the typed text replace the description, as a user's typing
        // would.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file gives empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The first data column of every test: the window's row in listWindowCases().
void addWindowColumn()
{
    QTest::addColumn<int>("window");
}

void addCaseRows(const std::function<void(int index, const char* name)>& rows)
{
    // Calls rows once per case with its index and name, so each data function adds its rows for
    // every list window.
    for (std::size_t i = 0; i < listWindowCases().size(); ++i)
        rows(int(i), listWindowCases()[i].name);
}

} // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's own dialogs are used instead of the platform's.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void closeQuestionNeverLosesAList_data()
    {
        addWindowColumn();
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("closes");
        addCaseRows([](int i, const char* name) {
            QTest::addRow("%s: cancel", name) << i << int(Prompts::Answer::Cancel) << false << false;
            QTest::addRow("%s: no", name) << i << int(Prompts::Answer::No) << false << true;
            QTest::addRow("%s: yes, dialog cancelled", name) << i << int(Prompts::Answer::Yes) << false << false;
            QTest::addRow("%s: yes, save fails", name) << i << int(Prompts::Answer::Yes) << true << false;
            QTest::addRow("%s: yes, saved", name) << i << int(Prompts::Answer::Yes) << false << true;
        });
    }
    void closeQuestionNeverLosesAList()
    {
        QFETCH(int, window);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, closes);
        Fixture f(window);
        // With ConfirmSaveList on, closing a modified list asks first.
        f.context->setup().set(tvx::setup::ConfirmSaveList, 1);
        f.add(2);
        QVERIFY(f.window->modified());
        f.prompts.clear();
        f.prompts.queueAnswer(Prompts::Answer(answer));
        // A save is expected only when the answer is Yes and the close goes through.
        const bool saves = answer == int(Prompts::Answer::Yes) && closes;
        // A path inside missing folders makes the save fail, which adds a second message to the
        // close question.
        if (saveFails)
            f.prompts.queuePath(f.folder() + QStringLiteral("missing/folder/list.") + f.kase.extension);
        else if (saves)
            f.prompts.queuePath(f.file("closing"));
        // For the Yes row with no path queued, the save dialog has no path to return and the
        // window is expected to stay open.
        QCOMPARE(f.window->close(), closes);
        QCOMPARE(f.prompts.asked().size(), saveFails ? 2 : 1);
        // A window that stays open keeps both records and its modified flag.
        if (!closes) {
            QVERIFY(f.window);
            QCOMPARE(f.count(), std::size_t(2));
            QVERIFY(f.window->modified());
        }
        if (saves)
            QVERIFY(!Fixture::bytes(f.file("closing")).isEmpty());
    }

    void openingIntoAListAppendsOrReplaces_data()
    {
        addWindowColumn();
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expected");
        addCaseRows([](int i, const char* name) {
            // After saving two records and adding a third, No appends the two saved records for 5,
            // while Yes clears first and leaves 2.
            QTest::addRow("%s: no appends", name) << i << int(Prompts::Answer::No) << 5;
            QTest::addRow("%s: yes replaces", name) << i << int(Prompts::Answer::Yes) << 2;
        });
    }
    void openingIntoAListAppendsOrReplaces()
    {
        QFETCH(int, window);
        QFETCH(int, answer);
        QFETCH(int, expected);
        Fixture f(window);
        f.add(2);
        f.save(f.file("two"));
        f.add(1);
        f.prompts.clear();
        f.open(f.file("two"), Prompts::Answer(answer));
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Do you want to clear the current list?")});
        QCOMPARE(f.count(), std::size_t(expected));
        // Opening a file leaves the list unmodified in both cases.
        QVERIFY(!f.window->modified());
    }

    void savedListReopensByteForByte_data()
    {
        addWindowColumn();
        addCaseRows([](int i, const char* name) { QTest::newRow(name) << i; });
    }
    void savedListReopensByteForByte()
    {
        QFETCH(int, window);
        Fixture f(window);
        f.add(3);
        f.describe(QStringLiteral("Main stage"));
        f.save(f.file("first"));
        QVERIFY(!f.window->modified());
        // Yes replaces the list, so the reopened list holds exactly the three saved records.
        f.open(f.file("first"), Prompts::Answer::Yes);
        QVERIFY(!f.window->modified());
        QCOMPARE(f.count(), std::size_t(3));
        QCOMPARE(f.window->descriptionEdit()->text(), QStringLiteral("Main stage"));
        f.save(f.file("second"));
        // Saving the reopened list must give the same bytes as the first file.
        QCOMPARE(Fixture::bytes(f.file("second")), Fixture::bytes(f.file("first")));
    }

    void emptyListKeepsItsDescription_data()
    {
        addWindowColumn();
        addCaseRows([](int i, const char* name) { QTest::newRow(name) << i; });
    }
    void emptyListKeepsItsDescription()
    {
        QFETCH(int, window);
        Fixture f(window);
        f.describe(QStringLiteral("Spare"));
        f.save(f.file("spare"));
        // The description is cleared so that only the file can bring it back.
        f.window->descriptionEdit()->clear();
        f.open(f.file("spare"));
        QCOMPARE(f.count(), std::size_t(0));
        QCOMPARE(f.window->descriptionEdit()->text(), QStringLiteral("Spare"));
    }

    void aFileOfAnotherKindChangesNothing_data()
    {
        addWindowColumn();
        QTest::addColumn<QByteArray>("bytes");
        addCaseRows([](int i, const char* name) {
            QByteArray noise;
            // A fixed formula gives the same 4000 bytes on every run.
            for (int k = 0; k < 4000; ++k)
                noise.append(char((k * 7919 + 13) % 256));
            QTest::addRow("%s: random bytes", name) << i << noise;
            // Text in the shape of a fixture catalogue rather than a list.
            QTest::addRow("%s: fixture catalogue", name)
                << i << QByteArray("\"Fixture\",\"Manufacturer\",\r\n\"Par\",\"Lumo\",\r\n");
        });
    }
    void aFileOfAnotherKindChangesNothing()
    {
        QFETCH(int, window);
        QFETCH(QByteArray, bytes);
        Fixture f(window);
        f.add(2);
        f.describe(QStringLiteral("Keep"));
        const QString path = f.file("noise");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        f.prompts.clear();
        f.open(path, Prompts::Answer::Yes); // a clear question would empty the list
        // Only the refusal message is asked, beginning with the file name 'noise.' plus the
        // extension; the clear question is not asked.
        QCOMPARE(f.prompts.asked().size(), 1);
        QVERIFY2(f.prompts.askedTexts().first().startsWith(QStringLiteral("noise.") + f.kase.extension +
                                                           QStringLiteral(" is not ")),
                 qPrintable(f.prompts.askedTexts().first()));
        // The list, its description and its modified flag are all as they were before the open.
        QCOMPARE(f.count(), std::size_t(2));
        QCOMPARE(f.window->descriptionEdit()->text(), QStringLiteral("Keep"));
        QVERIFY(f.window->modified());
    }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
