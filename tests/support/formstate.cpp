/*
 * Turns the named widgets below a window into text lines, so that two windows can be compared as
 * string lists. Both functions start from the same search for named descendants, and sorting the
 * widget lines makes the result independent of the order in which widgets were created. Nothing is
 * kept between calls.
 */
#include "formstate.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

QList<const QWidget *> namedWidgets(const QWidget *root)
{
    QList<const QWidget *> named;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty())
            named.append(w);
    }
    return named;
}

} // namespace

namespace FormState {

QStringList of(const QWidget *root)
{
    QStringList state;
    for (const QWidget *w : namedWidgets(root)) {
        // isHidden() is the widget's own state, so a control inside a hidden page does not count
        // as hidden. isEnabled() does follow the parents.
        QString line = w->objectName() + (w->isHidden() ? " hidden" : "")
                + (w->isEnabled() ? "" : " disabled") + " tip=" + w->toolTip();
        if (const auto *box = qobject_cast<const QAbstractSpinBox *>(w))
            line += " text=" + box->text();
        else if (const auto *check = qobject_cast<const QCheckBox *>(w))
            line += check->isChecked() ? " checked" : " unchecked";
        else if (const auto *list = qobject_cast<const QComboBox *>(w))
            line += QStringLiteral(" %1/%2").arg(list->currentIndex()).arg(list->count());
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            line += " text=" + label->text();
        else
            line += " style=" + w->styleSheet();
        state << line;
    }
    state.sort();
    return state;
}

QStringList layoutOf(const QWidget *root)
{
    QStringList layout;
    for (const QWidget *w : namedWidgets(root)) {
        const QRect box = w->geometry();
        layout << QStringLiteral("%1 %2,%3 %4x%5 %6")
                          .arg(w->objectName())
                          .arg(box.x())
                          .arg(box.y())
                          .arg(box.width())
                          .arg(box.height())
                          .arg(w->font().toString());
    }
    layout.sort();

    QStringList tabs;
    // The focus chain is a ring, so the walk ends on coming back to root.
    for (const QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            tabs << w->objectName();
    }
    // Added after the sort, so the tab order stays the last line.
    layout << QStringLiteral("tab order: ") + tabs.join(QLatin1Char(' '));
    return layout;
}

} // namespace FormState
