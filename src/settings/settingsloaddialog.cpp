/*
 * Builds a dialog from a list of differences, one row with a check box per field, and hands back
 * the names of the ticked fields. The public constructors share one body; a Texts value supplies
 * the wording and the initial ticks, so loading a file and comparing with the ESC differ only in
 * that data. Each toggle re-evaluates whether the apply button is enabled. The dialog changes no
 * record itself: the caller acts on chosenFields() after the dialog is accepted.
 */
#include "settingsloaddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The label has no parent yet; adding it to a layout that is installed on a widget gives it one.
// font() yields a copy, so the bold font has to be set back on the label.
QLabel *boldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

SettingsLoadDialog::Texts SettingsLoadDialog::Texts::loadFile(const QString &fileName)
{
    // The values fill Texts by position, so their order must match the order of its members. Only
    // the last part of the path goes into the heading: "/home/robot/a.ini" shows as "a.ini".
    return { tr("Load Settings from File"),
             tr("These settings in \"%1\" differ from the form. The ticked ones are applied as "
                "edits; nothing is written to the ESC until you press \"Write settings to ESC\".")
                     .arg(QFileInfo(fileName).fileName()),
             tr("Now"),
             tr("In the file"),
             tr("Apply"),
             true };
}

SettingsLoadDialog::Texts SettingsLoadDialog::Texts::compareWithEsc()
{
    // The rows start unticked here because a tick throws away an edit, so each one has to be
    // chosen.
    return { tr("Compare with ESC"),
             tr("These settings in the form differ from what the ESC holds. Tick the ones to "
                "revert to the ESC's value; the others stay as they are, not yet written."),
             tr("ESC"),
             tr("Form"),
             tr("Revert Ticked"),
             false };
}

SettingsLoadDialog::SettingsLoadDialog(const QList<SettingsDifference> &differences,
                                       const QString &fileName, QWidget *parent)
    : SettingsLoadDialog(differences, Texts::loadFile(fileName), parent)
{ }

SettingsLoadDialog::SettingsLoadDialog(const QList<SettingsDifference> &differences,
                                       const Texts &texts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(texts.title);

    auto *heading = new QLabel(texts.heading);
    heading->setWordWrap(true);

    // One row per field: the box with the form's label, the value now and
    // the file's value.
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    grid->addWidget(boldLabel(tr("Setting")), 0, 0);
    grid->addWidget(boldLabel(texts.beforeColumn), 0, 1);
    grid->addWidget(boldLabel(texts.afterColumn), 0, 2);
    int row = 1;
    for (const SettingsDifference &difference : differences) {
        auto *box = new QCheckBox(difference.label);
        // The tick is set before the signal is connected: updateApplyButton() uses applyButton,
        // which is still null while the rows are being built.
        box->setChecked(texts.ticked);
        connect(box, &QCheckBox::toggled, this, &SettingsLoadDialog::updateApplyButton);
        grid->addWidget(box, row, 0);
        grid->addWidget(new QLabel(difference.before), row, 1);
        grid->addWidget(new QLabel(difference.after), row, 2);
        // The field's name is kept beside the box because the box itself carries only the label.
        rows.append({ box, difference.field });
        ++row;
    }
    // The empty row below the last one takes the spare height, so a short list stays together at
    // the top.
    grid->setRowStretch(row, 1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);

    auto *buttons = new QDialogButtonBox;
    applyButton = buttons->addButton(texts.applyButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first evaluation, as no toggle has been signalled yet: with unticked rows or an empty
    // list the button starts disabled.
    updateApplyButton();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(560, 420);
}

// The ticks stay readable after Cancel too, so the caller must look at the dialog's result first.
QStringList SettingsLoadDialog::chosenFields() const
{
    QStringList chosen;
    for (const auto &row : rows) {
        if (row.first->isChecked())
            chosen.append(row.second);
    }
    return chosen;
}

// Applying nothing is what Cancel is for.
void SettingsLoadDialog::updateApplyButton()
{
    applyButton->setEnabled(std::any_of(rows.cbegin(), rows.cend(),
                                        [](const auto &row) { return row.first->isChecked(); }));
}
