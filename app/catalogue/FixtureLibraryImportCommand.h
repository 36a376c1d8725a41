#pragma once

class AppContext;
class QMenu;
class QWidget;

// The import of open fixture library definitions (".qxf") into the user
// catalogues: chosen files, or every definition below a chosen folder. A
// progress dialog runs while the files are read; the result (fixtures added,
// skipped and refused, and each refused file with its reason) is shown
// through the prompts.
namespace fixturelibrary {

enum class Source { Files, Folder };

// Asks for the files or the folder and imports them. Nothing happens when
// the dialog is cancelled.
void importFixtureDefinitions(AppContext& context, QWidget* parent, Source source);

// Adds the two import items ("ImportFixtureDefinitions1", "ImportFixtureFolder1")
// to a menu, wired to importFixtureDefinitions.
void addImportItems(QMenu& menu, AppContext& context, QWidget* parent);

} // namespace fixturelibrary
