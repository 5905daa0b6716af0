#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;

// Asks for a set of on/off choices: which motors to invert. Its buttons are
// "Try again", as the wizard spins the wheels again once it closes, and
// Cancel.
class Dialog_motorInversion : public QDialog
{
    Q_OBJECT

public:
    // initialStates holds at least as many entries as names.
    Dialog_motorInversion(const QString &title, const QString &labelText, const QStringList &names,
                          const QList<bool> &initialStates, QWidget *parent = nullptr);
    ~Dialog_motorInversion() override;

    // Whether the index-th check box is ticked; index is below the number of names.
    bool isChecked(int index) const;

private:
    QList<QCheckBox *> checkBoxes; // in the order of the names; owned by the dialog
};
