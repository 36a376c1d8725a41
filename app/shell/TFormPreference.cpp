/*
 * Builds the preferences window: grouped checkboxes, a user name field, a read-only data folder
 * field, and a folder tree that sits beyond the narrow width and is seen only while Browse has
 * widened the window. Each control writes its setup-record field the moment it is clicked or
 * edited, and the tray, stay-on-top and default-database boxes also notify the context. On every
 * activation the window shrinks back to narrow and loadControls refills the controls from the
 * record, so it shows what was stored elsewhere. The tree follows treeTarget_: selectTreeFolder
 * sets it, background folder loads bring it back into view, and a press in the tree clears it.
 */
#include "shell/TFormPreference.h"

#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "widgets/ScreenFit.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace {

// The window is kNarrowWidth wide with only the settings visible, and kWideWidth while the folder
// tree is shown; the tree and Select button take the strip between them, 640 - 420 - 12 = 208
// pixels wide starting at x 424.
constexpr int kNarrowWidth = 420;
constexpr int kWideWidth = 640;
constexpr int kHeight = 320;
// Caps both the user name length and the length of a chosen folder path.
constexpr int kMaxFolderChars = 255;

using tvx::setup::Int32At;

} // namespace

TFormPreference::TFormPreference(AppContext& context, QWidget* parent) : ModuleWindow(context, parent)
{
    setObjectName(QStringLiteral("FormPreference"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    setCentralWidget(client);

    auto* windowGroup = new QGroupBox(QStringLiteral("Window Option"), client);
    windowGroup->setGeometry(8, 6, 404, 86);
    // The y values 20, 41 and 62 are offsets inside the group box, one row of 21 pixels per
    // checkbox.
    trayIcon_ = addCheckBox(windowGroup, "CheckBoxTrayIcon", QStringLiteral("Send toolbar to Tray Icon when minimized"),
                            QStringLiteral("When minimizing the application, if this box is checked, the application "
                                           "is sent to the tray Icon"),
                            20);
    stayOnTop_ = addCheckBox(windowGroup, "CheckBoxToolBarStayOnTop", QStringLiteral("Toolbar always stay on top"),
                             QStringLiteral("When checked, the toolbar will remain on top of all others applications"),
                             41);
    startMinimized_ = addCheckBox(windowGroup, "CheckBoxStartMinimized", QStringLiteral("Startup minimized"),
                                  QStringLiteral("When Checked, the Trovanex will start in the tray icon"), 62);

    auto* databaseGroup = new QGroupBox(QStringLiteral("Database Option"), client);
    databaseGroup->setGeometry(8, 96, 404, 62);
    useDefaultDatabase_ = addCheckBox(
        databaseGroup, "CheckBoxUseDefaultDatabase", QStringLiteral("Use Default Database"),
        QStringLiteral("When Checked, the Default Fixture/Manufacturer database are include in the list"), 20);
    auto* note = new QLabel(QStringLiteral("(Require a restart...)"), databaseGroup);
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);
    note->setGeometry(30, 40, 360, 16);

    auto* warningGroup = new QGroupBox(QStringLiteral("Warning"), client);
    warningGroup->setGeometry(8, 162, 404, 66);
    confirmSaveList_ = addCheckBox(
        warningGroup, "CheckBoxConfirmSaveList", QStringLiteral("Confirm save list when closing a module"),
        QStringLiteral("Confirmation when closing a module where the list of fixture is not saved"), 20);
    confirmClose_ = addCheckBox(warningGroup, "CheckBoxConfirmClose",
                                QStringLiteral("Confirm before closing the application"),
                                QStringLiteral("Confirmation when closing down the Trovanex"), 41);

    auto* userLabel = new QLabel(QStringLiteral("User Name:"), client);
    userLabel->setGeometry(8, 238, 80, 22);
    userName_ = new QLineEdit(client);
    userName_->setObjectName(QStringLiteral("EditUserName"));
    userName_->setToolTip(QStringLiteral("Enter your name, it will be display when you print a report"));
    userName_->setMaxLength(kMaxFolderChars);
    userName_->setGeometry(90, 238, 322, 22);

    auto* folderLabel = new QLabel(QStringLiteral("Data Folder:"), client);
    folderLabel->setGeometry(8, 266, 80, 22);
    dataFolder_ = new QLineEdit(client);
    dataFolder_->setObjectName(QStringLiteral("EditDataFolder"));
    dataFolder_->setToolTip(QStringLiteral("Your lists are saved in this folder; choose it with Browse"));
    dataFolder_->setReadOnly(true); // only "Select Folder" sets the folder
    dataFolder_->setGeometry(90, 266, 240, 22);
    auto* browse = new QPushButton(QStringLiteral("Browse"), client);
    browse->setObjectName(QStringLiteral("ButtonBrowse"));
    browse->setGeometry(336, 265, 76, 24);

    auto* ok = new QPushButton(QStringLiteral("OK"), client);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(336, 292, 76, 24);
    ok->setDefault(true);

    // Only folders and drives are listed; rooting the model at the file system root lets any
    // folder be reached.
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(client);
    tree_->setObjectName(QStringLiteral("ShellTreeView1"));
    tree_->setModel(folders_);
    // Keeps only the name column; size, type and date columns are hidden.
    for (int c = 1; c < folders_->columnCount(); ++c)
        tree_->hideColumn(c);
    tree_->header()->hide();
    // Placed to the right of the narrow width, so the fixed narrow size clips it away until
    // setClientWidth widens the window.
    tree_->setGeometry(kNarrowWidth + 4, 8, kWideWidth - kNarrowWidth - 12, 276);
    auto* select = new QPushButton(QStringLiteral("&Select Folder"), client);
    select->setObjectName(QStringLiteral("BitBtnSelectFolder"));
    select->setGeometry(kNarrowWidth + 4, 290, kWideWidth - kNarrowWidth - 12, 26);

    // The tree reads folders in the background; as each folder on the way to
    // the target arrives, rows move, so the target is brought back into view.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // The added slash keeps a sibling from matching: loaded "/home" gives "/home/", which
        // "/home/user/lists" starts with but "/homework" does not; a loaded path already ending in
        // '/', such as the root, is not given a second one.
        const QString above = loaded.endsWith(QLatin1Char('/')) ? loaded : loaded + QLatin1Char('/');
        if (!treeTarget_.isEmpty() && (treeTarget_ == loaded || treeTarget_.startsWith(above)))
            showTreeTarget();
    });
    // Once the user presses a row, background loads stop pulling the selection back to the old
    // target.
    connect(tree_, &QTreeView::pressed, this, [this]() { treeTarget_.clear(); });

    // s names the context's own record, so the lambdas below write straight into it.
    tvx::SetupRecord& s = this->context().setup();
    // Each click stores 1 when the box is checked and 0 when not, in that box's field.
    auto store = [this, &s](QCheckBox* box, Int32At at) {
        connect(box, &QCheckBox::clicked, this, [&s, box, at]() { s.set(at, box->isChecked() ? 1 : 0); });
    };
    store(trayIcon_, tvx::setup::TrayIconOnMinimize);
    store(stayOnTop_, tvx::setup::ToolbarStayOnTop);
    store(confirmSaveList_, tvx::setup::ConfirmSaveList);
    store(confirmClose_, tvx::setup::ConfirmClose);
    store(startMinimized_, tvx::setup::StartMinimized);
    // Connected after store, so Qt runs these slots after the new value is already in the record
    // when the notification goes out.
    connect(trayIcon_, &QCheckBox::clicked, this, [this]() { this->context().notifyTrayIconSettingChanged(); });
    connect(stayOnTop_, &QCheckBox::clicked, this, [this]() { this->context().notifyStayOnTopChanged(); });
    // Not handled by store because its field holds the opposite of the box.
    connect(useDefaultDatabase_, &QCheckBox::clicked, this, [this, &s]() {
        // Stored inverted: 0 includes the default catalogues.
        s.set(tvx::setup::DefaultCataloguesExcluded, useDefaultDatabase_->isChecked() ? 0 : 1);
        this->context().notifyDefaultDatabaseChanged();
    });
    // textEdited fires only on typing, not on setText in loadControls, so refilling the field
    // writes nothing back; an emptied field stores "<User Name>".
    connect(userName_, &QLineEdit::textEdited, this, [&s](const QString& text) {
        s.set(tvx::setup::UserName, text.isEmpty() ? std::string("<User Name>") : text.toStdString());
    });
    connect(browse, &QPushButton::clicked, this, &TFormPreference::ButtonBrowseClick);
    connect(select, &QPushButton::clicked, this, &TFormPreference::BitBtnSelectFolderClick);
    // OK only closes; every change was already written to the record.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // The window starts narrow, with the tree out of view.
    setFixedSize(kNarrowWidth, kHeight);
    // An initial target for the tree; the first activation replaces it with the stored data
    // folder.
    selectTreeFolder(this->context().startupFolder());
    placeBesideToolbar(this);
}

QCheckBox* TFormPreference::addCheckBox(QWidget* parent, const char* name, const QString& caption,
                                        const QString& hint, int y)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(hint);
    box->setGeometry(12, y, 380, 20);
    return box;
}

void TFormPreference::setClientWidth(int width)
{
    setFixedSize(width, kHeight);
}

bool TFormPreference::event(QEvent* event)
{
    // Each activation collapses a half-finished Browse and shows the record's current values.
    if (event->type() == QEvent::WindowActivate) {
        setClientWidth(kNarrowWidth);
        loadControls();
    }
    return ModuleWindow::event(event);
}

void TFormPreference::loadControls()
{
    const tvx::SetupRecord& s = context().setup();
    userName_->setText(QString::fromStdString(s.get(tvx::setup::UserName)));

    const QString stored = QString::fromStdString(s.get(tvx::setup::UserDataFolder));
    // A stored folder is used only while it still exists as a folder.
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        dataFolder_->setText(stored);
        selectTreeFolder(stored);
    } else {
        // No folder yet, or one that no longer exists: the fallback is
        // stored without its trailing separator like a chosen one.
        QString fallback = context().userDataFolderFor(stored);
        fallback.chop(1);
        dataFolder_->setText(fallback);
        // The record and the context are both brought to the fallback, so the next activation
        // finds a valid folder.
        context().setup().set(tvx::setup::UserDataFolder, fallback.toStdString());
        context().updateUserDataFolder();
        selectTreeFolder(fallback);
    }

    // Any stored value other than exactly 1 leaves the box unchecked.
    trayIcon_->setChecked(s.get(tvx::setup::TrayIconOnMinimize) == 1);
    stayOnTop_->setChecked(s.get(tvx::setup::ToolbarStayOnTop) == 1);
    startMinimized_->setChecked(s.get(tvx::setup::StartMinimized) == 1);
    // Inverted like its click handler: a stored 0 checks the box.
    useDefaultDatabase_->setChecked(s.get(tvx::setup::DefaultCataloguesExcluded) == 0);
    confirmSaveList_->setChecked(s.get(tvx::setup::ConfirmSaveList) == 1);
    confirmClose_->setChecked(s.get(tvx::setup::ConfirmClose) == 1);
}

void TFormPreference::ButtonBrowseClick()
{
    setClientWidth(kWideWidth);
    // The tree opens at the current folder, wherever it was left before.
    selectTreeFolder(dataFolder_->text());
}

void TFormPreference::selectTreeFolder(const QString& folder)
{
    // Cleaning turns "/home/user/" into "/home/user", the form the model's paths use, so the
    // lookup and the loaded-folder comparison can match.
    treeTarget_ = QDir::cleanPath(folder);
    showTreeTarget();
}

void TFormPreference::showTreeTarget()
{
    // The model gives no valid index while folders above the target are still being read; the
    // directoryLoaded handler calls this again as each arrives.
    const QModelIndex index = folders_->index(treeTarget_);
    if (!index.isValid())
        return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString TFormPreference::selectedTreeFolder() const
{
    const QModelIndex index = tree_->currentIndex();
    // Empty when nothing in the tree is selected.
    return index.isValid() ? folders_->filePath(index) : QString();
}

void TFormPreference::BitBtnSelectFolderClick()
{
    const QString folder = QDir::cleanPath(selectedTreeFolder());
    // Nothing selected: the stored folder stays as it was.
    if (selectedTreeFolder().isEmpty())
        return;
    // Checked on the cleaned path, the same text that would be stored.
    if (folder.size() > kMaxFolderChars) {
        context().prompts().information(
            this, QStringLiteral("Folder Path is longer than 255 characters, select another folder"));
        return;
    }
    dataFolder_->setText(folder);
    // A successful choice hides the tree again.
    setClientWidth(kNarrowWidth);
    context().setup().set(tvx::setup::UserDataFolder, folder.toStdString());
    context().updateUserDataFolder();
}
