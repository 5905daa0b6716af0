// Renders the main window offscreen with a plausible ESC record loaded and
// saves the picture.
// Usage: companion_screenshot [--dark | --help-line] [--system-font] [--port NAME] <output.png>
// --dark shows it as a desktop with a dark theme would; --help-line shows
// the help line explaining a setting under the mouse, with an emulated ESC
// connected so that it has the ESC's values to show; --system-font keeps the
// platform's own font; --port names the port it shows (ttyUSB0 by default).
#include "darkpalette.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "translationlookup.h"
#if COMPANION_HAS_CONNECTED_WINDOW
#include "connectedwindow.h"
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFont>
#include <QTimer>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>
#include <QLocale>
#include <QTranslator>

namespace {

SettingsRecord plausibleRecord()
{
    SettingsRecord r;
    r.setEnableMixing(2);
    r.setEnableGyro(2);
    r.setEnableAutoInvert(2);
    r.setReceiverMode(1);
    r.setControlSource1Sbus(1);
    r.setControlSource2Sbus(0);
    r.setControlSource1Ppm(0);
    r.setControlSource2Ppm(1);
    r.setAuxOutControlSource(4); // SBUS 5
    r.setDisarmControlSource(5);
    r.setIMUDisableControlSource(16);
    r.setAccelAxis(2);
    r.setGyroAxis(2);
    r.setautoInvertDelay(0.5f);
    r.setPIDK(0.0124f);
    r.setPIDI(0.0008f);
    r.setPIDD(0.0f);
    r.setPIDILim(300.0f);
    r.setmotorACurrent(6.0f);
    r.setmotorBCurrent(6.0f);
    r.setTempThrottleStart(75);
    r.setTempThrottleRate(1.0f);
    r.setTempEstGain(150);
    r.setBeepVolume(50);
    r.setDeadzone(10);
    r.setGyroSensitivity(10.0f);
    r.setIMUSampleRate(250);
    r.setEscType(2);
    r.setFirmwareVersion(QStringLiteral("2.4.1"));
    return r;
}

// Wide and tall enough for the whole settings panel, as on a roomy screen.
void showWholePanel(MainWindow &window, Ui::MainWindow &ui)
{
    const QSize missing =
            ui.deviceProperties->size() - ui.scrollArea_deviceProperties->viewport()->size();
    window.resize(window.size() + missing.expandedTo(QSize(0, 0)));
}

#if COMPANION_HAS_CONNECTED_WINDOW
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The lower half of a window connected to an emulated ESC, with the mouse
// on the gyro's proportional gain, which the user has changed.
bool saveHelpLine(const QString &output)
{
    ConnectedWindow rig(plausibleRecord());
    MainWindow &window = *rig.window;
    window.show();
    if (!rig.connect())
        return false;
    Ui::MainWindow &ui = rig.probe.ui();
    ui.comboBox_serialPorts->clear();
    ui.comboBox_serialPorts->addItem(QStringLiteral("ttyUSB0"));
    ui.label_serialPortStatus->setText(QStringLiteral("Connected to ttyUSB0"));
    showWholePanel(window, ui);
    ui.spinBox_PIDK->setValue(0.0150);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui.spinBox_PIDK, &enter);
    settle(200);

    const QRect panel(ui.scrollArea_deviceProperties->mapTo(&window, QPoint()),
                      ui.scrollArea_deviceProperties->size());
    const int top = panel.top() + panel.height() / 2;
    const int bottom = ui.label_settingsHelp->mapTo(&window, QPoint()).y()
            + ui.label_settingsHelp->height() + 6;
    return window.grab(QRect(0, top, window.width(), bottom - top)).save(output);
}
#else
bool saveHelpLine(const QString &)
{
    QTextStream(stderr) << "--help-line needs the tests' fixtures: configure with the tests\n";
    return false;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    const bool dark = arguments.removeAll(QStringLiteral("--dark")) > 0;
    const bool helpLine = arguments.removeAll(QStringLiteral("--help-line")) > 0;
    const bool systemFont = arguments.removeAll(QStringLiteral("--system-font")) > 0;
    QString port = QStringLiteral("ttyUSB0");
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--port"));
        at >= 0 && at + 1 < arguments.size()) {
        port = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() != 1) {
        err << "usage: companion_screenshot [--dark | --help-line] [--system-font] "
               "[--port NAME] <output.png>\n";
        return 2;
    }
    // The default font of a fresh Debian desktop, whatever fonts this machine
    // prefers, so the picture does not change with the machine that makes it;
    // or the platform's own, for the picture of another system.
    if (!systemFont)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    if (dark)
        QApplication::setPalette(darkPalette());
    // In the user's language, as the program would show it (LANGUAGE=de ...).
    QTranslator translator;
    QTranslator qtTranslator;
    if (TranslationLookup::install(app, translator, QLocale::system().uiLanguages()))
        TranslationLookup::installQt(app, qtTranslator, translator.language());

    const QString output = arguments.first();
    if (helpLine)
        return saveHelpLine(output) ? 0 : 1;

    // The scene of a session that has just found an ESC on the port.
    MainWindow window;
    // The record arrives as from the ESC, through the tests' probe of the window.
    MainWindowProbe(window).receive(plausibleRecord());
    if (auto *ports = window.findChild<QComboBox *>(QStringLiteral("comboBox_serialPorts"))) {
        ports->clear();
        ports->addItem(port);
    }
    // The window's own words for it, in the language installed.
    const auto said = [&port](const char *text) {
        return QCoreApplication::translate("MainWindow", text).arg(port);
    };
    if (auto *status = window.findChild<QLabel *>(QStringLiteral("label_serialPortStatus")))
        status->setText(said("Connected to %1"));
    window.device().appendMessage(said("Searching for device on %1"));
    window.device().appendMessage(said("ESC found on %1"));
    window.show();
    MainWindowProbe probe(window);
    showWholePanel(window, probe.ui());
    // Let the connection worker move those lines to the console.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    if (!window.grab().save(output)) {
        err << "could not write " << output << "\n";
        return 1;
    }
    return 0;
}
