// Soak run of the whole tool against emulated ESCs: thousands of cycles of
// connecting and reconnecting on several ports, edits saved with their
// acknowledgement on time, late or missing, commands, keyboard-drive bursts,
// an ESC that closes its side and comes back, and noise between frames.
//
//   soak [cycles]          (scripts/soak.sh [cycles]; default 2000)
//
// It checks as it goes that every record an ESC received is the record it
// last sent plus the edits made, that the console keeps its order and
// numbering, that the idle tool does not spin, and at the end that resident
// memory is where it was after warm-up. With root it plugs fake USB adapters
// (listed by the port list, unplugged and replugged); otherwise it shows
// pseudo-terminals in the port list directly. Prints its figures and PASS or
// FAIL (exit status 0 or 1).
#include "escdefaults.h"
#include "escstation.h"
#include "fakeusbports.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "modalanswerer.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int StationCount = 3;
constexpr int TimeoutMs = 10000;
constexpr int LockoutWaitMs = 150; // the worker keeps Save disabled 10 passes after a load
constexpr double IdleCpuLimit = 0.20; // share of one core while nothing happens
constexpr double RssGrowthLimit = 0.05;

// AddressSanitizer holds freed memory back for a while, and ThreadSanitizer
// keeps a growing history of accesses, so resident memory says little under
// either; the leak checker judges instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool rssJudged = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool rssJudged = false;
#else
constexpr bool rssJudged = true;
#endif
#else
constexpr bool rssJudged = true;
#endif

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The ESC's opening record. Check-box flags are 0 or 2, the values the form
// stores for a box, so the working copy must equal the record byte for byte.
SettingsRecord openingRecord()
{
    SettingsRecord record = EscDefaults::record();
    record.setEnableMixing(2);
    record.setEnableButton(2);
    record.setEnableGyro(2);
    return record;
}

// One ESC on its own port.
struct Station
{
    std::unique_ptr<EscStation> escOnPty;
    QString portName; // as the port list shows it
    int usbNumber = -1;
};

class Soak
{
public:
    Soak(int cycles, bool usb);
    ~Soak();
    int run();

private:
    void plug(int index, const SettingsRecord &record);
    void unplugAndReplug(int index);
    void connectTo(int index, bool automatic);
    void editAndSave(bool noise);
    void lateAcknowledgement();
    void missingAcknowledgement();
    void commands();
    void keyboardBurst();
    void recordFromEsc();
    void idlePhase();
    void escClosesItsSide();

    void edit();
    void save();
    void settle();
    void checkWrites(int firstFrame, int minimumWrites);
    void expectConsole(const QStringList &texts);
    void checkConsole();
    void waitFor(const std::function<bool()> &condition, const char *what);
    void fail(const QString &why);
    EmulatedEsc &esc() { return stations[current].escOnPty->esc; }

    const int cycles;
    const bool usb;
    std::optional<FakeUsbPorts> usbPorts;
    Station stations[StationCount];
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
    ModalAnswerer answerer;
    QRandomGenerator random { 20240611 };

    int current = -1; // station connected to
    SettingsRecord expected; // what the next write must carry
    QStringList pendingTexts; // console texts the cycle expects, in order
    int nextLine = 0; // number the next console line must carry
    int consoleBlock = 0; // first console block not yet checked

    QString failure;
    int recordsWritten = 0;
    int recordsVerified = 0;
    int linesChecked = 0;
    int connects = 0;
    int replugs = 0;
    int drivePackets = 0;
    QList<double> idleCpu;
};

Soak::Soak(int cycles, bool usb) : cycles(cycles), usb(usb)
{
    if (usb)
        usbPorts.emplace();
    window = std::make_unique<MainWindow>();
    probe = std::make_unique<MainWindowProbe>(*window);
    window->show();
    window->activateWindow();
    for (int i = 0; i < StationCount; ++i)
        plug(i, openingRecord());
    if (!usb) {
        QList<QSerialPortInfo> ports;
        for (const Station &station : stations)
            ports.append(station.escOnPty->portInfo());
        probe->showPorts(ports);
    }
}

Soak::~Soak()
{
    window.reset();
    for (Station &station : stations)
        station.escOnPty.reset();
}

void Soak::plug(int index, const SettingsRecord &record)
{
    Station &station = stations[index];
    station.escOnPty = std::make_unique<EscStation>(record);
    if (usb) {
        const QString device = usbPorts->addPort(station.escOnPty->portPath());
        if (device.isEmpty())
            fail(QStringLiteral("cannot plug a fake adapter: ") + usbPorts->errorString());
        station.usbNumber = device.mid(int(qstrlen("/dev/ttyUSB"))).toInt();
        station.portName = device.mid(int(qstrlen("/dev/")));
    } else {
        station.portName = station.escOnPty->portInfo().portName();
    }
}

// The ESC closed its side (the adapter pulled): plug a new one on the same
// port, carrying the record the old one held.
void Soak::unplugAndReplug(int index)
{
    Station &station = stations[index];
    const SettingsRecord record = station.escOnPty->esc.record();
    if (usb)
        usbPorts->removePort(station.usbNumber);
    station.escOnPty.reset();
    plug(index, record);
    if (!usb) {
        QList<QSerialPortInfo> ports;
        for (const Station &s : stations)
            ports.append(s.escOnPty->portInfo());
        probe->showPorts(ports);
    }
    ++replugs;
}

void Soak::waitFor(const std::function<bool()> &condition, const char *what)
{
    if (failure.isEmpty() && !QTest::qWaitFor(condition, TimeoutMs))
        fail(QStringLiteral("timed out waiting for ") + QLatin1String(what));
}

void Soak::fail(const QString &why)
{
    if (failure.isEmpty())
        failure = why;
}

void Soak::connectTo(int index, bool automatic)
{
    if (usb)
        probe->ui().button_refresh->click();
    if (automatic) {
        // Auto connect takes the first port in the list that answers: all do.
        probe->ui().pushButton_autoConnect->click();
        const QString first = probe->portList().value(0).portName();
        index = -1;
        for (int i = 0; i < StationCount; ++i)
            if (stations[i].portName == first)
                index = i;
        if (index < 0)
            return fail(QStringLiteral("auto connect chose an unknown port ") + first);
    } else {
        const int row = probe->ui().comboBox_serialPorts->findText(stations[index].portName);
        if (row < 0)
            return fail(QStringLiteral("port list lacks ") + stations[index].portName);
        probe->ui().comboBox_serialPorts->setCurrentIndex(row);
        probe->ui().pushButton_manualConnect->click();
    }
    const QString port = stations[index].portName;
    waitFor([&] { return probe->ui().label_serialPortStatus->text() == "Connected to " + port; },
            "a connection");
    pendingTexts << "Searching for device on " + port << "ESC found on " + port;
    current = index;
    expected = esc().record();
    // The form loads after the status label; let it and the Save lock-out settle.
    waitFor([&] { return probe->workingSettings() == expected; }, "the record to load");
    QTest::qWait(LockoutWaitMs);
    ++connects;
}

void Soak::edit()
{
    auto &ui = probe->ui();
    const int deadzone = int(random.bounded(100));
    const int volume = int(random.bounded(11)) * 10;
    ui.spinBox_Deadzone->setValue(deadzone);
    ui.spinBox_BeepVolume->setValue(volume);
    ui.checkBox_motorAInvert->setChecked(!ui.checkBox_motorAInvert->isChecked());
    expected.setDeadzone(std::uint16_t(deadzone));
    expected.setBeepVolume(std::int16_t(volume));
    expected.setmotorAInvert(ui.checkBox_motorAInvert->isChecked() ? 2 : 0);
    if (probe->workingSettings() != expected)
        fail(QStringLiteral("the working copy does not hold the edits"));
}

void Soak::save()
{
    if (!probe->ui().pushButton_saveSettings->isEnabled())
        return fail(QStringLiteral("Save is not enabled after an edit"));
    probe->ui().pushButton_saveSettings->click();
}

// The acknowledgement of the second write of a save comes after Save has
// returned, and the worker then disables Save once more: let that land before
// the next edit enables it again, as a person's next click would.
void Soak::settle()
{
    QTest::qWait(60);
}

// Every type-3 frame since firstFrame carries exactly the expected record.
void Soak::checkWrites(int firstFrame, int minimumWrites)
{
    const auto frames = esc().receivedFrames();
    int writes = 0;
    for (qsizetype i = firstFrame; i < frames.size(); ++i) {
        if (frames.at(i).type != 3)
            continue;
        ++writes;
        ++recordsWritten;
        if (!frames.at(i).checksumOk || frames.at(i).payload != recordBytes(expected))
            return fail(QStringLiteral("the ESC received a record other than its last one plus "
                                       "the edits"));
        ++recordsVerified;
    }
    if (writes < minimumWrites)
        fail(QStringLiteral("%1 writes, expected at least %2").arg(writes).arg(minimumWrites));
    if (esc().record() != expected)
        fail(QStringLiteral("the ESC does not hold the record written"));
}

void Soak::editAndSave(bool noise)
{
    esc().setNoise(noise);
    esc().setSplitAnswers(noise ? 7 : 0, 2);
    const int first = esc().frameCount();
    edit();
    save();
    waitFor([&] { return !probe->ui().pushButton_saveSettings->isEnabled(); }, "Save to lock");
    settle();
    checkWrites(first, 1);
    pendingTexts << "ESC settings write OK...";
    esc().setNoise(false);
    esc().setSplitAnswers(0);
}

// The acknowledgement comes after the first 250 ms wait: the write is sent
// again and the late one ends it.
void Soak::lateAcknowledgement()
{
    esc().setAnswerDelay(320);
    const int first = esc().frameCount();
    edit();
    save();
    waitFor([&] { return !probe->ui().pushButton_saveSettings->isEnabled(); }, "Save to lock");
    QTest::qWait(400); // every late answer is in
    checkWrites(first, 2);
    esc().setAnswerDelay(0);
    // Each write still in flight when the first ack ended the loop is
    // acknowledged too.
    for (int i = 0, n = esc().countOfType(3); i < n; ++i)
        pendingTexts << "ESC settings write OK...";
    esc().clearLog();
}

void Soak::missingAcknowledgement()
{
    esc().setAcknowledgeWrites(false);
    const int first = esc().frameCount();
    edit();
    answerer.clickButton(QMessageBox::Ok); // "ERROR settings write failed..."
    save();
    waitFor([&] { return answerer.pending() == 0 && !QApplication::activeModalWidget(); },
            "the write failure box");
    const auto seen = answerer.seen();
    if (seen.isEmpty() || !seen.constLast().text.startsWith("ERROR settings write failed..."))
        fail(QStringLiteral("no write failure box"));
    pendingTexts << "Write settings: the ESC did not acknowledge; the settings are not saved.";
    checkWrites(first, 5);
    esc().setAcknowledgeWrites(true);
    // The edits stay unsaved until a write is acknowledged: try again, as a
    // person would, so that the next record from the ESC meets no edits.
    if (!probe->ui().pushButton_saveSettings->isEnabled())
        fail(QStringLiteral("Save is not enabled after a failed write"));
    save();
    waitFor([&] { return !probe->ui().pushButton_saveSettings->isEnabled(); }, "Save to lock");
    pendingTexts << "ESC settings write OK...";
    esc().clearLog();
}

// The command buttons (the gyro tracker ones have no widget in the form, only
// their slots) and what the ESC's acknowledgement writes to the console.
void Soak::commands()
{
    struct Command
    {
        const char *slot;
        const char *text;
    };
    static const Command all[] = {
        { "on_pushButton_caliubrateIMU_clicked", "Gyro offsets calibrated..." },
        { "on_pushButton_autoSetIMUAxis_clicked", "IMU axis auto-detect complete..." },
        { "on_pushButton_gyroDefaults_clicked", "Gyro PID settings returned to defaults." },
        { "on_pushButton_gyroTrackerReset_clicked", "Gyro tracker reset..." },
        { "on_pushButton_gyroTracker_read_clicked", nullptr },
    };
    const int before = esc().countOfType(5);
    for (int i = 0; i < 2; ++i) {
        const Command &command = all[random.bounded(5)];
        // Calibrate IMU asks first: keep the robot still.
        if (command.slot == all[0].slot)
            answerer.clickButtonText(QStringLiteral("Calibrate"));
        if (!QMetaObject::invokeMethod(window.get(), command.slot))
            return fail(QStringLiteral("no slot ") + QLatin1String(command.slot));
        if (command.text)
            pendingTexts << QString::fromLatin1(command.text);
    }
    waitFor([&] { return esc().countOfType(5) == before + 2; }, "the commands");
}

void Soak::keyboardBurst()
{
    auto &ui = probe->ui();
    ui.checkBox_EnableKeyboardControls->setChecked(true);
    window->activateWindow();
    window->setFocus();
    const int speed = 10 + int(random.bounded(90));
    ui.spinBox_keyboardSpeed->setValue(speed);
    const int before = esc().countOfType(6);
    const Qt::Key keys[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right };
    const Qt::Key key = keys[random.bounded(4)];
    QTest::keyPress(window.get(), key);
    waitFor([&] { return esc().countOfType(6) >= before + 2; }, "drive packets");
    QTest::keyRelease(window.get(), key);
    // The last packet of a burst is the stop.
    waitFor(
            [&] {
                const auto frames = esc().receivedFrames();
                for (auto it = frames.crbegin(); it != frames.crend(); ++it)
                    if (it->type == 6)
                        return it->payload == QByteArray(8, '\0');
                return false;
            },
            "the stop packet");
    ui.checkBox_EnableKeyboardControls->setChecked(false);
    const auto frames = esc().receivedFrames();
    int seen = 0;
    for (const auto &frame : frames) {
        if (frame.type != 6 || seen++ < before)
            continue;
        const float a = qFromLittleEndian<float>(frame.payload.constData());
        const float b = qFromLittleEndian<float>(frame.payload.constData() + 4);
        const bool stop = a == 0.0f && b == 0.0f;
        const bool forward = key == Qt::Key_Up || key == Qt::Key_Down;
        const float value = forward ? a : b;
        const float other = forward ? b : a;
        const float sign = key == Qt::Key_Up || key == Qt::Key_Right ? 1.0f : -1.0f;
        if (!frame.checksumOk || (!stop && (value != sign * float(speed) || other != 0.0f)))
            fail(QStringLiteral("drive packet %1, %2 for key speed %3").arg(a).arg(b).arg(speed));
        ++drivePackets;
    }
    esc().clearLog();
}

// The ESC sends a new record on its own: with no edits in the form, the form
// follows.
void Soak::recordFromEsc()
{
    SettingsRecord record = esc().record();
    record.setDeadzone(std::uint16_t(random.bounded(100)));
    record.setPIDK(float(random.bounded(1000)) / 1000.0f);
    esc().setRecord(record);
    esc().sendRaw(WireFrame::build(2, recordBytes(record)));
    expected = record;
    waitFor([&] { return probe->workingSettings() == expected; }, "the pushed record");
    waitFor([&] { return probe->ui().spinBox_Deadzone->value() == int(record.Deadzone()); },
            "the form to follow");
    QTest::qWait(LockoutWaitMs);
}

// Nothing to do: the tool must sit nearly still (one worker pass per 10 ms).
void Soak::idlePhase()
{
    QElapsedTimer wall;
    const double before = cpuSeconds();
    wall.start();
    QTest::qWait(300);
    const double share = (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
    idleCpu.append(share);
    if (share > IdleCpuLimit)
        fail(QStringLiteral("idle CPU %1% of a core").arg(share * 100, 0, 'f', 1));
}

// The ESC's side goes away while connected; the tool closes the port and
// idles, and the ESC comes back on the same port.
void Soak::escClosesItsSide()
{
    esc().closeSide();
    waitFor([&] { return !window->device().isPortOpen(); }, "the port to close");
    idlePhase();
    unplugAndReplug(current);
    connectTo(current, false);
}

void Soak::expectConsole(const QStringList &texts)
{
    pendingTexts << texts;
}

// New console lines carry consecutive numbers, the time stamp, and the
// texts the cycles expect in the order they expect them (other lines may
// come between: acknowledgements of repeated writes, for one).
void Soak::checkConsole()
{
    static const QRegularExpression format(
            QStringLiteral("^(\\d+): \\[\\d\\d:\\d\\d:\\d\\d\\] :\\t(.*)$"));
    QTextDocument *document = probe->ui().ConsoleOut->document();
    QElapsedTimer waited;
    waited.start();
    // Lines the worker posted may still be on their way.
    for (;;) {
        for (; consoleBlock < document->blockCount(); ++consoleBlock) {
            const QString line = document->findBlockByNumber(consoleBlock).text();
            if (line.isEmpty())
                continue; // the empty block left where the console was cleared
            const auto match = format.match(line);
            if (!match.hasMatch() || match.captured(1).toInt() != nextLine)
                return fail(QStringLiteral("console line %1 reads '%2'").arg(nextLine).arg(line));
            ++nextLine;
            ++linesChecked;
            if (!pendingTexts.isEmpty() && match.captured(2) == pendingTexts.constFirst())
                pendingTexts.removeFirst();
        }
        if (pendingTexts.isEmpty())
            return;
        if (waited.elapsed() > TimeoutMs)
            return fail(QStringLiteral("console lacks '%1'").arg(pendingTexts.constFirst()));
        QTest::qWait(10);
    }
}

int Soak::run()
{
    QTest::qWait(100);
    expectConsole({ QStringLiteral("Device manager start...") });
    connectTo(0, false);

    const int warmUp = qMax(20, cycles / 10);
    double rssWarm = 0;
    QElapsedTimer clock;
    clock.start();
    int cycle = 0;
    for (; cycle < cycles && failure.isEmpty(); ++cycle) {
        if (cycle % 40 == 39) {
            escClosesItsSide();
        } else if (cycle % 15 == 0) {
            const int next = int(random.bounded(StationCount));
            connectTo(next, usb && next == 0 && cycle % 30 == 0);
        }
        switch (cycle % 10) {
        case 0:
        case 1:
            editAndSave(false);
            break;
        case 2:
            commands();
            break;
        case 3:
            keyboardBurst();
            break;
        case 4:
            editAndSave(true);
            break;
        case 5:
            if (cycle % 50 == 5)
                missingAcknowledgement();
            else
                lateAcknowledgement();
            break;
        case 6:
            recordFromEsc();
            break;
        case 7:
            idlePhase();
            break;
        case 8:
            commands();
            break;
        case 9:
            editAndSave(cycle % 20 == 9);
            break;
        }
        checkConsole();
        // The emulators log every frame; only this cycle's were needed.
        for (Station &station : stations)
            station.escOnPty->esc.clearLog();
        // The console keeps every line by design; clear it once checked so
        // that its growth does not hide growth anywhere else.
        if (cycle % 50 == 49) {
            probe->ui().ConsoleOut->clear();
            consoleBlock = 0;
        }
        if (cycle + 1 == warmUp)
            rssWarm = residentMiB();
        if ((cycle + 1) % 100 == 0)
            std::printf("soak: %d cycles, %.0f s, RSS %.1f MiB\n", cycle + 1,
                        double(clock.elapsed()) / 1000.0, residentMiB());
        std::fflush(stdout);
    }
    probe->ui().ConsoleOut->clear();
    QTest::qWait(100);
    const double rssEnd = residentMiB();

    double idleSum = 0;
    double idleMax = 0;
    for (double share : std::as_const(idleCpu)) {
        idleSum += share;
        idleMax = qMax(idleMax, share);
    }
    if (failure.isEmpty() && rssJudged && rssWarm > 0
        && rssEnd > rssWarm * (1.0 + RssGrowthLimit))
        fail(QStringLiteral("resident memory grew from %1 to %2 MiB").arg(rssWarm).arg(rssEnd));

    std::printf("soak: ports: %s\n", usb ? "fake USB adapters" : "pseudo-terminals");
    std::printf("soak: cycles %d of %d in %.0f s\n", cycle, cycles,
                double(clock.elapsed()) / 1000.0);
    std::printf("soak: connects %d, ESC unplugged and back %d\n", connects, replugs);
    std::printf("soak: records written %d, verified %d\n", recordsWritten, recordsVerified);
    std::printf("soak: drive packets checked %d\n", drivePackets);
    std::printf("soak: console lines checked %d\n", linesChecked);
    std::printf("soak: RSS after warm-up (%d cycles) %.1f MiB, at the end %.1f MiB (%+.1f%%)%s\n",
                warmUp, rssWarm, rssEnd, rssWarm > 0 ? (rssEnd / rssWarm - 1.0) * 100 : 0.0,
                rssJudged ? "" : ", not judged under a sanitizer");
    std::printf("soak: idle CPU over %lld phases: mean %.1f%%, max %.1f%% of a core\n",
                static_cast<long long>(idleCpu.size()),
                idleCpu.isEmpty() ? 0.0 : idleSum / double(idleCpu.size()) * 100, idleMax * 100);
    if (!failure.isEmpty())
        std::printf("soak: cycle %d: %s\n", cycle, qPrintable(failure));
    std::printf("soak: %s\n", failure.isEmpty() ? "PASS" : "FAIL");
    return failure.isEmpty() ? 0 : 1;
}

// The offscreen platform warns on every dialog it shows; keep the rest.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    // Entering the fake adapters' mount namespace must come before any thread.
    QString whyNot;
    const bool usb = FakeUsbPorts::enter(&whyNot);
    if (!usb)
        std::printf("soak: no fake USB adapters (%s); using pseudo-terminals\n",
                    qPrintable(whyNot));
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    int status = 0;
    {
        Soak soak(qMax(cycles, 1), usb);
        status = soak.run();
    }
    return status;
}
