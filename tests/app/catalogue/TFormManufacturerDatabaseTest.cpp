/*
 * Exercises the manufacturer catalogue window across its combined, default and user tabs. Each
 * case builds a Fixture that puts one maker into the default table and one into the user table,
 * merges them and opens the window. It then drives tabs, menu actions, key presses and link clicks
 * by object name. It checks the grid names, the prompts raised and the table counts. The last case
 * lays out the print report of the user table alone.
 */
#include "CatalogueWindowFixture.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/DataSource.h"
#include "catalogue/TFormManufacturerDatabase.h"
#include "catalogue/TFormManufacturerDatabasePrint.h"
#include "reports/ReportLayout.h"
#include "table/RecordTableModel.h"
#include "widgets/LinkLabel.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

namespace mf = tvx::catalogue::manufacturer;
using tvx::RecordTable;

namespace {

// Appends, fills and posts one record, so each call adds one record to the table. A maker given
// only a name gets "-" as its website and empty email fields.
void addMaker(RecordTable& table, const char* name, const char* website = "-", const char* info = "",
              const char* support = "")
{
    table.append();
    table.setField(mf::Manufacturer, std::string(name));
    table.setField(mf::Website, std::string(website));
    table.setField(mf::EmailInfo, std::string(info));
    table.setField(mf::EmailSupport, std::string(support));
    table.post();
}

QStringList names(const RecordGrid* grid)
{
    // Texts of grid column 0, which are the manufacturer names in the order the grid shows them.
    return columnTexts(grid, 0);
}

} // namespace

class TFormManufacturerDatabaseTest : public QObject {
    Q_OBJECT

    struct Fixture : CatalogueWindowFixture<TFormManufacturerDatabase> {
        Fixture()
        {
            // Both tables are filled before UpdateManufacturerMerge, so the combined view starts
            // with DefCo and UserCo. The user support field holds a file URL, which the link-label
            // case expects never to reach the opener.
            addMaker(cat().TableManufacturer(), "DefCo");
            addMaker(cat().TableManufacturerUser(), "UserCo", "www.userco.com", "info@userco.com",
                     "file:///etc/passwd");
            cat().UpdateManufacturerMerge();
        }
    };

private slots:
    void opensOnCombinedAndFollowsDefaultDatabaseOff()
    {
        Fixture f;
        // The shared data source points at the user table before opening, and the window still
        // starts on the combined tab with both makers.
        f.context->DataSourceManufacturer().setTable(&f.cat().TableManufacturerUser());
        TFormManufacturerDatabase& w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("TVX Manufacturer Database"));
        QCOMPARE(w.currentTab(), int(CatalogueWindow::CombinedTab));
        QCOMPARE(names(f.grid()), (QStringList{"DefCo", "UserCo"}));
        QVERIFY(f.get<QWidget>(QStringLiteral("DataDBNavigator1"))->isVisible());
        QCOMPARE(f.get<QWidget>(QStringLiteral("DataDBNavigator2_Insert"))->toolTip(),
                 QStringLiteral("Add new manufacturer"));

        // What Preferences does when "Use Default Database" is cleared.
        f.setup().set(tvx::setup::DefaultCataloguesExcluded, 1);
        // Excluding the default catalogue and then notifying makes the window reload. The combined
        // grid drops DefCo, and the name edit follows the current row, which is now UserCo.
        f.cat().setDefaultExcluded(true);
        f.context->notifyDefaultDatabaseChanged();
        QCOMPARE(names(f.grid()), QStringList{"UserCo"});
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("DataManufacturerNameEdit"))->text(), QStringLiteral("UserCo"));
    }

    void defaultCatalogueIsBlockedWithoutSaveDefaultData()
    {
        Fixture f;
        f.open();
        f.showTab(CatalogueWindow::DefaultTab);
        auto* name = f.get<QLineEdit>(QStringLiteral("DataManufacturerNameEdit"));
        // Typing "xy" into the name edit and "z" into the grid makes three key presses on the
        // default tab. Each is answered by the guard prompt, and the name stays DefCo.
        QTest::keyClicks(name, QStringLiteral("xy"));
        QTest::keyClick(f.grid(), Qt::Key_Z);
        const QString guard = QStringLiteral("Use the USER Database to Edit or Add record");
        QCOMPARE(f.prompts.askedTexts(), QStringList(3, guard));
        QCOMPARE(name->text(), QStringLiteral("DefCo"));

        f.prompts.clear();
        // Copy only reads, so it raises no prompt. Add, Delete, Duplicate and Paste each prompt
        // once, which gives four prompts and leaves the default table at one record.
        f.item("CopyRecord1")->trigger();
        for (const char* command : {"Add1", "DeleteRecord1", "DuplicateCurrentRecord1", "PasteRecord1"})
            f.item(command)->trigger();
        QCOMPARE(f.prompts.askedTexts(), QStringList(4, guard));
        QCOMPARE(f.cat().TableManufacturer().totalCount(), std::size_t(1));

        // With "Save Default Data" the default catalogue takes new records.
        f.prompts.clear();
        // With Save Default Data on, Add posts straight into the default table: no prompt, two
        // records, and the current record's website is "-".
        f.context->setSaveDefaultData(true);
        f.item("Add1")->trigger();
        QVERIFY(f.prompts.asked().isEmpty());
        QCOMPARE(f.cat().TableManufacturer().totalCount(), std::size_t(2));
        QCOMPARE(std::get<std::string>(f.cat().TableManufacturer().value(mf::Website)), std::string("-"));
    }

    void userManufacturerPostedIsListedOnCombinedAndPastesFromDefault()
    {
        Fixture f;
        f.open();
        f.showTab(CatalogueWindow::DefaultTab);
        // DefCo is copied on the default tab and pasted into the user tab, then NewCo is added and
        // posted. The user tab then lists three names, and the combined tab shows DefCo twice,
        // once from each table.
        f.item("CopyRecord1")->trigger();
        f.showTab(CatalogueWindow::UserTab);
        f.item("PasteRecord1")->trigger();
        f.item("Add1")->trigger();
        f.get<QLineEdit>(QStringLiteral("DataManufacturerNameEdit"))->setText(QStringLiteral("NewCo"));
        f.get<QLineEdit>(QStringLiteral("DataManufacturerPhoneEdit"))->setText(QStringLiteral("+1 555 0100"));
        f.item("Post1")->trigger();
        QCOMPARE(names(f.grid()), (QStringList{"DefCo", "NewCo", "UserCo"}));
        f.showTab(CatalogueWindow::CombinedTab);
        QCOMPARE(names(f.grid()), (QStringList{"DefCo", "DefCo", "NewCo", "UserCo"}));
        QVERIFY(f.prompts.asked().isEmpty());
    }

    void linkLabelsOpenOnlyWebAndMailAddresses()
    {
        Fixture f;
        f.open();
        f.showTab(CatalogueWindow::UserTab);
        // Each label's opener is replaced by a lambda that only records the URL, so clicks open
        // nothing outside the test.
        QList<QUrl> opened;
        for (const char* name : {"LabelWebsiteLink", "LabelEmailInfoLink", "LabelEmailSupportLink"})
            f.get<LinkLabel>(QLatin1String(name))->setOpener([&opened](const QUrl& url) { opened << url; });
        auto* web = f.get<LinkLabel>(QStringLiteral("LabelWebsiteLink"));
        QCOMPARE(web->text(), QStringLiteral("www.userco.com"));
        QTest::mouseClick(web, Qt::LeftButton);
        QTest::mouseClick(f.get<LinkLabel>(QStringLiteral("LabelEmailInfoLink")), Qt::LeftButton);
        auto* support = f.get<LinkLabel>(QStringLiteral("LabelEmailSupportLink"));
        QCOMPARE(support->text(), QStringLiteral("file:///etc/passwd"));
        QTest::mouseClick(support, Qt::LeftButton);
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("http://www.userco.com")),
                                      QUrl(QStringLiteral("mailto:info@userco.com"))}));
    }

    void printingTheUserCataloguePrintsOnlyUserRecords()
    {
        Fixture f;
        RecordTable& user = f.cat().TableManufacturerUser();
        // The user record is put in edit mode and posted with both phone numbers, so the report
        // has values for its phone rows.
        user.first();
        user.edit();
        user.setField(mf::Phone, std::string("+1 555 0100"));
        user.setField(mf::PhoneHotLine, std::string("+1 555 0199"));
        user.post();
        // The print is built from the user table alone. Its first page must carry the headings,
        // the row number 1 and every UserCo value, and no DefCo.
        TFormManufacturerDatabasePrint print(*f.context, user, QStringLiteral("User Database"));
        const LaidOutReport laid = layoutReport(print.report());
        QCOMPARE(laid.orientation, PageOrientation::Landscape);
        const QStringList texts = laid.pages.front().texts();
        for (const char* expected :
             {"Manufacturer Database", "User Database", "No.", "1", "Manufacturer:", "UserCo", "Website Address:",
              "www.userco.com", "Email Address for Info:", "info@userco.com", "Email Address for Support:",
              "Main Phone Number:", "+1 555 0100", "Support Phone Number:", "+1 555 0199"})
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
        QVERIFY(!texts.contains(QStringLiteral("DefCo")));
    }
};

QTEST_MAIN(TFormManufacturerDatabaseTest)
#include "TFormManufacturerDatabaseTest.moc"
