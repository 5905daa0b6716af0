/*
 * Polls the serial port list on a timer and calls the handler when the adapter goes from absent to
 * present, not on every listing that holds it. start() and resume() differ in the presence they
 * presume: after start() an adapter already listed triggers the handler, after resume() it must
 * first be missing from a listing.
 */
#include "reconnectwatch.h"

namespace {
constexpr int LookEveryMs = 1000;
} // namespace

ReconnectWatch::ReconnectWatch(QObject *parent)
    : QObject(parent), listPorts([] { return QSerialPortInfo::availablePorts(); })
{
    timer.setInterval(LookEveryMs);
    connect(&timer, &QTimer::timeout, this, &ReconnectWatch::look);
}

void ReconnectWatch::start(const QSerialPortInfo &lost)
{
    adapter = lost;
    present = false;
    timer.start();
}

void ReconnectWatch::resume()
{
    present = true;
    timer.start();
}

void ReconnectWatch::stop()
{
    timer.stop();
}

bool ReconnectWatch::isSameAdapter(const QSerialPortInfo &lost, const QSerialPortInfo &candidate)
{
    // Makers number their chips' serials from "0001" alike: a serial number
    // names an adapter only together with its maker's and product's ids.
    const bool sameIds = lost.hasVendorIdentifier() && lost.hasProductIdentifier()
                         && candidate.hasVendorIdentifier() && candidate.hasProductIdentifier()
                         && candidate.vendorIdentifier() == lost.vendorIdentifier()
                         && candidate.productIdentifier() == lost.productIdentifier();
    if (!lost.serialNumber().isEmpty())
        return sameIds && candidate.serialNumber() == lost.serialNumber();
    // Without a serial number the port name decides, so an adapter that returns as ttyUSB1 instead
    // of ttyUSB0 is not recognised.
    return sameIds && candidate.portName() == lost.portName();
}

void ReconnectWatch::look()
{
    ++listingCount;
    const QList<QSerialPortInfo> ports = listPorts();
    // Points into ports, which stays alive until the handler has returned.
    const QSerialPortInfo *found = nullptr;
    for (const QSerialPortInfo &port : ports) {
        if (isSameAdapter(adapter, port)) {
            found = &port;
            break;
        }
    }
    const bool wasPresent = present;
    present = found != nullptr;
    if (!found || wasPresent)
        return;
    if (onBack && !onBack(*found))
        present = false; // ask again on the next look
}
