/*
 * Chooses and fills the working folder of a run. prepare asks shippedFolder whether shipped files
 * sit at a fixed path relative to the executable, and only then moves the current folder to
 * userFolder. seed creates Data and Resources below the chosen folder and copies each missing
 * shipped file through copyMissing, collecting the paths that failed; prepare prints those to
 * stderr and returns the folder with a trailing separator.
 */
#include "shell/WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#ifndef TVX_SHARE_FROM_BIN
// Resolved against the executable's folder; a build may define its own relative path.
#define TVX_SHARE_FROM_BIN "../share/trovanex-voze"
#endif

namespace {

const QStringList& seededFolders()
{
    static const QStringList folders{QStringLiteral("Data"), QStringLiteral("Resources")};
    return folders;
}

// Copies one file without ever replacing what is at target: the copy is made
// under a temporary name and renamed into place, and a rename never
// overwrites. The copy belongs to the user, who may edit it (the default
// catalogues are saved back by the program), whatever the shipped file's mode.
bool copyMissing(const QString& source, const QString& target)
{
    // exists() follows links, so a dangling symlink reads as missing; isSymLink keeps such a link
    // from being replaced too.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return true;
    const QString temporary = target + QStringLiteral(".seeding");
    // A leftover from an interrupted earlier seed is removed first, since QFile::copy will not
    // write over an existing file.
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return false;
    // Owner read and write, read for group and others.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return QFileInfo::exists(target); // someone else put it there meanwhile
    }
    return true;
}

} // namespace

namespace WorkFolder {

QString shippedFolder(const QString& executableDir)
{
    const QString shipped = QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(TVX_SHARE_FROM_BIN)));
    // The folder counts as shipped when at least one of Data or Resources is there.
    for (const QString& sub : seededFolders())
        if (QFileInfo(shipped + QLatin1Char('/') + sub).isDir())
            return shipped;
    return {};
}

QString userFolder()
{
    const QString chosen = qEnvironmentVariable("TVX_HOME");
    if (!chosen.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(chosen));
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share without it.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/trovanex-voze"));
}

QStringList seed(const QString& folder, const QString& shipped)
{
    QStringList failed;
    for (const QString& sub : seededFolders()) {
        const QDir target(folder + QLatin1Char('/') + sub);
        // A subfolder that cannot be made is reported and nothing is copied into it.
        if (!QDir().mkpath(target.path())) {
            failed << target.path();
            continue;
        }
        const QDir source(shipped + QLatin1Char('/') + sub);
        // Without shipped files only the empty Data and Resources folders are made.
        if (shipped.isEmpty() || !source.exists())
            continue;
        // Hidden files are included and subfolders are walked; folders are created as met, so
        // empty shipped folders appear too, and "Data/x/a.txt" in the source lands at
        // "Data/x/a.txt" below the target.
        QDirIterator it(source.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            const QString to = target.filePath(source.relativeFilePath(path));
            const bool ok = info.isDir() ? QDir().mkpath(to) : copyMissing(path, to);
            if (!ok)
                failed << to;
        }
    }
    return failed;
}

QString prepare()
{
    QString folder = QDir::currentPath();
    const QString shipped = shippedFolder(QCoreApplication::applicationDirPath());
    if (!shipped.isEmpty()) {
        const QString own = userFolder();
        // If the user folder cannot be made or entered, the run stays in its start folder.
        if (QDir().mkpath(own) && QDir::setCurrent(own))
            folder = QDir::currentPath();
        else
            std::fprintf(stderr, "trovanex-voze: cannot use the folder %s, working in %s\n", qPrintable(own),
                         qPrintable(folder));
    }
    for (const QString& path : seed(folder, shipped))
        std::fprintf(stderr, "trovanex-voze: could not create %s\n", qPrintable(path));
    // A folder such as ".../trovanex-voze" is returned as ".../trovanex-voze/", so callers can
    // append "Resources/" directly.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace WorkFolder
