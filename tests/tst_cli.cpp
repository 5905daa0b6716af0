// The command-line program, run as a child process against an emulated ESC
// on a pseudo-terminal.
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

namespace {
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QString err;
};

// The emulated ESC's record. Its PPM source 2 is past the form's list: a
// backup holding it still restores onto this ESC.
SettingsRecord escRecord()
{
    return EscDefaults::record();
}

// Long enough for five write attempts and a read-back, with room to spare.
constexpr int RunTimeoutMs = 20000;
} // namespace

// The exit code, with what the program said on standard error when it is not
// the one expected.
#define COMPARE_EXIT(run, expected)                                                                \
    QVERIFY2((run).exitCode == (expected),                                                         \
             qPrintable(QStringLiteral("exit code %1, expected %2; standard error:\n%3")            \
                                .arg((run).exitCode)                                               \
                                .arg(expected)                                                     \
                                .arg((run).err)))

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QStringList withPort(QStringList arguments) const;
    Run run(const QStringList &arguments) const;
    QString saveFile(const QString &name, const SettingsRecord &record) const;
    QString writeText(const QString &name, const QByteArray &text) const;

    std::unique_ptr<EscStation> station;
    EmulatedEsc *esc = nullptr; // the station's
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_Cli::init()
{
    station = std::make_unique<EscStation>(escRecord());
    QVERIFY(station->isValid());
    esc = &station->esc;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_Cli::cleanup()
{
    esc = nullptr;
    station.reset();
    dir.reset();
}

QStringList tst_Cli::withPort(QStringList arguments) const
{
    return arguments << QStringLiteral("--port") << station->portPath();
}

Run tst_Cli::run(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral(TORVANESC_CLI), arguments);
    Run result;
    if (!process.waitForFinished(RunTimeoutMs)) {
        process.kill();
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

QString tst_Cli::saveFile(const QString &name, const SettingsRecord &record) const
{
    const QString path = dir->filePath(name);
    QString error;
    if (!SettingsFile::save(path, record, &error))
        qWarning() << error;
    return path;
}

QString tst_Cli::writeText(const QString &name, const QByteArray &text) const
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qWarning() << "cannot write" << path;
    return path;
}

void tst_Cli::readThenWriteVerifiesClean()
{
    const QString path = dir->filePath(QStringLiteral("backup.json"));
    const Run read = run(withPort({ QStringLiteral("read"), QStringLiteral("-o"), path }));
    COMPARE_EXIT(read, 0);
    QVERIFY(QFile::exists(path));
    esc->clearLog();

    const Run write = run(withPort({ QStringLiteral("write"), path }));
    COMPARE_EXIT(write, 0);
    QVERIFY2(write.out.contains("holds every one"), write.out);
    QCOMPARE(esc->lastSettingsWritten(), std::optional(escRecord()));
    // The verification asked for the record again after the write.
    QVERIFY(esc->countOfType(PacketFrame::Ping) >= 2);
}

void tst_Cli::clampedValuesAreReportedFieldByField()
{
    SettingsRecord wanted = escRecord();
    wanted.setmotorACurrent(10.0f);
    wanted.setPIDK(0.5f);
    const QString path = saveFile(QStringLiteral("hot.json"), wanted);
    esc->setWriteEffect([](SettingsRecord &record) {
        record.setmotorACurrent(std::min(record.motorACurrent(), 8.0f));
    });

    const Run write = run(withPort({ QStringLiteral("write"), path }));
    COMPARE_EXIT(write, 5);
    const QList<QByteArray> lines = write.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains("did not take 1 of"), lines.at(0));
    QCOMPARE(lines.at(1).trimmed(),
             QByteArray("motorACurrent (Motor A Current): wanted 10.0, the ESC holds 8.0"));
    QCOMPARE(esc->record().PIDK(), 0.5f);
}

void tst_Cli::neverAcknowledgedWriteFailsAfterRetries()
{
    esc->setAcknowledgeWrites(false);
    const QString path = saveFile(QStringLiteral("same.json"), escRecord());
    const Run write = run(withPort({ QStringLiteral("write"), path }));
    COMPARE_EXIT(write, 4);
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

void tst_Cli::jsonOutputParses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    SettingsRecord changed = escRecord();
    changed.setBeepVolume(30);
    arguments.replaceInStrings(QStringLiteral("FILE"), saveFile(QStringLiteral("f.json"), changed));
    if (arguments.constFirst() != QLatin1String("show"))
        arguments = withPort(arguments);

    const Run result = run(arguments << QStringLiteral("--json"));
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
    esc->setAcknowledgeCommand(PacketFrame::AutoDetectImuAxes, acknowledge);
    esc->setCommandEffect(PacketFrame::AutoDetectImuAxes,
                          [](SettingsRecord &record) { record.setGyroAxis(2); });

    const Run result = run(withPort({ QStringLiteral("command"), QStringLiteral("detect-imu-axes") }));
    COMPARE_EXIT(result, exitCode);
    const int sent = esc->countOfType(PacketFrame::Command);
    if (acknowledge) {
        QVERIFY2(result.err.contains(QStringLiteral("IMU axis auto-detect complete...")),
                 qPrintable(result.err));
        QCOMPARE(esc->record().GyroAxis(), 2);
        QVERIFY(sent >= 1 && sent < 5);
    } else {
        QCOMPARE(sent, 5);
    }
}

void tst_Cli::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("silentEsc");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString missing = QStringLiteral("/nonexistent/settings.json");
    QTest::newRow("no command") << QStringList {} << false << 2 << QStringLiteral("No command");
    QTest::newRow("unknown command")
            << QStringList { QStringLiteral("flash") } << false << 2 << QStringLiteral("Unknown");
    QTest::newRow("option of another command")
            << QStringList { QStringLiteral("show"), missing, QStringLiteral("--only"),
                             QStringLiteral("PIDK") }
            << false << 2 << QStringLiteral("show takes no --only");
    QTest::newRow("unknown field in --only")
            << QStringList { QStringLiteral("write"), QStringLiteral("GOOD"),
                             QStringLiteral("--only"), QStringLiteral("PIDX") }
            << false << 2 << QStringLiteral("PIDX");
    QTest::newRow("unreadable file") << QStringList { QStringLiteral("write"), missing } << false
                                     << 6 << missing;
    QTest::newRow("unknown ESC command")
            << QStringList { QStringLiteral("command"), QStringLiteral("self-destruct") } << false
            << 2 << QStringLiteral("restore-defaults");
    QTest::newRow("no such port")
            << QStringList { QStringLiteral("read"), QStringLiteral("--port"),
                             QStringLiteral("/dev/no-such-port") }
            << false << 3 << QStringLiteral("No serial port /dev/no-such-port");
    QTest::newRow("silent ESC") << QStringList { QStringLiteral("read"), QStringLiteral("PORT") }
                                << true << 3 << QStringLiteral("Nothing found on");
}

void tst_Cli::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, silentEsc);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    esc->setSilent(silentEsc);
    arguments.replaceInStrings(QStringLiteral("GOOD"),
                               saveFile(QStringLiteral("good.json"), escRecord()));
    if (arguments.removeAll(QStringLiteral("PORT")) > 0)
        arguments = withPort(arguments);

    const Run result = run(arguments);
    COMPARE_EXIT(result, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    if (!silentEsc)
        QCOMPARE(esc->frameCount(), 0); // refused before any port was opened
}

void tst_Cli::interruptDuringWriteClosesThePort()
{
    esc->setAcknowledgeWrites(false);
    const QString path = saveFile(QStringLiteral("same.json"), escRecord());
    QProcess process;
    process.start(QStringLiteral(TORVANESC_CLI), withPort({ QStringLiteral("write"), path }));
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY(esc->countOfType(PacketFrame::SettingsWrite) >= 1);

    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(esc->countOfType(PacketFrame::SettingsWrite) < 5);
    QVERIFY(process.readAllStandardError().contains("Interrupted: the port is closed."));

    // The port is free again: the program took its lock with it.
    DeviceManager manager;
    QCOMPARE(manager.openPort(station->portInfo()), 1);
}

namespace {
// Two hand-written profiles: one with a value past the form's list, which a
// file that is only shown or compared may hold.
const QByteArray ProfileA = R"({"format": "torvanesc-settings", "formatVersion": 1, "settings": {
    "PIDK": 0.0123, "BeepVolume": 50, "ControlSource1Ppm": 2, "EnableGyro": true }})";
const QByteArray ProfileB = R"({"format": "torvanesc-settings", "formatVersion": 1, "settings": {
    "PIDK": 0.0123, "BeepVolume": 30, "Deadzone": 4 }})";
} // namespace

// The fields the file names, in the record's order, with the form's labels
// and texts; no port is opened.
void tst_Cli::showPrintsTheFileAsATable()
{
    const Run result = run({ QStringLiteral("show"), writeText(QStringLiteral("a.json"), ProfileA) });
    COMPARE_EXIT(result, 0);
    QCOMPARE(result.out,
             QByteArray("EnableGyro         Enable Gryroscope                      on\n"
                        "ControlSource1Ppm  Forward-Backward Control Source (PPM)  2 (not in the "
                        "list)\n"
                        "PIDK               PID K                                  0.0123\n"
                        "BeepVolume         Beep Volume                            50\n"));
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
    QCOMPARE(QString::fromUtf8(result.out), output.arg(first, other));
    QCOMPARE(esc->frameCount(), 0);
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
