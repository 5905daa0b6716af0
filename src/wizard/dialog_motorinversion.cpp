/*
 * Shows one check box per name with its initial state and lets the caller read the ticks by index
 * once the dialog has closed.
 */
#include "dialog_motorinversion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

Dialog_motorInversion::Dialog_motorInversion(const QString &title, const QString &labelText,
                                             const QStringList &names,
                                             const QList<bool> &initialStates, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(labelText, this));

    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *checkBox = new QCheckBox(names.at(i), this);
        // value() gives false for an index beyond the list, where at() would require a valid one.
        checkBox->setChecked(initialStates.value(i));
        layout->addWidget(checkBox);
        // Appended in step with the names, so index i here is names.at(i).
        checkBoxes.append(checkBox);
    }

    // The button says what follows: the wheels spin again with these ticks.
    // Cancel, Escape and the close button reject.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(tr("Try again"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The check boxes are child widgets, so Qt deletes them with the dialog.
Dialog_motorInversion::~Dialog_motorInversion() = default;

// Cancel does not restore the initial ticks, so the caller should use them only after the dialog
// was accepted.
bool Dialog_motorInversion::isChecked(int index) const
{
    return checkBoxes.at(index)->isChecked();
}
