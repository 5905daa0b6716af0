// MainWindow: the setup wizard.
#include "mainwindow.h"

void MainWindow::on_pushButton_setupWizard_clicked()
{
}
