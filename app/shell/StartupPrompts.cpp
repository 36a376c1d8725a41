/*
 * Each prompt first hides the splash window, if one is set and still visible, and then passes the
 * call unchanged to the wrapped Prompts given at construction.
 */
#include "shell/StartupPrompts.h"

void StartupPrompts::hideSplash()
{
    // splash_ is a QPointer, so a splash that was already deleted reads as null and is skipped.
    if (splash_ && splash_->isVisible())
        splash_->hide();
}

Prompts::Answer StartupPrompts::message(QWidget* parent, Icon icon, const QString& text, Buttons buttons)
{
    hideSplash();
    return shown_.message(parent, icon, text, buttons);
}

QString StartupPrompts::openFile(QWidget* parent, const FileDialog& dialog)
{
    hideSplash();
    return shown_.openFile(parent, dialog);
}

QString StartupPrompts::saveFile(QWidget* parent, const FileDialog& dialog)
{
    hideSplash();
    return shown_.saveFile(parent, dialog);
}

QString StartupPrompts::chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    hideSplash();
    return shown_.chooseFolder(parent, caption, folder);
}
