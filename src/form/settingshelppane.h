#pragma once

// The help line under the settings panel: for the setting under the mouse,
// or else the one with keyboard focus, what it does, what the user can
// choose, the ESC's current value and the value it held when the tool
// connected. It also gives every setting's control and label its What's
// This text (Shift+F1).

#include "settingsrecord.h"

#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace SettingsFormFields {
struct FormField;
}

class SettingsHelpPane : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<SettingsRecord()> escRecord;          // what the ESC holds now
        std::function<SettingsRecord()> escRecordAtConnect; // what it held when connected
    };

    // Shows its texts in `line`, a label of the window.
    SettingsHelpPane(QLabel *line, Hooks hooks);

    // Follows the settings' controls and labels under `window`; call once
    // they are built.
    void follow(QWidget *window);

    // The record's field whose help is shown; empty before any.
    QString shownField() const { return field; }

    // What's This of a field: its label, help and range, as rich text.
    static QString whatsThis(const SettingsFormFields::FormField &formField);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFocusChanged(QWidget *now);
    void showFor(const QWidget *widget);
    // The field a control or label stands for now: a channel-source list edits
    // the PPM field in PPM mode and the SBUS field in the SBUS modes.
    const SettingsFormFields::FormField *fieldOf(const QWidget *widget) const;
    const QWidget *followedAncestor(const QWidget *widget) const;
    void show(const SettingsFormFields::FormField &formField, const QWidget *widget);

    QLabel *line;
    Hooks hooks;
    QWidget *window = nullptr;
    QList<const QWidget *> followed;
    const QWidget *hovered = nullptr;
    QString field;
};
