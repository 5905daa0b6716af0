// The command-line program on the system's own port list: fake USB serial
// adapters (pseudo-terminals) that QSerialPortInfo lists, each with an
// emulated ESC on its far end. The program runs as a child process, which
// sees the same fake adapters.
#include "clirun.h"
#include "escstation.h"
#include "fakeusbports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
using Run = CliRun;

Run runCli(const QStringList &arguments)
{
    return CliRun::run(QStringLiteral(TORVANESC_CLI), arguments, 20000);
}

// Only the serial number is set here. The rest comes from the defaults of UsbIdentity, which
// portsListsEveryAdapter expects to show up as 0403, 6001, FTDI and FT232R USB UART.
UsbIdentity ftdi()
{
    UsbIdentity id;
    id.serialNumber = QStringLiteral("A10K1234");
    return id;
}

// Every value differs from the default identity, so a mix-up of the two adapters shows in the
// output. The ids are printed as four lower-case hex digits: 0x10c4 becomes "10c4".
UsbIdentity siliconLabs()
{
    UsbIdentity id;
    id.vendorId = 0x10c4;
    id.productId = 0xea60;
    id.manufacturer = QStringLiteral("Silicon Labs");
    id.product = QStringLiteral("CP2102 USB to UART Bridge Controller");
    id.serialNumber = QStringLiteral("0001");
    id.driver = QStringLiteral("cp210x");
    return id;
}

// Looks a row up by port name, so the tests do not depend on its position in the list. A missing
// port gives an empty object, and the caller's comparison then fails.
QJsonObject rowNamed(const QJsonArray &rows, const QString &name)
{
    for (const QJsonValue &row : rows) {
        if (row.toObject().value(QStringLiteral("name")).toString() == name)
            return row.toObject();
    }
    return {};
}
} // namespace

class tst_CliPorts : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain() before it creates the application object, so the fake ports are set
    // up before any Qt code in the test runs.
    static void initMain() { FakeUsbPorts::enterForTestMain(); }

private slots:
    void portsListsEveryAdapter();
    void probeSaysWhereAnEscAnswers();
    void readFindsTheEscWithoutAPort_data();
    void readFindsTheEscWithoutAPort();

private:
    // Plugs in one adapter a port, in order: ttyUSB0, ttyUSB1, ...
    bool plug(const QList<bool> &answering, const QList<UsbIdentity> &ids = {});

    // The entry at index i is the far end of ttyUSBi. QTest runs all test functions on one object,
    // so both members outlive a single test and plug() replaces them.
    std::vector<std::unique_ptr<EscStation>> adapters;
    std::unique_ptr<FakeUsbPorts> ports;
};

// An answering value of false still gives a listed adapter, but its ESC keeps silent. The ids may
// be fewer than the ports. On failure the reason is printed and false returned, so callers wrap
// the call in QVERIFY.
bool tst_CliPorts::plug(const QList<bool> &answering, const QList<UsbIdentity> &ids)
{
    adapters.clear();
    ports = std::make_unique<FakeUsbPorts>();
    for (qsizetype i = 0; i < answering.size(); ++i) {
        adapters.push_back(std::make_unique<EscStation>());
        adapters.back()->esc.setSilent(!answering.at(i));
        // With plug({ false, true }) and no ids, both adapters get the default identity.
        const UsbIdentity id = i < ids.size() ? ids.at(i) : UsbIdentity();
        if (ports->addPort(adapters.back()->portPath(), id).isEmpty()) {
            qWarning() << ports->errorString();
            return false;
        }
    }
    return true;
}

void tst_CliPorts::portsListsEveryAdapter()
{
    QVERIFY(plug({ true, true }, { ftdi(), siliconLabs() }));

    const Run json = runCli({ QStringLiteral("ports"), QStringLiteral("--json") });
    QCOMPARE(json.exitCode, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out).array();
    // The whole object is compared, so an extra key fails as well: without --probe a row must not
    // carry "esc".
    QCOMPARE(rowNamed(rows, QStringLiteral("ttyUSB0")),
             QJsonObject({ { "name", "ttyUSB0" },
                           { "systemLocation", "/dev/ttyUSB0" },
                           { "description", "FT232R USB UART" },
                           { "manufacturer", "FTDI" },
                           { "vendorId", "0403" },
                           { "productId", "6001" },
                           { "serialNumber", "A10K1234" } }));
    QCOMPARE(rowNamed(rows, QStringLiteral("ttyUSB1")).value("vendorId").toString(),
             QStringLiteral("10c4"));
    // Listing opens no port.
    QCOMPARE(adapters.at(0)->esc.frameCount() + adapters.at(1)->esc.frameCount(), 0);

    const Run text = runCli({ QStringLiteral("ports") });
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains("ttyUSB1\n"
                               "    device: /dev/ttyUSB1\n"
                               "    description: CP2102 USB to UART Bridge Controller\n"
                               "    manufacturer: Silicon Labs\n"
                               "    USB vendor id: 10c4\n"
                               "    USB product id: ea60\n"
                               "    serial number: 0001\n"),
             text.out);
}

// The silent port comes first, so the program has to give up on it and still go on to the second.
void tst_CliPorts::probeSaysWhereAnEscAnswers()
{
    QVERIFY(plug({ false, true }));

    const Run json = runCli({ QStringLiteral("ports"), QStringLiteral("--probe"),
                              QStringLiteral("--json") });
    QCOMPARE(json.exitCode, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out).array();
    // Comparing with QJsonValue(false) tells a real false from a missing key, which would be
    // undefined; toBool() would return false for both.
    QCOMPARE(rowNamed(rows, QStringLiteral("ttyUSB0")).value("esc"), QJsonValue(false));
    QCOMPARE(rowNamed(rows, QStringLiteral("ttyUSB1")).value("esc"), QJsonValue(true));

    const Run text = runCli({ QStringLiteral("ports"), QStringLiteral("--probe") });
    QCOMPARE(text.exitCode, 0);
    // ttyUSB0 has to open the output, while the leading line break in the next check ties ttyUSB1
    // to the start of a line.
    QVERIFY2(text.out.startsWith("ttyUSB0  no ESC\n"), text.out);
    QVERIFY2(text.out.contains("\nttyUSB1  ESC answers\n"), text.out);
}

// Without --port, the ports are tried in the system's order, as Auto
// Connect tries them, and the first that answers is used.
void tst_CliPorts::readFindsTheEscWithoutAPort_data()
{
    QTest::addColumn<QList<bool>>("answering");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("port"); // the port the settings came from

    QTest::newRow("the first port") << QList<bool> { true, true } << 0 << "ttyUSB0";
    QTest::newRow("past a silent port") << QList<bool> { false, true } << 0 << "ttyUSB1";
    // The port is empty because this row ends in the failure branch, which returns before
    // comparing it.
    QTest::newRow("no ESC anywhere") << QList<bool> { false, false } << 3 << QString();
}

void tst_CliPorts::readFindsTheEscWithoutAPort()
{
    QFETCH(QList<bool>, answering);
    QFETCH(int, exitCode);
    QFETCH(QString, port);
    QVERIFY(plug(answering));
    // The directory is new for each row, so a backup.json found later can only come from this run.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.json"));

    // The settings go to the file given with -o, which leaves standard output free for the JSON
    // report.
    const Run result = runCli({ QStringLiteral("read"), QStringLiteral("-o"), path,
                                QStringLiteral("--json") });
    // QVERIFY2 is used so that a wrong exit code shows what the program wrote to standard error.
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.err));
    if (exitCode != 0) {
        // With what to check: power, the wiring, the port.
        QVERIFY2(result.err.endsWith(QStringLiteral(
                         "No ESC found on any serial port. Check that the ESC is powered and "
                         "that the adapter's TX and RX are crossed to the ESC's RX and TX, or "
                         "name the ESC's port with --port.\n")),
                 qPrintable(result.err));
        // A failed run still prints a JSON object, and its exitCode repeats the one of the
        // process.
        QCOMPARE(QJsonDocument::fromJson(result.out).object().value("exitCode").toInt(), 3);
        // A failed read must not leave an empty or partial backup behind.
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(QJsonDocument::fromJson(result.out).object().value("port").toString(), port);
    QVERIFY(QFile::exists(path));
    // A port after the one that answered is never opened.
    if (port == QLatin1String("ttyUSB0"))
        QCOMPARE(adapters.at(1)->esc.frameCount(), 0);
}

QTEST_GUILESS_MAIN(tst_CliPorts)
#include "tst_cliports.moc"
