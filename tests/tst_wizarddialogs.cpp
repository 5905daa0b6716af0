// The wizard's three small dialogs: current limit, channel choice and motor
// inversion.
#include "dialog_motorinversion.h"
#include "dialog_spinbox.h"
#include "modalanswerer.h"
#include "sbuschannelselect.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <limits>

// Tests three small modal dialogs by building each one directly, driving its child widgets and
// comparing the result with what the dialog reports. Tests that call exec() first hand answerer
// the action to perform, because exec() blocks until the dialog is closed. Qt Test runs init() and
// cleanup() around each test function and each data row, so no answer carries over between rows.
// Functions ending in _data fill the table that their namesake then reads with QFETCH. The exec()
// tests check the return code and the widget state separately, since a rejected dialog still
// reports what was entered.
class tst_WizardDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frame();
    void spinBoxRange_data();
    void spinBoxRange();
    void spinBoxAcceptedAndEscaped_data();
    void spinBoxAcceptedAndEscaped();
    void channelInitialIndex_data();
    void channelInitialIndex();
    void channelPickedFromNoSelection();
    void channelEscapeReportsTheWidget();
    void inversionBoxes();
    void inversionClose_data();
    void inversionClose();

private:
    std::unique_ptr<ModalAnswerer> answerer;
};

void tst_WizardDialogs::init()
{
    answerer = std::make_unique<ModalAnswerer>();
}

void tst_WizardDialogs::cleanup()
{
    // A nonzero count from either call fails the test that has just run, even if all its own
    // comparisons passed.
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    answerer.reset();
}

static QStringList sixteenChannels()
{
    // Labels count from 1 while combo box indexes count from 0, so index 3 reads "SBUS 4" and
    // index 15 reads "SBUS 16".
    QStringList channels;
    for (int i = 1; i <= 16; ++i)
        channels.append(QStringLiteral("SBUS %1").arg(i));
    return channels;
}

// Title, label on top, the input, the button box last: the button that goes
// on, which accepts, and Cancel, which rejects.
static void checkFrame(QDialog &dialog, const QString &label, const QString &goOn)
{
    // QCOMPARE and QVERIFY return only from the function they stand in. A failure here is recorded
    // and skips the rest of this helper, but the calling test carries on with its next dialog.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Setup Wizard"));
    QLayout *layout = dialog.layout();
    QVERIFY(qobject_cast<QVBoxLayout *>(layout));
    // The minimum is label, one input and button box. The inversion dialog has a row per motor, so
    // the button box is looked up from the end and not at a fixed index.
    QVERIFY(layout->count() >= 3);
    auto *first = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
    QVERIFY(first);
    QCOMPARE(first->text(), label);
    auto *buttons = qobject_cast<QDialogButtonBox *>(layout->itemAt(layout->count() - 1)->widget());
    QVERIFY(buttons);
    QCOMPARE(buttons->buttons().size(), 2);
    QStringList accepting;
    for (QAbstractButton *button : buttons->buttons()) {
        // Selecting by role and not by standard button lets the same check cover "OK" and "Try
        // again". The ampersand is stripped because a style or platform theme may add a keyboard
        // mnemonic to the text.
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accepting.append(button->text().remove(QLatin1Char('&')));
    }
    QCOMPARE(accepting, QStringList { goOn });
    QVERIFY(buttons->button(QDialogButtonBox::Cancel));
}

void tst_WizardDialogs::frame()
{
    // Declared before the dialog so that it is destroyed after it. In the opposite order the
    // parent would delete a child that lives on the stack.
    QWidget parent;
    Dialog_SpinBox spin(QStringLiteral("Setup Wizard"), QStringLiteral("limit?"), 5.0, 1.0, 8.0, 1,
                        &parent);
    checkFrame(spin, QStringLiteral("limit?"), QStringLiteral("OK"));
    QCOMPARE(spin.parentWidget(), &parent);

    SbusChannelSelect channel(QStringLiteral("Setup Wizard"), QStringLiteral("channel?"),
                              sixteenChannels(), 0);
    checkFrame(channel, QStringLiteral("channel?"), QStringLiteral("OK"));
    QVERIFY(!channel.parentWidget());

    Dialog_motorInversion inversion(QStringLiteral("Setup Wizard"), QStringLiteral("invert?"),
                                    { QStringLiteral("A") }, { false });
    checkFrame(inversion, QStringLiteral("invert?"), QStringLiteral("Try again"));
}

void tst_WizardDialogs::spinBoxRange_data()
{
    // Column types must match the streamed values exactly, which is why whole numbers are written
    // as 8.0 in the double columns. A plain string literal is accepted for a QString column.
    QTest::addColumn<double>("initial");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("afterUpArrow");
    // Range 1.0 .. 8.0 throughout.
    QTest::newRow("above the range clamps to the maximum")
            << 12.5 << 1 << 8.0 << "8.0" << 0.1 << 8.0;
    QTest::newRow("below the range clamps to the minimum")
            << 0.0 << 1 << 1.0 << "1.0" << 0.1 << 1.1;
    // The value itself is rounded, not just its display: 3.14 becomes 3.1, and one step of 0.1
    // then gives 3.2.
    QTest::newRow("rounded to one decimal") << 3.14 << 1 << 3.1 << "3.1" << 0.1 << 3.2;
    QTest::newRow("two decimals step by 0.01") << 3.14 << 2 << 3.14 << "3.14" << 0.01 << 3.15;
    QTest::newRow("no decimals step by 1") << 3.6 << 0 << 4.0 << "4" << 1.0 << 5.0;
    // A negative count behaves like zero decimals: -2 shows "3" without a fraction, and the step
    // of 1 leads to 4.
    QTest::newRow("negative decimals step by 1") << 3.0 << -2 << 3.0 << "3" << 1.0 << 4.0;
}

void tst_WizardDialogs::spinBoxRange()
{
    QFETCH(double, initial);
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QFETCH(QString, text);
    QFETCH(double, step);
    QFETCH(double, afterUpArrow);
    Dialog_SpinBox dialog(QStringLiteral("Setup Wizard"), QStringLiteral("limit?"), initial, 1.0,
                          8.0, decimals);
    auto *spinBox = dialog.findChild<QDoubleSpinBox *>();
    QVERIFY(spinBox);
    QCOMPARE(dialog.value(), shown);
    QCOMPARE(spinBox->text(), text);
    QCOMPARE(spinBox->singleStep(), step);
    QCOMPARE(spinBox->minimum(), 1.0);
    QCOMPARE(spinBox->maximum(), 8.0);

    // The key goes straight to the spin box, so the dialog need not be shown. Reading the result
    // through dialog.value() also proves that it follows the live widget.
    QTest::keyClick(spinBox, Qt::Key_Up);
    QCOMPARE(dialog.value(), afterUpArrow);
}

void tst_WizardDialogs::spinBoxAcceptedAndEscaped_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << false << 1;
    QTest::newRow("Escape rejects") << true << 0;
}

void tst_WizardDialogs::spinBoxAcceptedAndEscaped()
{
    QFETCH(bool, escape);
    QFETCH(int, result);
    // 6.5 differs from the initial 5.0, so finding it afterwards proves the edit arrived. It is
    // found after Escape too, so a caller has to look at the result of exec() before using
    // value().
    answerer->setSpinBox(6.5, escape ? ModalAnswerer::Close::Escape : ModalAnswerer::Close::Button);
    Dialog_SpinBox dialog(QStringLiteral("Setup Wizard"), QStringLiteral("limit?"), 5.0, 1.0, 8.0,
                          1);
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.value(), 6.5); // the widget's state, whatever exec returned
}

void tst_WizardDialogs::channelInitialIndex_data()
{
    QTest::addColumn<QStringList>("items");
    // The column is unsigned, hence the u suffix on the literals below; a plain int would not
    // match the column type.
    QTest::addColumn<uint>("initial");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("SBUS index 3") << sixteenChannels() << 3u << 3 << "SBUS 4";
    QTest::newRow("SBUS last entry") << sixteenChannels() << 15u << 15 << "SBUS 16";
    // Sixteen entries have indexes 0 to 15, so 16 is the first value past the end. It selects
    // nothing, giving index -1 and empty text, and is not clamped to the last entry.
    QTest::newRow("16 is no channel") << sixteenChannels() << 16u << -1 << "";
    QTest::newRow("far beyond the list") << sixteenChannels() << 255u << -1 << "";
    // The largest uint does not fit in an int, so this row covers values that cannot be compared
    // with the list size as a plain int.
    QTest::newRow("beyond int") << sixteenChannels() << std::numeric_limits<uint>::max() << -1
                                << "";
    const QStringList ppm = { QStringLiteral("PPM 1 (White)"), QStringLiteral("PPM 2 (Yellow)") };
    QTest::newRow("PPM index 1") << ppm << 1u << 1 << "PPM 2 (Yellow)";
    QTest::newRow("PPM 2 is beyond the list") << ppm << 2u << -1 << "";
}

void tst_WizardDialogs::channelInitialIndex()
{
    QFETCH(QStringList, items);
    QFETCH(uint, initial);
    QFETCH(int, index);
    QFETCH(QString, shown);
    SbusChannelSelect dialog(QStringLiteral("Setup Wizard"), QStringLiteral("channel?"), items,
                             initial);
    auto *list = dialog.findChild<QComboBox *>();
    QVERIFY(list);
    QCOMPARE(list->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(list->itemText(i), items.at(i));
    QCOMPARE(dialog.currentIndex(), index);
    QCOMPARE(list->currentText(), shown);
}

void tst_WizardDialogs::channelPickedFromNoSelection()
{
    // Initial index 16 is out of range, so both dialogs here start with no selection.
    SbusChannelSelect unpicked(QStringLiteral("Setup Wizard"), QStringLiteral("channel?"),
                               sixteenChannels(), 16);
    answerer->pickEntry(-1); // OK without a pick
    // Accepting does not require a choice: exec() returns 1 while the index is still -1, so a
    // caller must check for -1 even after OK.
    QCOMPARE(unpicked.exec(), 1);
    QCOMPARE(unpicked.currentIndex(), -1);

    SbusChannelSelect picked(QStringLiteral("Setup Wizard"), QStringLiteral("channel?"),
                             sixteenChannels(), 16);
    answerer->pickEntry(7);
    QCOMPARE(picked.exec(), 1);
    QCOMPARE(picked.currentIndex(), 7);
}

void tst_WizardDialogs::channelEscapeReportsTheWidget()
{
    SbusChannelSelect dialog(QStringLiteral("Setup Wizard"), QStringLiteral("channel?"),
                             sixteenChannels(), 2);
    answerer->pickEntry(9, ModalAnswerer::Close::Escape);
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.currentIndex(), 9);
}

void tst_WizardDialogs::inversionBoxes()
{
    // The third state has no matching name and creates no box; the first two map by position to A
    // unticked and B ticked.
    Dialog_motorInversion dialog(
            QStringLiteral("Setup Wizard"),
            QStringLiteral("tick the motors that need to be inverted"),
            { QStringLiteral("Motor A Invert"), QStringLiteral("Motor B Invert") },
            { false, true, true }); // more states than names is allowed
    const auto boxes = dialog.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0)->text(), QStringLiteral("Motor A Invert"));
    QCOMPARE(boxes.at(1)->text(), QStringLiteral("Motor B Invert"));
    // Rows in order: label, A, B, buttons.
    QCOMPARE(dialog.layout()->itemAt(1)->widget(), boxes.at(0));
    QCOMPARE(dialog.layout()->itemAt(2)->widget(), boxes.at(1));
    QVERIFY(!dialog.isChecked(0));
    QVERIFY(dialog.isChecked(1));
    // Changing the box after construction shows that isChecked() reads the current widget state
    // and not the list passed in.
    boxes.at(1)->setChecked(false);
    QVERIFY(!dialog.isChecked(1));
}

void tst_WizardDialogs::inversionClose_data()
{
    QTest::addColumn<int>("how"); // 0 Try again, 1 Escape, 2 close button, 3 Cancel
    QTest::addColumn<int>("result");
    QTest::newRow("Try again accepts") << 0 << 1;
    QTest::newRow("Cancel rejects") << 3 << 0;
    QTest::newRow("Escape rejects") << 1 << 0;
    QTest::newRow("close button rejects") << 2 << 0;
}

void tst_WizardDialogs::inversionClose()
{
    QFETCH(int, how);
    QFETCH(int, result);
    Dialog_motorInversion dialog(
            QStringLiteral("Setup Wizard"), QStringLiteral("invert?"),
            { QStringLiteral("Motor A Invert"), QStringLiteral("Motor B Invert") },
            { false, true });
    // Cancel and the window's close button are driven by a custom action; the other two cases use
    // the ready-made check box answer. Both branches queue their answer before exec() starts.
    if (how >= 2) {
        answerer->enqueue([how](QWidget *widget) {
            widget->findChildren<QCheckBox *>().at(0)->setChecked(true);
            // Closing a visible QDialog rejects it, so this path returns 0 just as clicking Cancel
            // does.
            if (how == 2)
                widget->close();
            else
                widget->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
    } else {
        answerer->setCheckBoxes({ true, true },
                                how == 0 ? ModalAnswerer::Close::Button
                                         : ModalAnswerer::Close::Escape);
    }
    QCOMPARE(dialog.exec(), result);
    // Box 0 started unticked, so it proves the change survived the close, while box 1 started
    // ticked and had to stay so.
    QVERIFY(dialog.isChecked(0)); // ticked before closing, whichever way it closed
    QVERIFY(dialog.isChecked(1));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_WizardDialogs)
#include "tst_wizarddialogs.moc"
