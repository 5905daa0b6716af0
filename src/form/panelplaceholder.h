#pragma once

// Until the ESC has sent its settings the panel is hidden, and the space it
// will take says what to do instead. While the panel shows, so does the line
// of help under it.

#include <QObject>

class QWidget;

class PanelPlaceholder : public QObject
{
public:
    // The panel shows inside `area`; `hint` stands in for both while the
    // panel is hidden; `help` is shown with the panel.
    PanelPlaceholder(QWidget *panel, QWidget *area, QWidget *hint, QWidget *help);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(bool panelShown);

    QWidget *area;
    QWidget *hint;
    QWidget *help;
};
