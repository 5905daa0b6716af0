#include "unlistedportinfo.h"

// QSerialPortInfo has no public way to describe a port its enumeration did not
// find. Its only other constructor takes the library's private data and is
// reachable from three befriended functions. One of them is defined here; the
// library's own function of that name is internal to it and never exported,
// so the two never meet. The data class below mirrors the library's layout
// (unchanged from Qt 6.4 to 6.8: five strings, two ids, two flags).
class QSerialPortInfoPrivate
{
public:
    QString portName;
    QString device;
    QString description;
    QString manufacturer;
    QString serialNumber;
    quint16 vendorIdentifier = 0;
    quint16 productIdentifier = 0;
    bool hasVendorIdentifier = false;
    bool hasProductIdentifier = false;
};
static_assert(sizeof(void *) != 8 || sizeof(QSerialPortInfoPrivate) == 128,
              "layout of the serial port library's private port data");

namespace {
thread_local QString requestedName;
thread_local QString requestedLocation;
thread_local QString requestedDescription;
} // namespace

QList<QSerialPortInfo> availablePortsByFiltersOfDevices(bool &ok)
{
    QSerialPortInfoPrivate data;
    data.portName = requestedName;
    data.device = requestedLocation;
    data.description = requestedDescription;
    ok = true;
    return { QSerialPortInfo(data) };
}

QSerialPortInfo unlistedPortInfo(const QString &systemLocation, const QString &description)
{
    return unlistedPortInfo(systemLocation, systemLocation, description);
}

QSerialPortInfo unlistedPortInfo(const QString &portName, const QString &systemLocation,
                                 const QString &description)
{
    requestedName = portName;
    requestedLocation = systemLocation;
    requestedDescription = description;
    bool ok = false;
    return availablePortsByFiltersOfDevices(ok).constFirst();
}
