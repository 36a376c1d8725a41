#pragma once

#include <QString>
#include <QStringList>

// The working folder of a run and its seeding.
//
// Run from its build folder, the program works in the folder it was started
// in, as it always did. Installed (its shipped files sit in
// <prefix>/share/trovanex-voze beside <prefix>/bin), it works in the user's
// own folder ($XDG_DATA_HOME/trovanex-voze, or $TVX_HOME when set), so a start
// from the desktop menu never scatters folders into whatever folder it was
// started from. The shipped resources and default catalogues are copied into
// that folder when missing; a file the user already has is never replaced.
namespace WorkFolder {

// The shipped files' folder for a program whose executable lives in
// executableDir, or an empty text when there is none (a build folder).
QString shippedFolder(const QString& executableDir);

// The user's own working folder, without trailing separator.
QString userFolder();

// Creates Data/ and Resources/ below folder and copies every file of the
// shipped folder's Data/ and Resources/ that is missing there. Returns the
// files that could not be copied (empty when all went well).
QStringList seed(const QString& folder, const QString& shipped);

// Chooses, creates and seeds the working folder of this run, makes it the
// current folder and returns it with a trailing separator: the start-up folder.
QString prepare();

} // namespace WorkFolder
