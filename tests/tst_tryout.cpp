// try-without-hardware: its command line, and the launcher itself: the port
// it makes is listed and answered inside its namespace, and it refuses
// plainly when it cannot run.
#include "tryoutoptions.h"

#include <QProcess>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {
const QString Launcher = QStringLiteral(TRYOUT_LAUNCHER);
const QString StandIn = QStringLiteral(TRYOUT_STANDIN);
const QString Tool = QStringLiteral("/opt/companion/tool");

bool inCi()
{
    const QByteArray ci = qgetenv("CI").toLower();
    return ci == "true" || ci == "1";
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runLauncher(const QStringList &arguments, const QProcessEnvironment &environment,
                bool asNobody = false)
{
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    if (asNobody) {
        const passwd *entry = ::getpwnam("nobody");
        const uid_t uid = entry ? entry->pw_uid : 65534;
        const gid_t gid = entry ? entry->pw_gid : 65534;
        launcher.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0
                || ::setresuid(uid, uid, uid) != 0) {
                ::_exit(126);
            }
        });
    }
    launcher.start(Launcher, arguments);
    Run run;
    if (!launcher.waitForFinished(30000)) {
        launcher.kill();
        launcher.waitForFinished();
    }
    run.exitCode = launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -1;
    run.out = QString::fromLocal8Bit(launcher.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(launcher.readAllStandardError());
    return run;
}

QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SUDO_UID"));
    environment.remove(QStringLiteral("PKEXEC_UID"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}
} // namespace

// The launcher enters a mount namespace, which takes root.
#define REQUIRE_ROOT()                                                                             \
    do {                                                                                           \
        if (::geteuid() != 0) {                                                                    \
            if (inCi())                                                                            \
                QFAIL("the launcher needs root; CI=true: this test must run, never skip");         \
            QSKIP("the launcher needs root: not run");                                             \
        }                                                                                          \
    } while (false)

class TestTryOut : public QObject
{
    Q_OBJECT

private slots:
    void parsesOptions_data();
    void parsesOptions();
    void rejectsBadCommandLines_data();
    void rejectsBadCommandLines();

    void portIsListedAndAnswers_data();
    void portIsListedAndAnswers();
    void refusesPlainlyWhenItCannotRun_data();
    void refusesPlainlyWhenItCannotRun();
};

void TestTryOut::parsesOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("programArguments");
    QTest::addColumn<int>("receiverMode"); // -1: the default record's
    QTest::addColumn<QString>("firmware"); // empty: the default record's
    QTest::addColumn<QString>("faults");   // s silent, w no write acks, c no command acks,
                                           // i incompatible, n noise

    QTest::newRow("nothing: the tool, a well ESC")
            << QStringList {} << Tool << QStringList {} << -1 << QString() << QString();
    QTest::newRow("record")
            << QStringList { "--receiver-mode", "3", "--firmware", "1.9.0" } << Tool
            << QStringList {} << 3 << "1.9.0" << QString();
    QTest::newRow("each fault")
            << QStringList { "--silent", "--no-ack-writes", "--no-ack-commands", "--incompatible",
                             "--noise" }
            << Tool << QStringList {} << -1 << QString() << "swcin";
    QTest::newRow("no-ack covers writes and commands")
            << QStringList { "--no-ack" } << Tool << QStringList {} << -1 << QString() << "wc";
    QTest::newRow("another tool") << QStringList { "--tool", "/tmp/t" } << "/tmp/t"
                                  << QStringList {} << -1 << QString() << QString();
    QTest::newRow("command after --, its options its own")
            << QStringList { "--silent", "--", "probe", "--noise", "-x" } << "probe"
            << QStringList { "--noise", "-x" } << -1 << QString() << "s";
}

void TestTryOut::parsesOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QFETCH(QStringList, programArguments);
    QFETCH(int, receiverMode);
    QFETCH(QString, firmware);
    QFETCH(QString, faults);

    QString error;
    const auto options = TryOutOptions::parse(QStringList { "try" } + arguments, Tool, &error);
    QVERIFY2(options, qPrintable(error));
    QVERIFY(!options->help);
    QCOMPARE(options->program(), program);
    QCOMPARE(options->programArguments(), programArguments);
    QCOMPARE(options->esc.receiverMode.has_value(), receiverMode >= 0);
    if (receiverMode >= 0)
        QCOMPARE(int(*options->esc.receiverMode), receiverMode);
    QCOMPARE(options->esc.firmware.value_or(QString()), firmware);
    QCOMPARE(options->esc.silent, faults.contains('s'));
    QCOMPARE(options->esc.acknowledgeWrites, !faults.contains('w'));
    QCOMPARE(options->esc.acknowledgeCommands, !faults.contains('c'));
    QCOMPARE(options->esc.incompatible, faults.contains('i'));
    QCOMPARE(options->esc.noise, faults.contains('n'));
}

void TestTryOut::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("unknown option") << QStringList { "--sielnt" } << "sielnt";
    QTest::newRow("receiver mode not a number")
            << QStringList { "--receiver-mode", "sbus" } << "--receiver-mode takes a whole number";
    QTest::newRow("receiver mode over a byte")
            << QStringList { "--receiver-mode", "256" } << "from 0 to 255";
    QTest::newRow("negative delay") << QStringList { "--delay", "-5" } << "--delay";
    QTest::newRow("stray word before --") << QStringList { "silent" } << "goes after --";
    QTest::newRow("nothing after --") << QStringList { "--" } << "no command after --";
    QTest::newRow("value missing") << QStringList { "--firmware" } << "firmware";
}

void TestTryOut::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorPart);

    QString error;
    QVERIFY(!TryOutOptions::parse(QStringList { "try" } + arguments, Tool, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
}

void TestTryOut::portIsListedAndAnswers_data()
{
    QTest::addColumn<QStringList>("escOptions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("standInSays");

    QTest::newRow("record as asked")
            << QStringList { "--receiver-mode", "2", "--firmware", "9.8.7" } << 0
            << QStringList { "listed ttyUSB0 FTDI", "receiver-mode 2", "firmware 9.8.7" };
    QTest::newRow("through noise") << QStringList { "--noise" } << 0
                                   << QStringList { "receiver-mode 1", "firmware 2.4.1" };
    QTest::newRow("silent: the stand-in's own exit code comes back")
            << QStringList { "--silent" } << 4 << QStringList { "listed ttyUSB0" };
    QTest::newRow("incompatible firmware")
            << QStringList { "--incompatible", "--firmware", "3.0.0" } << 4
            << QStringList { "message Possibly found an ESC, but it looks like its firmware "
                             "(Version: 3.0.0) is incompatible" };
}

void TestTryOut::portIsListedAndAnswers()
{
    REQUIRE_ROOT();
    QFETCH(QStringList, escOptions);
    QFETCH(int, exitCode);
    QFETCH(QStringList, standInSays);

    const Run run = runLauncher(escOptions + QStringList { "--", StandIn }, cleanEnvironment());
    const QString all = run.out + run.err;
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(QStringLiteral("Emulated ESC on /dev/ttyUSB0")), qPrintable(all));
    // The emulated ESC logs the ping it received, readably.
    QVERIFY2(run.out.contains(QStringLiteral("  ESC <- ping")), qPrintable(all));
    for (const QString &line : standInSays)
        QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));
    // The port existed only inside the launcher's namespace.
    QVERIFY(!QFile::exists(QStringLiteral("/sys/devices/fakeusb")));
}

void TestTryOut::refusesPlainlyWhenItCannotRun_data()
{
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("not root") << true << true << QStringList { "--", "true" }
                              << "try-without-hardware: needs root";
    QTest::newRow("no display") << false << false << QStringList {}
                                << "try-without-hardware: there is no display";
    QTest::newRow("no tool") << false << true << QStringList { "--tool", "/nonexistent/tool" }
                             << "try-without-hardware: cannot find the tool at /nonexistent/tool";
}

void TestTryOut::refusesPlainlyWhenItCannotRun()
{
    REQUIRE_ROOT();
    QFETCH(bool, asNobody);
    QFETCH(bool, withDisplay);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);

    QProcessEnvironment environment = cleanEnvironment();
    if (!withDisplay) {
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
    }
    const Run run = runLauncher(arguments, environment, asNobody);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(says), qPrintable(run.err));
    QVERIFY2(!run.out.contains(QStringLiteral("Emulated ESC on")), qPrintable(run.out));
}

QTEST_GUILESS_MAIN(TestTryOut)
#include "tst_tryout.moc"
