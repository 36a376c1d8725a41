/*
 * Holds the run-wide state shared by the toolbar and its windows, and sets it up in the
 * constructor: the startup folder ending in '/', the catalogue set loaded from its data folder,
 * and four data sources over its tables. The flag setter and the filter setter emit their signal
 * only on a real change. The user data folder stays the data folder until updateUserDataFolder
 * reads the setup record.
 */
#include "shell/AppContext.h"

#include "catalogue/DataSource.h"
#include "common/Cp1252.h"
#include "common/TextOrder.h"
#include "shell/FilePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// cleanPath drops any trailing slash, so withSeparator puts it back: "/opt/tvx" and "/opt/tvx/"
// both become "/opt/tvx/".
AppContext::AppContext(const QString& startupFolder, Prompts& prompts, QObject* parent)
    : QObject(parent), prompts_(prompts), startupFolder_(withSeparator(QDir::cleanPath(startupFolder)))
{
    userDataFolder_ = dataFolder();
    lastListFolder_ = startupFolder_;
    catalogues_ = std::make_unique<tvx::catalogue::CatalogueSet>(toFsPath(dataFolder()));
    catalogues_->setTextOrder(tvx::systemTextOrder());
    // The data sources take addresses of tables owned by catalogues_, so they are made after it;
    // parenting them to this context lets Qt delete them.
    dataSourceFixture_ = new DataSource(QStringLiteral("DataSourceFixture"), &catalogues_->TableFixtureMerge(), this);
    dataSourceManufacturer_ =
        new DataSource(QStringLiteral("DataSourceManufacturer"), &catalogues_->TableManufacturerMerge(), this);
    dataSourceSource_ = new DataSource(QStringLiteral("DataSourceSource"), &catalogues_->TableFixtureMerge2(), this);
    dataSourceRoadcase_ = new DataSource(QStringLiteral("DataSourceRoadcase"), &catalogues_->TableRoadCase(), this);
}

AppContext::~AppContext() = default;

void AppContext::setSaveDefaultData(bool on)
{
    // Returning early on an unchanged value keeps listeners from being signalled for nothing.
    if (on == saveDefaultData_)
        return;
    saveDefaultData_ = on;
    emit saveDefaultDataChanged(on);
}

QString AppContext::withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void AppContext::updateUserDataFolder()
{
    userDataFolder_ = userDataFolderFor(QString::fromStdString(setup_.get(tvx::setup::UserDataFolder)));
}

QString AppContext::userDataFolderFor(const QString& chosen) const
{
    // A chosen text that is not an existing folder falls back to the data folder, not to the
    // documents folder.
    if (!chosen.isEmpty())
        return QFileInfo(chosen).isDir() ? withSeparator(chosen) : dataFolder();
    // Lists go where the user keeps documents, not into the hidden working
    // folder. Preferences store the folder in the setup record, as at most
    // 255 Windows-1252 characters: a name it cannot hold exactly (a
    // "Документы" folder) would not be found again, so the data folder
    // serves instead.
    const QString documents =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const std::string utf8 = documents.toStdString();
    // The length must stay below the field width, and the text must come back unchanged from a
    // round trip through Windows-1252.
    const bool storable = tvx::utf8Length(utf8) < tvx::setup::UserDataFolder.width() &&
                          tvx::cp1252ToUtf8(tvx::utf8ToCp1252(utf8)) == utf8;
    if (!documents.isEmpty() && storable && QFileInfo(documents).isDir())
        return withSeparator(documents);
    return dataFolder();
}

void AppContext::setLastListFolder(const QString& folder)
{
    lastListFolder_ = folder.isEmpty() ? startupFolder_ : withSeparator(folder);
}

void AppContext::setModuleFilterText(const QString& text)
{
    if (text == moduleFilterText_)
        return;
    moduleFilterText_ = text;
    catalogues_->setModuleFilterText(text.toStdString());
    emit moduleFilterTextChanged(text);
}

void AppContext::setConverterFormat(int precision, int digits)
{
    converterPrecision_ = precision;
    converterDigits_ = digits;
}
