#pragma once

#include "shell/Prompts.h"

#include <QPointer>
#include <QWidget>

// The prompts of a program start: any message or dialog first takes the
// splash window out of the way, so that a warning shown while the toolbar is
// being created (a damaged setup file, a missing catalogue) never opens
// behind the splash and leaves the program looking frozen. Everything else is
// passed on unchanged.
class StartupPrompts final : public Prompts {
public:
    explicit StartupPrompts(Prompts& shown) : shown_(shown) {}

    // The window to hide before anything is shown; null once it is gone.
    void setSplash(QWidget* splash) { splash_ = splash; }

    Answer message(QWidget* parent, Icon icon, const QString& text, Buttons buttons) override;
    QString openFile(QWidget* parent, const FileDialog& dialog) override;
    QString saveFile(QWidget* parent, const FileDialog& dialog) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;

private:
    void hideSplash();

    Prompts& shown_;
    QPointer<QWidget> splash_;
};
