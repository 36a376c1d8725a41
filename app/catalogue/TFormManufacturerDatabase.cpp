/*
 * Builds the manufacturer catalogue window on CatalogueWindow, over the default, user and merged
 * manufacturer tables. The panel holds six bound edits with labels. Link labels beside the website
 * and two email rows are refreshed from the current record by currentShown. The grid context menu
 * appears only on editable tabs. On each later activation, the current tab is switched to match
 * the table the manufacturer data source shows. Printing builds a report for the chosen tab's
 * table.
 */
#include "catalogue/TFormManufacturerDatabase.h"

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueWindowTexts.h"
#include "catalogue/DataSource.h"
#include "catalogue/TFormManufacturerDatabasePrint.h"
#include "reports/ReportPreview.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"
#include "table/RecordTable.h"
#include "widgets/LinkLabel.h"
#include "widgets/RecordGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace mf = tvx::catalogue::manufacturer;
namespace setup = tvx::setup;

namespace {

// Grid column order; the default widths set in the constructor follow the same order.
const std::vector<const char*> kGridFields = {mf::Manufacturer, mf::Website,   mf::Phone,
                                              mf::PhoneHotLine, mf::EmailInfo, mf::EmailSupport};

// Tables are ordered default, user, merge, the same order printTable uses to index by tab.
CatalogueWindow::Config manufacturerConfig(AppContext& context)
{
    auto& cat = context.catalogues();
    CatalogueWindow::Config c;
    c.tabControlName = QStringLiteral("TabControlManufacturer");
    c.source = &context.DataSourceManufacturer();
    c.tables = {&cat.TableManufacturer(), &cat.TableManufacturerUser(), &cat.TableManufacturerMerge()};
    c.gridFields = kGridFields;
    c.gridName = QStringLiteral("DataDBGridManufacturer");
    c.fullNavigatorName = QStringLiteral("DataDBNavigator2");
    c.browseNavigatorName = QStringLiteral("DataDBNavigator1");
    c.fullNavigatorHints = {QStringLiteral("Begining"),
                            QStringLiteral("Previous"),
                            QStringLiteral("Next"),
                            QStringLiteral("End"),
                            QStringLiteral("Add new manufacturer"),
                            QStringLiteral("Delete manufacturer"),
                            QStringLiteral("Edit"),
                            QStringLiteral("Refresh")};
    c.geometry = setup::ManufacturerDatabaseGeometry;
    c.columnWidths = setup::ManufacturerDatabaseColumnWidths;
    c.addCaption = QStringLiteral("Add Record");
    c.deleteCaption = QStringLiteral("Delete Record");
    c.copyCaption = QStringLiteral("Copy Record");
    c.pasteCaption = QStringLiteral("Paste Record");
    c.disableRecordItems = false;
    c.guardGrid = true;
    return c;
}

} // namespace

TFormManufacturerDatabase::TFormManufacturerDatabase(AppContext& context)
    : CatalogueWindow(context, manufacturerConfig(context))
{
    setObjectName(QStringLiteral("FormManufacturerDatabase"));
    setWindowTitle(QStringLiteral("TVX Manufacturer Database"));
    buildFrame(buildPanel());
    buildMenus();
    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName(QStringLiteral("PopupMenuManufacturerGridList"));
    gridMenu_->addAction(QStringLiteral("&Copy Record"), this, [this]() { copyRecord(); });
    gridMenu_->addAction(QStringLiteral("&Paste Record"), this, [this]() { pasteRecord(); });
    gridMenu_->addAction(QStringLiteral("&Delete Record"), this, [this]() { deleteRecord(); });
    grid_->setDefaultColumnWidths({180, 220, 130, 130, 200, 200});
    resize(1000, 560);
    // Fills the links once so they match the initial current record.
    currentShown();
}

QWidget* TFormManufacturerDatabase::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelManufacturer"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(3);
    // Each row gives the edit's object name, the bound field and the label text.
    struct Row {
        const char* name;
        const char* field;
        const char* label;
    };
    const Row rows[] = {
        {"DataManufacturerNameEdit", mf::Manufacturer, "Manufacturer Name"},
        {"DataManufacturerWebSiteEdit", mf::Website, "Manufacturer Website address"},
        {"DataManufacturerPhoneEdit", mf::Phone, "Manufacturer Main Phone Number"},
        {"DataManufacturerPhoneHotLineEdit", mf::PhoneHotLine, "Manufacturer HotLine Phone Number"},
        {"DataManufacturerEmailnfoEdit", mf::EmailInfo, "Manufacturer Email for General Information"},
        {"DataManufacturerEmailSupportEdit", mf::EmailSupport, "Manufacturer Email for Technical Support"},
    };
    // r follows the rows array, so the links placed at rows 1, 4 and 5 sit beside the Website,
    // EmailInfo and EmailSupport edits.
    int r = 0;
    for (const Row& row : rows) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(row.name));
        bindEdit(edit, row.field);
        grid->addWidget(new QLabel(QString::fromLatin1(row.label), panel), r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
    }
    // These converters turn a field's text into a link target for the LinkLabels.
    const auto web = [](std::string_view text) { return tvx::catalogue::webLinkTarget(text); };
    const auto mail = [](std::string_view text) { return tvx::catalogue::mailLinkTarget(text); };
    websiteLink_ = new LinkLabel(QStringLiteral("LabelWebsiteLink"), web, panel);
    emailInfoLink_ = new LinkLabel(QStringLiteral("LabelEmailInfoLink"), mail, panel);
    emailSupportLink_ = new LinkLabel(QStringLiteral("LabelEmailSupportLink"), mail, panel);
    grid->addWidget(websiteLink_, 1, 2);
    grid->addWidget(emailInfoLink_, 4, 2);
    grid->addWidget(emailSupportLink_, 5, 2);
    // The edits' column gets twice the stretch of the links' column.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    return panel;
}

// Returns at once if called before buildPanel has created the links. Each address becomes empty
// when no table is shown, there is no current record, or the value is not a string.
void TFormManufacturerDatabase::currentShown()
{
    if (websiteLink_ == nullptr)
        return;
    const tvx::RecordTable* table = shownTable();
    const auto text = [table](const char* field) {
        if (table == nullptr || !table->hasCurrent())
            return QString();
        const auto* s = std::get_if<std::string>(&table->value(field));
        return s != nullptr ? toQString(*s) : QString();
    };
    websiteLink_->setAddress(text(mf::Website));
    emailInfoLink_->setAddress(text(mf::EmailInfo));
    emailSupportLink_->setAddress(text(mf::EmailSupport));
}

// Non-editable tabs get no context menu.
QMenu* TFormManufacturerDatabase::gridMenu(bool editable)
{
    return editable ? gridMenu_ : nullptr;
}

bool TFormManufacturerDatabase::event(QEvent* event)
{
    const bool handled = CatalogueWindow::event(event);
    // Only runs when activatedOnce() is true. The default table maps to DefaultTab and the user
    // table to UserTab; any other table, the merged one included, maps to CombinedTab. The tab is
    // set only when it differs, so an unchanged tab is left alone.
    if (event->type() == QEvent::WindowActivate && activatedOnce()) {
        // Every activation: the tab follows the table the data source shows.
        const auto& cat = context().catalogues();
        const tvx::RecordTable* shown = context().DataSourceManufacturer().table();
        const int tab = shown == &const_cast<tvx::catalogue::CatalogueSet&>(cat).TableManufacturer()       ? DefaultTab
                        : shown == &const_cast<tvx::catalogue::CatalogueSet&>(cat).TableManufacturerUser() ? UserTab
                                                                                                            : CombinedTab;
        if (tab != currentTab())
            setCurrentTab(tab);
    }
    return handled;
}

// Pending edits are posted first so they appear in the report; the third tab is titled "Merge
// Database".
void TFormManufacturerDatabase::printTable(int tab)
{
    postEdits();
    auto& cat = context().catalogues();
    tvx::RecordTable* tables[] = {&cat.TableManufacturer(), &cat.TableManufacturerUser(),
                                  &cat.TableManufacturerMerge()};
    const QString names[] = {QStringLiteral("Default Database"), QStringLiteral("User Database"),
                             QStringLiteral("Merge Database")};
    TFormManufacturerDatabasePrint print(context(), *tables[tab], names[tab]);
    showReportPreview(this, print.report(), context());
}
