/*
 * Swaps the hint for the area and help line by watching the panel's own show and hide events, so
 * code that shows or hides the panel need not know of them.
 */
#include "panelplaceholder.h"

#include <QEvent>
#include <QWidget>

PanelPlaceholder::PanelPlaceholder(QWidget *panel, QWidget *area, QWidget *hint, QWidget *help)
    : QObject(area), area(area), hint(hint), help(help)
{
    panel->installEventFilter(this);
    // No event reports the state the panel already has, so it is applied once here.
    follow(!panel->isHidden());
}

bool PanelPlaceholder::eventFilter(QObject *watched, QEvent *event)
{
    // Sent on show() and hide() whether or not the window is visible yet.
    if (event->type() == QEvent::ShowToParent)
        follow(true);
    else if (event->type() == QEvent::HideToParent)
        follow(false);
    return QObject::eventFilter(watched, event);
}

void PanelPlaceholder::follow(bool panelShown)
{
    hint->setVisible(!panelShown);
    area->setVisible(panelShown);
    help->setVisible(panelShown);
}
