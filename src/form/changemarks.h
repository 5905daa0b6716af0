#pragma once

// Marks the controls of the settings panel whose value differs from the
// ESC's: a flag in the control's corner, whose tooltip says what the ESC
// holds, and an underlined label, so the mark does not rest on colour alone.
// Each control's context menu offers to revert it to the ESC's value.

#include "settingsrecord.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;

class ChangeMarks : public QObject
{
    Q_OBJECT

public:
    // revert is called with the fields of a control whose "Revert to the
    // ESC's value" was chosen.
    ChangeMarks(QWidget *window, std::function<void(const QStringList &fields)> revert);

    // Marks exactly the controls whose fields differ by meaning.
    void show(const SettingsRecord &esc, const SettingsRecord &working);

    // The object names of the marked controls, in the panel's order.
    QStringList markedControls() const;
    // The tooltip of a control's mark; empty when it is not marked.
    QString markText(const QString &control) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Mark
    {
        QWidget *control = nullptr;
        QLabel *label = nullptr;
        QWidget *flag = nullptr;
        QStringList fields;
        bool changed = false;
    };
    void setMarked(Mark &mark, bool marked, const QString &text);
    void showMenu(const Mark &mark, QWidget *at, const QPoint &globalPos);

    QList<Mark> marks;
    QHash<const QObject *, int> markOf; // control or label to its mark
    std::function<void(const QStringList &)> revertFields;
};
