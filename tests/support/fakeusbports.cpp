#include "fakeusbports.h"

#include "usernamespace.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <climits>

#include <fcntl.h>
#include <linux/magic.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// usb-serial adapters are char devices 188:<k> named ttyUSB<k>.
constexpr int UsbSerialMajor = 188;

// The fake adapters' device trees, beside the machine's real ones.
const QString &fakeBusRoot()
{
    static const QString root = QStringLiteral("/sys/devices/fakeusb");
    return root;
}

QString errnoText(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Closes the descriptor it holds; O_PATH descriptors keep a directory
// reachable after something is mounted over it.
class UniqueFd
{
public:
    explicit UniqueFd(int fd = -1) : m_fd(fd) { }
    UniqueFd(UniqueFd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // A path that reaches what the descriptor holds, even when it is hidden.
    QByteArray procPath(const QByteArray &child = {}) const
    {
        QByteArray path = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (!child.isEmpty())
            path += '/' + child;
        return path;
    }

private:
    int m_fd;
};

struct MountEntry
{
    int id;
    int parentId;
    QString mountPoint;
};

// mountinfo writes space, tab, newline and backslash as \ooo.
QString unescapeMountPath(const QByteArray &field)
{
    QByteArray path;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                path += char(code);
                i += 3;
                continue;
            }
        }
        path += field.at(i);
    }
    return QFile::decodeName(path);
}

QList<MountEntry> readMounts()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<MountEntry> mounts;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5)
            mounts.append({ fields.at(0).toInt(), fields.at(1).toInt(),
                            unescapeMountPath(fields.at(4)) });
    }
    return mounts;
}

// Not in Debian 12's headers yet (Linux 6.8).
constexpr unsigned StatxMntIdUnique = 0x4000U;
constexpr long SysStatmount = 457;
constexpr quint64 StatmountMntBasic = 0x2;
struct MntIdReq
{
    quint32 size;
    quint32 spare;
    quint64 mntId;
    quint64 param;
};
struct StatmountHead // the leading fields of struct statmount
{
    quint32 size;
    quint32 spare1;
    quint64 mask;
    quint32 sbDevMajor;
    quint32 sbDevMinor;
    quint64 sbMagic;
    quint32 sbFlags;
    quint32 fsType;
    quint64 mntId;
    quint64 mntParentId;
    quint32 mntIdOld;
    quint32 mntParentIdOld;
    quint64 mntAttr;
    quint64 mntPropagation;
};

// Whether the mount holding "/" passes mount events on to other namespaces.
bool rootMountIsShared(bool *shared, QString *whyNot)
{
    struct statx stx
    {
    };
    if (::statx(AT_FDCWD, "/", 0, StatxMntIdUnique, &stx) != 0
        || !(stx.stx_mask & StatxMntIdUnique)) {
        *whyNot = QStringLiteral("cannot identify the mount that holds the root directory");
        return false;
    }
    const MntIdReq request { sizeof(MntIdReq), 0, stx.stx_mnt_id, StatmountMntBasic };
    alignas(8) unsigned char buffer[4096] = {};
    if (::syscall(SysStatmount, &request, buffer, sizeof buffer, 0) != 0) {
        *whyNot = errnoText(
                QStringLiteral("cannot read how the root directory's mount propagates"));
        return false;
    }
    StatmountHead head;
    std::memcpy(&head, buffer, sizeof head);
    if (!(head.mask & StatmountMntBasic)) {
        *whyNot = QStringLiteral("cannot read how the root directory's mount propagates");
        return false;
    }
    *shared = (head.mntPropagation & MS_SHARED) != 0;
    return true;
}

// In a chroot "/" is not the root of a mount and cannot be made private.
// Make every mount in sight private instead, and refuse to go on if the
// mount holding the chroot (where /run/lock lives) shares its events.
bool makeChrootMountsPrivate(QString *whyNot)
{
    const QList<MountEntry> mounts = readMounts();
    QSet<int> visible;
    for (const MountEntry &m : mounts)
        visible.insert(m.id);
    for (const MountEntry &m : mounts) {
        if (visible.contains(m.parentId))
            continue; // made private with its parent
        if (::mount(nullptr, nativePath(m.mountPoint).constData(), nullptr, MS_REC | MS_PRIVATE,
                    nullptr)
            != 0) {
            *whyNot = errnoText(QStringLiteral("cannot make %1 private").arg(m.mountPoint));
            return false;
        }
    }
    bool shared = true;
    if (!rootMountIsShared(&shared, whyNot))
        return false;
    if (shared) {
        *whyNot = QStringLiteral("the mount holding this chroot is shared: run it in a private "
                                 "mount namespace (unshare -m)");
        return false;
    }
    return true;
}

bool mountOrExplain(const QByteArray &source, const QString &target, const char *type,
                    unsigned long flags, const QByteArray &options, QString *whyNot)
{
    if (::mount(source.constData(), nativePath(target).constData(), type, flags,
                options.isEmpty() ? nullptr : options.constData())
        == 0) {
        return true;
    }
    *whyNot = errnoText(
            QStringLiteral("cannot mount %1 on %2")
                    .arg(type ? QString::fromLatin1(type) : QStringLiteral("a bind"), target));
    return false;
}

// Mounts a tmpfs on dir and brings back what was there, entry by entry:
// directories and files are bound back (with whatever is mounted below them),
// symbolic links made again. New entries then go into the tmpfs, and the file
// system below is never written to. Entries keep() refuses stay out.
bool coverWithTmpfs(const QString &dir, unsigned long flags,
                    const std::function<bool(const QString &)> &keep, QString *whyNot)
{
    const QByteArray nativeDir = nativePath(dir);
    const UniqueFd real(::open(nativeDir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!real.isValid()) {
        *whyNot = errnoText(QStringLiteral("cannot open %1").arg(dir));
        return false;
    }
    const QFileInfoList children = QDir(dir).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!mountOrExplain("fakeports", dir, "tmpfs", flags, "mode=755", whyNot))
        return false;
    for (const QFileInfo &child : children) {
        if (!keep(child.fileName()))
            continue;
        const QString target = dir + QLatin1Char('/') + child.fileName();
        const QByteArray nativeTarget = nativePath(target);
        const QByteArray source = real.procPath(nativePath(child.fileName()));
        if (child.isSymLink()) {
            char link[PATH_MAX];
            const ssize_t length = ::readlink(source.constData(), link, sizeof link - 1);
            if (length < 0) {
                *whyNot = errnoText(QStringLiteral("cannot read the link %1").arg(target));
                return false;
            }
            link[length] = '\0';
            if (::symlink(link, nativeTarget.constData()) != 0) {
                *whyNot = errnoText(QStringLiteral("cannot make %1").arg(target));
                return false;
            }
            continue;
        }
        const bool made = child.isDir()
                ? ::mkdir(nativeTarget.constData(), 0755) == 0
                : ::close(::open(nativeTarget.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC,
                                 0644))
                        == 0;
        if (!made) {
            *whyNot = errnoText(QStringLiteral("cannot make %1").arg(target));
            return false;
        }
        if (!mountOrExplain(source, target, nullptr, MS_BIND | MS_REC, {}, whyNot))
            return false;
    }
    return true;
}

// /dev keeps every device of the machine except its USB serial adapters,
// whose names the fake ones take. Pseudo-terminals come from a devpts of its
// own: a ptmx bound on its own finds no pts beside it, and the machine's
// pts/ptmx is often closed to all but root.
bool coverDev(QString *whyNot)
{
    const auto keep = [](const QString &name) {
        return name != QLatin1String("pts") && name != QLatin1String("ptmx")
                && !name.startsWith(QLatin1String("ttyUSB"));
    };
    if (!coverWithTmpfs(QStringLiteral("/dev"), MS_NOSUID, keep, whyNot))
        return false;
    if (::mkdir("/dev/pts", 0755) != 0 || ::symlink("pts/ptmx", "/dev/ptmx") != 0) {
        *whyNot = errnoText(QStringLiteral("cannot prepare /dev/pts"));
        return false;
    }
    return mountOrExplain("devpts", QStringLiteral("/dev/pts"), "devpts", MS_NOSUID | MS_NOEXEC,
                          "mode=0620,ptmxmode=0666", whyNot);
}

bool coverSysfs(QString *whyNot)
{
    // Only the fake adapters are ttys here, so what a test lists does not
    // depend on the machine's own serial ports.
    if (!mountOrExplain("fakeports", QStringLiteral("/sys/class/tty"), "tmpfs",
                        MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=755", whyNot)) {
        return false;
    }
    // Room for the fake device trees beside every real device.
    const auto keepAll = [](const QString &) { return true; };
    if (!coverWithTmpfs(QStringLiteral("/sys/devices"), MS_NOSUID | MS_NODEV | MS_NOEXEC, keepAll,
                        whyNot)) {
        return false;
    }
    if (::mkdir(nativePath(fakeBusRoot()).constData(), 0755) != 0) {
        *whyNot = errnoText(QStringLiteral("cannot make %1").arg(fakeBusRoot()));
        return false;
    }
    return true;
}

bool enterNamespace(QString *whyNot)
{
    // Root mounts in a mount namespace of its own; anyone else may in a user
    // namespace of their own, as the same user.
    if (::geteuid() != 0) {
        if (!UserNamespace::enter(whyNot))
            return false;
    } else if (::unshare(CLONE_NEWNS) != 0) {
        *whyNot = errno == EINVAL
                ? QStringLiteral("cannot enter a mount namespace once threads run: enter "
                                 "before the application object exists")
                : errnoText(QStringLiteral("cannot enter a private mount namespace"));
        return false;
    }
    // From here on nothing mounted can show outside this process, and it all
    // goes away with it.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        if (errno != EINVAL) {
            *whyNot = errnoText(QStringLiteral("cannot make the mounts private"));
            return false;
        }
        if (!makeChrootMountsPrivate(whyNot))
            return false;
    }

    // libudev (systemd 250 and later) ignores device directories that are not
    // on sysfs unless told otherwise; ours are on a tmpfs.
    qputenv("SYSTEMD_DEVICE_VERIFY_SYSFS", "0");

    if (!coverDev(whyNot) || !coverSysfs(whyNot))
        return false;
    // QSerialPort leaves lock files there: a private tmpfs keeps runs apart.
    return mountOrExplain("fakeports", QStringLiteral("/run/lock"), "tmpfs",
                          MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=1777", whyNot);
}

enum class EnterState { NotTried, Entered, Failed };

EnterState &enterState()
{
    static EnterState state = EnterState::NotTried;
    return state;
}

QString &enterFailure()
{
    static QString failure;
    return failure;
}

// udev stores names with blanks turned into '_'; QSerialPortInfo turns them back.
QByteArray udevName(const QString &text)
{
    QByteArray name = text.simplified().toUtf8();
    name.replace(' ', '_');
    return name;
}

QByteArray oneLine(const QString &text)
{
    return text.simplified().toUtf8() + '\n';
}

QByteArray hex4(quint16 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

} // namespace

FakeUsbPorts::~FakeUsbPorts()
{
    for (const Port &port : std::as_const(m_ports))
        unplug(port);
}

bool FakeUsbPorts::enter(QString *whyNot)
{
    if (enterState() == EnterState::NotTried) {
        QString reason;
        enterState() = enterNamespace(&reason) ? EnterState::Entered : EnterState::Failed;
        enterFailure() = reason;
    }
    if (enterState() == EnterState::Failed && whyNot)
        *whyNot = enterFailure();
    return enterState() == EnterState::Entered;
}

bool FakeUsbPorts::entered()
{
    return enterState() == EnterState::Entered;
}

void FakeUsbPorts::enterForTestMain(Runner runner)
{
    QString whyNot;
    if (runner == Runner::RootOnly && ::geteuid() != 0)
        whyNot = QStringLiteral("these tests need root");
    else if (enter(&whyNot))
        return;
    const QByteArray ci = qgetenv("CI").toLower();
    if (ci == "true" || ci == "1") {
        std::fprintf(stderr,
                     "FAIL!  : fake USB serial ports unavailable: %s (CI=true: these tests "
                     "must run, never skip)\n",
                     qPrintable(whyNot));
        std::fflush(stderr);
        std::exit(1);
    }
    std::fprintf(stderr, "SKIP   : fake USB serial ports unavailable, tests not run: %s\n",
                 qPrintable(whyNot));
    std::fflush(stderr);
    std::exit(SkipExitCode);
}

QString FakeUsbPorts::addPort(const QString &ptySlavePath, const UsbIdentity &id)
{
    m_error.clear();
    if (!entered()) {
        fail(QStringLiteral("FakeUsbPorts::enter() has not succeeded"));
        return {};
    }
    // A pty slave opens only when reached through devpts, so the device file
    // is a bind of the slave itself; a node made with mknod would not open.
    const QByteArray slave = nativePath(ptySlavePath);
    struct stat slaveStat
    {
    };
    struct statfs slaveFs
    {
    };
    if (::stat(slave.constData(), &slaveStat) != 0 || !S_ISCHR(slaveStat.st_mode)
        || ::statfs(slave.constData(), &slaveFs) != 0 || slaveFs.f_type != DEVPTS_SUPER_MAGIC) {
        fail(QStringLiteral("%1 is not a pseudo-terminal slave on devpts").arg(ptySlavePath));
        return {};
    }

    // The lowest free number, as the kernel picks it.
    Port port;
    port.number = 0;
    struct stat unused
    {
    };
    while (::lstat(nativePath(QStringLiteral("/sys/class/tty/ttyUSB%1").arg(port.number))
                           .constData(),
                   &unused)
           == 0) {
        ++port.number;
    }

    const QString device = QStringLiteral("/dev/ttyUSB%1").arg(port.number);
    const QByteArray nativeDevice = nativePath(device);
    const int fd = ::open(nativeDevice.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0660);
    if (fd < 0) {
        fail(errnoText(QStringLiteral("cannot make %1").arg(device)));
        return {};
    }
    ::close(fd);
    port.deviceMade = true;
    if (::mount(slave.constData(), nativeDevice.constData(), nullptr, MS_BIND, nullptr) != 0) {
        fail(errnoText(QStringLiteral("cannot bind %1 on %2").arg(ptySlavePath, device)));
        unplug(port);
        return {};
    }
    port.deviceBound = true;

    // The device file is ready before the port is listed.
    if (!buildSysfsTree(&port, id)) {
        unplug(port);
        return {};
    }
    m_ports.append(port);
    return device;
}

void FakeUsbPorts::removePort(int k)
{
    m_error.clear();
    for (auto it = m_ports.begin(); it != m_ports.end(); ++it) {
        if (it->number == k) {
            unplug(*it);
            m_ports.erase(it);
            return;
        }
    }
    fail(QStringLiteral("ttyUSB%1 was not plugged in here").arg(k));
}

QList<int> FakeUsbPorts::ports() const
{
    QList<int> numbers;
    for (const Port &port : m_ports)
        numbers.append(port.number);
    return numbers;
}

// The tree a real USB serial adapter has in sysfs, enough for libudev and
// for QSerialPortInfo's sysfs fallback:
//   usb_device  <bus>-1             uevent, idVendor, idProduct, manufacturer, product, serial
//   interface   <bus>-1:1.0         driver -> the adapter's driver
//   port        ttyUSB<k>           the usb-serial port, with its driver
//   tty         tty/ttyUSB<k>       uevent, dev, subsystem -> class/tty, device -> the port
// and /sys/class/tty/ttyUSB<k> pointing at the tty.
bool FakeUsbPorts::buildSysfsTree(Port *port, const UsbIdentity &id)
{
    const int k = port->number;
    const int bus = k + 1;
    const QString name = QStringLiteral("ttyUSB%1").arg(k);
    // libudev lists devices by path: zero padding keeps that the port order.
    const QString holder = fakeBusRoot() + QStringLiteral("/%1").arg(k, 3, 10, QLatin1Char('0'));
    const QString usbName = QStringLiteral("%1-1").arg(bus);
    const QString usbDevice = holder + QLatin1Char('/') + usbName;
    const QString interface = usbDevice + QLatin1Char('/') + usbName + QStringLiteral(":1.0");
    const QString serialPort = interface + QLatin1Char('/') + name;
    const QString tty = serialPort + QStringLiteral("/tty/") + name;

    const QByteArray driver = id.driver.toUtf8();
    const QByteArray vid = hex4(id.vendorId);
    const QByteArray pid = hex4(id.productId);
    const QString serial = id.serialNumber.isEmpty()
            ? QStringLiteral("FP%1").arg(k, 6, 10, QLatin1Char('0'))
            : id.serialNumber;
    const QByteArray product = QByteArray::number(id.vendorId, 16) + '/'
            + QByteArray::number(id.productId, 16) + "/600";

    const QByteArray usbUevent = "DEVTYPE=usb_device\nDRIVER=usb\nPRODUCT=" + product
            + "\nTYPE=0/0/0\nBUSNUM=" + QByteArray::number(bus).rightJustified(3, '0')
            + "\nDEVNUM=001\n";
    const QByteArray interfaceUevent = "DEVTYPE=usb_interface\nDRIVER=" + driver
            + "\nPRODUCT=" + product + "\nTYPE=0/0/0\nINTERFACE=255/255/255\n";
    // udev would keep the ID_* properties in its database; libudev takes
    // uevent keys as properties too, so no database is needed.
    const QByteArrayList ttyUevent = {
        "MAJOR=" + QByteArray::number(UsbSerialMajor),
        "MINOR=" + QByteArray::number(k),
        "DEVNAME=" + name.toUtf8(),
        "ID_BUS=usb",
        "ID_VENDOR_ID=" + vid,
        "ID_MODEL_ID=" + pid,
        "ID_VENDOR=" + udevName(id.manufacturer),
        "ID_MODEL=" + udevName(id.product),
        "ID_SERIAL=" + udevName(id.manufacturer) + '_' + udevName(id.product) + '_'
                + udevName(serial),
        "ID_SERIAL_SHORT=" + udevName(serial),
        "ID_USB_DRIVER=" + driver,
    };

    return makeDir(port, holder) && makeDir(port, usbDevice)
            && makeFile(port, usbDevice + QStringLiteral("/uevent"), usbUevent)
            && makeFile(port, usbDevice + QStringLiteral("/idVendor"), vid + '\n')
            && makeFile(port, usbDevice + QStringLiteral("/idProduct"), pid + '\n')
            && makeFile(port, usbDevice + QStringLiteral("/manufacturer"), oneLine(id.manufacturer))
            && makeFile(port, usbDevice + QStringLiteral("/product"), oneLine(id.product))
            && makeFile(port, usbDevice + QStringLiteral("/serial"), oneLine(serial))
            && makeLink(port, usbDevice + QStringLiteral("/subsystem"), QStringLiteral("bus/usb"))
            && makeLink(port, usbDevice + QStringLiteral("/driver"),
                        QStringLiteral("bus/usb/drivers/usb"))
            && makeDir(port, interface)
            && makeFile(port, interface + QStringLiteral("/uevent"), interfaceUevent)
            && makeFile(port, interface + QStringLiteral("/bInterfaceNumber"), "00\n")
            && makeLink(port, interface + QStringLiteral("/subsystem"), QStringLiteral("bus/usb"))
            && makeLink(port, interface + QStringLiteral("/driver"),
                        QStringLiteral("bus/usb/drivers/") + id.driver)
            && makeDir(port, serialPort)
            && makeFile(port, serialPort + QStringLiteral("/uevent"), "DRIVER=" + driver + '\n')
            && makeFile(port, serialPort + QStringLiteral("/port_number"), "0\n")
            && makeLink(port, serialPort + QStringLiteral("/subsystem"),
                        QStringLiteral("bus/usb-serial"))
            && makeLink(port, serialPort + QStringLiteral("/driver"),
                        QStringLiteral("bus/usb-serial/drivers/") + id.driver)
            && makeDir(port, serialPort + QStringLiteral("/tty")) && makeDir(port, tty)
            && makeFile(port, tty + QStringLiteral("/uevent"), ttyUevent.join('\n') + '\n')
            && makeFile(port, tty + QStringLiteral("/dev"),
                        QByteArray::number(UsbSerialMajor) + ':' + QByteArray::number(k) + '\n')
            && makeLink(port, tty + QStringLiteral("/subsystem"), QStringLiteral("class/tty"))
            && makeLink(port, tty + QStringLiteral("/device"), serialPort.mid(5))
            // Last, so that the port is listed only once it is complete.
            && makeLink(port, QStringLiteral("/sys/class/tty/") + name, tty.mid(5));
}

bool FakeUsbPorts::makeDir(Port *port, const QString &path)
{
    if (::mkdir(nativePath(path).constData(), 0755) != 0)
        return fail(errnoText(QStringLiteral("cannot make %1").arg(path)));
    port->created.append(path);
    return true;
}

bool FakeUsbPorts::makeFile(Port *port, const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("cannot make %1: %2").arg(path, file.errorString()));
    port->created.append(path);
    if (file.write(contents) != contents.size())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

// Links are relative, as sysfs makes them; sysTarget is relative to /sys.
bool FakeUsbPorts::makeLink(Port *port, const QString &path, const QString &sysTarget)
{
    const QString dir = path.section(QLatin1Char('/'), 0, -2);
    const int depthBelowSys = int(dir.count(QLatin1Char('/'))) - 1;
    const QString target = QStringLiteral("../").repeated(depthBelowSys) + sysTarget;
    if (::symlink(nativePath(target).constData(), nativePath(path).constData()) != 0)
        return fail(errnoText(QStringLiteral("cannot link %1").arg(path)));
    port->created.append(path);
    return true;
}

// Removes exactly what was made for the port, newest first; nothing is ever
// removed recursively.
void FakeUsbPorts::unplug(const Port &port)
{
    for (auto it = port.created.crbegin(); it != port.created.crend(); ++it) {
        const QByteArray path = nativePath(*it);
        if (::rmdir(path.constData()) != 0 && errno == ENOTDIR)
            ::unlink(path.constData());
    }
    const QByteArray device = nativePath(QStringLiteral("/dev/ttyUSB%1").arg(port.number));
    if (port.deviceBound)
        ::umount2(device.constData(), MNT_DETACH);
    if (port.deviceMade)
        ::unlink(device.constData());
}

bool FakeUsbPorts::fail(const QString &why)
{
    m_error = why;
    return false;
}
