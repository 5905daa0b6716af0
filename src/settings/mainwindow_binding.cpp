// MainWindow: the settings form binding, working copy to form and back.
#include "mainwindow.h"

void MainWindow::loadSettingsFields()
{
}

void MainWindow::on_comboBox_ReceiverMode_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_checkBox_EnableMixing_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_checkBox_EnableGyro_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_spinBox_TempThrottleStart_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_TempEstGain_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_TempThrottleRate_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_checkBox_EnableButton_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_spinBox_BeepVolume_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_IMUSampleRate_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_checkBox_EnableAutoInvert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_spinBox_AccelAxis_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_GyroSensitivity_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_GyroAxis_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_PIDK_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_PIDI_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_PIDILim_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_spinBox_PIDD_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_doubleSpinBox_motorACurrent_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_checkBox_motorAInvert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_doubleSpinBox_motorBCurrent_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_checkBox_motorBInvert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_spinBox_Deadzone_valueChanged(int value)
{
    Q_UNUSED(value);
}

void MainWindow::on_comboBox_ControlSource1_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_checkBox_Control1Invert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_comboBox_ControlSource2_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_checkBox_Control2Invert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_comboBox_AuxOutControlSource_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_comboBox_DisarmControlSource_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_checkBox_EnableKeyboardControls_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_spinBox_autoInvertDelay_valueChanged(double value)
{
    Q_UNUSED(value);
}

void MainWindow::on_checkBox_GyroInvert_stateChanged(int state)
{
    Q_UNUSED(state);
}

void MainWindow::on_comboBox_IMUDisableControlSource_currentIndexChanged(int index)
{
    Q_UNUSED(index);
}

void MainWindow::on_checkBox_swapLR_checkStateChanged(Qt::CheckState state)
{
    Q_UNUSED(state);
}
