// MainWindow: construction and teardown of the window and its members.
#include "mainwindow.h"
#include "ui_mainwindow.h"

MainWindow::MainWindow() : QMainWindow(nullptr), ui(nullptr)
{
    ui = new Ui::MainWindow;
    ui->setupUi(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
    // Check boxes have no checkStateChanged signal before Qt 6.7, so the by-name
    // connection finds nothing: route stateChanged to the same slot instead.
    connect(ui->checkBox_swapLR, &QCheckBox::stateChanged, this, [this](int state) {
        on_checkBox_swapLR_checkStateChanged(static_cast<Qt::CheckState>(state));
    });
#endif

    // Nothing can be edited before the ESC has sent its record.
    ui->deviceProperties->hide();
    ui->widget_toolbarControls->hide();

    // The item index is the record's receiver-mode value. Adding the first
    // item selects it, which builds the PPM source lists and diagram.
    ui->comboBox_ReceiverMode->addItem(tr("PPM (standard)"));
    ui->comboBox_ReceiverMode->addItem(tr("SBUS (Inverted - FRSKY)"));
    ui->comboBox_ReceiverMode->addItem(tr("SBUS (Normal - FUTABA)"));

    connectTicks = 0;
    // Port list: filled here by the port selection code.

    // Connection worker: started here, once, after the port list.

    // Bring the controls that depend on these boxes into their cleared state.
    on_checkBox_EnableGyro_stateChanged(0);
    on_checkBox_EnableMixing_stateChanged(0);

    sourceListsUpdating = false;
    setFocusPolicy(Qt::StrongFocus); // the window itself takes the arrow keys
    driveValues[0] = 0.0f;
    driveValues[1] = 0.0f;
    wasDriving = false;

    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, &waitLoop, &QEventLoop::quit);

    ui->pushButton_saveSettings->setEnabled(false);
}

MainWindow::~MainWindow()
{
    deviceManager.closePort();
    delete ui;
}

void MainWindow::waitMs(int milliseconds)
{
    waitTimer.start(milliseconds);
    waitLoop.exec();
}
