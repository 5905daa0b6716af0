#pragma once

// Asks which of the fields a settings file would change are to be applied:
// one ticked row per field, with its label and both values as the form
// shows them. The same dialog compares the form with the ESC, and reverts
// the rows the user ticks.

#include "settingscomparison.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QPushButton;

class SettingsLoadDialog : public QDialog
{
    Q_OBJECT

public:
    // What the dialog says, and whether its rows start ticked.
    struct Texts
    {
        QString title;
        QString heading;
        QString beforeColumn; // the column of each difference's "before"
        QString afterColumn;
        QString applyButton;
        bool ticked = true;

        static Texts loadFile(const QString &fileName);
        static Texts compareWithEsc();
    };

    SettingsLoadDialog(const QList<SettingsDifference> &differences, const QString &fileName,
                       QWidget *parent = nullptr);
    SettingsLoadDialog(const QList<SettingsDifference> &differences, const Texts &texts,
                       QWidget *parent = nullptr);

    // The names of the fields whose rows are ticked, in the rows' order.
    QStringList chosenFields() const;

private:
    void updateApplyButton();

    QList<QPair<QCheckBox *, QString>> rows; // each row's box and field name
    QPushButton *applyButton = nullptr;
};
