/*
 * Implements the prompt interface with real Qt dialogs. Message boxes are built from the program's
 * own icon and button enums through small mapping helpers, and file and folder choices go to
 * QFileDialog. Each call runs modally and returns an empty path when cancelled. The base openFiles
 * is defined here too, as a one-file fallback for implementations that offer only openFile.
 */
#include "shell/Prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QMessageBox::Icon toQt(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Error: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the enum, since the switch covers every enumerator.
    return QMessageBox::NoIcon;
}

QString titleFor(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QStringLiteral("Information");
    case Prompts::Icon::Warning: return QStringLiteral("Warning");
    case Prompts::Icon::Error: return QStringLiteral("Error");
    case Prompts::Icon::Question: return QStringLiteral("Confirm");
    }
    return {};
}

QMessageBox::StandardButtons toQt(Prompts::Buttons buttons)
{
    switch (buttons) {
    case Prompts::Buttons::Ok: return QMessageBox::Ok;
    case Prompts::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // An unknown button set falls back to a plain Ok box, so the user can still dismiss it.
    return QMessageBox::Ok;
}

} // namespace

Prompts::Answer QtPrompts::message(QWidget* parent, Icon icon, const QString& text, Buttons buttons)
{
    QMessageBox box(toQt(icon), titleFor(icon), text, toQt(buttons), parent);
    // With no window of the program to sit on (the start-up), a message must
    // still come to the front rather than open behind something else.
    if (parent == nullptr)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Any result other than Ok, Yes or No, Cancel included, is reported as Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString QtPrompts::openFile(QWidget* parent, const FileDialog& dialog)
{
    return QFileDialog::getOpenFileName(parent, dialog.caption, dialog.folder, dialog.filter);
}

QStringList Prompts::openFiles(QWidget* parent, const FileDialog& dialog)
{
    const QString file = openFile(parent, dialog);
    // An empty path means the user cancelled, so it becomes an empty list rather than a list with
    // one empty entry.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QStringList QtPrompts::openFiles(QWidget* parent, const FileDialog& dialog)
{
    return QFileDialog::getOpenFileNames(parent, dialog.caption, dialog.folder, dialog.filter);
}

QString QtPrompts::saveFile(QWidget* parent, const FileDialog& dialog)
{
    // A dialog object is used instead of a static helper so that the default suffix and the
    // proposed file name can be set before it opens.
    QFileDialog box(parent, dialog.caption, dialog.folder, dialog.filter);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    if (!dialog.defaultSuffix.isEmpty())
        box.setDefaultSuffix(dialog.defaultSuffix);
    if (!dialog.fileName.isEmpty())
        box.selectFile(dialog.fileName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return box.selectedFiles().constFirst();
}

QString QtPrompts::chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}
