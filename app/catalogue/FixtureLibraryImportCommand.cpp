/*
 * Runs fixture-definition import from the user interface. chooseFiles collects paths from a
 * multi-file dialog or a folder scan; importFixtureDefinitions then runs the catalogue import
 * under a modal progress dialog and shows the summary text. The summary is shown as information,
 * or as a warning when any file was refused. addImportItems wires two menu actions to it, one for
 * each source.
 */
#include "catalogue/FixtureLibraryImportCommand.h"

#include "catalogue/CatalogueSet.h"
#include "catalogue/FixtureImportMessages.h"
#include "catalogue/FixtureLibraryImport.h"
#include "catalogue/QxfReader.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>

#include <filesystem>
#include <vector>

namespace fixturelibrary {

namespace {

const char* const Caption = "Import Fixture Definitions";

// Returns an empty list when the dialog is cancelled. A folder without definitions also produces a
// message here, so the caller just returns.
std::vector<std::filesystem::path> chooseFiles(AppContext& context, QWidget* parent, Source source)
{
    std::vector<std::filesystem::path> files;
    if (source == Source::Files) {
        Prompts::FileDialog dialog;
        dialog.caption = QString::fromLatin1(Caption);
        dialog.folder = context.userDataFolder();
        dialog.filter = QStringLiteral("Fixture definitions (*.qxf);;All files (*)");
        for (const QString& f : context.prompts().openFiles(parent, dialog))
            files.push_back(toFsPath(f));
        return files;
    }
    const QString folder = context.prompts().chooseFolder(parent, QString::fromLatin1(Caption), context.userDataFolder());
    if (folder.isEmpty())
        return files;
    files = tvx::catalogue::qxfFilesIn(toFsPath(folder));
    if (files.empty())
        context.prompts().information(
            parent, QString::fromUtf8(tvx::catalogue::qxfmsg::NoDefinitionsInFolder) + folder);
    return files;
}

} // namespace

void importFixtureDefinitions(AppContext& context, QWidget* parent, Source source)
{
    const std::vector<std::filesystem::path> files = chooseFiles(context, parent, source);
    if (files.empty())
        return;

    QProgressDialog progress(QStringLiteral("Reading fixture definitions..."), QStringLiteral("Stop"), 0,
                             static_cast<int>(files.size()), parent);
    progress.setObjectName(QStringLiteral("ProgressFixtureImport"));
    progress.setWindowTitle(QString::fromLatin1(Caption));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if reading takes longer than 300 ms.
    progress.setMinimumDuration(300);
    const tvx::catalogue::FixtureImportSummary summary = tvx::catalogue::importFixtureDefinitions(
        context.catalogues(), files, [&progress](std::size_t done, std::size_t) {
            progress.setValue(static_cast<int>(done));
            return !progress.wasCanceled();
        });
    // Hides the progress dialog before the summary message box opens.
    progress.reset();

    const QString text = QString::fromStdString(tvx::catalogue::importSummaryText(summary));
    if (summary.refused.empty())
        context.prompts().information(parent, text);
    else
        context.prompts().warning(parent, text);
}

void addImportItems(QMenu& menu, AppContext& context, QWidget* parent)
{
    QAction* files = menu.addAction(QStringLiteral("Import Fixture Definitions (.qxf)..."));
    files->setObjectName(QStringLiteral("ImportFixtureDefinitions1"));
    // context is captured by reference and must outlive the actions; parent as the receiver
    // disconnects the slot when parent is destroyed.
    QObject::connect(files, &QAction::triggered, parent,
                     [&context, parent]() { importFixtureDefinitions(context, parent, Source::Files); });
    QAction* folder = menu.addAction(QStringLiteral("Import Fixture Definition Folder..."));
    folder->setObjectName(QStringLiteral("ImportFixtureFolder1"));
    QObject::connect(folder, &QAction::triggered, parent,
                     [&context, parent]() { importFixtureDefinitions(context, parent, Source::Folder); });
}

} // namespace fixturelibrary
