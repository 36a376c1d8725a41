/*
 * Builds a horizontal row of tool buttons, the four moving buttons always and all eight with full,
 * and on each click runs the function setAction stored at that button's index; a click with no
 * function stored does nothing.
 */
#include "widgets/RecordNavigator.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

const char* const kButtonNames[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Refresh"};

} // namespace

RecordNavigator::RecordNavigator(const QString& name, bool full, const QStringList& hints, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const QStyle* s = style();
    const QIcon icons[] = {s->standardIcon(QStyle::SP_MediaSkipBackward), s->standardIcon(QStyle::SP_MediaSeekBackward),
                           s->standardIcon(QStyle::SP_MediaSeekForward),  s->standardIcon(QStyle::SP_MediaSkipForward),
                           s->standardIcon(QStyle::SP_FileDialogNewFolder), s->standardIcon(QStyle::SP_TrashIcon),
                           s->standardIcon(QStyle::SP_FileDialogDetailedView), s->standardIcon(QStyle::SP_BrowserReload)};
    const QString glyphs[] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|"),
                              QStringLiteral("+"),  QStringLiteral("-"), QStringLiteral("Edit"), QStringLiteral("Refresh")};
    // Insert is the fifth enum value, so without full the loop makes only First to Last and
    // buttons_ stays null for the rest.
    const int count = full ? int(ButtonCount) : int(Insert);
    for (int i = 0; i < count; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(name + QLatin1Char('_') + QLatin1String(kButtonNames[i]));
        b->setIcon(icons[i]);
        b->setText(glyphs[i]);
        b->setAutoRaise(false);
        b->setMinimumWidth(28);
        // Missing hints leave the later buttons without a tooltip.
        if (i < hints.size())
            b->setToolTip(hints.at(i));
        connect(b, &QToolButton::clicked, this, [this, i]() {
            // The action is looked up at click time, so setAction may be called after
            // construction.
            if (actions_[i])
                actions_[i]();
        });
        row->addWidget(b);
        buttons_[i] = b;
    }
    row->addStretch(1);
}

void RecordNavigator::setAction(Button button, std::function<void()> run)
{
    actions_[button] = std::move(run);
}
