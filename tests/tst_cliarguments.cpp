// The command-line program's arguments and exit codes where no ESC is
// reached: usage errors, files it cannot read, commands and ports that do not
// exist. The same on every system, so the Windows lane runs it too; what the
// program does with an ESC is tested against the emulated one (tst_cli).
#include "clirun.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

CliRun run(const QStringList &arguments)
{
    return CliRun::run(QStringLiteral(TORVANESC_CLI), arguments, 20000);
}

// A port name that is no serial port on this system, and what the program
// says of it: Windows opens a COM port by its name, listed or not.
#ifdef Q_OS_WIN
const QString MissingPort = QStringLiteral("COM199");
const QString MissingPortSaid = QStringLiteral("Failed to open COM199");
#else
const QString MissingPort = QStringLiteral("/dev/no-such-port");
const QString MissingPortSaid = QStringLiteral("No serial port /dev/no-such-port");
#endif

} // namespace

class tst_CliArguments : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void refusals_data();
    void refusals();
};

void tst_CliArguments::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << QStringLiteral("--help")
                            << QStringLiteral("Usage: torvanesc-cli COMMAND [ARGUMENTS] [OPTIONS]");
    QTest::newRow("-h") << QStringLiteral("-h")
                        << QStringLiteral("Usage: torvanesc-cli COMMAND [ARGUMENTS] [OPTIONS]");
    QTest::newRow("--version") << QStringLiteral("--version")
                               << QStringLiteral("torvanesc-cli " COMPANION_VERSION);
}

void tst_CliArguments::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, firstLine);
    const CliRun result = run({ option });
    COMPARE_EXIT(result, 0);
    QCOMPARE(QString::fromUtf8(result.out).section(QLatin1Char('\n'), 0, 0).trimmed(), firstLine);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
}

void tst_CliArguments::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString missing = QStringLiteral("/nonexistent/settings.json");
    QTest::newRow("no command") << QStringList {} << 2 << QStringLiteral("No command");
    QTest::newRow("unknown command")
            << QStringList { QStringLiteral("flash") } << 2 << QStringLiteral("Unknown");
    QTest::newRow("unknown option, one full stop")
            << QStringList { QStringLiteral("read"), QStringLiteral("--bogus") } << 2
            << QStringLiteral("Unknown option 'bogus'.\nSee torvanesc-cli --help.\n");
    QTest::newRow("option of another command")
            << QStringList { QStringLiteral("show"), missing, QStringLiteral("--only"),
                             QStringLiteral("PIDK") }
            << 2 << QStringLiteral("show takes no --only");
    QTest::newRow("empty output file name")
            << QStringList { QStringLiteral("read"), QStringLiteral("-o"), QString() } << 2
            << QStringLiteral("--output needs a file name");
    QTest::newRow("unknown field in --only")
            << QStringList { QStringLiteral("write"), QStringLiteral("FILE"),
                             QStringLiteral("--only"), QStringLiteral("PIDX") }
            << 2 << QStringLiteral("PIDX");
    QTest::newRow("unreadable file")
            << QStringList { QStringLiteral("write"), missing } << 6 << missing;
    QTest::newRow("unknown ESC command")
            << QStringList { QStringLiteral("command"), QStringLiteral("self-destruct") } << 2
            << QStringLiteral("restore-defaults");
    QTest::newRow("no such port") << QStringList { QStringLiteral("read"), QStringLiteral("--port"),
                                                   MissingPort }
                                  << 3 << MissingPortSaid;
#ifdef Q_OS_WIN
    // The advice is Windows' own: the adapter's driver, not Linux's brltty.
    QTest::newRow("no such port, Windows advice")
            << QStringList { QStringLiteral("read"), QStringLiteral("--port"), MissingPort } << 3
            << QStringLiteral("(CP210x, CH340 or FTDI)");
#endif
    QTest::newRow("not a port name")
            << QStringList { QStringLiteral("read"), QStringLiteral("--port"),
                             QStringLiteral("no-such-port") }
            << 3 << QStringLiteral("No serial port no-such-port");
}

// Each refusal once in words, once as JSON: the same exit code, the same
// sentence on standard error, and with --json an object saying it.
void tst_CliArguments::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (arguments.contains(QStringLiteral("FILE"))) {
        const QString path = dir.filePath(QStringLiteral("esc.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "torvanesc-settings", "formatVersion": 1,
                      "settings": { "PIDK": 0.5 }})");
        file.close();
        arguments.replaceInStrings(QStringLiteral("FILE"), path);
    }

    const CliRun result = run(arguments);
    COMPARE_EXIT(result, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());

    const CliRun json = run(arguments << QStringLiteral("--json"));
    COMPARE_EXIT(json, exitCode);
    const QString said = CliRun::refusalInJson(json.out, json.err, exitCode);
    QVERIFY2(!said.isEmpty(),
             qPrintable(QString::fromUtf8(json.out) + QStringLiteral(" / ") + json.err));
    if (!message.contains(QLatin1Char('\n')))
        QVERIFY2(said.contains(message), qPrintable(said));
}

QTEST_GUILESS_MAIN(tst_CliArguments)
#include "tst_cliarguments.moc"
