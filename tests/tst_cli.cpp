// The command-line program, run as a child process against an emulated ESC
// on a pseudo-terminal.
#include "clirun.h"
#include "devicemanager.h"
#include "escdefaults.h"
#include "escstation.h"
#include "settingsfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What one child process left behind, filled by run(). Standard output stays as raw bytes, to be
// parsed as JSON or compared byte for byte; standard error is decoded as UTF-8 for searching in
// messages.
struct Run
{
    // No test expects -1, so a run that never finished cannot pass COMPARE_EXIT.
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QString err;
};

// The emulated ESC's record. Its PPM source 2 is past the form's list: a
// backup holding it still restores onto this ESC.
SettingsRecord escRecord()
{
    // Returned by value: a test changes its own copy, and the next call still gives the record
    // that init() puts into the ESC.
    return EscDefaults::record();
}

// Long enough for five write attempts and a read-back, with room to spare.
constexpr int RunTimeoutMs = 20000;

// A hand-written file with values the form cannot take, and no record of its
// own to show that an ESC held them.
const QByteArray OutsideTheForm = R"({"format": "torvanesc-settings", "formatVersion": 1,
    "settings": { "Deadzone": 4, "BeepVolume": 150 }})";
// The sentence standard error must carry for OutsideTheForm. It names BeepVolume alone; the file's
// Deadzone of 4 draws no complaint.
const QString OutsideTheFormProblem =
        QStringLiteral("BeepVolume is 150, outside the form's range 0 to 100.");

// The JSON document of a run's standard output, as an object.
QJsonObject jsonObject(const QByteArray &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << error.errorString() << out;
    return document.object();
}
} // namespace

// Each test prepares the ESC's behaviour and its files first, then runs the program to its end,
// then checks three things: the exit code, the printed text and what the ESC saw or now holds. The
// ESC's settings must be made before the process starts, since the program may talk to it at once.
// The functions ending in _data supply rows for the test of the same name.
class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of a
    // data-driven one, so frame counts and records never carry over.
    void init();
    void cleanup();

    void readThenWriteVerifiesClean();
    void clampedValuesAreReportedFieldByField();
    void neverAcknowledgedWriteFailsAfterRetries();
    void jsonOutputParses_data();
    void jsonOutputParses();
    void commandWaitsForItsAck_data();
    void commandWaitsForItsAck();
    void refusals_data();
    void refusals();
    void interruptDuringWriteClosesThePort();
    void showPrintsTheFileAsATable();
    void diffOfTwoFiles_data();
    void diffOfTwoFiles();
    void resultThatCannotBeWrittenFails_data();
    void resultThatCannotBeWrittenFails();
    void notARegularFileIsRefusedUnopened_data();
    void notARegularFileIsRefusedUnopened();
    void signalEndsABlockedOutput_data();
    void signalEndsABlockedOutput();
    void outsideTheFormIsMarked_data();
    void outsideTheFormIsMarked();
    void jsonValuesAreTyped();
    void onlyMayBeGivenMoreThanOnce();
    void portLostDuringWriteSaysSo();
    void commandSaysWhatItDid_data();
    void commandSaysWhatItDid();

private:
    // Takes the list by value and appends to the copy, so the caller's list is unchanged.
    QStringList withPort(QStringList arguments) const;
    // Runs the program; its standard output goes to outputFile when one is
    // given (then out stays empty).
    Run run(const QStringList &arguments, const QString &outputFile = QString()) const;
    // Replaces FILE, OUTSIDE and PORT in the arguments: a settings file of
    // the ESC's own record, OutsideTheForm, and the station's port.
    QStringList filled(QStringList arguments) const;
    // Both file helpers return the full path inside dir, even when the writing failed.
    QString saveFile(const QString &name, const SettingsRecord &record) const;
    // Starts a write the ESC never acknowledges; returns once it is sent.
    void startUnacknowledgedWrite(QProcess &process) const;
    // For files a SettingsRecord cannot express: some fields left out, or values written in a form
    // of the test's choosing.
    QString writeText(const QString &name, const QByteArray &text) const;

    // Owns the emulated ESC and the terminal it answers on; esc points into it and is valid only
    // as long as this is.
    std::unique_ptr<EscStation> station;
    EmulatedEsc *esc = nullptr; // the station's
    // Holds the files a test writes; they are deleted with it in cleanup().
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_Cli::init()
{
    // A new station gives an ESC with an empty frame log and none of the silence, delays or
    // effects an earlier test set.
    station = std::make_unique<EscStation>(escRecord());
    QVERIFY(station->isValid());
    esc = &station->esc;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_Cli::cleanup()
{
    // Cleared before the station goes, so that the pointer never outlives the object it points
    // into.
    esc = nullptr;
    station.reset();
    dir.reset();
}

QStringList tst_Cli::withPort(QStringList arguments) const
{
    return arguments << QStringLiteral("--port") << station->portPath();
}

// Runs the program to its end and collects the result. It blocks until then, so a test that must
// act while the program is running starts its own QProcess instead.
Run tst_Cli::run(const QStringList &arguments, const QString &outputFile) const
{
    QProcess process;
    // Has to be set before start(). QProcess then captures nothing from standard output, which
    // leaves Run::out empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(TORVANESC_CLI), arguments);
    Run result;
    // Also false when the program could not be started at all. In both cases the default Run goes
    // back, with exit code -1.
    if (!process.waitForFinished(RunTimeoutMs)) {
        process.kill();
        // Reaps the killed child before the QProcess is destroyed.
        process.waitForFinished();
        qWarning() << "torvanesc-cli did not end:" << arguments;
        return result;
    }
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Lets the _data functions name things that exist only once init() has run. For example diff,
// FILE, PORT, --json becomes diff, the path of esc.json, --json, --port, the station's port.
QStringList tst_Cli::filled(QStringList arguments) const
{
    // The check keeps the file from being written when no argument asks for it.
    if (arguments.contains(QStringLiteral("FILE")))
        arguments.replaceInStrings(QStringLiteral("FILE"),
                                   saveFile(QStringLiteral("esc.json"), escRecord()));
    if (arguments.contains(QStringLiteral("OUTSIDE")))
        arguments.replaceInStrings(QStringLiteral("OUTSIDE"),
                                   writeText(QStringLiteral("outside.json"), OutsideTheForm));
    // PORT is a marker, not a position: it is taken out wherever it stands, and the option and its
    // value go to the end.
    if (arguments.removeAll(QStringLiteral("PORT")) > 0)
        arguments = withPort(arguments);
    return arguments;
}

// A QVERIFY that fails in here returns from this helper only. The caller must therefore look at
// QTest::currentTestFailed() before it goes on.
void tst_Cli::startUnacknowledgedWrite(QProcess &process) const
{
    // Before the start, or the first write could still be acknowledged.
    esc->setAcknowledgeWrites(false);
    const QString path = saveFile(QStringLiteral("same.json"), escRecord());
    process.start(QStringLiteral(TORVANESC_CLI), withPort({ QStringLiteral("write"), path }));
    QVERIFY(process.waitForStarted());
    // Runs the event loop while it waits. Once one write frame has arrived, the program is waiting
    // for an acknowledgement that will not come, and the caller can interrupt it there.
    QTRY_VERIFY(esc->countOfType(PacketFrame::SettingsWrite) >= 1);
}

QString tst_Cli::saveFile(const QString &name, const SettingsRecord &record) const
{
    const QString path = dir->filePath(name);
    QString error;
    // Only a warning: the test goes on with a path that may not exist and fails where the program
    // cannot read it.
    if (!SettingsFile::save(path, record, &error))
        qWarning() << error;
    return path;
}

QString tst_Cli::writeText(const QString &name, const QByteArray &text) const
{
    const QString path = dir->filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The file is closed, and its buffer flushed, when the
    // QFile goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qWarning() << "cannot write" << path;
    return path;
}

// The round trip: a backup read from the ESC is written back unchanged, and the program must
// confirm it from the ESC's own answer.
void tst_Cli::readThenWriteVerifiesClean()
{
    const QString path = dir->filePath(QStringLiteral("backup.json"));
    const Run read = run(withPort({ QStringLiteral("read"), QStringLiteral("-o"), path }));
    COMPARE_EXIT(read, 0);
    QVERIFY(QFile::exists(path));
    // Drops the frames of the read, so that the pings counted below belong to the write alone.
    esc->clearLog();

    const Run write = run(withPort({ QStringLiteral("write"), path }));
    COMPARE_EXIT(write, 0);
    QVERIFY2(write.out.contains("holds every one"), write.out);
    // The comparison is with an optional: had no settings frame arrived, it would be empty and the
    // test would fail.
    QCOMPARE(esc->lastSettingsWritten(), std::optional(escRecord()));
    // The verification asked for the record again after the write.
    QVERIFY(esc->countOfType(PacketFrame::Ping) >= 2);
}

// The ESC acknowledges the write but keeps a lower value in one of the two changed fields. The
// read-back must find that field and no other.
void tst_Cli::clampedValuesAreReportedFieldByField()
{
    SettingsRecord wanted = escRecord();
    wanted.setmotorACurrent(10.0f);
    wanted.setPIDK(0.5f);
    const QString path = saveFile(QStringLiteral("hot.json"), wanted);
    // Runs on the ESC's side of a write: of the 10.0 sent, min(10.0, 8.0) = 8.0 is kept. PIDK
    // passes through untouched.
    esc->setWriteEffect([](SettingsRecord &record) {
        record.setmotorACurrent(std::min(record.motorACurrent(), 8.0f));
    });

    const Run write = run(withPort({ QStringLiteral("write"), path }));
    // 5 is the code for a write that was acknowledged but not taken in full; 4 would mean it was
    // never acknowledged.
    COMPARE_EXIT(write, 5);
    // Trimmed before the split, or the final newline would add an empty element. That leaves the
    // summary and one line for the one field that differs.
    const QList<QByteArray> lines = write.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains("did not take 1 of"), lines.at(0));
    QCOMPARE(lines.at(1).trimmed(),
             QByteArray("motorACurrent (Motor A Current): wanted 10.0, the ESC holds 8.0"));
    // The clamped field did not cost the other one its new value.
    QCOMPARE(esc->record().PIDK(), 0.5f);
}

void tst_Cli::neverAcknowledgedWriteFailsAfterRetries()
{
    esc->setAcknowledgeWrites(false);
    const QString path = saveFile(QStringLiteral("same.json"), escRecord());
    const Run write = run(withPort({ QStringLiteral("write"), path }));
    COMPARE_EXIT(write, 4);
    // Exactly five: the first attempt and four retries. Other tests rely on this number to tell a
    // program that stopped early from one that gave up.
    QCOMPARE(esc->countOfType(PacketFrame::SettingsWrite), 5);
    QVERIFY2(write.err.contains(QStringLiteral("did not acknowledge")), qPrintable(write.err));
}

void tst_Cli::jsonOutputParses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key"); // a member every answer of that command has

    QTest::newRow("read") << QStringList { QStringLiteral("read") } << QStringLiteral("settings");
    QTest::newRow("write") << QStringList { QStringLiteral("write"), QStringLiteral("FILE") }
                           << QStringLiteral("verified");
    QTest::newRow("diff with the ESC")
            << QStringList { QStringLiteral("diff"), QStringLiteral("FILE") }
            << QStringLiteral("differences");
    QTest::newRow("show") << QStringList { QStringLiteral("show"), QStringLiteral("FILE") }
                          << QStringLiteral("fields");
    QTest::newRow("command")
            << QStringList { QStringLiteral("command"), QStringLiteral("calibrate-gyro") }
            << QStringLiteral("acknowledged");
}

// Runs each command with --json and checks that standard output is one valid document holding the
// command's own member.
void tst_Cli::jsonOutputParses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    SettingsRecord changed = escRecord();
    // The ESC holds 50 here, so diff has exactly one field to report.
    changed.setBeepVolume(30);
    arguments.replaceInStrings(QStringLiteral("FILE"), saveFile(QStringLiteral("f.json"), changed));
    // show works on the file alone and gets no port.
    if (arguments.constFirst() != QLatin1String("show"))
        arguments = withPort(arguments);

    const Run result = run(arguments << QStringLiteral("--json"));
    // Here diff answers 1, which means that differences were found, not that the run failed. The
    // appended --json leaves the command first in the list.
    COMPARE_EXIT(result, arguments.constFirst() == QLatin1String("diff") ? 1 : 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY2(document.object().contains(key), result.out);
    if (arguments.constFirst() == QLatin1String("diff")) {
        const QJsonArray rows = document.object().value(key).toArray();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).toObject().value(QStringLiteral("field")).toString(),
                 QStringLiteral("BeepVolume"));
    }
}

// The delay is in milliseconds. The rows cover an answer within the first wait, one after it, and
// none.
void tst_Cli::commandWaitsForItsAck_data()
{
    QTest::addColumn<int>("answerDelayMs");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("prompt ack") << 0 << true << 0;
    // The first attempt's wait runs out; the ack comes during the second.
    QTest::newRow("late ack") << 350 << true << 0;
    QTest::newRow("never acknowledged") << 0 << false << 4;
}

void tst_Cli::commandWaitsForItsAck()
{
    QFETCH(int, answerDelayMs);
    QFETCH(bool, acknowledge);
    QFETCH(int, exitCode);
    esc->setAnswerDelay(answerDelayMs);
    // Set for this one command, independently of setAcknowledgeWrites(), which governs settings
    // writes.
    esc->setAcknowledgeCommand(PacketFrame::AutoDetectImuAxes, acknowledge);
    // Gives the command a visible result, so that the test can tell that it was carried out as
    // well as acknowledged.
    esc->setCommandEffect(PacketFrame::AutoDetectImuAxes,
                          [](SettingsRecord &record) { record.setGyroAxis(2); });

    const Run result = run(withPort({ QStringLiteral("command"), QStringLiteral("detect-imu-axes") }));
    COMPARE_EXIT(result, exitCode);
    const int sent = esc->countOfType(PacketFrame::Command);
    if (acknowledge) {
        QCOMPARE(result.out, QByteArray("The ESC detected its IMU axes.\n"));
        QCOMPARE(esc->record().GyroAxis(), 2);
        // How many attempts a delayed answer costs depends on timing, so the check asks only that
        // the program stopped before its fifth.
        QVERIFY(sent >= 1 && sent < 5);
    } else {
        QCOMPARE(sent, 5);
    }
}

void tst_Cli::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault"); // of the ESC: silent, incompatible, or none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Usage errors and missing files or ports: tst_cliarguments.
    QTest::newRow("a value outside the form, before any port is opened")
            << QStringList { QStringLiteral("write"), QStringLiteral("OUTSIDE"),
                             QStringLiteral("PORT") }
            << QString() << 6 << OutsideTheFormProblem;
    // The advice is the command line's own, not the window's Refresh.
    QTest::newRow("not a serial port")
            << QStringList { QStringLiteral("read"), QStringLiteral("--port"),
                             QStringLiteral("/dev/null") }
            << QString() << 3 << QStringLiteral("(torvanesc-cli ports lists them)");
    QTest::newRow("silent ESC") << QStringList { QStringLiteral("read"), QStringLiteral("PORT") }
                                << QStringLiteral("silent") << 3
                                << QStringLiteral("Nothing found on");
    QTest::newRow("incompatible firmware")
            << QStringList { QStringLiteral("read"), QStringLiteral("PORT") }
            << QStringLiteral("incompatible") << 8
            << QStringLiteral("has firmware version 3.0.0, which this version of the tool cannot "
                              "work with");
}

// Each refusal once in words, once as JSON: the same exit code, the same
// sentence on standard error, and with --json an object saying it.
void tst_Cli::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    esc->setSilent(fault == QLatin1String("silent"));
    esc->setIncompatibleFirmware(fault == QLatin1String("incompatible"), QStringLiteral("3.0.0"));
    arguments = filled(arguments);

    const Run result = run(arguments);
    COMPARE_EXIT(result, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    if (fault.isEmpty())
        QCOMPARE(esc->frameCount(), 0); // refused before any port was opened
    if (fault == QLatin1String("incompatible"))
        QVERIFY2(!result.err.contains(QStringLiteral("Nothing found")), qPrintable(result.err));

    const Run json = run(arguments << QStringLiteral("--json"));
    COMPARE_EXIT(json, exitCode);
    const QString said = CliRun::refusalInJson(json.out, json.err, exitCode);
    QVERIFY2(!said.isEmpty(),
             qPrintable(QString::fromUtf8(json.out) + QStringLiteral(" / ") + json.err));
    if (!message.contains(QLatin1Char('\n')))
        QVERIFY2(said.contains(message), qPrintable(said));
}

void tst_Cli::interruptDuringWriteClosesThePort()
{
    QProcess process;
    // The signal has to arrive while a write is outstanding, and the helper returns at that point.
    startUnacknowledgedWrite(process);
    if (QTest::currentTestFailed())
        return;

    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    // A normal exit shows that the program handled the signal; left to the default action it would
    // have been killed, which QProcess reports as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 128 + 2, the shell's convention for a program ended by SIGINT.
    QCOMPARE(process.exitCode(), 130);
    // Fewer than the five of a write that runs out of attempts, so it was the signal that ended
    // it.
    QVERIFY(esc->countOfType(PacketFrame::SettingsWrite) < 5);
    QVERIFY(process.readAllStandardError().contains("Interrupted: the port is closed."));

    // The port is free again: the program took its lock with it.
    DeviceManager manager;
    QCOMPARE(manager.openPort(station->portInfo()), 1);
}

namespace {
// Two hand-written profiles.
const QByteArray ProfileA = R"({"format": "torvanesc-settings", "formatVersion": 1, "settings": {
    "PIDK": 0.0123, "BeepVolume": 50, "ControlSource1Ppm": 1, "EnableGyro": true }})";
// Against ProfileA, PIDK is equal, BeepVolume differs, Deadzone is in this file alone, and
// ControlSource1Ppm and EnableGyro are missing. One difference remains: 50 against 30.
const QByteArray ProfileB = R"({"format": "torvanesc-settings", "formatVersion": 1, "settings": {
    "PIDK": 0.0123, "BeepVolume": 30, "Deadzone": 4 }})";
} // namespace

// The fields the file names, in the record's order, with the form's labels
// and texts; no port is opened.
void tst_Cli::showPrintsTheFileAsATable()
{
    const Run result = run({ QStringLiteral("show"), writeText(QStringLiteral("a.json"), ProfileA) });
    COMPARE_EXIT(result, 0);
    // Compared whole, padding included. Each column is as wide as its longest entry plus two
    // spaces: 17 + 2 for the names and 37 + 2 for the labels. PIDK comes first in the file but
    // third here, and the stored 1 is printed as its list text.
    QCOMPARE(result.out,
             QByteArray("EnableGyro         Enable Gryroscope                      on\n"
                        "ControlSource1Ppm  Forward-Backward Control Source (PPM)  PPM 2 "
                        "(Yellow)\n"
                        "PIDK               PID K                                  0.0123\n"
                        "BeepVolume         Beep Volume                            50\n"));
    // The ESC was there to be asked, and was not.
    QCOMPARE(esc->frameCount(), 0);
}

// Only the fields both files set are compared.
void tst_Cli::diffOfTwoFiles_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // %1 and %2 are the files' paths

    QTest::newRow("one field differs")
            << ProfileB << 1
            << "1 field differs between %1 and %2:\n  BeepVolume (Beep Volume): 50 / 30\n";
    // The same text under two names: equal files give 0, differing ones 1.
    QTest::newRow("the same profile") << ProfileA << 0 << "No differences between %1 and %2.\n";
}

void tst_Cli::diffOfTwoFiles()
{
    QFETCH(QByteArray, second);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const QString first = writeText(QStringLiteral("a.json"), ProfileA);
    const QString other = writeText(QStringLiteral("b.json"), second);

    const Run result = run({ QStringLiteral("diff"), first, other });
    COMPARE_EXIT(result, exitCode);
    // Both paths are filled in by one call, so a percent sign in the first is not taken for a
    // placeholder.
    QCOMPARE(QString::fromUtf8(result.out), output.arg(first, other));
    QCOMPARE(esc->frameCount(), 0);
}

// A result that does not reach standard output is a failure of its own, not
// a silent success.
void tst_Cli::resultThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("read") << QStringList { QStringLiteral("read"), QStringLiteral("PORT") };
    QTest::newRow("show") << QStringList { QStringLiteral("show"), QStringLiteral("FILE") };
    // FILE holds the ESC's own record, so the comparison itself finds nothing and the 7 can come
    // only from the failed output.
    QTest::newRow("diff --json") << QStringList { QStringLiteral("diff"), QStringLiteral("FILE"),
                                                  QStringLiteral("PORT"), QStringLiteral("--json") };
    QTest::newRow("--help") << QStringList { QStringLiteral("--help") };
}

void tst_Cli::resultThatCannotBeWrittenFails()
{
    QFETCH(QStringList, arguments);
    // /dev/full is a Linux device that accepts being opened and fails each write with "no space
    // left on device".
    const Run result = run(filled(arguments), QStringLiteral("/dev/full"));
    COMPARE_EXIT(result, 7);
    QVERIFY2(result.err.endsWith(
                     QStringLiteral("Cannot write the result to standard output: No space left on "
                                    "device.\n")),
             qPrintable(result.err));
}

// Reading a FIFO or a terminal would wait for ever: such a file is refused
// before it is opened, and no port is opened either.
void tst_Cli::notARegularFileIsRefusedUnopened_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fifo"); // else the station's own terminal
    QTest::newRow("show a FIFO") << QStringLiteral("show") << true;
    QTest::newRow("diff a FIFO") << QStringLiteral("diff") << true;
    // The terminal is given both as the settings file and as the port. The refusal must concern
    // the file, before the port is touched.
    QTest::newRow("write a terminal") << QStringLiteral("write") << false;
}

void tst_Cli::notARegularFileIsRefusedUnopened()
{
    QFETCH(QString, command);
    QFETCH(bool, fifo);
    QString path = station->portPath();
    if (fifo) {
        path = dir->filePath(QStringLiteral("settings.fifo"));
        // Nobody ever opens the other end, so a program that opened this FIFO for reading in the
        // usual blocking way would hang until run() killed it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QStringList arguments { command, path };
    if (command != QLatin1String("show"))
        arguments = withPort(arguments);
    const Run result = run(arguments);
    COMPARE_EXIT(result, 6);
    // The whole of standard error, so no second complaint, such as one about a port, may follow.
    QCOMPARE(result.err, QStringLiteral("Cannot read \"%1\": it is a pipe, a device or a socket, "
                                        "not a regular file.\n")
                                 .arg(path));
    QCOMPARE(esc->frameCount(), 0);
}

// Standard output is a pipe nobody reads, full: the program is blocked in a
// write when the signal comes, and still ends as interrupted.
void tst_Cli::signalEndsABlockedOutput_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// Fills the pipe through the program's own output, makes sure the program is stuck there, and
// sends the signal only then.
void tst_Cli::signalEndsABlockedOutput()
{
    QFETCH(int, signalNumber);
    int ends[2];
    // Close-on-exec keeps both descriptors out of the child. Had it inherited the read end, the
    // pipe would still have a reader after this test closed its own.
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    // Closes both ends on a failed check as well. The process is declared later and so destroyed
    // first, before the pipe goes away.
    const auto closeEnds = qScopeGuard([&ends] {
        ::close(ends[0]);
        ::close(ends[1]);
    });
    // The kernel may round the size up to whole pages, so the check allows more than 4096 and the
    // real capacity is asked for below.
    QVERIFY(::fcntl(ends[1], F_SETPIPE_SZ, 4096) >= 4096);
    const int capacity = ::fcntl(ends[1], F_GETPIPE_SZ);
    const QString file = saveFile(QStringLiteral("esc.json"), escRecord());

    QProcess process;
    const int writeEnd = ends[1];
    // Runs in the child between fork and exec, after QProcess has set up the standard channels,
    // and puts the pipe in place of standard output. The copy made by dup2() does not inherit
    // close-on-exec, so it survives the exec. Only async-signal-safe calls belong here.
    process.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    // Its JSON is larger than the pipe holds.
    process.start(QStringLiteral(TORVANESC_CLI), { QStringLiteral("show"), file,
                                                  QStringLiteral("--json") });
    QVERIFY(process.waitForStarted());
    // The number of unread bytes in the pipe. A failed ioctl counts as 0, and the wait below then
    // goes on until it times out.
    const auto waiting = [&ends] {
        int bytes = 0;
        return ::ioctl(ends[0], FIONREAD, &bytes) == 0 ? bytes : 0;
    };
    // Without a full pipe the signal could arrive before the program is blocked in its write.
    QTRY_COMPARE(waiting(), capacity);
    QVERIFY(!process.waitForFinished(100)); // blocked, not done

    ::kill(pid_t(process.processId()), signalNumber);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The same code for both signals: SIGTERM does not give the 143 that 128 + 15 would make.
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardError().endsWith("Interrupted: the port is closed.\n"));
}

// show and diff take a file write would refuse, mark its values, and still
// fail; write refuses it before it opens any port.
void tst_Cli::outsideTheFormIsMarked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of standard output

    const QString marked = QStringLiteral("150 (outside the form's range 0 to 100)");
    QTest::newRow("show") << QStringList { QStringLiteral("show"), QStringLiteral("OUTSIDE") } << 6
                          << QStringLiteral("BeepVolume  Beep Volume  ") + marked;
    QTest::newRow("show --json")
            << QStringList { QStringLiteral("show"), QStringLiteral("OUTSIDE"),
                             QStringLiteral("--json") }
            << 6 << QStringLiteral("\"outsideFormRange\": true");
    // The two sides differ, 150 against 50, which alone would give 1. The value outside the form
    // takes precedence and makes it 6.
    QTest::newRow("diff of two files")
            << QStringList { QStringLiteral("diff"), QStringLiteral("OUTSIDE"),
                             QStringLiteral("FILE") }
            << 6 << QStringLiteral("BeepVolume (Beep Volume): ") + marked + QStringLiteral(" / 50");
    QTest::newRow("diff with the ESC")
            << QStringList { QStringLiteral("diff"), QStringLiteral("OUTSIDE"),
                             QStringLiteral("PORT") }
            << 6 << QStringLiteral("BeepVolume (Beep Volume): ") + marked + QStringLiteral(" / 50");
    // The ESC's own backup holds its PPM source 2, past the form's list:
    // write takes it onto this ESC, so it is no bad file.
    QTest::newRow("show a backup holding a value past the list")
            << QStringList { QStringLiteral("show"), QStringLiteral("FILE") } << 0
            << QStringLiteral("2 (not in the list)");
}

void tst_Cli::outsideTheFormIsMarked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run result = run(filled(arguments));
    COMPARE_EXIT(result, exitCode);
    QVERIFY2(QString::fromUtf8(result.out).contains(output), result.out);
    // The full result is printed first and the problem closes standard error. A file that is
    // accepted has no such sentence to look for.
    if (exitCode != 0)
        QVERIFY2(result.err.endsWith(OutsideTheFormProblem + QLatin1Char('\n')),
                 qPrintable(result.err));
}

// Values in their JSON types; the floats JSON numbers cannot carry in the
// file format's words; each side of a diff an object.
void tst_Cli::jsonValuesAreTyped()
{
    const QString first = writeText(QStringLiteral("a.json"), R"({"format": "torvanesc-settings",
        "formatVersion": 1, "settings": { "EnableGyro": true, "Deadzone": 4, "motorACurrent": 4,
        "PIDK": 0.02, "PIDI": "-0", "ReceiverMode": 2 }})");
    // Every other field keeps the ESC's defaults, which is where the 10, 5 and 1 expected below
    // come from.
    SettingsRecord other = escRecord();
    other.setEnableGyro(0);
    other.setPIDI(std::numeric_limits<float>::infinity());
    const QString second = saveFile(QStringLiteral("b.json"), other);

    const Run result = run({ QStringLiteral("diff"), first, second, QStringLiteral("--json") });
    // The infinity is past the form's range, but the file's own record
    // holds it: a backup of an ESC that held it, no bad file.
    COMPARE_EXIT(result, 1);
    const QJsonObject answer = jsonObject(result.out);
    QCOMPARE(answer.value(QStringLiteral("first")).toObject(),
             QJsonObject({ { "kind", "file" }, { "path", first } }));
    QCOMPARE(answer.value(QStringLiteral("second")).toObject(),
             QJsonObject({ { "kind", "file" }, { "path", second } }));
    // Keyed by field name, so the checks do not depend on the order of the rows.
    QHash<QString, QPair<QJsonValue, QJsonValue>> values;
    for (const QJsonValue &row : answer.value(QStringLiteral("differences")).toArray()) {
        const QJsonObject object = row.toObject();
        values.insert(object.value(QStringLiteral("field")).toString(),
                      { object.value(QStringLiteral("first")).toObject().value("value"),
                        object.value(QStringLiteral("second")).toObject().value("value") });
    }
    using Pair = QPair<QJsonValue, QJsonValue>;
    // The record holds 0, but the field is a switch and so comes out as false. A plain number
    // would not compare equal to it.
    QCOMPARE(values.value(QStringLiteral("EnableGyro")), Pair(true, false));
    QCOMPARE(values.value(QStringLiteral("Deadzone")), Pair(4, 10));
    QCOMPARE(values.value(QStringLiteral("motorACurrent")), Pair(4, 5));
    QCOMPARE(values.value(QStringLiteral("ReceiverMode")), Pair(2, 1));
    // JSON has no number for infinity, so the value travels as a string, as does the negative
    // zero.
    QCOMPARE(values.value(QStringLiteral("PIDI")), Pair(QStringLiteral("-0"), QStringLiteral("inf")));
    // Equal fields get no row; this also shows that 0.02 from the text and the record's own float
    // count as the same value.
    QVERIFY(!values.contains(QStringLiteral("PIDK"))); // 0.02 in both
}

// Both --only options count, not only the last.
void tst_Cli::onlyMayBeGivenMoreThanOnce()
{
    SettingsRecord changed = escRecord();
    changed.setPIDK(0.5f);
    changed.setPIDI(0.25f);
    // Changed in the file but not named in an --only, so it must not reach the ESC.
    changed.setDeadzone(33);
    const QString path = saveFile(QStringLiteral("changed.json"), changed);

    const Run write = run(withPort({ QStringLiteral("write"), path, QStringLiteral("--only"),
                                     QStringLiteral("PIDK"), QStringLiteral("--only"),
                                     QStringLiteral("PIDI") }));
    // The verification agrees: the field left out still differs from the file, and that is not
    // reported as a failure.
    COMPARE_EXIT(write, 0);
    QCOMPARE(esc->record().PIDK(), 0.5f);
    QCOMPARE(esc->record().PIDI(), 0.25f);
    QCOMPARE(esc->record().Deadzone(), escRecord().Deadzone());
}

// The adapter pulled out while the write waits for its acknowledgement: the
// port was lost, which is not an ESC that would not acknowledge.
void tst_Cli::portLostDuringWriteSaysSo()
{
    QProcess process;
    startUnacknowledgedWrite(process);
    if (QTest::currentTestFailed())
        return;

    // Closes the ESC's end of the pseudo-terminal while the program is still waiting on the other.
    esc->closeSide();
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The code of port trouble; 4 is kept for an ESC that is still there and does not acknowledge.
    QVERIFY2(process.exitCode() == 3, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("Lost the ESC on %1 during the write")
                                  .arg(station->portPath())),
             qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("did not acknowledge")), qPrintable(err));
}

// What the ESC did, in words; not the console's text for a settings write.
void tst_Cli::commandSaysWhatItDid_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");
    QTest::newRow("restore-defaults") << "restore-defaults"
                                      << "The ESC restored its default settings.\n";
    QTest::newRow("gyro-pid-defaults") << "gyro-pid-defaults"
                                       << "The ESC restored its gyro PID defaults.\n";
    QTest::newRow("calibrate-gyro") << "calibrate-gyro" << "The ESC calibrated its gyro offsets.\n";
}

void tst_Cli::commandSaysWhatItDid()
{
    QFETCH(QString, command);
    QFETCH(QString, said);
    const Run result = run(withPort({ QStringLiteral("command"), command }));
    COMPARE_EXIT(result, 0);
    QCOMPARE(QString::fromUtf8(result.out), said);
    // The command's acknowledgement must not be reported in the words used for a settings write.
    QVERIFY2(!result.err.contains(QStringLiteral("ESC settings write OK")), qPrintable(result.err));
}

// The main() made here has a QCoreApplication, so the tests need no display, yet there is an event
// loop for the QTRY checks. The moc file is included below because the Q_OBJECT class is declared
// in a source file rather than a header.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
