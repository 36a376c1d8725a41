/*
 * Shows a text in a plain-text label that can open it as a URL: the target function turns the text
 * into an address, url() keeps it only if strict parsing finds it valid, and a left-button release
 * inside the label passes it to the replaceable opener. live_ records whether the current text
 * yields an address; it drives the cursor, the underline and the blue colour, and hovering turns a
 * live label red.
 */
#include "widgets/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& name, Target target, QWidget* parent)
    : QLabel(parent), target_(std::move(target)), opener_([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setHot(false);
}

void LinkLabel::setAddress(const QString& text)
{
    setText(text);
    // live_ is set before setHot, which reads it for colour and underline.
    live_ = !url().isEmpty();
    setCursor(live_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setHot(false);
}

QUrl LinkLabel::url() const
{
    const std::string target = target_ ? target_(text().toStdString()) : std::string();
    if (target.empty())
        return {};
    const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

bool LinkLabel::open()
{
    const QUrl address = url();
    if (address.isEmpty())
        return false;
    opener_(address);
    return true;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setHot(live_);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setHot(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::setHot(bool hot)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hot ? QColor(Qt::red) : live_ ? QColor(Qt::blue) : QColor(Qt::darkGray));
    setPalette(p);
    QFont f = font();
    f.setUnderline(live_);
    setFont(f);
}
