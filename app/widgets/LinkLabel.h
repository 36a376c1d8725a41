#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

// A label showing a catalogue text (a web or an e-mail address) that opens
// it when clicked; it turns red while the mouse is over it. What it opens is
// decided by the target function: an empty target opens nothing.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using Target = std::function<std::string(std::string_view)>;

    LinkLabel(const QString& name, Target target, QWidget* parent = nullptr);

    // Shows a catalogue text; it looks like a link only when it would open.
    void setAddress(const QString& text);
    // The address the label would open now, empty when none.
    QUrl url() const;
    // Opens url() when there is one; returns whether something was opened.
    bool open();
    // Tests replace the system's handler.
    void setOpener(std::function<void(const QUrl&)> opener) { opener_ = std::move(opener); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHot(bool hot);
    bool live_ = false;

    Target target_;
    std::function<void(const QUrl&)> opener_;
};
