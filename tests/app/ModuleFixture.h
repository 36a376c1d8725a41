#pragma once

#include "shell/AppContext.h"
#include "shell/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The offscreen platform says on every window shown that it does not pass
// size hints on; that says nothing about the program, so it is left out of
// the test output. Every other message goes through as before.
inline void quietOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
            return;
        if (previous != nullptr)
            previous(type, context, text);
    });
}

// One module window over a fresh start-up folder, with scripted prompts.
template <typename Window>
struct ModuleFixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<AppContext> context;
    QPointer<Window> window;

    ModuleFixture()
    {
        quietOffscreenPlatform();
        QDir().mkpath(folder() + QStringLiteral("Data"));
        QDir().mkpath(folder() + QStringLiteral("Resources"));
        context = std::make_unique<AppContext>(folder(), prompts);
    }
    ~ModuleFixture() { delete window.data(); }
    ModuleFixture(const ModuleFixture&) = delete;
    ModuleFixture& operator=(const ModuleFixture&) = delete;

    QString folder() const { return dir.path() + QLatin1Char('/'); }
    tvx::SetupRecord& setup() { return context->setup(); }

    // Puts a file that ships with the program into the folder's Resources.
    void copyShippedResource(const char* name)
    {
        QFile::copy(QStringLiteral(TVX_SHIPPED_DIR "/Resources/") + QLatin1String(name),
                    folder() + QStringLiteral("Resources/") + QLatin1String(name));
    }

    // Creates, shows and activates the window, as the toolbar does.
    Window& open()
    {
        window = new Window(*context);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the window did not become active");
        return *window;
    }

    template <typename T = QWidget>
    T* get(const QString& name) const
    {
        T* w = window->template findChild<T*>(name);
        if (w == nullptr)
            qWarning("no control %s", qPrintable(name));
        return w;
    }

    // The user's actions on named controls: a click on a button, typing a
    // new text into a line edit and leaving it with Tab, reading a field.
    void click(const QString& name) { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }
    void type(const QString& name, const QString& text)
    {
        QLineEdit* edit = get<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QString fieldText(const QString& name) const { return get<QLineEdit>(name)->text(); }
};
