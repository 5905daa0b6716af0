/*
 * Builds a new emulated ESC for each plug, publishes its pseudo-terminal as a ttyUSB port and then
 * hands it to the tool's user. Unplugging saves the settings record, hangs up and removes the
 * port; the next plug loads that record into the new station.
 */
#include "emulatedadapter.h"

#include "escstation.h"
#include "framedescription.h"

#include <QTime>

EmulatedAdapter::EmulatedAdapter(const EmulatorOptions &options, HandOver handOver,
                                 FrameLog frameLog)
    : options(options), handOver(std::move(handOver)), frameLog(std::move(frameLog))
{ }

EmulatedAdapter::~EmulatedAdapter() = default;

QString EmulatedAdapter::plug(QString *error)
{
    const bool first = !station;
    station = std::make_unique<EscStation>();
    if (!station->isValid()) {
        *error = QStringLiteral("cannot open a pseudo-terminal");
        return {};
    }
    options.applyTo(station->esc);
    // Runs after applyTo() so that the saved record has the last word. The first plug skips it, as
    // nothing has been saved yet.
    if (!first)
        station->esc.setRecord(record); // written settings survive the cable
    connect(&station->esc, &EmulatedEsc::frameReceived, this,
            [this](int type, const QByteArray &payload, bool checksumOk) {
                frameLog(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                         + QStringLiteral("  ESC <- ") + FrameDescription::describe(type, payload)
                         + (checksumOk ? QString() : QStringLiteral("  (bad checksum, ignored)")));
            });
    const QString device = ports.addPort(station->portPath());
    if (device.isEmpty()) {
        *error = QStringLiteral("cannot make the emulated port: %1").arg(ports.errorString());
        return {};
    }
    // The prefix has 11 characters, so "/dev/ttyUSB0" leaves "0". From here on isPlugged() is
    // true.
    number = device.mid(int(qstrlen("/dev/ttyUSB"))).toInt();
    if (!handOver(station->portPath())) {
        *error = QStringLiteral("cannot hand %1 to the tool's user").arg(device);
        return {};
    }
    return device;
}

void EmulatedAdapter::unplug()
{
    if (!isPlugged())
        return;
    // Saved for the next plug(), which replaces the station. Until then the station stays, so
    // summary() still works while unplugged.
    record = station->esc.record();
    station->esc.closeSide();
    ports.removePort(number);
    number = -1;
}

QString EmulatedAdapter::summary() const
{
    return station ? options.summary(station->esc) : QString();
}
