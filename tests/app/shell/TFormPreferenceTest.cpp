/*
 * Drives the Preferences window of a started shell and checks that each control writes through to
 * the setup record and the context at once. Each test builds its own ShellFixture, starts the main
 * window and opens Preferences with open(), which toggles the module and waits for activation.
 * Checkbox rows carry the setup offset each box writes and the value stored when it is ticked.
 * DocumentsFolder redirects the desktop documents location for the folder tests, and the test that
 * uses it builds it before the fixture.
 */
#include "ShellFixture.h"

#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/ModuleTable.h"
#include "shell/TFormPreference.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// Points the desktop's documents folder at a folder of the test's own, through
// a user-dirs file in a private configuration folder.
class DocumentsFolder {
public:
    // Writes a user-dirs file naming path_ as the documents folder, and only afterwards points
    // XDG_CONFIG_HOME at the private configuration folder; with create false the named folder is
    // left missing, which the no-documents-folder row relies on.
    DocumentsFolder(const QString& name, bool create)
        : path_(config_.path() + QLatin1Char('/') + name), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        QFile dirs(config_.path() + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(path_) + "\"\n");
        if (create)
            QDir().mkpath(path_);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }
    ~DocumentsFolder()
    {
        // A null QByteArray means the variable was unset, so it is removed again rather than set
        // to an empty value; this runs before config_ and its folder are destroyed.
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString path() const { return path_; }

private:
    QTemporaryDir config_;
    QString path_;
    QByteArray oldConfig_;
};

class TFormPreferenceTest : public QObject {
    Q_OBJECT

    // Opens Preferences through the toolbar and activates it.
    static TFormPreference* open(TFormMain& main)
    {
        const std::size_t index = moduleIndexOfClass("TFormPreference");
        main.toggleModule(index);
        auto* w = qobject_cast<TFormPreference*>(main.moduleWindow(index));
        w->activateWindow();
        // When the window does not report activation within the wait, loadControls is called
        // directly, so the controls hold the setup values either way.
        if (!QTest::qWaitForWindowActive(w))
            w->loadControls();
        return w;
    }

private slots:
    void freshRecordTicksUseDefaultDatabaseAndConfirmSaveList()
    {
        ShellFixture f;
        TFormPreference* w = open(f.start());
        // A new setup file asks before a list is lost.
        for (QCheckBox* box : w->findChildren<QCheckBox*>())
            QCOMPARE(box->isChecked(), box->objectName() == QStringLiteral("CheckBoxUseDefaultDatabase") ||
                                           box->objectName() == QStringLiteral("CheckBoxConfirmSaveList"));
        // The window opens at its narrow size; Browse widens it to 640 and selecting a folder
        // narrows it back, as selectedFolderIsUsedAtOnce checks.
        QCOMPARE(w->size(), QSize(420, 320));
    }

    // Each row gives the box's object name, the setup offset it writes as a 32-bit integer and the
    // value stored there when the box is ticked; the last box stores 0 when ticked.
    void clickWritesItsOffset_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("whenTicked");
        QTest::newRow("tray") << "CheckBoxTrayIcon" << 16 << 1;
        QTest::newRow("stay on top") << "CheckBoxToolBarStayOnTop" << 20 << 1;
        QTest::newRow("confirm save list") << "CheckBoxConfirmSaveList" << 36 << 1;
        QTest::newRow("confirm close") << "CheckBoxConfirmClose" << 40 << 1;
        QTest::newRow("start minimized") << "CheckBoxStartMinimized" << 44 << 1;
        QTest::newRow("use default database (inverted)") << "CheckBoxUseDefaultDatabase" << 48 << 0;
    }

    void clickWritesItsOffset()
    {
        QFETCH(QString, box);
        QFETCH(int, offset);
        QFETCH(int, whenTicked);
        ShellFixture f;
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        auto* check = w->findChild<QCheckBox*>(box);
        const bool wasTicked = check->isChecked();
        check->click();
        QCOMPARE(check->isChecked(), !wasTicked);
        // Works for either starting state: for CheckBoxUseDefaultDatabase whenTicked is 0, so a
        // box that ends up unticked expects 1 - 0 = 1 at offset 48.
        const int expected = check->isChecked() ? whenTicked : 1 - whenTicked;
        QCOMPARE(main.context().setup().int32AtOffset(std::size_t(offset)), expected);
        // A second click must store the opposite value, so each box is checked in both directions
        // whatever its fresh state.
        check->click();
        QCOMPARE(main.context().setup().int32AtOffset(std::size_t(offset)), 1 - expected);
    }

    void useDefaultDatabaseUpdatesStatusBarAtOnce()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        // The box starts ticked on a fresh setup, so one click turns it off and the status bar
        // must change while Preferences is still open.
        w->findChild<QCheckBox*>(QStringLiteral("CheckBoxUseDefaultDatabase"))->click();
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(),
                 QStringLiteral("Default Database OFF"));
    }

    void clearedUserNameStoresPlaceholder()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("EditUserName"));
        // Each keystroke is written to the setup record, with no confirm step.
        QTest::keyClicks(edit, QStringLiteral("Ann"));
        QCOMPARE(main.context().setup().get(tvx::setup::UserName), std::string("Ann"));
        edit->selectAll();
        // An emptied field stores the placeholder text rather than an empty string.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(main.context().setup().get(tvx::setup::UserName), std::string("<User Name>"));
    }

    void missingDataFolderFallsBackToDataFolder()
    {
        ShellFixture f;
        tvx::SetupRecord record;
        // A setup record naming a folder that does not exist is written before the shell starts.
        record.set(tvx::setup::UserDataFolder, "/no/such/folder");
        f.writeSetup(record);
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        const QString dataFolder = f.folder() + QStringLiteral("Data");
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("EditDataFolder"))->text(), dataFolder);
        QCOMPARE(QString::fromStdString(main.context().setup().get(tvx::setup::UserDataFolder)), dataFolder);
        // The context's folder carries a trailing slash, while the edit and the stored setup value
        // do not.
        QCOMPARE(main.context().userDataFolder(), dataFolder + QLatin1Char('/'));
    }

    // A fresh setup sends lists to the user's documents folder; without one,
    // or with one the setup record cannot hold, to the data folder.
    // Preferences show that folder, store it, and the folder tree opens at it.
    void freshRecordStartsListsInDocuments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<bool>("used");
        // Rows name the documents folder, say whether DocumentsFolder creates it, and whether the
        // program should use it instead of the data folder.
        QTest::newRow("documents folder") << QStringLiteral("My Documents") << true << true;
        QTest::newRow("Windows-1252 letters") << QStringLiteral("Documents é") << true << true;
        QTest::newRow("no documents folder") << QStringLiteral("My Documents") << false << false;
        QTest::newRow("name the setup record cannot hold")
            << QString::fromUtf8("Документы") << true << false;
    }

    void freshRecordStartsListsInDocuments()
    {
        QFETCH(QString, name);
        QFETCH(bool, documentsExist);
        QFETCH(bool, used);
        // Built before ShellFixture so the environment already points at the test's documents
        // folder when the shell starts.
        DocumentsFolder documents(name, documentsExist);
        ShellFixture f;
        TFormMain& main = f.start();
        const QString expected = used ? documents.path() : f.folder() + QStringLiteral("Data");
        // Confirms the redirection took effect, so a failure here points at the test environment
        // rather than the program.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents.path());
        QCOMPARE(main.context().userDataFolder(), expected + QLatin1Char('/'));

        // A list window's Open dialog starts there.
        const std::size_t loadList = moduleIndexOfClass("TFormElectricalLoadList");
        // The load list window is opened, its Open button clicked, and the last file dialog
        // recorded by the scripted prompts must start in the expected folder; toggling again
        // closes the window before Preferences opens.
        main.toggleModule(loadList);
        QWidget* list = main.moduleWindow(loadList);
        QVERIFY(list != nullptr);
        list->findChild<QAbstractButton*>(QStringLiteral("ElecL_Open"))->click();
        QVERIFY(!f.prompts.fileDialogs().isEmpty());
        QCOMPARE(f.prompts.fileDialogs().last().folder, expected + QLatin1Char('/'));
        main.toggleModule(loadList);

        TFormPreference* w = open(main);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("EditDataFolder"))->text(), expected);
        QCOMPARE(QString::fromStdString(main.context().setup().get(tvx::setup::UserDataFolder)), expected);
        w->findChild<QPushButton*>(QStringLiteral("ButtonBrowse"))->click();
        // QTRY_COMPARE retries until the tree, which is filled asynchronously, reports the folder
        // as selected.
        QTRY_COMPARE(w->selectedTreeFolder(), expected);
        // Shown, and still shown once the folders above it were read in
        // the background.
        auto* tree = w->findChild<QTreeView*>(QStringLiteral("ShellTreeView1"));
        const auto targetInView = [tree]() {
            // True when the current item's rectangle overlaps the visible viewport, that is, when
            // the tree has scrolled to it.
            return tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex()));
        };
        QTRY_VERIFY(targetInView());
        // The fixed wait gives the background reading time to finish and possibly scroll again,
        // after which the target must still be visible.
        QTest::qWait(400);
        QTRY_VERIFY(targetInView());
    }

    void selectedFolderIsUsedAtOnce()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        const QString lists = f.folder() + QStringLiteral("Show Lists");
        QVERIFY(QDir().mkpath(lists));
        w->findChild<QPushButton*>(QStringLiteral("ButtonBrowse"))->click();
        QCOMPARE(w->width(), 640);
        // Selection in the tree is asynchronous, so it is awaited before BitBtnSelectFolder
        // applies it.
        w->selectTreeFolder(lists);
        QTRY_COMPARE(w->selectedTreeFolder(), lists);
        w->findChild<QPushButton*>(QStringLiteral("BitBtnSelectFolder"))->click();
        QCOMPARE(w->width(), 420);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("EditDataFolder"))->text(), lists);
        QCOMPARE(QString::fromStdString(main.context().setup().get(tvx::setup::UserDataFolder)), lists);
        QCOMPARE(main.context().userDataFolder(), lists + QLatin1Char('/'));
    }

    void folderPathOver255CharactersIsRefused()
    {
        ShellFixture f;
        TFormMain& main = f.start();
        TFormPreference* w = open(main);
        QString deep = f.folder();
        // Appends 61-character segments, 60 'd' plus a slash, until the path exceeds 260
        // characters; from a 40-character temporary folder four segments give 284 characters, and
        // chop then removes the trailing slash, leaving 283.
        while (deep.size() <= 260)
            deep += QString(60, QLatin1Char('d')) + QLatin1Char('/');
        deep.chop(1);
        QVERIFY(QDir().mkpath(deep));
        const std::string before = main.context().setup().get(tvx::setup::UserDataFolder);
        w->selectTreeFolder(deep);
        QTRY_COMPARE(w->selectedTreeFolder(), deep);
        w->findChild<QPushButton*>(QStringLiteral("BitBtnSelectFolder"))->click();
        // The refusal is reported through the scripted prompts, and exactly one message is
        // expected.
        QCOMPARE(f.prompts.askedTexts(),
                 QStringList{QStringLiteral("Folder Path is longer than 255 characters, select another folder")});
        // The stored folder must be unchanged after the refusal.
        QCOMPARE(main.context().setup().get(tvx::setup::UserDataFolder), before);
    }
};

QTEST_MAIN(TFormPreferenceTest)
#include "TFormPreferenceTest.moc"
