// Random sequences of what a user and an ESC do (edits, writes acknowledged
// late or never, commands that change the ESC's record, records arriving
// late or twice, new connections, settings files, the wizard cancelled,
// reverts) against the window and the emulated ESC, with the invariants of
// "unsaved" checked after every step:
//  - Save is enabled exactly when the form differs by meaning from what the
//    ESC holds, and the changed fields are marked; where the tool could not
//    know what the ESC holds (a write the ESC stored without acknowledging
//    it, a command whose record never came back), Save follows what the tool
//    knows, and an unconfirmed write still counts as unsaved;
//  - no edit of the user's disappears without a console line, unless the
//    user chose to drop it;
//  - the ESC never receives a value that neither the user set nor the ESC
//    sent.
// The seed is printed; COMPANION_MODEL_SEED replays one (or, set to
// "random", picks a new one), and COMPANION_MODEL_STEPS sets the length of
// the run.
#include "changemarks.h"
#include "connectedwindow.h"
#include "filemenus.h"
#include "recordbytes.h"
#include "settingscomparison.h"
#include "settingsformfields.h"
#include "wireframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int DefaultSteps = 400;
constexpr quint32 DefaultSeed = 855082899;

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A field's value by meaning: a flag as on/off.
double meaning(const SettingsFormFields::FormField &formField, const SettingsRecord &record)
{
    const double value = SettingsFormFields::value(record, formField.field);
    if (formField.kind == SettingsFormFields::Kind::Flag)
        return value != 0 ? 1 : 0;
    return value;
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

class tst_UnsavedModel : public QObject
{
    Q_OBJECT

private slots:
    void randomSequences();

private:
    // The steps, each one thing a user or the ESC does.
    void editField();
    void save();
    void command();
    void recordFromEsc();
    void connectAgain();
    void applyFile();
    void wizardCancelled();
    void revert();

    void answerBoxes();
    void waitUntilIdle();
    void checkInvariants(const QString &step);
    void fail(const QString &why);

    void noteEdit(const QString &field);
    void userDropsEdits(const QStringList &fields);
    void allowEscValues(const SettingsRecord &record);
    void escKnownAgain() { escKnown = true; }

    QRandomGenerator random;
    quint32 seed = 0;
    int step = 0;
    std::unique_ptr<ConnectedWindow> rig;
    QTemporaryDir files;

    // The invariants' model.
    bool escKnown = true;               // the tool's record of the ESC is the ESC's
    QHash<QString, double> userEdits;   // field -> value the user set, by meaning
    QHash<QString, int> editLine;       // field -> console line count when it was set
    QHash<QString, QList<double>> allowed; // field -> values the ESC may receive
    int framesChecked = 0;
    bool failed = false;
    QString failure;

    // How the next boxes are answered.
    QMessageBox::StandardButton settleAnswer = QMessageBox::Cancel;
    bool confirmAnswer = false; // Reset Defaults and Calibrate IMU go ahead
    bool welcomeOk = false;
    QStringList answered; // texts of the boxes answered during the step
    QTimer boxWatch;
};

void tst_UnsavedModel::fail(const QString &why)
{
    if (failed)
        return;
    failed = true;
    failure = QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(why);
}

void tst_UnsavedModel::randomSequences()
{
    // The suite replays one sequence, so that a failure is the tool's and
    // repeats; COMPANION_MODEL_SEED=random explores others.
    const bool explore = qgetenv("COMPANION_MODEL_SEED") == "random";
    seed = explore ? QRandomGenerator::global()->bounded(1u << 30)
                   : quint32(fromEnvironment("COMPANION_MODEL_SEED", int(DefaultSeed)));
    const int steps = fromEnvironment("COMPANION_MODEL_STEPS", DefaultSteps);
    qInfo("model seed %u, %d steps (COMPANION_MODEL_SEED=%u replays it)", seed, steps, seed);
    random.seed(seed);
    QVERIFY(files.isValid());

    rig = std::make_unique<ConnectedWindow>();
    rig->window->show();
    QVERIFY(rig->connect());
    allowEscValues(rig->esc.record());
    boxWatch.setInterval(10);
    connect(&boxWatch, &QTimer::timeout, this, &tst_UnsavedModel::answerBoxes);
    boxWatch.start();

    const std::function<void()> steps_[] = {
        [this] { editField(); },      [this] { editField(); },       [this] { editField(); },
        [this] { editField(); },      [this] { revert(); },          [this] { recordFromEsc(); },
        [this] { save(); },           [this] { save(); },            [this] { command(); },
        [this] { applyFile(); },      [this] { connectAgain(); },    [this] { wizardCancelled(); },
    };
    for (step = 0; step < steps && !failed; ++step) {
        answered.clear();
        const int pick = int(random.bounded(int(std::size(steps_))));
        steps_[pick]();
        waitUntilIdle();
        checkInvariants(QString::number(pick));
    }
    boxWatch.stop();
    QVERIFY2(!failed, qPrintable(failure));
    qInfo("model: %d steps, %d records written checked", step, framesChecked);
    rig->esc.setAcknowledgeWrites(true);
    rig.reset();
}

// Modal boxes are answered as the step planned; an unplanned one fails.
void tst_UnsavedModel::answerBoxes()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal->property("_modelAnswered").toBool())
        return;
    modal->setProperty("_modelAnswered", true);
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QString text = box->text();
        answered.append(text);
        QAbstractButton *button = nullptr;
        if (text.startsWith(QLatin1String("You have unsaved settings")))
            button = box->button(settleAnswer);
        else if (text.startsWith(QLatin1String("Restore the ESC's factory settings?"))
                 || text.startsWith(QLatin1String("Place the robot"))) {
            const QLatin1String go(text.startsWith(QLatin1String("Restore")) ? "Restore"
                                                                              : "Calibrate");
            for (QAbstractButton *b : box->buttons())
                if (b->text() == (confirmAnswer ? go : QLatin1String("Cancel")))
                    button = b;
        } else if (text.startsWith(QLatin1String("Welcome")))
            button = box->button(welcomeOk ? QMessageBox::Ok : QMessageBox::Cancel);
        else if (box->button(QMessageBox::No))
            button = box->button(QMessageBox::No); // every wizard stage declined
        else if (box->button(QMessageBox::Ok))
            button = box->button(QMessageBox::Ok); // failures and notices
        if (!button) {
            fail(QStringLiteral("unexpected box: ") + text);
            box->reject();
            return;
        }
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return;
    }
    // The file dialog: apply every ticked row.
    for (auto *button : modal->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Apply")) {
            answered.append(QStringLiteral("apply"));
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
    }
    fail(QStringLiteral("unexpected dialog: ") + modal->windowTitle());
    QTimer::singleShot(0, modal, &QWidget::close);
}

void tst_UnsavedModel::waitUntilIdle()
{
    if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000))
        fail(QStringLiteral("a box stayed open"));
    QTest::qWait(20); // the worker's posted calls land
}

void tst_UnsavedModel::allowEscValues(const SettingsRecord &record)
{
    for (const SettingsFormFields::FormField &formField : SettingsFormFields::all)
        allowed[QLatin1String(formField.field.name)].append(meaning(formField, record));
}

void tst_UnsavedModel::noteEdit(const QString &field)
{
    const SettingsFormFields::FormField *formField = SettingsFormFields::find(field);
    const double value = meaning(*formField, rig->probe.workingSettings());
    userEdits.insert(field, value);
    editLine.insert(field, rig->consoleLines().size());
    allowed[field].append(value);
}

void tst_UnsavedModel::userDropsEdits(const QStringList &fields)
{
    for (const QString &field : fields) {
        userEdits.remove(field);
        editLine.remove(field);
    }
}

void tst_UnsavedModel::editField()
{
    Ui::MainWindow &ui = rig->probe.ui();
    switch (random.bounded(8)) {
    case 0:
        ui.spinBox_Deadzone->setValue(random.bounded(100));
        return noteEdit(QStringLiteral("Deadzone"));
    case 1:
        ui.spinBox_BeepVolume->setValue(random.bounded(11) * 10);
        return noteEdit(QStringLiteral("BeepVolume"));
    case 2:
        ui.spinBox_PIDK->setValue(random.bounded(10000) / 10000.0);
        return noteEdit(QStringLiteral("PIDK"));
    case 3:
        ui.spinBox_TempThrottleStart->setValue(30 + random.bounded(71));
        return noteEdit(QStringLiteral("TempThrottleStart"));
    case 4:
        ui.doubleSpinBox_motorACurrent->setValue(random.bounded(101) / 10.0);
        return noteEdit(QStringLiteral("motorACurrent"));
    case 5:
        ui.checkBox_motorAInvert->setChecked(!ui.checkBox_motorAInvert->isChecked());
        return noteEdit(QStringLiteral("motorAInvert"));
    case 6:
        ui.checkBox_GyroInvert->setChecked(!ui.checkBox_GyroInvert->isChecked());
        return noteEdit(QStringLiteral("GyroInvert"));
    default: {
        const bool sbus = rig->probe.workingSettings().ReceiverMode() != 0;
        ui.comboBox_ControlSource2->setCurrentIndex(int(random.bounded(sbus ? 17 : 2)));
        return noteEdit(sbus ? QStringLiteral("ControlSource2Sbus")
                             : QStringLiteral("ControlSource2Ppm"));
    }
    }
}

void tst_UnsavedModel::save()
{
    QPushButton *button = rig->probe.ui().pushButton_saveSettings;
    if (!button->isEnabled())
        return;
    const int how = int(random.bounded(6)); // 0-3 at once, 4 late, 5 never
    // A record the ESC sends meanwhile tells the tool what it stored.
    const SettingsRecord knownBefore = rig->probe.escRecord();
    rig->esc.setAnswerDelay(how == 4 ? 300 : 0);
    rig->esc.setAcknowledgeWrites(how != 5);
    button->click();
    rig->esc.setAnswerDelay(0);
    rig->esc.setAcknowledgeWrites(true);
    if (how == 5) {
        escKnown = false; // the ESC stored what it never acknowledged
        const bool told = rig->probe.escRecord() != knownBefore;
        if (!button->isEnabled() && !told)
            fail(QStringLiteral("an unacknowledged write left Save disabled"));
    } else {
        escKnown = true;
    }
}

void tst_UnsavedModel::command()
{
    struct Command
    {
        const char *button;
        std::uint8_t code;
    };
    static const Command commands[] = { { "pushButton_resetDefaults", 0 },
                                        { "pushButton_gyroDefaults", 1 },
                                        { "pushButton_caliubrateIMU", 2 },
                                        { "pushButton_autoSetIMUAxis", 3 } };
    const Command &command = commands[random.bounded(int(std::size(commands)))];
    const bool acknowledged = random.bounded(4) != 0;
    const bool answersPing = random.bounded(5) != 0; // else pings get unusable answers
    confirmAnswer = random.bounded(2) == 0;
    const bool hadEdits = rig->probe.unsaved();
    // What the command does to the ESC's record, chosen here: the ESC runs
    // it on its own thread.
    SettingsRecord effect = rig->esc.record();
    if (command.code == 0) {
        effect.setDeadzone(std::uint16_t(random.bounded(100)));
        effect.setBeepVolume(std::int16_t(random.bounded(11) * 10));
        effect.setmotorAInvert(std::uint8_t(random.bounded(2)));
    } else if (command.code == 1) {
        effect.setPIDK(float(random.bounded(10000)) / 10000.0f);
        effect.setPIDI(float(random.bounded(10000)) / 10000.0f);
    } else if (command.code == 3) {
        effect.setAccelAxis(std::uint8_t(random.bounded(3)));
        effect.setGyroAxis(std::uint8_t(random.bounded(3)));
    }
    allowEscValues(effect);
    rig->esc.setCommandEffect(command.code, [effect](SettingsRecord &s) {
        for (const char *field : { "Deadzone", "BeepVolume", "motorAInvert", "PIDK", "PIDI",
                                   "AccelAxis", "GyroAxis" }) {
            const auto &f = SettingsFormFields::find(QString::fromLatin1(field))->field;
            SettingsFormFields::setValue(s, f, SettingsFormFields::value(effect, f));
        }
    });
    rig->esc.setAcknowledgeCommand(command.code, acknowledged);
    rig->esc.setIncompatibleFirmware(!answersPing, QStringLiteral("9.9"));
    rig->window->findChild<QPushButton *>(QLatin1String(command.button))->click();
    rig->esc.setAcknowledgeCommand(command.code, true);
    rig->esc.setIncompatibleFirmware(false);

    const auto boxSaid = [this](const char *text) {
        return std::any_of(answered.cbegin(), answered.cend(), [text](const QString &box) {
            return box.contains(QLatin1String(text));
        });
    };
    // Reset Defaults and Calibrate IMU ask first; Reset Defaults also says
    // when unsaved edits go.
    const bool asked = boxSaid("Restore the ESC's factory settings?") || boxSaid("Place the robot");
    if ((command.code == 0 || command.code == 2) != asked)
        fail(QStringLiteral("command %1 asked %2").arg(command.code).arg(asked));
    if (command.code == 0 && asked && hadEdits != boxSaid("Your unsaved changes will be discarded"))
        fail(QStringLiteral("Reset Defaults spoke of edits wrongly; edits %1").arg(hadEdits));
    // What happened, as the boxes told it: a record the ESC sends on its own
    // may answer the read-back that the emulator's pings leave unanswered.
    const bool sent = !(asked && !confirmAnswer);
    const bool refused = boxSaid("did not acknowledge");
    const bool readBack = command.code != 2 && sent && !refused;
    const bool readBackFailed = boxSaid("did not send its settings back");
    if (acknowledged == refused && sent)
        fail(QStringLiteral("command %1 acknowledged %2 but the box said %3")
                     .arg(command.code)
                     .arg(acknowledged)
                     .arg(refused));
    if (command.code == 0 && readBack && !readBackFailed)
        userDropsEdits(userEdits.keys()); // the user agreed to restore
    if (readBack)
        escKnown = !readBackFailed; // without its record, the tool cannot know
}

// The ESC answers a ping, once or twice, at once or while the next step runs:
// always with the record it holds at that moment, as a real one does.
void tst_UnsavedModel::recordFromEsc()
{
    const int copies = 1 + int(random.bounded(2));
    const int delay = random.bounded(3) == 0 ? int(random.bounded(400)) : 0;
    for (int i = 0; i < copies; ++i) {
        QTimer::singleShot(delay + 40 * i, rig->window.get(), [this] {
            if (rig)
                rig->esc.sendRaw(WireFrame::build(2, recordBytes(rig->esc.record())));
        });
    }
    if (delay == 0) {
        QTest::qWait(80 * copies);
        escKnownAgain();
    }
}

void tst_UnsavedModel::connectAgain()
{
    const QMessageBox::StandardButton answers[] = { QMessageBox::Save, QMessageBox::Discard,
                                                    QMessageBox::Cancel };
    settleAnswer = answers[random.bounded(3)];
    const bool hadEdits = rig->probe.unsaved();
    rig->probe.ui().pushButton_manualConnect->click();
    if (hadEdits && settleAnswer == QMessageBox::Cancel)
        return;
    if (hadEdits && settleAnswer == QMessageBox::Discard)
        userDropsEdits(userEdits.keys());
    const QString connected = QStringLiteral("Connected to ") + rig->portName();
    if (!QTest::qWaitFor(
                [&] {
                    return rig->probe.ui().label_serialPortStatus->text() == connected
                            && rig->probe.connectTicks() == 0;
                },
                5000))
        return fail(QStringLiteral("no connection"));
    QTest::qWait(50);
    escKnown = true;
}

void tst_UnsavedModel::applyFile()
{
    struct Choice
    {
        const char *field;
        std::function<QString()> value;
    };
    const Choice choices[] = {
        { "Deadzone", [this] { return QString::number(random.bounded(100)); } },
        { "PIDD", [this] { return QString::number(random.bounded(100000) / 100000.0, 'g', 9); } },
        { "BeepVolume", [this] { return QString::number(random.bounded(101)); } },
        { "swapLR", [this] { return QString::fromLatin1(random.bounded(2) ? "true" : "false"); } },
    };
    QStringList members;
    QStringList fields;
    for (const Choice &choice : choices) {
        if (random.bounded(2)) {
            members.append(QStringLiteral("\"%1\": %2").arg(QLatin1String(choice.field), choice.value()));
            fields.append(QLatin1String(choice.field));
        }
    }
    const QString path = files.filePath(QStringLiteral("partial%1.json").arg(step));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write ") + path);
    file.write(QStringLiteral("{\"format\": \"torvanesc-settings\", \"formatVersion\": 1, "
                              "\"settings\": {%1}}")
                       .arg(members.join(QStringLiteral(", ")))
                       .toUtf8());
    file.close();

    auto *menus = rig->window->findChild<FileMenus *>();
    menus->askOpenFileName = [path](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    menus->loadSettingsAction()->trigger();
    if (answered.contains(QStringLiteral("apply"))) {
        for (const QString &field : fields)
            noteEdit(field);
    }
}

void tst_UnsavedModel::wizardCancelled()
{
    const QMessageBox::StandardButton answers[] = { QMessageBox::Save, QMessageBox::Discard,
                                                    QMessageBox::Cancel };
    settleAnswer = answers[random.bounded(3)];
    welcomeOk = random.bounded(2) == 0;
    const bool hadEdits = rig->probe.unsaved();
    rig->probe.ui().pushButton_setupWizard->click();
    if (hadEdits && settleAnswer == QMessageBox::Discard)
        userDropsEdits(userEdits.keys());
}

void tst_UnsavedModel::revert()
{
    const QStringList marked = rig->probe.markedControls();
    if (marked.isEmpty())
        return;
    if (random.bounded(3) == 0) {
        for (QAction *menu : rig->window->menuBar()->actions()) {
            if (!menu->menu())
                continue;
            for (QAction *action : menu->menu()->actions()) {
                if (action->text() == QLatin1String("Revert All Changes")) {
                    action->trigger();
                    userDropsEdits(userEdits.keys());
                }
            }
        }
        return;
    }
    const QString control = marked.at(int(random.bounded(int(marked.size()))));
    QStringList fields;
    for (const SettingsDifference &d : SettingsComparison::differences(rig->probe.escRecord(),
                                                                       rig->probe.workingSettings()))
        fields.append(d.field);
    rig->probe.revert(control);
    for (const QString &field : fields) {
        if (SettingsComparison::sameValue(*SettingsFormFields::find(field),
                                             rig->probe.escRecord(),
                                             rig->probe.workingSettings()))
            userDropsEdits({ field });
    }
}

void tst_UnsavedModel::checkInvariants(const QString &stepKind)
{
    if (failed)
        return;
    const QString where = QStringLiteral(" (after step kind %1)").arg(stepKind);
    const SettingsRecord working = rig->probe.workingSettings();
    const SettingsRecord known = rig->probe.escRecord();
    const SettingsRecord actual = rig->esc.record();
    const bool saveEnabled = rig->probe.ui().pushButton_saveSettings->isEnabled();
    const bool unsaved = !SettingsComparison::sameByMeaning(known, working);

    // Save and the marks show exactly what differs.
    if (saveEnabled != unsaved)
        return fail(QStringLiteral("Save is %1 but the form %2 the ESC's record")
                            .arg(saveEnabled ? "enabled" : "disabled",
                                 unsaved ? "differs from" : "matches")
                    + where);
    if (rig->probe.markedControls().isEmpty() == unsaved)
        return fail(QStringLiteral("marks %1 with unsaved %2")
                            .arg(rig->probe.markedControls().join(','))
                            .arg(unsaved)
                    + where);
    // What the tool knows of the ESC is what the ESC holds, unless it could
    // not know.
    if (escKnown && !SettingsComparison::sameByMeaning(known, actual)) {
        QStringList fields;
        for (const SettingsDifference &d : SettingsComparison::differences(actual, known))
            fields.append(d.field + QLatin1Char(' ') + d.before + QStringLiteral("->") + d.after);
        return fail(QStringLiteral("the tool's record of the ESC differs from the ESC's: ")
                    + fields.join(QStringLiteral(", ")) + where);
    }

    // No edit disappears without a word.
    const QStringList lines = rig->consoleLines();
    for (auto it = userEdits.begin(); it != userEdits.end();) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(it.key());
        if (sameNumber(meaning(*formField, working), it.value())) {
            ++it;
            continue;
        }
        if (sameNumber(meaning(*formField, known), it.value())
            || sameNumber(meaning(*formField, actual), it.value())) {
            it = userEdits.erase(it); // saved; a later record replaced it in the form
            continue;
        }
        bool said = false;
        for (int i = editLine.value(it.key()); i < lines.size() && !said; ++i)
            said = lines.at(i).contains(it.key());
        if (!said)
            return fail(QStringLiteral("the edit of %1 to %2 vanished without a console line")
                                .arg(it.key())
                                .arg(it.value())
                        + where);
        it = userEdits.erase(it);
    }

    // Every record the ESC received holds only values someone chose.
    const auto frames = rig->esc.receivedFrames();
    for (; framesChecked < frames.size(); ++framesChecked) {
        const auto &frame = frames.at(framesChecked);
        if (frame.type != 3 || frame.payload.size() != int(SettingsRecord::Size))
            continue;
        const SettingsRecord written = SettingsRecord::fromPayload(
                reinterpret_cast<const std::uint8_t *>(frame.payload.constData()));
        for (const SettingsFormFields::FormField &formField : SettingsFormFields::all) {
            const QString field = QLatin1String(formField.field.name);
            const double value = meaning(formField, written);
            const QList<double> &values = allowed.value(field);
            if (std::none_of(values.cbegin(), values.cend(),
                             [value](double v) { return sameNumber(v, value); }))
                return fail(QStringLiteral("the ESC received %1 = %2, which nobody chose")
                                    .arg(field)
                                    .arg(value)
                            + where);
        }
    }
}

QTEST_MAIN(tst_UnsavedModel)
#include "tst_unsavedmodel.moc"
