// Help for every setting: the field table holds help and choices for every
// field the panel shows, and they agree with the panel's controls; the help
// line follows the mouse and the focus and shows the ESC's values; every
// setting has What's This, the toolbar's buttons have tooltips, and until an
// ESC is found the panel's space says what to do.
#include "escdefaults.h"
#include "formfieldwidgets.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "settingsformfields.h"
#include "settingshelppane.h"

#include <QRegularExpression>
#include <QTest>

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;

namespace {

const FormField *formFieldOf(const FormFieldWidgets::Entry &entry)
{
    return SettingsFormFields::find(QString::fromLatin1(entry.field));
}

// The window as a connected ESC leaves it, in PPM or SBUS mode.
struct LoadedWindow
{
    explicit LoadedWindow(std::uint8_t receiverMode) : probe(window)
    {
        SettingsRecord record = EscDefaults::record();
        record.setReceiverMode(receiverMode);
        probe.receive(record);
    }

    MainWindow window;
    MainWindowProbe probe;
};

// One row for each field the panel shows.
void addShownFieldRows()
{
    QTest::addColumn<QString>("field");
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all())
        QTest::newRow(entry.field) << QString::fromLatin1(entry.field);
}

void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class tst_SettingsHelp : public QObject
{
    Q_OBJECT

private slots:
    void everyShownFieldHasHelpAndChoices_data();
    void everyShownFieldHasHelpAndChoices();
    void helpInventsNothing_data();
    void helpInventsNothing();
    void choicesAreTheControls_data();
    void choicesAreTheControls();

    void lineFollowsMouseAndFocus();
    void sourceListsExplainTheModesField_data();
    void sourceListsExplainTheModesField();
    void lineShowsTheEscValues();
    void everySettingHasWhatsThis();
    void toolbarButtonsHaveTooltips();
    void emptyPanelSaysWhatToDo();
};

void tst_SettingsHelp::everyShownFieldHasHelpAndChoices_data()
{
    addShownFieldRows();
}

void tst_SettingsHelp::everyShownFieldHasHelpAndChoices()
{
    QFETCH(QString, field);
    const FormField *formField = SettingsFormFields::find(field);
    QVERIFY2(formField, "the panel shows a field the table lacks");

    const QString help = QString::fromUtf8(formField->help).trimmed();
    QVERIFY2(!help.isEmpty(), "no help");
    const qsizetype sentences = help.count(QRegularExpression(QStringLiteral("[.!?](\\s|$)")));
    QVERIFY2(sentences >= 1 && sentences <= 3, qPrintable(help));

    if (SettingsFormFields::isList(formField->kind)) {
        QVERIFY(!SettingsFormFields::listItems(formField->kind).isEmpty());
    } else if (formField->kind != Kind::Flag) {
        QVERIFY(formField->minimum < formField->maximum);
        QVERIFY(formField->step > 0);
    }
    QVERIFY(!SettingsFormFields::rangeText(*formField).isEmpty());
}

void tst_SettingsHelp::helpInventsNothing_data()
{
    QTest::addColumn<QString>("field");
    for (const FormField &formField : SettingsFormFields::all)
        QTest::newRow(formField.field.name) << QString::fromLatin1(formField.field.name);
}

// Units, the ESC's defaults and what the axis numbers mean are the ESC's:
// the help names none of them.
void tst_SettingsHelp::helpInventsNothing()
{
    QFETCH(QString, field);
    const QString help = QString::fromUtf8(SettingsFormFields::find(field)->help);
    static const QRegularExpression invented(
            QStringLiteral("°|%|\\b(degrees?|celsius|amps?|amperes?|volts?|hz|hertz|ms|seconds?|"
                           "percent|[xyz][ -]?axis|pitch|roll|yaw|default (is|of))\\b"),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = invented.match(help);
    QVERIFY2(!match.hasMatch(), qPrintable(match.captured() + QStringLiteral(" in: ") + help));
}

void tst_SettingsHelp::choicesAreTheControls_data()
{
    addShownFieldRows();
}

// The table's range, step and items are those of the control the user edits.
void tst_SettingsHelp::choicesAreTheControls()
{
    QFETCH(QString, field);
    const FormField *formField = SettingsFormFields::find(field);
    LoadedWindow loaded(formField->kind == Kind::PpmSource ? 0 : 1);
    QWidget *control =
            FormFieldWidgets::control(&loaded.window, *FormFieldWidgets::forField(field));
    QVERIFY(control);

    if (auto *list = qobject_cast<QComboBox *>(control)) {
        QStringList items;
        // A value the list lacks has an item of its own, "Unknown (N)",
        // which carries its value; the choices are the others.
        for (int index = 0; index < list->count(); ++index) {
            if (!list->itemData(index).isValid())
                items << list->itemText(index);
        }
        QCOMPARE(items, SettingsFormFields::listItems(formField->kind));
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(control)) {
        QCOMPARE(box->minimum(), formField->minimum);
        QCOMPARE(box->maximum(), formField->maximum);
        QCOMPARE(box->singleStep(), formField->step);
        QCOMPARE(box->decimals(), formField->kind == Kind::Decimal ? formField->decimals : 0);
    } else if (auto *box = qobject_cast<QSpinBox *>(control)) {
        QCOMPARE(double(box->minimum()), formField->minimum);
        QCOMPARE(double(box->maximum()), formField->maximum);
        QCOMPARE(double(box->singleStep()), formField->step);
    } else {
        QVERIFY(qobject_cast<QCheckBox *>(control));
        QCOMPARE(formField->kind, Kind::Flag);
    }
}

void tst_SettingsHelp::lineFollowsMouseAndFocus()
{
    LoadedWindow loaded(1);
    Ui::MainWindow &ui = loaded.probe.ui();
    loaded.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&loaded.window));
    QLabel *line = ui.label_settingsHelp;
    QVERIFY(line->isVisible());

    // Focus inside a spin box (its line edit) explains the box's setting.
    ui.spinBox_PIDK->setFocus();
    QTRY_VERIFY(line->text().contains(QStringLiteral("proportional gain")));
    // The mouse wins over the focus, on a control or on its label...
    enter(ui.label_25);
    QVERIFY(line->text().contains(QStringLiteral("deadzone")));
    leave(ui.label_25);
    // ...and when it leaves, the setting with focus is explained again.
    QVERIFY(line->text().contains(QStringLiteral("proportional gain")));
    enter(ui.checkBox_swapLR);
    QVERIFY(line->text().contains(QStringLiteral("Needs Enable Mixing")));
    QVERIFY(line->text().contains(QStringLiteral("on or off")));
    leave(ui.checkBox_swapLR);

    // Widgets that are no setting leave the line as it was.
    ui.pushButton_autoConnect->setFocus();
    QTRY_VERIFY(ui.pushButton_autoConnect->hasFocus());
    QVERIFY(line->text().contains(QStringLiteral("proportional gain")));
}

void tst_SettingsHelp::sourceListsExplainTheModesField_data()
{
    QTest::addColumn<int>("receiverMode");
    QTest::addColumn<QString>("field");
    QTest::newRow("PPM") << 0 << QStringLiteral("ControlSource1Ppm");
    QTest::newRow("SBUS inverted") << 1 << QStringLiteral("ControlSource1Sbus");
    QTest::newRow("SBUS normal") << 2 << QStringLiteral("ControlSource1Sbus");
}

// One list edits the PPM field in PPM mode and the SBUS field otherwise; its
// help is that of the field it edits now.
void tst_SettingsHelp::sourceListsExplainTheModesField()
{
    QFETCH(int, receiverMode);
    QFETCH(QString, field);
    LoadedWindow loaded { std::uint8_t(receiverMode) };
    QLabel line;
    auto *pane = new SettingsHelpPane(&line, {}); // owned by the line
    pane->follow(&loaded.window);

    enter(loaded.probe.ui().comboBox_ControlSource1);
    QCOMPARE(pane->shownField(), field);
    enter(loaded.probe.ui().label_Control1Source);
    QCOMPARE(pane->shownField(), field);
}

// The ESC's value now and the one it held when the tool connected, as the
// form shows values.
void tst_SettingsHelp::lineShowsTheEscValues()
{
    LoadedWindow loaded(1);
    SettingsRecord now = EscDefaults::record();
    now.setPIDK(0.0124f);
    SettingsRecord atConnect = now;
    atConnect.setPIDK(0.02f);
    QLabel line;
    auto *pane = new SettingsHelpPane(
            &line, { [now] { return now; }, [atConnect] { return atConnect; } });
    pane->follow(&loaded.window);

    enter(loaded.probe.ui().spinBox_PIDK);
    QCOMPARE(pane->shownField(), QStringLiteral("PIDK"));
    QVERIFY2(line.text().contains(QStringLiteral("The ESC holds: 0.0124")), qPrintable(line.text()));
    QVERIFY2(line.text().contains(QStringLiteral("Held when connected: 0.0200")),
             qPrintable(line.text()));
    QVERIFY(line.text().contains(QStringLiteral("0.0000 to 1.0000, step 0.0002")));
}

void tst_SettingsHelp::everySettingHasWhatsThis()
{
    LoadedWindow loaded(1);
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all()) {
        const QString help = QString::fromUtf8(formFieldOf(entry)->help).toHtmlEscaped();
        for (QWidget *widget : { FormFieldWidgets::control(&loaded.window, entry),
                                 static_cast<QWidget *>(
                                         FormFieldWidgets::label(&loaded.window, entry)) }) {
            QVERIFY2(widget, entry.field);
            // A list serving two fields explains one of them.
            const bool twoFields = FormFieldWidgets::forControl(QString::fromLatin1(entry.control))
                                           .size()
                    > 1;
            QVERIFY2(twoFields ? !widget->whatsThis().isEmpty()
                               : widget->whatsThis().contains(help),
                     qPrintable(widget->objectName()));
        }
    }
}

void tst_SettingsHelp::toolbarButtonsHaveTooltips()
{
    MainWindow window;
    MainWindowProbe probe(window);
    Ui::MainWindow &ui = probe.ui();
    for (QWidget *button : std::initializer_list<QWidget *> {
                 ui.pushButton_saveSettings, ui.pushButton_resetDefaults,
                 ui.pushButton_setupWizard, ui.pushButton_autoConnect,
                 ui.pushButton_manualConnect, ui.button_refresh, ui.comboBox_serialPorts,
                 ui.checkBox_EnableKeyboardControls, ui.spinBox_keyboardSpeed })
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    QCOMPARE(ui.button_refresh->toolTip(), QStringLiteral("Refresh the list of serial ports"));
}

void tst_SettingsHelp::emptyPanelSaysWhatToDo()
{
    MainWindow window;
    MainWindowProbe probe(window);
    Ui::MainWindow &ui = probe.ui();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(ui.label_connectHint->isVisible());
    QCOMPARE(ui.label_connectHint->text(), QStringLiteral("Plug in the ESC and press Auto Connect"));
    QVERIFY(!ui.scrollArea_deviceProperties->isVisible());
    QVERIFY(!ui.label_settingsHelp->isVisible());

    probe.receive(EscDefaults::record());
    QVERIFY(!ui.label_connectHint->isVisible());
    QVERIFY(ui.deviceProperties->isVisible());
    QVERIFY(ui.label_settingsHelp->isVisible());

    // A search that finds nothing hides the panel again.
    ui.deviceProperties->hide();
    QVERIFY(ui.label_connectHint->isVisible());
    QVERIFY(!ui.label_settingsHelp->isVisible());
}

QTEST_MAIN(tst_SettingsHelp)
#include "tst_settingshelp.moc"
