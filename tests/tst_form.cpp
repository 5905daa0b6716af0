// The main window's form: the limits of every value a user can write to the
// ESC, the widget kinds the rest of the program relies on by name, the boxes
// of the settings panel where the wiring diagram expects them, the order Tab
// takes, and the by-name connection made only once the form is complete,
// which warns only about misnamed slots.
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

// A window with by-name slots, to see when and how setupUi connects them.
class SlotCountingWindow : public QMainWindow
{
    Q_OBJECT

public:
    int pidkChanges = 0;
    int keyboardSpeedChanges = 0;
    int refreshClicks = 0;
    int receiverModeChanges = 0;

private slots:
    void on_spinBox_PIDK_valueChanged(double) { ++pidkChanges; }
    void on_spinBox_keyboardSpeed_valueChanged(int) { ++keyboardSpeedChanges; }
    // The signal is clicked(bool checked = false): its shorter copy matches.
    void on_button_refresh_clicked() { ++refreshClicks; }
    // Takes fewer arguments than the signal sends.
    void on_comboBox_ReceiverMode_currentIndexChanged() { ++receiverModeChanges; }
};

// Adds slots that no widget of the form serves: one the main window keeps on
// purpose, and two misnamed ones.
class UnboundSlotsWindow : public SlotCountingWindow
{
    Q_OBJECT

private slots:
    // setupUi must stay quiet about this one: onlyMisnamedSlotsWarn announces no message for it,
    // so a warning that names it fails that test.
    void on_pushButton_gyroTrackerReset_clicked() { }
    void on_pushButton_noSuchWidget_clicked() { }
    void on_spinBox_PIDK_noSuchSignal(double) { }
};

} // namespace

// QtTest calls init and cleanup around each data row as well as each plain test, so no row sees a
// value or a focus change left by another.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueLimits_data();
    void valueLimits();
    void widgetKinds_data();
    void widgetKinds();
    void panelBoxesKeepTheirPlaces_data();
    void panelBoxesKeepTheirPlaces();
    void panelBoxesStayApart();
    void statusStandsApartFromItsCaption();
    void tabFollowsTheForm();
    void slotsConnectAfterBuild();
    void onlyMisnamedSlotsWarn();

private:
    QMainWindow *window = nullptr;
    Ui::MainWindow *ui = nullptr;
};

void tst_Form::init()
{
    window = new QMainWindow;
    ui = new Ui::MainWindow;
    ui->setupUi(window);
}

void tst_Form::cleanup()
{
    // The form object only points at the widgets; they are children of window and are deleted with
    // it.
    delete ui;
    ui = nullptr;
    delete window;
    window = nullptr;
}

void tst_Form::valueLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals"); // -1: an integer spin box
    QTest::addColumn<double>("initial");

    // The widget's name doubles as the row's tag, so a failure names the box concerned.
    // Whole-number limits travel as doubles, which hold them exactly, and one table serves both
    // kinds of spin box.
    const auto row = [](const char *name, double min, double max, double step, int decimals,
                        double initial) {
        QTest::newRow(name) << QString::fromLatin1(name) << min << max << step << decimals
                            << initial;
    };
    row("spinBox_keyboardSpeed", 0, 100, 5, -1, 50);
    row("spinBox_Deadzone", 0, 99, 1, -1, 0);
    row("doubleSpinBox_motorACurrent", 0.0, 10.0, 0.5, 1, 0.0);
    row("doubleSpinBox_motorBCurrent", 0.0, 10.0, 0.5, 1, 0.0);
    // A spin box that is given no value starts at 0 pulled up to its minimum, here 30. Where the
    // initial value equals the minimum, raising one in the form moves the other too.
    row("spinBox_TempThrottleStart", 30, 100, 1, 0, 30);
    row("spinBox_TempEstGain", 100, 300, 1, 0, 100);
    row("spinBox_TempThrottleRate", 0.0, 4.0, 0.1, 2, 0.0);
    row("spinBox_BeepVolume", 0, 100, 10, 0, 0);
    row("spinBox_IMUSampleRate", 100, 500, 10, 0, 100);
    // The minimum needs all three decimals: a double spin box rounds its limits to its decimals,
    // and with two of them 0.001 would become 0.00.
    row("spinBox_autoInvertDelay", 0.001, 1.0, 0.01, 3, 1.0);
    row("spinBox_AccelAxis", 0, 2, 1, 0, 0);
    row("spinBox_GyroSensitivity", 1.0, 50.0, 0.1, 1, 10.0);
    row("spinBox_GyroAxis", 0, 2, 1, 0, 0);
    // Four decimals carry the 0.0002 step. With three, a step up from 0 would be rounded back to
    // 0.000 and the value would never move.
    row("spinBox_PIDK", 0.0, 1.0, 0.0002, 4, 0.0);
    row("spinBox_PIDI", 0.0, 1.0, 0.0002, 4, 0.0);
    row("spinBox_PIDILim", 0, 1000, 1, 0, 0);
    row("spinBox_PIDD", 0.0, 1.0, 0.0002, 4, 0.0);
}

void tst_Form::valueLimits()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, initial);

    // The -1 rows go to the integer branch. findChild matches the type as well as the name, so a
    // box of the other kind comes back null and stops at QVERIFY. The int casts lose nothing, as
    // these rows hold whole numbers.
    if (decimals < 0) {
        auto *box = window->findChild<QSpinBox *>(name);
        QVERIFY(box);
        QVERIFY(!qobject_cast<QDoubleSpinBox *>(static_cast<QObject *>(box)));
        QCOMPARE(box->minimum(), int(minimum));
        QCOMPARE(box->maximum(), int(maximum));
        QCOMPARE(box->singleStep(), int(step));
        QCOMPARE(box->value(), int(initial));
        return;
    }
    auto *box = window->findChild<QDoubleSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->decimals(), decimals);
    // QCOMPARE allows doubles a tiny relative difference, so a limit rounded to the box's decimals
    // still equals its literal. An expected 0.0 has no such slack and matches only zero.
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), initial);
}

void tst_Form::widgetKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");

    const auto rows = [](const char *className, std::initializer_list<const char *> names) {
        for (const char *name : names)
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className);
    };
    rows("QWidget", { "centralwidget", "deviceProperties", "widget_toolbarControls" });
    rows("QTextEdit", { "ConsoleOut" });
    rows("QToolButton", { "button_refresh" });
    rows("QLabel",
         { "label_FirmwareVersion", "label_ESCType", "label_serialPortStatus",
           "label_Control1Source", "label_Control1Invert", "label_Control2Source",
           "label_Control2Invert", "label_swapLR", "label_GyroSettings" });
    rows("QPushButton",
         { "pushButton_autoConnect", "pushButton_manualConnect", "pushButton_saveSettings",
           "pushButton_resetDefaults", "pushButton_setupWizard", "pushButton_caliubrateIMU",
           "pushButton_autoSetIMUAxis", "pushButton_gyroDefaults" });
    rows("QComboBox",
         { "comboBox_serialPorts", "comboBox_ReceiverMode", "comboBox_ControlSource1",
           "comboBox_ControlSource2", "comboBox_AuxOutControlSource",
           "comboBox_DisarmControlSource", "comboBox_IMUDisableControlSource" });
    rows("QCheckBox",
         { "checkBox_EnableKeyboardControls", "checkBox_EnableMixing", "checkBox_EnableGyro",
           "checkBox_EnableAutoInvert", "checkBox_motorAInvert", "checkBox_motorBInvert",
           "checkBox_swapLR", "checkBox_Control1Invert", "checkBox_Control2Invert",
           "checkBox_GyroInvert" });
    rows("QSpinBox", { "spinBox_keyboardSpeed", "spinBox_Deadzone" });
    // Named spinBox_ but double spin boxes: their handlers take a double.
    rows("QDoubleSpinBox",
         { "doubleSpinBox_motorACurrent", "doubleSpinBox_motorBCurrent",
           "spinBox_TempThrottleStart", "spinBox_TempEstGain", "spinBox_TempThrottleRate",
           "spinBox_BeepVolume", "spinBox_IMUSampleRate", "spinBox_autoInvertDelay",
           "spinBox_AccelAxis", "spinBox_GyroSensitivity", "spinBox_GyroAxis", "spinBox_PIDK",
           "spinBox_PIDI", "spinBox_PIDILim", "spinBox_PIDD" });
}

void tst_Form::widgetKinds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);

    // Searching for QWidget finds the name whatever the widget's kind. A size of 0 means it is
    // missing, 2 that it is duplicated; QCOMPARE leaves the test on either, so first() below never
    // meets an empty list.
    const QList<QWidget *> found = window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1); // by-name binding needs a unique name
    // className() gives the object's exact class. A subclass fails here although qobject_cast
    // would accept it, so replacing a widget by a derived one means updating its row.
    QCOMPARE(QByteArray(found.first()->metaObject()->className()), className);
}

void tst_Form::panelBoxesKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("corner");

    // Each box points at its part of the wiring diagram from this corner.
    QTest::newRow("motor A") << QStringLiteral("verticalLayoutWidget") << QPoint(260, 30);
    QTest::newRow("motor B") << QStringLiteral("verticalLayoutWidget_2") << QPoint(260, 190);
    QTest::newRow("swap") << QStringLiteral("layoutWidget") << QPoint(200, 130);
    QTest::newRow("ESC info") << QStringLiteral("gridLayoutWidget_3") << QPoint(450, 30);
    QTest::newRow("receiver") << QStringLiteral("verticalLayoutWidget_4") << QPoint(90, 290);
    QTest::newRow("ESC settings") << QStringLiteral("verticalLayoutWidget_3") << QPoint(730, 0);
}

void tst_Form::panelBoxesKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, corner);

    // pos() counts from the parent's corner, so it can be compared with the table only for a
    // direct child of the panel. A widget of the same name nested deeper must not be found
    // instead.
    const auto *box = ui->deviceProperties->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(box);
    QCOMPARE(box->pos(), corner);
    QVERIFY(ui->deviceProperties->rect().contains(box->geometry()));
}

void tst_Form::panelBoxesStayApart()
{
    const QList<QWidget *> boxes =
            ui->deviceProperties->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The count matches the six rows of panelBoxesKeepTheirPlaces_data. A box added to the panel
    // fails here until the count is raised, and then it needs a row there too.
    QCOMPARE(boxes.size(), 6);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 takes each pair once, 15 pairs for six boxes, and never compares a box
        // with itself, which would count as an overlap. Boxes that merely touch pass.
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            QVERIFY2(!boxes.at(i)->geometry().intersects(boxes.at(j)->geometry()),
                     qPrintable(boxes.at(i)->objectName() + QStringLiteral(" overlaps ")
                                + boxes.at(j)->objectName()));
        }
    }
}

void tst_Form::statusStandsApartFromItsCaption()
{
    ui->label_serialPortStatus->setText(QStringLiteral("Connected to ttyUSB0"));
    // The layout settles the labels' geometry for the new text when the window is shown, so the
    // positions are read only after that.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // "Status:" is aligned right, the status text left: between them lies the
    // usual spacing of a label and its field.
    const int captionEnd = ui->label_connectionStatus->geometry().right();
    const int textStart = ui->label_serialPortStatus->geometry().left();
    QVERIFY(ui->label_connectionStatus->alignment() & Qt::AlignRight);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: a caption ending
    // at pixel 99 and a text starting at 106 leave pixels 100 to 105 between them, a gap of 6,
    // which just passes.
    const int gap = textStart - captionEnd - 1;
    QVERIFY2(gap >= 6, qPrintable(QString::number(gap)));
}

// Tab goes from the toolbar to the connection area, then down the panel's
// boxes, then to the console, though the toolbar and the panel are built last.
void tst_Form::tabFollowsTheForm()
{
    const QStringList expected = {
        "checkBox_EnableKeyboardControls", "spinBox_keyboardSpeed", "pushButton_saveSettings",
        "pushButton_resetDefaults", "pushButton_setupWizard", "pushButton_autoConnect",
        "pushButton_manualConnect", "comboBox_serialPorts", "button_refresh",
        "doubleSpinBox_motorACurrent", "checkBox_motorAInvert", "doubleSpinBox_motorBCurrent",
        "checkBox_motorBInvert", "checkBox_swapLR", "comboBox_ReceiverMode", "spinBox_Deadzone",
        "checkBox_EnableMixing", "comboBox_ControlSource1", "checkBox_Control1Invert",
        "comboBox_ControlSource2", "checkBox_Control2Invert", "comboBox_AuxOutControlSource",
        "comboBox_DisarmControlSource", "comboBox_IMUDisableControlSource",
        "spinBox_TempThrottleStart", "spinBox_TempEstGain", "spinBox_TempThrottleRate",
        "spinBox_BeepVolume", "spinBox_IMUSampleRate", "checkBox_EnableAutoInvert",
        "spinBox_autoInvertDelay", "spinBox_AccelAxis", "checkBox_EnableGyro",
        "pushButton_autoSetIMUAxis", "pushButton_caliubrateIMU", "checkBox_GyroInvert",
        "spinBox_GyroSensitivity", "spinBox_GyroAxis", "spinBox_PIDK", "spinBox_PIDI",
        "spinBox_PIDILim", "spinBox_PIDD", "pushButton_gyroDefaults", "ConsoleOut",
    };
    QStringList order;
    QWidget *first = ui->checkBox_EnableKeyboardControls;
    QWidget *widget = first;
    // The focus chain is a ring that also runs through labels and containers, so the walk ends
    // back at first. The condition has to come after the body, because widget equals first at the
    // start. Reading the chain instead of pressing Tab works without showing the window.
    do {
        // A spin box's line edit follows it in the chain; Tab stops at the box.
        if (widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QLineEdit *>(widget))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(order, expected);
}

void tst_Form::slotsConnectAfterBuild()
{
    SlotCountingWindow counting;
    Ui::MainWindow form;
    form.setupUi(&counting);
    QCOMPARE(counting.objectName(), QStringLiteral("MainWindow"));
    // Setting a start value already emits valueChanged, as when the keyboard speed goes to 50.
    // Zero here shows that the slots are connected after those values are in place.
    QCOMPARE(counting.pidkChanges, 0);
    QCOMPARE(counting.keyboardSpeedChanges, 0);

    form.spinBox_PIDK->setValue(0.5);
    form.spinBox_keyboardSpeed->stepUp();
    form.button_refresh->click();
    // The first item added to an empty combo box moves its index from -1 to 0, which sends
    // currentIndexChanged once.
    form.comboBox_ReceiverMode->addItem(QStringLiteral("PPM (standard)"));
    // The counts must be exactly 1: a slot connected twice would reach 2.
    QCOMPARE(counting.pidkChanges, 1);
    QCOMPARE(counting.keyboardSpeedChanges, 1);
    QCOMPARE(counting.refreshClicks, 1);
    QCOMPARE(counting.receiverModeChanges, 1);
    QCOMPARE(form.spinBox_keyboardSpeed->value(), 55);
}

void tst_Form::onlyMisnamedSlotsWarn()
{
    UnboundSlotsWindow window;
    Ui::MainWindow form;
    // The pattern matches any warning with text in it, and has to be set before setupUi makes the
    // connections. Messages announced with ignoreMessage are exempt, but each of them must arrive
    // or the test fails, so the two warnings below are both allowed and required.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "on_pushButton_noSuchWidget_clicked\\(\\)")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "on_spinBox_PIDK_noSuchSignal\\(double\\)")));
    form.setupUi(&window);

    // The slots that did match are connected all the same.
    form.spinBox_PIDK->setValue(0.5);
    QCOMPARE(window.pidkChanges, 1);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
