/*
 * Turns a captured port failure into one line of text: the system's reason, then what the user can
 * do about it. The public function picks the advice by error code and, for refused or missing
 * ports, by system. A refusal on Linux passes through a chain of checks, from the node's
 * permission bits and group, through the user's membership, to the process named by a lock file.
 * The helpers keep no state and touch no device: they work from the failure record they are given,
 * so its fields must be filled beforehand. Wording goes through one function that translates it
 * for the window and leaves it untranslated for the command line.
 */
#include "portopenadvice.h"

#include "systemreason.h"

#include <QCoreApplication>

namespace PortOpenAdvice {

namespace {
// Octal: the group's read and write bits. Both are needed, because a serial port is opened for
// reading and writing.
constexpr int GroupReadWrite = 0060;

// Joining the node's group gives no access when the node's permission bits
// deny its group, and is no answer at all when that group is root.
// The window shows the advice in the user's language; the command-line
// program prints it as written, for scripts that read it.
QString say(Reader reader, const char *text)
{
    return reader == Reader::Window ? QCoreApplication::translate("PortOpenAdvice", text)
                                    : QString::fromUtf8(text);
}

// True when membership of the owning group would not open the node. With group id 20, mode 0660
// gives false, while 0640 gives true, since 0640 & 0060 is 0040 and the write bit is missing. Mode
// 0660 with group id 0 gives true as well. An unknown mode (-1) gives false, so the advice falls
// back to the ordinary group wording.
bool groupCannotGrantAccess(const PortOpenFailure &failure)
{
    return failure.nodeMode >= 0
           && ((failure.nodeMode & GroupReadWrite) != GroupReadWrite || failure.nodeGroupId == 0);
}

QString udevRuleAdvice(const PortOpenFailure &failure, const QString &device, Reader reader)
{
    // Needs a known mode, which groupCannotGrantAccess has established before this is called. The
    // padding restores the leading zero of the usual notation: 0600 converts to "600" and is shown
    // as "0600".
    const QString mode = QString::number(failure.nodeMode, 8).rightJustified(4, QLatin1Char('0'));
    // Root ownership is named first, even if the bits deny the group too. The arg(mode) belongs to
    // the second branch alone; the root text has no placeholder.
    const QString why =
            failure.nodeGroupId == 0
                    ? say(reader,
                          QT_TRANSLATE_NOOP("PortOpenAdvice", "it belongs to the group \"root\""))
                    : say(reader,
                          QT_TRANSLATE_NOOP("PortOpenAdvice",
                                            "its permissions (%1) give its group no access"))
                              .arg(mode);
    // A rule that kept the group root would leave the user where they started, so dialout stands
    // in for root as well as for an unknown name.
    const QString group = failure.nodeGroupId == 0 || failure.nodeGroup.isEmpty()
                                  ? QStringLiteral("dialout")
                                  : failure.nodeGroup;
    // One arg call with all four strings fills the placeholders in a single pass, so a percent
    // sign inside a device or group name is not taken for another placeholder. %3 is filled at
    // both places. KERNEL takes the bare port name, such as ttyUSB0, because udev matches it
    // against the kernel's name and not the /dev path.
    return say(reader,
               QT_TRANSLATE_NOOP(
                       "PortOpenAdvice",
                       "Your user may not use %1, and joining a group would not help: %2. Ask "
                       "the administrator for access, or add a udev rule that gives the port "
                       "to the group %3 (your user must be in it), for example the line "
                       "SUBSYSTEM==\"tty\", KERNEL==\"%4\", GROUP=\"%3\", MODE=\"0660\" in "
                       "/etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and "
                       "plug it in again."))
            .arg(device, why, group, failure.portName);
}

// Reached when the node itself did not deny access, which is also the condition under which
// PortOpenFailure::capture looks for a lock holder.
QString heldPortAdvice(const PortOpenFailure &failure, const QString &device, Reader reader)
{
    const PortLockHolder &holder = failure.lockHolder;
    if (!holder.isFound()) {
        // The node would open: a lock file or an exclusive open refused it.
        return say(reader,
                   QT_TRANSLATE_NOOP("PortOpenAdvice",
                                     "Another program has %1 open, such as a modem manager or a "
                                     "braille display driver: close that program or stop its "
                                     "service, then connect again."))
                .arg(device);
    }
    // Process 812 named brltty reads "812 (brltty)"; without a name it is just "812".
    const QString process = holder.name.isEmpty() ? QString::number(holder.pid)
                                                  : QStringLiteral("%1 (%2)").arg(
                                                          QString::number(holder.pid), holder.name);
    return say(reader, QT_TRANSLATE_NOOP(
                               "PortOpenAdvice",
                               "%1 is held by process %2: close that program, then connect again."))
            .arg(device, process);
}

// Where the advice says to list the ports again.
QString listPortsAgain(Reader reader)
{
    // The result is put in the middle of other sentences, after "then", so it starts in lower case
    // and has no full stop.
    return reader == Reader::Window
                   ? say(reader, QT_TRANSLATE_NOOP("PortOpenAdvice", "press Refresh"))
                   : QStringLiteral("list the ports again (torvanesc-cli ports)");
}

// A node the user may not open, or a port another process holds.
QString refusedPortAdvice(const PortOpenFailure &failure, const QString &device, Reader reader)
{
    const QString group = failure.nodeGroup.isEmpty() ? QStringLiteral("dialout")
                                                      : failure.nodeGroup;
    // This comes before the two group answers below, as both of them rely on the group having
    // access.
    if (failure.nodeDenied && groupCannotGrantAccess(failure))
        return udevRuleAdvice(failure, device, reader);
    // Must be tested before the plain denial: a user already listed in the group gains nothing
    // from usermod and needs a new login instead.
    if (failure.nodeDenied && failure.groupJoinedAfterLogin) {
        return say(reader,
                   QT_TRANSLATE_NOOP("PortOpenAdvice",
                                     "Your user is in the group \"%1\" that owns %2, but this "
                                     "login began before it was added: log out and log in again."))
                .arg(group, device);
    }
    if (failure.nodeDenied) {
        // The placeholders go by number, not by position: %1 is the group, used twice, and %2 the
        // device, although %2 comes first in the sentence.
        return say(reader,
                   QT_TRANSLATE_NOOP("PortOpenAdvice",
                                     "Your user may not use %2: add it to the group \"%1\" that "
                                     "owns the port (sudo usermod -aG %1 $USER), then log out and "
                                     "log in again."))
                .arg(group, device);
    }
    // The node grants access, so the refusal came from a lock file or an exclusive open.
    return heldPortAdvice(failure, device, reader);
}

// Windows opens a port for one program at a time, and its "Access is denied"
// means that another program has it. There are no groups or permission bits
// to blame, and no lock file names the holder.
QString windowsHeldPortAdvice(const QString &port, Reader reader)
{
    return say(reader,
               QT_TRANSLATE_NOOP(
                       "PortOpenAdvice",
                       "Another program has %1 open, and Windows lets only one program use a "
                       "port at a time. Most likely it is another configurator program, a serial "
                       "terminal, a 3D-printer host program or a second copy of this tool: close "
                       "it, then connect again."))
            .arg(port);
}

// A port Windows does not have: the adapter is unplugged, or no driver has
// made a port of it.
QString windowsMissingPortAdvice(Reader reader)
{
    return say(reader,
               QT_TRANSLATE_NOOP(
                       "PortOpenAdvice",
                       "The port is not there: the adapter is unplugged or its driver is "
                       "missing. Device Manager should list the adapter under \"Ports (COM & "
                       "LPT)\"; if it shows as an unknown device, install the driver for its "
                       "chip (CP210x, CH340 or FTDI) from the chip maker's website. Check the "
                       "cable, then %1."))
            .arg(listPortsAgain(reader));
}
} // namespace

// Joins the reason and one piece of advice. The system is a parameter and not a compile-time
// branch, so either system's wording can be produced on any build.
QString text(const PortOpenFailure &failure, Reader reader, System system)
{
    const bool window = reader == Reader::Window;
    // Without this return, a record with no error would reach the default case and be told to
    // unplug the adapter.
    if (!failure.isFailure())
        return {};
    // The Linux texts name the full path, such as /dev/ttyUSB0, and fall back to the port name
    // when no path is known.
    const QString device = failure.systemLocation.isEmpty() ? failure.portName
                                                            : failure.systemLocation;
    // Windows users know a port as COM5, not by its device path \\.\COM5.
    const QString port = failure.portName.isEmpty() ? device : failure.portName;
    // The space after the full stop separates the reason from the advice appended below.
    QString line = say(reader, QT_TRANSLATE_NOOP("PortOpenAdvice", "Reason: %1. "))
                           .arg(systemReason(failure.errorString));

    switch (failure.error) {
    case QSerialPort::PermissionError:
        line += system == System::Windows ? windowsHeldPortAdvice(port, reader)
                                          : refusedPortAdvice(failure, device, reader);
        break;
    case QSerialPort::DeviceNotFoundError:
        // Leaves the switch early, because the text below speaks of brltty and apt, which do not
        // apply to Windows.
        if (system == System::Windows) {
            line += windowsMissingPortAdvice(reader);
            break;
        }
        line += say(reader, QT_TRANSLATE_NOOP(
                                    "PortOpenAdvice",
                                    "The port has gone: check the cable, then %1. On "
                                    "Debian and Ubuntu the braille display driver brltty often "
                                    "claims USB serial adapters and removes their port: remove it "
                                    "(sudo apt remove brltty) or disable its udev rules, then plug "
                                    "the adapter in again."))
                        .arg(listPortsAgain(reader));
        break;
    case QSerialPort::OpenError:
        line += say(reader, QT_TRANSLATE_NOOP("PortOpenAdvice",
                                              "The port is already open in this program."));
        break;
    // Covers the remaining error codes, whose cause is not known here, so the advice is general.
    // The command-line text also raises the possibility that the path is not a serial port at all.
    default:
        line += window ? say(reader,
                             QT_TRANSLATE_NOOP(
                                     "PortOpenAdvice",
                                     "Unplug the adapter, plug it in again and press Refresh."))
                       : QStringLiteral("Check that it is a serial port (torvanesc-cli ports "
                                        "lists them); if it is, unplug the adapter, plug it in "
                                        "again and list the ports again.");
        break;
    }
    return line;
}

} // namespace PortOpenAdvice
