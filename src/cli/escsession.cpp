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
#include <QTimer>

namespace {
constexpr int AnswerWaitMs = 500;    // Auto Connect's wait for the record
constexpr int NamedPortAttempts = 3; // pings on a port the user named
constexpr int ReadBackAttempts = 3;
constexpr int PollMs = 10;
const QString StartText = QStringLiteral("Device manager start...");
} // namespace

EscSession::EscSession(const InterruptWatch &interrupt, QTextStream &progress)
    : interrupt(interrupt), progress(progress)
{
    device.takeMessages(); // the start text is the window's console's, not ours
}

EscSession::~EscSession()
{
    closePort();
}

QSerialPortInfo EscSession::resolvePort(const QString &name)
{
    if (name.isEmpty())
        return {};
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports) {
        if (port.portName() == name || port.systemLocation() == name)
            return port;
    }
    for (const QString &path : { name, QStringLiteral("/dev/") + name }) {
        const QFileInfo node(path);
        if (node.exists() && !node.isDir())
            return unlistedPortInfo(QDir::cleanPath(node.absoluteFilePath()),
                                    QStringLiteral("Serial device"));
    }
    return {};
}

int EscSession::connectToEsc(const QString &portName)
{
    const int result = portName.isEmpty() ? connectFirstAnswering() : connectNamed(portName);
    if (result != ExitCode::Ok)
        closePort();
    return result;
}

int EscSession::connectNamed(const QString &name)
{
    const QSerialPortInfo port = resolvePort(name);
    if (port.isNull()) {
        progress << "No serial port " << name << " on this machine.\n";
        return ExitCode::NoEsc;
    }
    if (answersOn(port, NamedPortAttempts))
        return ExitCode::Ok;
    return interrupted() ? ExitCode::Interrupted : ExitCode::NoEsc;
}

int EscSession::connectFirstAnswering()
{
    const auto ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) {
        progress << "No serial ports on this machine.\n";
        return ExitCode::NoEsc;
    }
    for (const QSerialPortInfo &port : ports) {
        if (answersOn(port, 1))
            return ExitCode::Ok;
        if (interrupted())
            return ExitCode::Interrupted;
    }
    progress << "No ESC found on any serial port.\n";
    return ExitCode::NoEsc;
}

bool EscSession::probe(const QSerialPortInfo &port)
{
    const bool found = answersOn(port, 1);
    closePort();
    return found;
}

bool EscSession::answersOn(const QSerialPortInfo &port, int attempts)
{
    const QString name = port.portName();
    if (device.connectToPort(port) != 1) {
        progress << "Failed to open " << name << '\n'
                 << PortOpenAdvice::text(device.lastOpenFailure()) << '\n';
        progress.flush();
        return false;
    }
    progress << "Searching for device on " << name << '\n';
    progress.flush();
    // The ping is out; its answer is read only once events run below.
    device.newSettings.store(false);
    device.settingsReceived.store(false);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            device.requestSettings();
        if (waitFor([this] { return device.newSettings.load(); }, AnswerWaitMs)) {
            device.takeSettings(foundRecord);
            progress << "ESC found on " << name << '\n';
            progress.flush();
            return true;
        }
        if (interrupted())
            return false;
    }
    progress << "Nothing found on " << name << '\n';
    progress.flush();
    closePort();
    return false;
}

bool EscSession::writeRecord(const SettingsRecord &record)
{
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
                return !interrupted();
            });
}

bool EscSession::sendCommand(std::uint8_t code, std::atomic<bool> DeviceManager::*pending)
{
    std::atomic<bool> &flag = device.*pending;
    return AckRetry::sendUntilAcknowledged(
            flag, [this, code](int) { device.sendCommand(code); },
            [this, &flag](int milliseconds) {
                waitFor([&flag] { return !flag.load(); }, milliseconds);
                return !interrupted();
            });
}

bool EscSession::readBack(SettingsRecord &answer)
{
    device.newSettings.store(false); // only an answer to this request counts
    for (int attempt = 0; attempt < ReadBackAttempts && !interrupted(); ++attempt) {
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
    connect(&tick, &QTimer::timeout, &loop, [&] {
        passOnMessages();
        if (done() || interrupted() || elapsed.elapsed() >= milliseconds)
            loop.quit();
    });
    connect(&interrupt, &InterruptWatch::raised, &loop, &QEventLoop::quit);
    if (!done() && !interrupted()) {
        tick.start();
        loop.exec();
    }
    passOnMessages();
    return done();
}

void EscSession::passOnMessages()
{
    const QStringList texts = device.takeMessages();
    for (const QString &text : texts) {
        if (text != StartText)
            progress << text << '\n';
    }
    if (!texts.isEmpty())
        progress.flush();
}
