#pragma once

// Asks which of the fields a settings file would change are to be applied:
// one ticked row per field, with its label and both values as the form
// shows them.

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
    SettingsLoadDialog(const QList<SettingsDifference> &differences, const QString &fileName,
                       QWidget *parent = nullptr);

    // The names of the fields whose rows are ticked, in the rows' order.
    QStringList chosenFields() const;

private:
    void updateApplyButton();

    QList<QPair<QCheckBox *, QString>> rows; // each row's box and field name
    QPushButton *applyButton = nullptr;
};
