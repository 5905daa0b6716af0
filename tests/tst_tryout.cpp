// try-without-hardware: its command line, and the launcher itself: the port
// it makes is listed and answered inside its namespace, as root and as an
// ordinary user; where user namespaces are refused it asks sudo, and it
// refuses plainly when it cannot run.
#include "tryoutoptions.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstddef>
#include <utility>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The build passes these three paths in as macros. QStringLiteral accepts only a string literal,
// so each macro has to expand to a quoted string.
const QString Launcher = QStringLiteral(TRYOUT_LAUNCHER);
const QString StandIn = QStringLiteral(TRYOUT_STANDIN);
const QString Script = QStringLiteral(TRYOUT_SCRIPT);
// Handed to TryOutOptions::parse as the tool to fall back on. Rows with neither --tool nor a
// command after -- expect program() to give back exactly this path.
const QString Tool = QStringLiteral("/opt/companion/tool");
// Two places match this prefix: initTestCase, to learn that the system refuses user namespaces,
// and the sudo case, which expects the reason in brackets right after it. If the launcher's
// wording changes and this does not, a refusing system goes unrecognised, and cases that should be
// skipped run and fail.
const QString FallbackLine =
        QStringLiteral("try-without-hardware: user namespaces are not open to ordinary users here");

// Decides whether REQUIRE_USER_NAMESPACES fails or skips. The comparison ignores case, so "True"
// counts; an unset variable reads as empty and any other value, such as "yes", means not CI.
bool inCi()
{
    const QByteArray ci = qgetenv("CI").toLower();
    return ci == "true" || ci == "1";
}

// The user the launcher runs as when it must not be root: the test's own
// user, or when the test runs as root, an ordinary user with no entry in the
// user database. Not nobody: its ids are also what unmapped ids read as
// inside a user namespace, so a missing mapping would go unseen.
Unprivileged::Account unprivilegedAccount()
{
    // The effective ids are taken because they decide what the process may do.
    if (::geteuid() != 0)
        return { ::geteuid(), ::getegid() };
    return { 4242, 4242 };
}

// Makes one system call fail with EPERM in this process and all it starts, as
// a system that refuses user namespaces to ordinary users does. For the child
// after fork: system calls only.
bool refuseSystemCall(long number)
{
    // The first instruction loads the number of the system call being made. On a match the jump
    // skips 0 instructions and lands on the EPERM return; otherwise it skips 1 and lands on the
    // allow return. Adding an instruction between them means recounting those offsets.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The length is counted in instructions, not bytes, and comes to 4 here. The kernel copies the
    // filter during the prctl call, so the array may live on the stack.
    const sock_fprog program { sizeof filter / sizeof filter[0], filter };
    // The order matters: without no-new-privileges set first, the kernel takes a filter only from
    // a process with CAP_SYS_ADMIN, which an ordinary user lacks. Both settings survive exec, so
    // they hold in the launcher and in whatever it starts.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct Run
{
    // Stays distinct from every real exit code, which lies between 0 and 255, so a launcher that
    // crashed or was killed cannot match a code that a case expects.
    int exitCode = -1;
    QString out;
    QString err;
};

// Callers fill this by position: { true } only drops root, and { true, SYS_mount } also makes
// mount fail. Reordering the fields would silently change what those launches mean.
struct Launch
{
    bool unprivileged = false; // as unprivilegedAccount()
    // Negative means that nothing is refused. Zero cannot serve for that, since it is a valid
    // system call number on some architectures.
    long refusedSystemCall = -1;
};

// Runs one program to its end and returns its exit code and its two output streams. The streams
// are kept apart because many cases check which of the two a line went to. The script cases pass
// bash as the program and the script's path as the first argument.
Run runLauncher(const QStringList &arguments, const QProcessEnvironment &environment,
                Launch how = {}, const QString &program = Launcher)
{
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    const Unprivileged::Account who = unprivilegedAccount();
    if (how.unprivileged || how.refusedSystemCall >= 0) {
        // Runs in the child between fork and exec, so the account is worked out beforehand and
        // captured by value. The ids change first and the filter follows, so the filter cannot get
        // in the way of giving up root. The exit codes 126 and 125 tell which of the two steps
        // failed.
        launcher.setChildProcessModifier([how, who] {
            // An ordinary user needs no change of ids and could not make one, so this step applies
            // only when the tests run as root.
            if (how.unprivileged && ::geteuid() == 0 && !Unprivileged::become(who))
                ::_exit(126);
            if (how.refusedSystemCall >= 0 && !refuseSystemCall(how.refusedSystemCall))
                ::_exit(125);
        });
    }
    launcher.start(program, arguments);
    Run run;
    // The limit is in milliseconds. After the kill, the second wait collects the dead process, so
    // that its exit status and remaining output can be read below.
    if (!launcher.waitForFinished(30000)) {
        launcher.kill();
        launcher.waitForFinished();
    }
    // QProcess gives a meaningful exit code only after a normal exit; a launcher ended by a
    // signal, including the kill above, reports -1 instead.
    run.exitCode = launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -1;
    run.out = QString::fromLocal8Bit(launcher.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(launcher.readAllStandardError());
    return run;
}

} // namespace

// Cases that run the launcher without root need a system that lets ordinary
// users make user namespaces (Debian's default); elsewhere they are skipped.
#define REQUIRE_USER_NAMESPACES()                                                                  \
    do {                                                                                           \
        if (!m_namespacesRefused.isEmpty()) {                                                      \
            if (inCi())                                                                            \
                QFAIL(qPrintable(m_namespacesRefused + QStringLiteral(" CI=true: must run")));     \
            QSKIP(qPrintable(m_namespacesRefused));                                                \
        }                                                                                          \
    } while (false)

class tst_TryOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parsesOptions_data();
    void parsesOptions();
    void rejectsBadCommandLines_data();
    void rejectsBadCommandLines();

    void portIsListedAndAnswers_data();
    void portIsListedAndAnswers();
    void runsWithoutRootAsTheSameUser();
    void asksSudoWhereUserNamespacesAreRefused_data();
    void asksSudoWhereUserNamespacesAreRefused();
    void refusesPlainlyWhenItCannotRun_data();
    void refusesPlainlyWhenItCannotRun();
    void commandOutputIsTheCommandsAlone();
    void cableIsPulledOutAndPluggedInAgain();
    void toolsDevelopmentLogGoesToAFile_data();
    void toolsDevelopmentLogGoesToAFile();
    void scriptHelpNeedsNoBuild();
    void scriptSaysWhenItCannotBuildThere();

private:
    // Offscreen, with no sudo caller, and a stand-in sudo first on PATH, so
    // that no case ever asks for a password.
    QProcessEnvironment environment() const;

    // Has to outlive every case, because environment() puts this directory on PATH; it is deleted
    // together with the test object.
    QTemporaryDir m_sudoDir;
    QString m_namespacesRefused; // the launcher's line when this system refuses them
};

void tst_TryOut::initTestCase()
{
    QVERIFY(m_sudoDir.isValid());
    QFile sudo(m_sudoDir.filePath(QStringLiteral("sudo")));
    QVERIFY(sudo.open(QIODevice::WriteOnly));
    // Echoes its arguments joined by single spaces and exits with 0, so the sudo case can read the
    // whole request from standard output and sees a successful exit.
    sudo.write("#!/bin/sh\necho \"sudo was asked: $*\"\n");
    // Closing writes out the buffered text before anything runs the script.
    sudo.close();
    const auto readableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(sudo.setPermissions(readableByAll));
    // A temporary directory is created open to its owner alone. When the tests run as root, the
    // launcher's ordinary user could not reach the script inside, however open the script itself
    // is.
    QVERIFY(QFile::setPermissions(m_sudoDir.path(), readableByAll));

    // A trial run of a harmless command as an ordinary user. Only the fallback line counts as a
    // refusal; any other trouble leaves m_namespacesRefused empty, so that the cases run and show
    // it themselves.
    const Run run = runLauncher({ QStringLiteral("--"), QStringLiteral("true") }, environment(),
                                { true });
    if (run.err.startsWith(FallbackLine))
        m_namespacesRefused = run.err.trimmed();
}

QProcessEnvironment tst_TryOut::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // When the tests are themselves started through sudo or pkexec, these would name the caller.
    // Removing a variable that is not set does nothing.
    environment.remove(QStringLiteral("SUDO_UID"));
    environment.remove(QStringLiteral("PKEXEC_UID"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PATH"),
                       m_sudoDir.path() + QLatin1Char(':')
                               + environment.value(QStringLiteral("PATH")));
    return environment;
}

// Each row gives a command line and the whole result expected of it, so an option that also
// changes something it should not fails its row. For --no-ack the faults are "wc": neither writes
// nor commands are acknowledged, while silent, incompatible and noise must stay off.
void tst_TryOut::parsesOptions_data()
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
    QTest::newRow("the cable and the log")
            << QStringList { "--unplug-after", "3", "--replug-after", "2", "--verbose" } << Tool
            << QStringList {} << -1 << QString() << QString();
    // Only the options before -- belong to the launcher. Here --noise comes after it, so it has to
    // appear among the program's arguments and leave the noise fault off, which is why the faults
    // are "s" alone.
    QTest::newRow("command after --, its options its own")
            << QStringList { "--silent", "--", "probe", "--noise", "-x" } << "probe"
            << QStringList { "--noise", "-x" } << -1 << QString() << "s";
}

void tst_TryOut::parsesOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QFETCH(QStringList, programArguments);
    QFETCH(int, receiverMode);
    QFETCH(QString, firmware);
    QFETCH(QString, faults);

    QString error;
    // "try" stands where a real command line has the program's name; the parser takes it from
    // there for its usage text, as scriptHelpNeedsNoBuild checks.
    const auto options = TryOutOptions::parse(QStringList { "try" } + arguments, Tool, &error);
    QVERIFY2(options, qPrintable(error));
    QVERIFY(!options->help);
    QCOMPARE(options->program(), program);
    QCOMPARE(options->programArguments(), programArguments);
    // Whether a mode was given is compared first, so the value is read only when there is one. A
    // row with -1 expects none at all, which differs from a mode of 0.
    QCOMPARE(options->esc.receiverMode.has_value(), receiverMode >= 0);
    if (receiverMode >= 0)
        QCOMPARE(int(*options->esc.receiverMode), receiverMode);
    QCOMPARE(options->esc.firmware.value_or(QString()), firmware);
    QCOMPARE(options->esc.silent, faults.contains('s'));
    // The letters name faults while these two fields name working behaviour, so the test is
    // inverted: a "w" in the row expects acknowledgeWrites to be false.
    QCOMPARE(options->esc.acknowledgeWrites, !faults.contains('w'));
    QCOMPARE(options->esc.acknowledgeCommands, !faults.contains('c'));
    QCOMPARE(options->esc.incompatible, faults.contains('i'));
    QCOMPARE(options->esc.noise, faults.contains('n'));
    // The delays have no columns of their own. A new row that uses --unplug-after must also give 3
    // and 2, or the delays need columns. Zero is what the options hold when the cable is left
    // alone.
    const bool cable = arguments.contains(QStringLiteral("--unplug-after"));
    QCOMPARE(options->unplugAfterSeconds, cable ? 3 : 0);
    QCOMPARE(options->replugAfterSeconds, cable ? 2 : 0);
    QCOMPARE(options->verbose, arguments.contains(QStringLiteral("--verbose")));
}

void tst_TryOut::rejectsBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("unknown option") << QStringList { "--sielnt" } << "sielnt";
    QTest::newRow("receiver mode not a number")
            << QStringList { "--receiver-mode", "sbus" } << "--receiver-mode takes a whole number";
    // The first value past the end of the range, since a byte ends at 255.
    QTest::newRow("receiver mode over a byte")
            << QStringList { "--receiver-mode", "256" } << "from 0 to 255";
    QTest::newRow("negative delay") << QStringList { "--delay", "-5" } << "--delay";
    QTest::newRow("stray word before --") << QStringList { "silent" } << "goes after --";
    QTest::newRow("nothing after --") << QStringList { "--" } << "no command after --";
    QTest::newRow("value missing") << QStringList { "--firmware" } << "firmware";
    // Zero already means "never unplug" in the parsed options, so it cannot also be accepted as a
    // delay.
    QTest::newRow("unplug at once") << QStringList { "--unplug-after", "0" }
                                    << "--unplug-after takes a whole number of seconds";
    QTest::newRow("replug without unplug")
            << QStringList { "--replug-after", "2" } << "--replug-after needs --unplug-after";
}

void tst_TryOut::rejectsBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorPart);

    QString error;
    // Both halves matter: a bad line must give no options, and the error must name what was wrong.
    // Only a part of the message is compared, so the rest may be reworded.
    QVERIFY(!TryOutOptions::parse(QStringList { "try" } + arguments, Tool, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
}

void tst_TryOut::portIsListedAndAnswers_data()
{
    QTest::addColumn<QStringList>("escOptions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("standInSays");

    QTest::newRow("record as asked")
            << QStringList { "--receiver-mode", "2", "--firmware", "9.8.7" } << 0
            << QStringList { "listed ttyUSB0 FTDI", "receiver-mode 2", "firmware 9.8.7" };
    // No record option is given here, so the expected mode 1 and firmware 2.4.1 are the emulated
    // ESC's defaults, which have to come through the noise unchanged.
    QTest::newRow("through noise") << QStringList { "--noise" } << 0
                                   << QStringList { "receiver-mode 1", "firmware 2.4.1" };
    QTest::newRow("silent: the stand-in's own exit code comes back")
            << QStringList { "--silent" } << 4 << QStringList { "listed ttyUSB0" };
    QTest::newRow("incompatible firmware")
            << QStringList { "--incompatible", "--firmware", "3.0.0" } << 4
            << QStringList { "message Possibly found an ESC, but it looks like its firmware "
                             "(Version: 3.0.0) is incompatible" };
}

// As whoever runs the tests: root in CI, without root elsewhere.
void tst_TryOut::portIsListedAndAnswers()
{
    // Only a launch without root depends on user namespaces. The macro ends the case by returning,
    // so it has to stand in the test function itself and not in a helper.
    if (::geteuid() != 0)
        REQUIRE_USER_NAMESPACES();
    QFETCH(QStringList, escOptions);
    QFETCH(int, exitCode);
    QFETCH(QStringList, standInSays);

    const Run run = runLauncher(escOptions + QStringList { "--", StandIn }, environment());
    const QString all = run.out + run.err;
    QCOMPARE(run.exitCode, exitCode);
    // With a command, the launcher's own lines go to standard error.
    QVERIFY2(run.err.contains(QStringLiteral("Emulated ESC on /dev/ttyUSB0")), qPrintable(all));
    // The emulated ESC logs the ping it received, readably.
    QVERIFY2(run.err.contains(QStringLiteral("  ESC <- ping")), qPrintable(all));
    // The other half of the rule for commands: the traffic log must not leak into the output that
    // belongs to the command.
    QVERIFY2(!run.out.contains(QStringLiteral("ESC <-")), qPrintable(all));
    for (const QString &line : standInSays)
        QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));
    // The port existed only inside the launcher's namespace.
    QVERIFY(!QFile::exists(QStringLiteral("/sys/devices/fakeusb")));
}

void tst_TryOut::runsWithoutRootAsTheSameUser()
{
    REQUIRE_USER_NAMESPACES();
    // The tool's session is the user's own: these reach it unchanged.
    const QList<std::pair<QString, QString>> session = {
        { QStringLiteral("HOME"), QStringLiteral("/home/tryout") },
        { QStringLiteral("DISPLAY"), QStringLiteral(":42") },
        { QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-42") },
        { QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/run/user/4242") },
        { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
          QStringLiteral("unix:path=/run/user/4242/bus") },
    };
    // Inserting replaces whatever the tests inherited, so the values are the same on every system
    // and could not come from the real session by chance.
    QProcessEnvironment userEnvironment = environment();
    for (const auto &[name, value] : session)
        userEnvironment.insert(name, value);

    const Run run =
            runLauncher({ "--firmware", "9.8.7", "--", StandIn }, userEnvironment, { true });
    const QString all = run.out + run.err;
    QVERIFY2(run.exitCode == 0, qPrintable(all));
    for (const QString &line :
         { QStringLiteral("Emulated ESC on /dev/ttyUSB0"), QStringLiteral("  ESC <- ping") }) {
        QVERIFY2(run.err.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));
    }
    for (const QString &line :
         { QStringLiteral("listed ttyUSB0 FTDI"), QStringLiteral("firmware 9.8.7") }) {
        QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));
    }
    const Unprivileged::Account who = unprivilegedAccount();
    // The line break at the end is part of the match. Without it, an expected "user 1000 100"
    // would also be found in "user 1000 1000".
    const QString user = QStringLiteral("user %1 %2\n").arg(who.uid).arg(who.gid);
    QVERIFY2(run.out.contains(user), qPrintable(user + QStringLiteral(" not in:\n") + all));
    for (const auto &[name, value] : session) {
        const QString line = QStringLiteral("session %1=%2\n").arg(name, value);
        QVERIFY2(run.out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + all));
    }
    QVERIFY(!QFile::exists(QStringLiteral("/sys/devices/fakeusb")));
}

void tst_TryOut::asksSudoWhereUserNamespacesAreRefused_data()
{
    QTest::addColumn<int>("refusedCall");
    QTest::addColumn<bool>("haveSudo");
    QTest::addColumn<QString>("why");

    // As where the kernel refuses them (kernel.unprivileged_userns_clone=0).
    QTest::newRow("no user namespace") << int(SYS_unshare) << true
                                       << "cannot make a user namespace: Operation not permitted";
    // As with kernel.apparmor_restrict_unprivileged_userns=1.
    QTest::newRow("no mounting in one")
            << int(SYS_mount) << true
            << "cannot mount in a user namespace: Operation not permitted";
    // Only the start of the reason is given, because the line is compared with startsWith. What
    // this row adds is the ending, which has to tell the user to run the command as root.
    QTest::newRow("and no sudo") << int(SYS_unshare) << false << "cannot make a user namespace";
}

void tst_TryOut::asksSudoWhereUserNamespacesAreRefused()
{
    // Only the simulated refusal may stop it.
    REQUIRE_USER_NAMESPACES();
    QFETCH(int, refusedCall);
    QFETCH(bool, haveSudo);
    QFETCH(QString, why);

    // The local variable hides the method of the same name, hence this->.
    QProcessEnvironment environment = this->environment();
    if (!haveSudo)
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
    const QStringList arguments { QStringLiteral("--silent"), QStringLiteral("--"), StandIn };
    const Run run = runLauncher(arguments, environment, { true, refusedCall });

    // One line says why, and nothing was started.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The empty part after the last line break is dropped, so one printed line counts as exactly
    // one.
    QVERIFY2(lines.size() == 1, qPrintable(run.err));
    QVERIFY2(lines.first().startsWith(FallbackLine + QStringLiteral(" (") + why),
             qPrintable(run.err));
    QVERIFY2(!run.out.contains(QStringLiteral("Emulated ESC on")), qPrintable(run.out));
    if (!haveSudo) {
        QVERIFY2(lines.first().endsWith(QStringLiteral("run this command as root.")),
                 qPrintable(run.err));
        QCOMPARE(run.exitCode, 1);
        return;
    }
    // The same launcher and arguments again, as root, on the user's display
    // and session.
    QCOMPARE(run.exitCode, 0);
    const QString asked = QStringLiteral("sudo was asked: ");
    QVERIFY2(run.out.startsWith(asked + QStringLiteral("--preserve-env=")), qPrintable(run.out));
    // Takes the names out of the request step by step. From "sudo was asked:
    // --preserve-env=DISPLAY,XAUTHORITY /path --silent", mid() drops the prefix, the first section
    // keeps the text up to the next space, the second keeps what follows the "=", and split gives
    // DISPLAY and XAUTHORITY. Comparing whole names keeps WAYLAND_DISPLAY from passing for
    // DISPLAY.
    const QStringList kept = run.out.mid(asked.size())
                                     .section(QLatin1Char(' '), 0, 0)
                                     .section(QLatin1Char('='), 1)
                                     .split(QLatin1Char(','));
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR",
                              "DBUS_SESSION_BUS_ADDRESS" }) {
        QVERIFY2(kept.contains(QLatin1String(name)), name);
    }
    const QString again = QFileInfo(Launcher).canonicalFilePath() + QLatin1Char(' ')
            + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n');
    QVERIFY2(run.out.endsWith(QLatin1Char(' ') + again), qPrintable(run.out));
}

void tst_TryOut::refusesPlainlyWhenItCannotRun_data()
{
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("no display") << false << QStringList {}
                                << "try-without-hardware: there is no display";
    QTest::newRow("no tool") << true << QStringList { "--tool", "/nonexistent/tool" }
                             << "try-without-hardware: cannot find the tool at /nonexistent/tool";
}

void tst_TryOut::refusesPlainlyWhenItCannotRun()
{
    QFETCH(bool, withDisplay);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);

    QProcessEnvironment environment = this->environment();
    if (!withDisplay) {
        // environment() sets QT_QPA_PLATFORM to offscreen, so removing the two display variables
        // alone would still leave the tool a platform to run on.
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
    }
    const Run run = runLauncher(arguments, environment);
    QCOMPARE(run.exitCode, 1);
    // The refusal has to be the very first thing on standard error. That is why this case does not
    // require user namespaces: the launcher must notice the problem before it could print its
    // fallback line.
    QVERIFY2(run.err.startsWith(says), qPrintable(run.err));
    QVERIFY2(!run.out.contains(QStringLiteral("Emulated ESC on")), qPrintable(run.out));
}

// The command-line program of this build, run in place of the tool: its
// standard output is its result alone, ready for a file or a pipe.
void tst_TryOut::commandOutputIsTheCommandsAlone()
{
    if (::geteuid() != 0)
        REQUIRE_USER_NAMESPACES();
    const Run run = runLauncher({ "--", "torvanesc-cli", "read", "--port", "ttyUSB0", "--json" },
                                environment());
    const QString all = run.out + run.err;
    QVERIFY2(run.exitCode == 0, qPrintable(all));
    QJsonParseError error;
    // The whole of standard output is parsed, and the parser reports an error for anything besides
    // the one document, so a single stray line from the launcher fails the case. A failed parse
    // gives an empty object, which is harmless until the error is checked.
    const QJsonObject file = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(all));
    QCOMPARE(file.value(QStringLiteral("format")).toString(), QStringLiteral("torvanesc-settings"));
    QVERIFY2(run.err.contains(QStringLiteral("Emulated ESC on /dev/ttyUSB0")), qPrintable(all));
}

// --unplug-after and --replug-after: the port goes, comes back on the same
// name, and the ESC answers there again.
void tst_TryOut::cableIsPulledOutAndPluggedInAgain()
{
    if (::geteuid() != 0)
        REQUIRE_USER_NAMESPACES();
    // Each loop polls ten times a second, often enough not to miss the one second the port is
    // away. "answers" is printed only if the read succeeds, and the status of that last step
    // becomes the shell's exit code. If the port never goes or never returns, the loop ends only
    // at runLauncher's time limit.
    const QString watcher = QStringLiteral(
            "until [ ! -e /dev/ttyUSB0 ]; do sleep 0.1; done; echo gone; "
            "until [ -e /dev/ttyUSB0 ]; do sleep 0.1; done; echo back; "
            "torvanesc-cli read --port ttyUSB0 > /dev/null && echo answers");
    const Run run = runLauncher({ "--unplug-after", "1", "--replug-after", "1", "--", "sh", "-c",
                                  watcher },
                                environment());
    const QString all = run.out + run.err;
    QVERIFY2(run.exitCode == 0, qPrintable(all));
    // Compared whole, so the order is checked too, and no line of the launcher's may be mixed in.
    QCOMPARE(run.out, QStringLiteral("gone\nback\nanswers\n"));
    QVERIFY2(run.err.contains(QStringLiteral("the emulated adapter was pulled out")), qPrintable(all));
    QVERIFY2(run.err.contains(QStringLiteral("plugged in again as /dev/ttyUSB0")), qPrintable(all));
}

// The tool's development log goes to a file named in one line, so that the
// terminal shows the ESC's traffic; --verbose keeps it in the terminal.
void tst_TryOut::toolsDevelopmentLogGoesToAFile_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::newRow("to a file") << false;
    QTest::newRow("--verbose") << true;
}

void tst_TryOut::toolsDevelopmentLogGoesToAFile()
{
    if (::geteuid() != 0)
        REQUIRE_USER_NAMESPACES();
    QFETCH(bool, verbose);
    QTemporaryDir place;
    const QString tool = place.filePath(QStringLiteral("chatty-tool"));
    QFile file(tool);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One line goes to each stream, so the case can tell the log on standard error, which moves to
    // the file, from ordinary output, which must stay visible either way.
    file.write("#!/bin/sh\necho 'sending packet' >&2\necho 'a window opens'\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ExeOwner | QFile::ReadOther
                                                        | QFile::ExeOther));

    QStringList arguments { "--tool", tool };
    if (verbose)
        arguments << "--verbose";
    const Run run = runLauncher(arguments, environment());
    const QString all = run.out + run.err;
    QVERIFY2(run.exitCode == 0, qPrintable(all));
    QVERIFY2(run.out.contains(QStringLiteral("a window opens")), qPrintable(all));
    // Captures the path of the log file, which is needed below to open it. The notice is looked
    // for on standard output, since without a command after -- that stream is not reserved for
    // one.
    static const QRegularExpression named(
            QStringLiteral("The tool's development log goes to (\\S+\\.log) \\(--verbose shows "
                           "it here\\)\\.\n"));
    const QRegularExpressionMatch match = named.match(run.out);
    // The notice and the log line exclude each other: without --verbose the notice appears and the
    // line is missing from the terminal, and with it the reverse holds.
    QCOMPARE(match.hasMatch(), !verbose);
    QCOMPARE(run.err.contains(QStringLiteral("sending packet")), verbose);
    if (verbose)
        return;
    QFile log(match.captured(1));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("sending packet\n"));
    // The file is still there after the launcher has ended, so the case deletes it rather than
    // leave one behind on each run.
    log.remove();
}

// --help before anything is built, naming the script; it lists every option
// the launcher knows.
void tst_TryOut::scriptHelpNeedsNoBuild()
{
    QTemporaryDir place;
    // Only a name, never created here, so finding it afterwards would mean that the script had
    // started to build.
    const QString buildDir = place.filePath(QStringLiteral("never-built"));
    const Run run = runLauncher({ Script, "--build-dir", buildDir, "--help" }, environment(), {},
                                QStringLiteral("bash"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: scripts/try-without-hardware.sh ")),
             qPrintable(run.out));
    QVERIFY(!QFileInfo::exists(buildDir));

    QString error;
    const auto options = TryOutOptions::parse({ "try", "--help" }, Tool, &error);
    QVERIFY(options);
    static const QRegularExpression option(QStringLiteral("--[a-z-]+"));
    // The launcher's own help is the list to check against, so a new option there fails this case
    // until the script mentions it. The space after the name keeps "--no-ack" from being satisfied
    // by "--no-ack-writes"; a bare "--" does not match the pattern.
    for (auto it = option.globalMatch(options->helpText); it.hasNext();) {
        const QString name = it.next().captured();
        QVERIFY2(run.out.contains(name + QLatin1Char(' ')), qPrintable(name));
    }
    QVERIFY2(options->helpText.startsWith(QStringLiteral("Usage: try ")),
             qPrintable(options->helpText));
}

// A checkout the user may not write (cloned by root): one plain message
// that suggests building elsewhere, before CMake or any package is touched.
void tst_TryOut::scriptSaysWhenItCannotBuildThere()
{
    QTemporaryDir place;
    const QString locked = place.filePath(QStringLiteral("checkout"));
    QVERIFY(QDir().mkpath(locked));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(locked, readOnly));
    // The outer directory is opened to others so that the ordinary user can reach the locked one;
    // otherwise the script would fail for a different reason. Its owner keeps write permission so
    // that it can be cleaned up.
    QVERIFY(QFile::setPermissions(place.path(), readOnly | QFile::WriteOwner));
    const QString buildDir = locked + QStringLiteral("/build");

    // Root may write regardless of permission bits, so the script has to run as an ordinary user
    // for the locked directory to mean anything.
    const Run run = runLauncher({ Script, "--build-dir", buildDir, "--silent" }, environment(),
                                { true }, QStringLiteral("bash"));
    // Done before the checks, since each of them can end the case early and the cleanup could not
    // empty a directory that is still locked.
    QFile::setPermissions(locked, readOnly | QFile::WriteOwner);
    // Some ordinary users can write there all the same, for instance with extra capabilities. When
    // the tests run as root, the script runs under the ordinary ids from unprivilegedAccount(), so
    // there any other exit code is a failure.
    if (::geteuid() != 0 && run.exitCode != 1)
        QSKIP("this user writes into read-only directories");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("try-without-hardware: cannot build in %1: ")
                                        .arg(buildDir)),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("--build-dir \"")), qPrintable(run.err));
    // The suggested command puts a new quoted build directory in place of the old one and keeps
    // the user's other arguments, here --silent, so that it can be run as printed.
    QVERIFY2(run.err.contains(QStringLiteral("/torvanesc-companion/build\" --silent")),
             qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(buildDir));
}

// The test itself shows no window and needs no display; what does need one runs in the launcher's
// own process.
QTEST_GUILESS_MAIN(tst_TryOut)
#include "tst_tryout.moc"
