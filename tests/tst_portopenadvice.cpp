#include "portopenadvice.h"

#include <QTest>

class TestPortOpenAdvice : public QObject
{
    Q_OBJECT

private slots:
    void advice_data();
    void advice();
    void noFailureGivesNoLine();
};

namespace {
PortOpenFailure failure(QSerialPort::SerialPortError error, const QString &text, bool denied,
                        const QString &group = QStringLiteral("dialout"), bool joinedLate = false)
{
    PortOpenFailure f;
    f.portName = QStringLiteral("ttyUSB0");
    f.systemLocation = QStringLiteral("/dev/ttyUSB0");
    f.error = error;
    f.errorString = text;
    f.nodeDenied = denied;
    f.nodeGroup = group;
    f.groupJoinedAfterLogin = joinedLate;
    return f;
}
} // namespace

void TestPortOpenAdvice::advice_data()
{
    QTest::addColumn<PortOpenFailure>("failure");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    const QString denied = QStringLiteral("Permission denied");
    const QString locked = QStringLiteral("Permission error while locking the device");
    const QString busy = QStringLiteral("Device or resource busy");
    const QStringList heldHints = { QStringLiteral("Another program has /dev/ttyUSB0 open"),
                                    QStringLiteral("modem manager"),
                                    QStringLiteral("braille display driver") };

    QTest::newRow("not in the owning group")
            << failure(QSerialPort::PermissionError, denied, true)
            << QStringList { QStringLiteral("Reason: Permission denied. "),
                             QStringLiteral("group \"dialout\""),
                             QStringLiteral("usermod -aG dialout"),
                             QStringLiteral("log in again") }
            << heldHints;
    QTest::newRow("group named from the node")
            << failure(QSerialPort::PermissionError, denied, true, QStringLiteral("uucp"))
            << QStringList { QStringLiteral("group \"uucp\""), QStringLiteral("usermod -aG uucp") }
            << QStringList { QStringLiteral("dialout") };
    QTest::newRow("added to the group after logging in")
            << failure(QSerialPort::PermissionError, denied, true, QStringLiteral("dialout"), true)
            << QStringList { QStringLiteral("is in the group \"dialout\""),
                             QStringLiteral("log out and log in again") }
            << QStringList { QStringLiteral("usermod") };
    QTest::newRow("lock file held")
            << failure(QSerialPort::PermissionError, locked, false)
            << (QStringList { QStringLiteral("Reason: ") + locked + QStringLiteral(". ") }
                + heldHints)
            << QStringList { QStringLiteral("usermod"), QStringLiteral("group") };
    QTest::newRow("opened exclusively")
            << failure(QSerialPort::PermissionError, busy, false)
            << (QStringList { QStringLiteral("Reason: ") + busy + QStringLiteral(". ") }
                + heldHints)
            << QStringList { QStringLiteral("usermod") };
    QTest::newRow("unplugged")
            << failure(QSerialPort::DeviceNotFoundError,
                       QStringLiteral("No such file or directory"), false)
            << QStringList { QStringLiteral("Reason: No such file or directory. "),
                             QStringLiteral("Refresh") }
            << heldHints;
    QTest::newRow("other error, trailing full stop not doubled")
            << failure(QSerialPort::ResourceError, QStringLiteral("Input/output error."), false)
            << QStringList { QStringLiteral("Reason: Input/output error. Unplug") }
            << QStringList { QStringLiteral("error..") };
}

void TestPortOpenAdvice::advice()
{
    QFETCH(PortOpenFailure, failure);
    QFETCH(QStringList, mustContain);
    QFETCH(QStringList, mustNotContain);

    const QString line = PortOpenAdvice::text(failure);
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    for (const QString &part : mustContain)
        QVERIFY2(line.contains(part), qPrintable(line + QStringLiteral("\n lacks: ") + part));
    for (const QString &part : mustNotContain)
        QVERIFY2(!line.contains(part), qPrintable(line + QStringLiteral("\n has: ") + part));
}

void TestPortOpenAdvice::noFailureGivesNoLine()
{
    QVERIFY(PortOpenAdvice::text(PortOpenFailure {}).isEmpty());
}

QTEST_APPLESS_MAIN(TestPortOpenAdvice)
#include "tst_portopenadvice.moc"
