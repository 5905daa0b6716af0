/*
 * Drives one serial port at a time and waits for the ESC's answers by running a local event loop.
 * Connecting goes through answersOn(), which leaves the port open on success; writeRecord(),
 * sendCommand() and readBack() then work on that open port, so they need a successful
 * connectToEsc() first. Their waits go through waitFor(), which polls atomic flags of the device
 * and passes its console texts to the progress stream. The lost flag and the interrupt together
 * stop the retries, and lastProblem keeps the sentence for the latest failure.
 */
#include "escsession.h"

#include "ackretry.h"
#include "exitcode.h"
#include "interruptwatch.h"
#include "portopenadvice.h"
#include "unlistedportinfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int AnswerWaitMs = 500;    // Auto Connect's wait for the record
// A search over all ports gives each port one ping. A named port gets three, so a silent one is
// given up after about 3 x 500 ms = 1.5 s.
constexpr int NamedPortAttempts = 3; // pings on a port the user named
constexpr int ReadBackAttempts = 3;
// The conditions waited for are flags that wake no event loop, so they are looked at every 10 ms.
// A wait can overrun its limit by about one such step.
constexpr int PollMs = 10;
// Compared whole with each device text in passOnMessages(), so it is held back only while it
// matches the device's wording exactly.
const QString StartText = QStringLiteral("Device manager start...");
} // namespace

EscSession::EscSession(const InterruptWatch &interrupt, QTextStream &progress)
    : interrupt(interrupt), progress(progress)
{
    device.takeMessages(); // the start text is the window's console's, not ours
    // Stays set once the port is gone, so that later waits and retries end at once; only the next
    // answersOn() clears it.
    connect(&device, &DeviceManager::portLost, this, [this] { lost = true; });
}

EscSession::~EscSession()
{
    closePort();
}

QSerialPortInfo EscSession::resolvePort(const QString &name)
{
    if (name.isEmpty())
        return {};
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity nameCase = Qt::CaseInsensitive; // com5 is COM5
#else
    const Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports) {
        // Either form matches a listed port: ttyUSB0 by its name, /dev/ttyUSB0 by its location.
        if (port.portName().compare(name, nameCase) == 0
            || port.systemLocation().compare(name, nameCase) == 0)
            return port;
    }
#ifdef Q_OS_WIN
    // Windows opens a COM port by its name, listed or not: one that appears
    // late, or one Wine maps to a device.
    static const QRegularExpression comName(QStringLiteral("^COM[1-9][0-9]*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // COM5 and com12 match; COM0 and COM05 do not, as the number may not start with a zero.
    if (comName.match(name).hasMatch()) {
        const QString port = name.toUpper();
        // The device prefix is what lets Windows open ports above COM9: com12 becomes COM12 at
        // \\.\COM12.
        return unlistedPortInfo(port, QStringLiteral("\\\\.\\") + port,
                                QStringLiteral("Serial port"));
    }
#else
    // The name is tried as given, then below /dev: pts/3 is first looked up in the working
    // directory, then as /dev/pts/3.
    for (const QString &path : { name, QStringLiteral("/dev/") + name }) {
        const QFileInfo node(path);
        if (node.exists() && !node.isDir())
            return unlistedPortInfo(QDir::cleanPath(node.absoluteFilePath()),
                                    QStringLiteral("Serial device"));
    }
#endif
    return {};
}

int EscSession::connectToEsc(const QString &portName)
{
    const int result = portName.isEmpty() ? connectFirstAnswering() : connectNamed(portName);
    // An interrupted search comes back from answersOn() with its port still open; it is closed
    // here. On Ok the port stays open for the steps that follow.
    if (result != ExitCode::Ok)
        closePort();
    return result;
}

int EscSession::connectNamed(const QString &name)
{
    const QSerialPortInfo port = resolvePort(name);
    if (port.isNull()) {
        tell(QStringLiteral("No serial port %1 on this machine: torvanesc-cli ports lists "
                            "them.")
                     .arg(name));
        return ExitCode::NoEsc;
    }
    return answersOn(port, NamedPortAttempts);
}

int EscSession::connectFirstAnswering()
{
    const auto ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) {
        tell(QStringLiteral("No serial ports on this machine: check that the ESC's adapter is "
                            "plugged in."));
        return ExitCode::NoEsc;
    }
    // An ESC whose firmware this tool cannot read is reported only when no
    // other port has one it can.
    QString incompatible;
    // Ports are tried one after the other in the order Qt lists them. answersOn() closes a silent
    // port before the next one is opened.
    for (const QSerialPortInfo &port : ports) {
        const int result = answersOn(port, 1);
        if (result == ExitCode::Ok || result == ExitCode::Interrupted)
            return result;
        // A later port that stays silent overwrites lastProblem with its own "Nothing found"
        // sentence, so this one is kept aside. With several such ports the last one is reported.
        if (result == ExitCode::IncompatibleFirmware)
            incompatible = lastProblem;
    }
    if (!incompatible.isEmpty()) {
        lastProblem = incompatible;
        return ExitCode::IncompatibleFirmware;
    }
    tell(QStringLiteral("No ESC found on any serial port. Check that the ESC is powered and that "
                        "the adapter's TX and RX are crossed to the ESC's RX and TX, or name the "
                        "ESC's port with --port."));
    return ExitCode::NoEsc;
}

bool EscSession::probe(const QSerialPortInfo &port)
{
    // An interrupt also comes out as false, so a caller that must tell the two apart asks
    // interrupted(). A success replaces foundRecord.
    const bool found = answersOn(port, 1) == ExitCode::Ok;
    closePort();
    return found;
}

int EscSession::answersOn(const QSerialPortInfo &port, int attempts)
{
    const QString name = port.portName();
    // Must be cleared before the port is opened: left over from an earlier port, it would keep the
    // loop below from running even once.
    lost = false;
    if (device.connectToPort(port) != 1) {
        const QString advice =
                PortOpenAdvice::text(device.lastOpenFailure(), PortOpenAdvice::Reader::CommandLine);
        progress << "Failed to open " << name << '\n';
        tell(advice);
        // tell() has just stored the advice alone. It is replaced by a sentence that also names
        // the port, since problem() is read without the progress lines around it.
        lastProblem = QStringLiteral("Failed to open %1. %2").arg(name, advice);
        return ExitCode::NoEsc;
    }
    progress << "Searching for device on " << name << '\n';
    progress.flush();
    // The ping is out; its answer is read only once events run below.
    device.newSettings.store(false);
    device.settingsReceived.store(false);
    // An unreadable record ends the wait as well as a good one does, so that an ESC with other
    // firmware is reported without waiting out the time.
    const auto answered = [this] {
        return device.newSettings.load() || device.incompatibleFirmware.load();
    };
    for (int attempt = 0; attempt < attempts && !lost; ++attempt) {
        // Opening the port has already sent the first ping, so only later rounds ask again: three
        // attempts make two calls of requestSettings().
        if (attempt > 0)
            device.requestSettings();
        // waitFor() is also true for incompatible firmware, so newSettings is checked again before
        // the record is taken.
        if (waitFor(answered, AnswerWaitMs) && device.newSettings.load()) {
            device.takeSettings(foundRecord);
            progress << "ESC found on " << name << '\n';
            progress.flush();
            return ExitCode::Ok;
        }
        if (device.incompatibleFirmware.load()) {
            const QString version = device.incompatibleFirmwareVersion();
            closePort();
            tell(QStringLiteral("The ESC on %1 has firmware version %2, which this version of the "
                                "tool cannot work with: use a version of the tool made for "
                                "firmware %2, or update the ESC's firmware.")
                         .arg(name, version));
            return ExitCode::IncompatibleFirmware;
        }
        // Returns with the port open; both callers of this path, connectToEsc() and probe(), close
        // it.
        if (interrupted())
            return ExitCode::Interrupted;
    }
    closePort();
    if (lost) {
        tell(QStringLiteral("Lost %1 while searching for the ESC on it: the adapter was "
                            "unplugged, or its power failed.")
                     .arg(name));
    } else {
        tell(QStringLiteral("Nothing found on %1").arg(name));
    }
    return ExitCode::NoEsc;
}

bool EscSession::writeRecord(const SettingsRecord &record)
{
    // The acknowledgement shows as writePending turning false. The wait returns mayGoOn(), which
    // tells the retry code to stop after Ctrl+C or a lost port instead of sending again.
    return AckRetry::sendUntilAcknowledged(
            device.writePending,
            [this, &record](int attempt) {
                progress << "Writing the settings, attempt " << attempt + 1 << " of "
                         << AckRetry::Attempts << '\n';
                progress.flush();
                device.sendSettings(record);
            },
            [this](int milliseconds) {
                waitFor([this] { return !device.writePending.load(); }, milliseconds);
                return mayGoOn();
            });
}

bool EscSession::sendCommand(std::uint8_t code, std::atomic<bool> DeviceManager::*pending)
{
    // The caller chooses the flag, and it has to be the one the device clears for this very code;
    // with another flag the acknowledgement would go unseen.
    std::atomic<bool> &flag = device.*pending;
    // Set only while the command is under way: passOnMessages() drops this text during the waits,
    // and it is cleared afterwards so that the same text is shown again later.
    heldBack = DeviceManager::commandAckText(code);
    const bool acknowledged = AckRetry::sendUntilAcknowledged(
            flag, [this, code](int) { device.sendCommand(code); },
            [this, &flag](int milliseconds) {
                waitFor([&flag] { return !flag.load(); }, milliseconds);
                return mayGoOn();
            });
    heldBack.clear();
    return acknowledged;
}

bool EscSession::readBack(SettingsRecord &answer)
{
    device.newSettings.store(false); // only an answer to this request counts
    // Checked before each request, so nothing is sent to a lost port. When all three tries fail,
    // answer is left untouched.
    for (int attempt = 0; attempt < ReadBackAttempts && mayGoOn(); ++attempt) {
        device.requestSettings();
        if (waitFor([this] { return device.newSettings.load(); }, AnswerWaitMs)) {
            device.takeSettings(answer);
            return true;
        }
    }
    return false;
}

bool EscSession::interrupted() const
{
    return interrupt.isRaised();
}

void EscSession::closePort()
{
    device.closePort();
}

// Runs events, the serial port's among them, until done() holds, the time
// is up or the user interrupts. Returns done().
bool EscSession::waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(PollMs);
    // Each tick first hands on the device's texts, so progress shows up during the wait and not
    // after it.
    connect(&tick, &QTimer::timeout, &loop, [&] {
        passOnMessages();
        if (done() || !mayGoOn() || elapsed.elapsed() >= milliseconds)
            loop.quit();
    });
    // These two connections end the loop as soon as the signal comes, without waiting for the next
    // tick.
    connect(&interrupt, &InterruptWatch::raised, &loop, &QEventLoop::quit);
    connect(&device, &DeviceManager::portLost, &loop, &QEventLoop::quit);
    // An interrupt or a loss from before the connections were made sends no further signal, so the
    // state is checked first and the loop is not entered in vain.
    if (!done() && mayGoOn()) {
        tick.start();
        loop.exec();
    }
    // Picks up texts that came after the last tick, for instance when a signal ended the loop
    // between two ticks.
    passOnMessages();
    // Asked afresh, not remembered from the loop: an answer that arrives just as the time runs out
    // still counts.
    return done();
}

void EscSession::passOnMessages()
{
    const QStringList texts = device.takeMessages();
    for (const QString &text : texts) {
        // An incompatible firmware is told in one sentence of our own.
        if (text != StartText && text != heldBack && !device.incompatibleFirmware.load())
            progress << text << '\n';
    }
    if (!texts.isEmpty())
        progress.flush();
}

void EscSession::tell(const QString &sentence)
{
    lastProblem = sentence;
    progress << sentence << '\n';
    progress.flush();
}
