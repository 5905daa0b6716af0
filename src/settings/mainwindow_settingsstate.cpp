// MainWindow: the two records behind the form (what the ESC holds and the
// working copy), records arriving from the ESC, and what is derived from
// them: the Save button, the marks of changed fields, revert and compare.
#include "changemarks.h"
#include "formfieldwidgets.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "settingsformfields.h"
#include "settingsloaddialog.h"
#include "ui_mainwindow.h"

#include <QMessageBox>

#include <cmath>

namespace {

constexpr int PpmMode = 0;

bool isPpmSource(const QString &field)
{
    return field.endsWith(QLatin1String("Ppm"));
}

// The fields the panel shows for a record: the sources of its receiver
// mode only.
bool shownFor(const QString &field, const SettingsRecord &record)
{
    const bool ppm = record.ReceiverMode() == PpmMode;
    if (isPpmSource(field))
        return ppm;
    const bool sbusOnly = field.endsWith(QLatin1String("Sbus"))
                          || field == QLatin1String("AuxOutControlSource")
                          || field == QLatin1String("DisarmControlSource")
                          || field == QLatin1String("IMUDisableControlSource");
    return !sbusOnly || !ppm;
}

// Whether the panel's control shows this value as it is: within the box's
// range, to its decimals, or an item of its list.
bool formShowsExactly(const SettingsFormFields::FormField &formField, const SettingsRecord &record)
{
    using Kind = SettingsFormFields::Kind;
    const double value = SettingsFormFields::value(record, formField.field);
    if (formField.kind == Kind::Flag)
        return true;
    if (!(value >= formField.minimum && value <= formField.maximum))
        return false;
    if (formField.kind != Kind::Decimal)
        return true;
    const double shown =
            QString::number(value, 'f', formField.decimals).toDouble(); // as the box rounds
    return float(shown) == float(value);
}

} // namespace

void MainWindow::settingsChanged()
{
    SettingsRecord esc;
    SettingsRecord working;
    bool unsaved = false;
    {
        const QMutexLocker locker(&settingsMutex);
        esc = settingsState.esc();
        working = settingsState.working();
        unsaved = settingsState.unsaved();
    }
    if (!ui->hasSettings())
        return; // built later, and brought up to date then
    controlLock.setEnabled(ui->pushButton_saveSettings, unsaved);
    if (changeMarks)
        changeMarks->show(esc, working);
}

// A record the worker saw arrive. A new connection replaces both records; a
// reconnect and any other record keep the user's edits (SettingsState).
void MainWindow::takeRecordFromEsc(Arrival arrival)
{
    recordTakeAsked.store(false);
    if (arrival == Arrival::Stray && (recordHolds.load() > 0 || !deviceManager.newSettings.load()))
        return; // a read-back waits for it, or it was taken meanwhile
    SettingsRecord record;
    deviceManager.takeSettings(record);
    unconfirmedWrite.reset(); // the ESC has said what it holds
    SettingsState::Received received;
    {
        const QMutexLocker locker(&settingsMutex);
        if (arrival == Arrival::Connect)
            settingsState.connected(record);
        else
            received = settingsState.receive(record, SettingsState::Conflicts::KeepEdits);
    }
    loadSettingsFields();
    if (arrival == Arrival::Reconnect && received.hadEdits) {
        consoleLog(tr("Found the ESC again on %1: your changes are kept in the form, not yet "
                      "written.")
                           .arg(deviceManager.portName()));
        QStringList differing;
        {
            const QMutexLocker locker(&settingsMutex);
            differing = settingsState.changedFields();
        }
        if (!differing.isEmpty())
            consoleLog(tr("The ESC and the form differ in: %1")
                               .arg(differing.join(QStringLiteral(", "))));
    }
    reportReceived(received, arrival == Arrival::Connect);
}

// One line for the fields the ESC changed, naming the edits it met; one for
// each value the form cannot show as it is.
void MainWindow::reportReceived(const SettingsState::Received &received, bool connect)
{
    QStringList changed = received.changedByEsc;
    changed.removeAll(QStringLiteral("FirmwareVersion"));
    if (!connect && !changed.isEmpty()) {
        const QString comma = QStringLiteral(", ");
        QString line =
                tr("The ESC changed %1; the form shows its new values").arg(changed.join(comma));
        if (!received.editsKept.isEmpty())
            line += tr(", but keeps your unsaved changes to %1")
                            .arg(received.editsKept.join(comma));
        if (!received.editsReplaced.isEmpty())
            line += tr(", replacing your unsaved changes to %1")
                            .arg(received.editsReplaced.join(comma));
        consoleLog(line + QLatin1Char('.'));
    }
    const SettingsRecord esc = knownEscRecord();
    QStringList fields;
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all()) {
        const QString field = QLatin1String(entry.field);
        if (shownFor(field, esc) && (connect || changed.contains(field)))
            fields.append(field);
    }
    reportUnshowableValues(esc, fields);
}

void MainWindow::reportUnshowableValues(const SettingsRecord &record, const QStringList &fields)
{
    for (const QString &field : fields) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(field);
        if (!formField || formShowsExactly(*formField, record))
            continue;
        consoleLog(tr("The ESC reported %1 as %2, which the form cannot show; it is "
                      "kept as the ESC sent it until you change it.")
                           .arg(field, SettingsFormFields::numberText(SettingsFormFields::value(
                                               record, formField->field))));
    }
}

// Revert is an edit like any other: the form shows the ESC's value, and Save
// follows.
void MainWindow::revertFields(const QStringList &fields)
{
    {
        const QMutexLocker locker(&settingsMutex);
        for (const QString &name : fields)
            settingsState.revert(name);
    }
    loadSettingsFields();
}

void MainWindow::revertAllChanges()
{
    {
        const QMutexLocker locker(&settingsMutex);
        if (!settingsState.unsaved())
            return;
        settingsState.discardEdits();
    }
    loadSettingsFields();
    consoleLog(tr("Changes reverted: the form shows the ESC's settings."));
}

// The form against the ESC, in the dialog that compares a file with the
// form; the ticked rows go back to the ESC's values.
void MainWindow::compareWithEsc()
{
    QList<SettingsDifference> differences;
    {
        const QMutexLocker locker(&settingsMutex);
        differences = SettingsComparison::differences(settingsState.esc(), settingsState.working(),
                                                      SettingsFormFields::Language::Translated);
    }
    const QString title = tr("Compare with ESC");
    if (differences.isEmpty()) {
        QMessageBox::information(this, title,
                                 tr("The form holds the ESC's settings: nothing is changed."));
        return;
    }
    SettingsLoadDialog dialog(differences, SettingsLoadDialog::Texts::compareWithEsc(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.chosenFields();
    {
        const QMutexLocker locker(&settingsMutex);
        for (const QString &name : chosen)
            settingsState.revert(name);
    }
    loadSettingsFields();
}
