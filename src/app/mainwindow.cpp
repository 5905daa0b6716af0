// MainWindow: construction and teardown of the window and its members.
#include "mainwindow.h"
#include "afterfirstframe.h"
#include "changemarks.h"
#include "settingshelppane.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QStatusBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

static_assert(sizeof(float) == 4 && sizeof(std::atomic<float>) == 4,
              "the drive values are the 8-byte payload of a drive packet");

MainWindow::MainWindow(SettingsBuild build) : QMainWindow(nullptr), ui(new Ui::MainWindow)
{
    ui->setupWindow(this);
    // The window itself takes the arrow keys; it heads the tab order.
    setFocusPolicy(Qt::StrongFocus);

    // Nothing can be edited before the ESC has sent its record.
    ui->deviceProperties->hide();
    ui->deviceProperties->installEventFilter(this);
    ui->widget_toolbarControls->hide();
    // The help line shows what the ESC holds now and held when the tool
    // connected to it.
    helpPane = new SettingsHelpPane(ui->label_settingsHelp,
                                    { [this] { return knownEscRecord(); },
                                      [this] {
                                          const QMutexLocker locker(&settingsMutex);
                                          return settingsState.atConnect();
                                      } });

    if (build == SettingsBuild::AtOnce)
        buildSettings();
    else
        settingsLater = std::make_unique<AfterFirstFrame>(this, [this] { buildSettings(); });

    connectTicks.store(0);
    refreshPortList();

    // The worker keeps its thread of the global pool for the window's whole
    // life, so the pool grows by one thread for it. Qt's own parallel work
    // waits for the pool's threads: on one core the pool has a single thread,
    // and converting the wiring diagram for the screen would wait for ever.
    workerState.store(0);
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(pool->maxThreadCount() + 1);
    pool->start([this] { connectionWorker(); });

    sourceListsUpdating = false;
    driveValues[0].store(0.0f);
    driveValues[1].store(0.0f);
    // wasDriving starts false by its initialiser; it belongs to the worker now.

    connect(&deviceManager, &DeviceManager::portLost, this, &MainWindow::onPortLost);
    reconnectWatch.setHandler(
            [this](const QSerialPortInfo &adapter) { return reconnectTo(adapter); });
    setUpFileMenus();
    setUpKeyboardDrive();
    waitLabel = new QLabel(this);
    waitLabel->setObjectName(QStringLiteral("label_waitProgress"));
    waitLabel->setTextFormat(Qt::PlainText);
    waitLabel->hide();
    statusBar()->addWidget(waitLabel, 1);
}

// The toolbar's controls and the settings panel, in their cleared state.
void MainWindow::buildSettings()
{
    ui->setupSettings(this);
    helpPane->follow(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
    // Check boxes have no checkStateChanged signal before Qt 6.7, so the by-name
    // connection finds nothing: route stateChanged to the same slot instead.
    connect(ui->checkBox_swapLR, &QCheckBox::stateChanged, this, [this](int state) {
        on_checkBox_swapLR_checkStateChanged(static_cast<Qt::CheckState>(state));
    });
#endif

    // The item index is the record's receiver-mode value. Adding the first
    // item selects it, which builds the PPM source lists and diagram.
    ui->comboBox_ReceiverMode->addItem(tr("PPM (standard)"));
    ui->comboBox_ReceiverMode->addItem(tr("SBUS (Inverted - FRSKY)"));
    ui->comboBox_ReceiverMode->addItem(tr("SBUS (Normal - FUTABA)"));

    // Bring the controls that depend on these boxes into their cleared state.
    on_checkBox_EnableGyro_stateChanged(0);
    on_checkBox_EnableMixing_stateChanged(0);

    // The controls that start an operation which waits.
    controlLock.setControls({ ui->pushButton_saveSettings, ui->pushButton_resetDefaults,
                              ui->pushButton_gyroDefaults, ui->pushButton_caliubrateIMU,
                              ui->pushButton_autoSetIMUAxis, ui->pushButton_setupWizard,
                              ui->pushButton_autoConnect, ui->pushButton_manualConnect,
                              ui->button_refresh, ui->comboBox_serialPorts });
    changeMarks =
            new ChangeMarks(this, [this](const QStringList &fields) { revertFields(fields); });
    settingsChanged(); // Save shows "unsaved", derived: nothing yet
}

MainWindow::~MainWindow()
{
    settingsLater.reset(); // a window on its way out builds nothing more
    // Close first, so a drive packet the worker is about to ask for finds the
    // port closed; then stop the worker before any member goes away.
    deviceManager.closePort();
    workerState.store(1);
    while (workerState.load() != 2)
        QThread::msleep(10);
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(pool->maxThreadCount() - 1);
    delete ui;
}

// Every wait has a loop and a timer of its own: a wait that begins inside
// another (a close question answered with Save during a write) neither ends
// the outer one nor is ended by it. A coarse timer may fire up to 5% early;
// a precise one never cuts a wait short.
void MainWindow::waitMs(int milliseconds, QEventLoop::ProcessEventsFlags flags)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec(flags);
}

MainWindow::BusyScope::BusyScope(MainWindow &window) : w(window)
{
    if (w.busyDepth++ == 0)
        w.controlLock.lock();
}

MainWindow::BusyScope::~BusyScope()
{
    if (--w.busyDepth > 0)
        return;
    w.controlLock.unlock();
    // The close that came while this waited: now that nothing is on the stack
    // any more, from the window's own event loop.
    if (w.closing())
        QMetaObject::invokeMethod(
                &w, [window = &w] { window->close(); }, Qt::QueuedConnection);
}

// A close asked for while a wizard box is open ends that box: the wizard asks
// nothing more.
void MainWindow::closeOpenDialogs()
{
    for (int open = 0; open < 16; ++open) {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->done(QDialog::Rejected);
    }
}
