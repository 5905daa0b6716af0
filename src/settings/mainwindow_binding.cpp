// MainWindow: the settings form binding, working copy to form and back.
#include "keyboarddrivekeys.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QEvent>
#include <QSignalBlocker>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

constexpr int PpmMode = 0;
constexpr int SbusChannels = 16;
constexpr std::uint8_t LastSbusChannelIndex = 15; // above it: "Disable" or unknown

// A float the ESC sent that no spin box can show (NaN, infinity): the box
// shows what it can, but with its signals blocked, so its clamped value never
// reaches the record unless the user edits the field.
void loadFloat(QDoubleSpinBox *box, float value)
{
    const QSignalBlocker quiet(std::isfinite(value) ? nullptr : box);
    box->setValue(double(value));
}

// A check state stored as its low byte: a checked box stores 2.
std::uint8_t stateByte(int state)
{
    return static_cast<std::uint8_t>(state & 0xFF);
}

// A spin box value for an integer field: truncated toward zero, then its low
// 16 bits (the 8-bit fields take the low byte of that).
std::uint16_t truncatedLow16(double value)
{
    if (!std::isfinite(value))
        return 0;
    // fmod keeps the value's residue modulo 2^16 and brings it into range of a
    // conversion that is defined.
    const double wrapped = std::fmod(std::trunc(value), 65536.0);
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(wrapped));
}

std::int16_t truncatedSigned16(double value)
{
    return static_cast<std::int16_t>(truncatedLow16(value));
}

std::uint8_t truncatedLow8(double value)
{
    return static_cast<std::uint8_t>(truncatedLow16(value) & 0xFF);
}

// Qt reports currentIndexChanged(-1) again when an index the list does not
// hold is selected in a list that already has no selection. That changes no
// choice, so the source handlers must not store it. Every emission passes
// here, so the list's last reported index is always known.
bool selectionChanged(QComboBox *list, int index)
{
    static const char lastIndexKey[] = "_companion_lastReportedIndex";
    bool known = false;
    const int last = list->property(lastIndexKey).toInt(&known);
    list->setProperty(lastIndexKey, index);
    const int previous = known ? last : -1; // lists start empty
    return !(index < 0 && previous < 0);
}

QString wiringDiagram(const SettingsRecord &settings)
{
    if (settings.ReceiverMode() == PpmMode)
        return QStringLiteral(":/res/resources/layout_ppmMode.png");
    if (settings.AuxOutControlSource() > LastSbusChannelIndex)
        return QStringLiteral(":/res/resources/layout_SBUSMode.png");
    return QStringLiteral(":/res/resources/layout_SBUS_AUX.png");
}

} // namespace

SettingsRecord MainWindow::settingsSnapshot()
{
    const QMutexLocker locker(&settingsMutex);
    return settingsState.working();
}

int MainWindow::listValue(const QComboBox *list, int index)
{
    const QVariant unknown = list->itemData(index);
    return unknown.isValid() ? unknown.toInt() : index;
}

// Selects the item of the value. A value the list lacks gets an item of its
// own, "Unknown (N)", at the end: the box is never blank, and the value
// stays what the ESC sent until the user picks another.
void MainWindow::selectListValue(QComboBox *list, int value)
{
    const int last = list->count() - 1;
    const bool hasUnknown = last >= 0 && list->itemData(last).isValid();
    if (hasUnknown && list->itemData(last).toInt() == value) {
        list->setCurrentIndex(last);
        return;
    }
    if (hasUnknown)
        list->removeItem(last);
    if (value < list->count()) {
        list->setCurrentIndex(value);
        return;
    }
    list->addItem(tr("Unknown (%1)").arg(value), value);
    list->setCurrentIndex(list->count() - 1);
}

// Called on the connection worker, it posts itself to the GUI thread; there it
// reads the record through one snapshot.
void MainWindow::loadSettingsFields()
{
    if (QThread::currentThread() != thread()) {
        onGuiThread([this] { loadSettingsFields(); });
        return;
    }
    const SettingsRecord s = settingsSnapshot();
    const bool sbus = s.ReceiverMode() != PpmMode;
    // The handlers the values fire change the form around them (lists,
    // enabled states), never the record: showing a value the box clamps or
    // rounds, or a list lacks, leaves the ESC's bytes as they are.
    formLoading = true;

    ui->deviceProperties->show();
    ui->widget_toolbarControls->show();

    ui->label_FirmwareVersion->setText(s.FirmwareVersion());
    if (s.EscType() != 0)
        ui->label_ESCType->setText(tr("TorvanESC Dual V2"));

    loadFloat(ui->doubleSpinBox_motorACurrent, s.motorACurrent());
    loadFloat(ui->doubleSpinBox_motorBCurrent, s.motorBCurrent());

    ui->checkBox_motorAInvert->setChecked(s.motorAInvert() != 0);
    ui->checkBox_motorBInvert->setChecked(s.motorBInvert() != 0);
    ui->checkBox_swapLR->setChecked(s.swapLR() != 0);

    selectListValue(ui->comboBox_ReceiverMode, s.ReceiverMode());
    ui->spinBox_Deadzone->setValue(s.Deadzone());
    ui->checkBox_EnableMixing->setChecked(s.EnableMixing() != 0);

    selectSources(s, sbus ? s.ReceiverMode() : PpmMode);

    ui->checkBox_Control1Invert->setChecked(s.Control1Invert() != 0);
    ui->checkBox_Control2Invert->setChecked(s.Control2Invert() != 0);

    ui->spinBox_TempThrottleStart->setValue(s.TempThrottleStart());
    ui->spinBox_TempEstGain->setValue(s.TempEstGain());
    loadFloat(ui->spinBox_TempThrottleRate, s.TempThrottleRate());
    ui->spinBox_BeepVolume->setValue(s.BeepVolume());
    ui->spinBox_IMUSampleRate->setValue(s.IMUSampleRate());

    ui->checkBox_EnableAutoInvert->setChecked(s.EnableAutoInvert() != 0);

    loadFloat(ui->spinBox_autoInvertDelay, s.autoInvertDelay());
    ui->spinBox_AccelAxis->setValue(s.AccelAxis());

    ui->checkBox_EnableGyro->setChecked(s.EnableGyro() != 0);
    ui->checkBox_GyroInvert->setChecked(s.GyroInvert() != 0);

    loadFloat(ui->spinBox_GyroSensitivity, s.GyroSensitivity());
    ui->spinBox_GyroAxis->setValue(s.GyroAxis());
    loadFloat(ui->spinBox_PIDK, s.PIDK());
    loadFloat(ui->spinBox_PIDI, s.PIDI());
    loadFloat(ui->spinBox_PIDILim, s.PIDILim());
    loadFloat(ui->spinBox_PIDD, s.PIDD());

    formLoading = false;
    // The picture follows the record, whichever handlers the load fired: a
    // record in the same mode can switch the aux output on or off.
    updateWiringDiagram();
    settingsChanged();
}

void MainWindow::rebuildControlSourceLists(int receiverMode)
{
    QComboBox *const lists[] = { ui->comboBox_ControlSource1, ui->comboBox_ControlSource2,
                                 ui->comboBox_AuxOutControlSource, ui->comboBox_DisarmControlSource,
                                 ui->comboBox_IMUDisableControlSource };
    QComboBox *const sbusOnly[] = { ui->comboBox_AuxOutControlSource,
                                    ui->comboBox_DisarmControlSource,
                                    ui->comboBox_IMUDisableControlSource };

    // The source handlers ignore the changes that clearing and refilling make,
    // so the stored sources of both modes survive a mode switch.
    sourceListsUpdating = true;
    for (QComboBox *list : lists)
        list->setEnabled(false);
    for (QComboBox *list : lists)
        list->clear();

    const SettingsRecord s = settingsSnapshot();
    if (receiverMode == PpmMode) {
        const QString sbusOnlyTip = tr("Only available in SBUS mode");
        ui->comboBox_DisarmControlSource->setToolTip(sbusOnlyTip);
        ui->comboBox_AuxOutControlSource->setToolTip(sbusOnlyTip);
        ui->comboBox_IMUDisableControlSource->setToolTip(sbusOnlyTip);

        ui->comboBox_ControlSource1->addItem(tr("PPM 1 (White)"));
        ui->comboBox_ControlSource2->addItem(tr("PPM 1 (White)"));
        ui->comboBox_ControlSource1->addItem(tr("PPM 2 (Yellow)"));
        ui->comboBox_ControlSource2->addItem(tr("PPM 2 (Yellow)"));

    } else {
        ui->comboBox_DisarmControlSource->setToolTip(
                tr("Use an SBUS channel to arm/disarm the ESC"));
        ui->comboBox_AuxOutControlSource->setToolTip(
                tr("Output an SBUS channel as PPM on the yellow wire"));
        ui->comboBox_IMUDisableControlSource->setToolTip(
                tr("Use an SBUS channel to enable/disable the IMU features"));

        for (int channel = 1; channel <= SbusChannels; ++channel) {
            const QString item = tr("SBUS ") + QString::number(channel);
            for (QComboBox *list : lists)
                list->addItem(item);
        }
        for (QComboBox *list : lists)
            list->addItem(tr("Disable"));

        for (QComboBox *list : sbusOnly)
            list->setEnabled(true);
    }
    selectSources(s, receiverMode);
    ui->comboBox_ControlSource1->setEnabled(true);
    ui->comboBox_ControlSource2->setEnabled(true);
    sourceListsUpdating = false;
}

// The lists show the record's sources of the mode, PPM or SBUS.
void MainWindow::selectSources(const SettingsRecord &s, int receiverMode)
{
    if (receiverMode == PpmMode) {
        selectListValue(ui->comboBox_ControlSource1, s.ControlSource1Ppm());
        selectListValue(ui->comboBox_ControlSource2, s.ControlSource2Ppm());
        return;
    }
    selectListValue(ui->comboBox_ControlSource1, s.ControlSource1Sbus());
    selectListValue(ui->comboBox_ControlSource2, s.ControlSource2Sbus());
    selectListValue(ui->comboBox_AuxOutControlSource, s.AuxOutControlSource());
    selectListValue(ui->comboBox_DisarmControlSource, s.DisarmControlSource());
    selectListValue(ui->comboBox_IMUDisableControlSource, s.IMUDisableControlSource());
}

// The panel's picture follows the record. A panel that has never been shown
// names no picture yet: the diagram, nearly a megapixel, would be decoded at
// start-up for a panel that nobody sees before an ESC is connected. Its
// first show names it (eventFilter). A sheet that would not change is left
// alone, which spares the panel's widgets a new polish.
void MainWindow::updateWiringDiagram()
{
    QWidget *panel = ui->deviceProperties;
    if (panel->isHidden() && !panel->styleSheet().contains(QLatin1String("url(")))
        return;
    const QString sheet = QStringLiteral("QWidget #deviceProperties { background-image: url(%1)}")
                                  .arg(wiringDiagram(settingsSnapshot()));
    if (panel->styleSheet() != sheet)
        panel->setStyleSheet(sheet);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Sent on show(), whether or not the window itself is visible yet.
    if (watched == ui->deviceProperties && event->type() == QEvent::ShowToParent)
        updateWiringDiagram();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::on_comboBox_ReceiverMode_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int mode = listValue(ui->comboBox_ReceiverMode, index);
    rebuildControlSourceLists(mode);
    editSettings([mode](SettingsRecord &s) { s.setReceiverMode(std::uint8_t(mode)); });
    updateWiringDiagram();
}

void MainWindow::on_checkBox_EnableMixing_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setEnableMixing(stateByte(state)); });

    if (ui->checkBox_EnableMixing->isChecked()) {
        ui->label_Control1Source->setText(tr("Forward-Backward Control Source"));
        ui->label_Control1Invert->setText(tr("Forward-Backward Invert"));
        ui->label_Control2Source->setText(tr("Left-Right Control Source"));
        ui->label_Control2Invert->setText(tr("Lef-Right Control Source Invert"));
        ui->label_Control1Source->setToolTip(tr("Choose the channel used for Forward-Backward"));
        ui->label_Control2Source->setToolTip(tr("Choose the channel used for Left-Right"));
        ui->checkBox_swapLR->setEnabled(true);
        ui->label_swapLR->setEnabled(true);
        ui->checkBox_EnableAutoInvert->setToolTip(
                tr("Enable / disable the automatic invert feature of the IMU"));
        ui->checkBox_EnableAutoInvert->setEnabled(true);
        ui->checkBox_EnableGyro->setToolTip(
                tr("Enable / disable the gyro stabilisation controller"));
        ui->checkBox_EnableGyro->setEnabled(true);
        return;
    }

    ui->label_Control1Source->setText(tr("Motor A control Source"));
    ui->label_Control1Invert->setText(tr("Motor A control Source Invert"));
    ui->label_Control2Source->setText(tr("Motor B control Source"));
    ui->label_Control2Invert->setText(tr("Motor B control Source Invert"));
    ui->label_Control1Source->setToolTip(tr("Choose the channel used to control MotorA"));
    ui->label_Control2Source->setToolTip(tr("Choose the channel used to control MotorB"));
    ui->checkBox_swapLR->setEnabled(false);
    ui->label_swapLR->setEnabled(false);

    // The IMU functions need mixing: switch them off along with it.
    const QString needsMixing = tr("enable onboard mixing in order to use IMU functions");
    ui->checkBox_EnableAutoInvert->setToolTip(needsMixing);
    ui->checkBox_EnableAutoInvert->setChecked(false);
    ui->checkBox_EnableAutoInvert->setEnabled(false);
    editSettings([](SettingsRecord &s) { s.setEnableAutoInvert(0); });

    ui->checkBox_EnableGyro->setToolTip(needsMixing);
    ui->checkBox_EnableGyro->setChecked(false);
    ui->checkBox_EnableGyro->setEnabled(false);
    editSettings([](SettingsRecord &s) { s.setEnableGyro(0); });
}

void MainWindow::on_checkBox_EnableGyro_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setEnableGyro(stateByte(state)); });

    const bool on = ui->checkBox_EnableGyro->isChecked();
    const std::pair<QWidget *, QString> controls[] = {
        { ui->spinBox_GyroSensitivity, tr("Adjust the sensitivity of the gyro turning") },
        { ui->spinBox_GyroAxis, tr("Set the axis of the gyroscope used for stabilisation") },
        { ui->spinBox_PIDK, tr("Set the Proportional constant of the PID controller") },
        { ui->spinBox_PIDI, tr("Set the Intergral constant of the PID controller") },
        { ui->spinBox_PIDILim, tr("Set the Intergral windup limit of the PID controller") },
        { ui->spinBox_PIDD, tr("Set the Derivative constant of the PID controller") },
        { ui->checkBox_GyroInvert,
          tr("Inverts the gyro reading - swap if your robot spins wildly out of control") },
        { ui->pushButton_gyroDefaults,
          tr("Gyro stabilisation controller - set the PID gains to default values") },
    };

    ui->label_GyroSettings->setEnabled(on);
    for (const auto &control : controls)
        controlLock.setEnabled(control.first, on); // the PID defaults button may be locked
    const QString offTip = tr("Enable Gyroscope to use this option");
    for (const auto &control : controls)
        control.first->setToolTip(on ? control.second : offTip);
}

void MainWindow::on_spinBox_TempThrottleStart_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setTempThrottleStart(truncatedSigned16(value)); });
}

void MainWindow::on_spinBox_TempEstGain_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setTempEstGain(truncatedSigned16(value)); });
}

void MainWindow::on_spinBox_TempThrottleRate_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setTempThrottleRate(float(value)); });
}

void MainWindow::on_checkBox_EnableButton_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setEnableButton(stateByte(state)); });
}

void MainWindow::on_spinBox_BeepVolume_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setBeepVolume(truncatedSigned16(value)); });
}

void MainWindow::on_spinBox_IMUSampleRate_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setIMUSampleRate(truncatedLow16(value)); });
}

void MainWindow::on_checkBox_EnableAutoInvert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setEnableAutoInvert(stateByte(state)); });
}

void MainWindow::on_spinBox_AccelAxis_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setAccelAxis(truncatedLow8(value)); });
}

void MainWindow::on_spinBox_GyroSensitivity_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setGyroSensitivity(float(value)); });
}

void MainWindow::on_spinBox_GyroAxis_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setGyroAxis(truncatedLow8(value)); });
}

void MainWindow::on_spinBox_PIDK_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setPIDK(float(value)); });
}

void MainWindow::on_spinBox_PIDI_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setPIDI(float(value)); });
}

void MainWindow::on_spinBox_PIDILim_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setPIDILim(float(value)); });
}

void MainWindow::on_spinBox_PIDD_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setPIDD(float(value)); });
}

void MainWindow::on_doubleSpinBox_motorACurrent_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setmotorACurrent(float(value)); });
}

void MainWindow::on_checkBox_motorAInvert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setmotorAInvert(stateByte(state)); });
}

void MainWindow::on_doubleSpinBox_motorBCurrent_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setmotorBCurrent(float(value)); });
}

void MainWindow::on_checkBox_motorBInvert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setmotorBInvert(stateByte(state)); });
}

void MainWindow::on_spinBox_Deadzone_valueChanged(int value)
{
    editSettings([value](SettingsRecord &s) { s.setDeadzone(std::uint16_t(value)); });
}

void MainWindow::on_comboBox_ControlSource1_currentIndexChanged(int index)
{
    if (!selectionChanged(ui->comboBox_ControlSource1, index) || sourceListsUpdating || index < 0)
        return;
    index = listValue(ui->comboBox_ControlSource1, index);
    editSettings([index](SettingsRecord &s) {
        if (s.ReceiverMode() != PpmMode)
            s.setControlSource1Sbus(std::uint8_t(index));
        else
            s.setControlSource1Ppm(std::uint8_t(index));
    });
}

void MainWindow::on_checkBox_Control1Invert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setControl1Invert(stateByte(state)); });
}

void MainWindow::on_comboBox_ControlSource2_currentIndexChanged(int index)
{
    if (!selectionChanged(ui->comboBox_ControlSource2, index) || sourceListsUpdating || index < 0)
        return;
    index = listValue(ui->comboBox_ControlSource2, index);
    editSettings([index](SettingsRecord &s) {
        if (s.ReceiverMode() != PpmMode)
            s.setControlSource2Sbus(std::uint8_t(index));
        else
            s.setControlSource2Ppm(std::uint8_t(index));
    });
}

void MainWindow::on_checkBox_Control2Invert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setControl2Invert(stateByte(state)); });
}

void MainWindow::on_comboBox_AuxOutControlSource_currentIndexChanged(int index)
{
    if (!selectionChanged(ui->comboBox_AuxOutControlSource, index) || sourceListsUpdating
        || index < 0)
        return;
    index = listValue(ui->comboBox_AuxOutControlSource, index);
    // The picture changes only when the output is switched on or off.
    bool redraw = false;
    editSettings([index, &redraw](SettingsRecord &s) {
        redraw = index > LastSbusChannelIndex || s.AuxOutControlSource() > LastSbusChannelIndex;
        s.setAuxOutControlSource(std::uint8_t(index));
    });
    if (redraw)
        updateWiringDiagram();
}

void MainWindow::on_comboBox_DisarmControlSource_currentIndexChanged(int index)
{
    // A list left without a selection must not change the disarm channel.
    if (sourceListsUpdating || index < 0)
        return;
    index = listValue(ui->comboBox_DisarmControlSource, index);
    qDebug().nospace() << "set disarm source" << index;
    unsigned stored = 0;
    editSettings([index, &stored](SettingsRecord &s) {
        s.setDisarmControlSource(std::uint8_t(index));
        stored = s.DisarmControlSource();
    });
    qDebug().nospace() << "reset disarm source" << stored;
}

void MainWindow::on_checkBox_EnableKeyboardControls_stateChanged(int state)
{
    // The drive step on the worker reads this copy, never the box itself.
    keyboardControlEnabled = state != Qt::Unchecked;
    if (state == Qt::Unchecked)
        endDriving(); // a key still held must not leave the robot driving
    // The arrows drive whatever has focus while the box is ticked; cleared,
    // they go back to the fields.
    driveKeys->setActive(state != Qt::Unchecked);
    updateDriveBanner();
}

void MainWindow::on_spinBox_autoInvertDelay_valueChanged(double value)
{
    editSettings([value](SettingsRecord &s) { s.setautoInvertDelay(float(value)); });
}

void MainWindow::on_checkBox_GyroInvert_stateChanged(int state)
{
    editSettings([state](SettingsRecord &s) { s.setGyroInvert(stateByte(state)); });
}

void MainWindow::on_comboBox_IMUDisableControlSource_currentIndexChanged(int index)
{
    if (!selectionChanged(ui->comboBox_IMUDisableControlSource, index) || sourceListsUpdating
        || index < 0)
        return;
    index = listValue(ui->comboBox_IMUDisableControlSource, index);
    editSettings([index](SettingsRecord &s) { s.setIMUDisableControlSource(std::uint8_t(index)); });
}

void MainWindow::on_checkBox_swapLR_checkStateChanged(Qt::CheckState state)
{
    editSettings([state](SettingsRecord &s) { s.setswapLR(stateByte(int(state))); });
}
