// MainWindow: construction and teardown of the window and its members.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QThread>
#include <QThreadPool>

static_assert(sizeof(float) == 4 && sizeof(std::atomic<float>) == 4,
              "the drive values are the 8-byte payload of a drive packet");

MainWindow::MainWindow() : QMainWindow(nullptr), ui(new Ui::MainWindow)
{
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

    connectTicks.store(0);
    refreshPortList();

    workerState.store(0);
    QThreadPool::globalInstance()->start([this] { connectionWorker(); });

    // Bring the controls that depend on these boxes into their cleared state.
    on_checkBox_EnableGyro_stateChanged(0);
    on_checkBox_EnableMixing_stateChanged(0);

    sourceListsUpdating = false;
    setFocusPolicy(Qt::StrongFocus); // the window itself takes the arrow keys
    driveValues[0].store(0.0f);
    driveValues[1].store(0.0f);
    // wasDriving starts false by its initialiser; it belongs to the worker now.

    waitTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; a wait is never cut short.
    waitTimer.setTimerType(Qt::PreciseTimer);
    connect(&waitTimer, &QTimer::timeout, &waitLoop, &QEventLoop::quit);

    ui->pushButton_saveSettings->setEnabled(false);
}

MainWindow::~MainWindow()
{
    // Close first, so a drive packet the worker is about to ask for finds the
    // port closed; then stop the worker before any member goes away.
    deviceManager.closePort();
    workerState.store(1);
    while (workerState.load() != 2)
        QThread::msleep(10);
    delete ui;
}

void MainWindow::waitMs(int milliseconds)
{
    if (waitLoop.isRunning()) {
        // A wait started while another is still running (Save pressed during
        // a write, say): a loop of its own, so neither cuts the other short.
        QEventLoop nestedLoop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &nestedLoop, &QEventLoop::quit);
        nestedLoop.exec();
        return;
    }
    waitTimer.start(milliseconds);
    waitLoop.exec();
}
