/*
 * Finds modal windows from a 20 ms timer, which keeps firing inside the event loop that an open
 * dialog runs, and works through a queue of callables, one for each new window. The public methods
 * that answer only queue a callable; poll() later records what the window offers and takes the
 * front of the queue. The callable runs in a later turn of the event loop, so each record shows
 * the window as it was before its answer. An answer that finds no matching control is used up all
 * the same.
 */
#include "modalanswerer.h"

#include "clippedtexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::enqueue(Answer answer)
{
    answers.append(std::move(answer));
}

void ModalAnswerer::clickButton(QMessageBox::StandardButton button)
{
    // The callable holds its own copy of the button, since it runs after this method has returned.
    // A window that is no message box, or lacks that button, stays open.
    enqueue([button](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->button(button))
            box->button(button)->click();
    });
}

void ModalAnswerer::clickButtonText(const QString &text)
{
    enqueue([text](QWidget *widget) {
        const auto buttons = widget->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
    });
}

void ModalAnswerer::pressEscape()
{
    enqueue([](QWidget *widget) {
        // Sent straight to the window, so it does not depend on keyboard focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    });
}

void ModalAnswerer::closeWindow()
{
    enqueue([](QWidget *widget) { widget->close(); });
}

namespace {
// Ends a dialog by Escape, or by clicking the first button with the accept role in its button box.
// Without a button box or such a button the dialog stays open.
void closeDialog(QWidget *dialog, ModalAnswerer::Close close)
{
    if (close == ModalAnswerer::Close::Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        return;
    }
    // The button that goes on: OK, or "Try again".
    auto *box = dialog->findChild<QDialogButtonBox *>();
    if (!box)
        return;
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            button->click();
            return;
        }
    }
}
} // namespace

void ModalAnswerer::pressDialogButton()
{
    enqueue([](QWidget *widget) { closeDialog(widget, Close::Button); });
}

void ModalAnswerer::setSpinBox(double value, Close close)
{
    enqueue([value, close](QWidget *widget) {
        // QDoubleSpinBox rounds the value to its decimals and keeps it within its range, so a
        // value above the maximum ends up as the maximum.
        if (auto *spinBox = widget->findChild<QDoubleSpinBox *>())
            spinBox->setValue(value);
        closeDialog(widget, close);
    });
}

void ModalAnswerer::pickEntry(int index, Close close)
{
    enqueue([index, close](QWidget *widget) {
        auto *list = widget->findChild<QComboBox *>();
        if (list && index >= 0)
            list->setCurrentIndex(index);
        closeDialog(widget, close);
    });
}

void ModalAnswerer::setCheckBoxes(const QList<bool> &states, Close close)
{
    enqueue([states, close](QWidget *widget) {
        const auto boxes = widget->findChildren<QCheckBox *>();
        // The shorter list ends the loop: with three boxes and two states, the third box keeps its
        // state.
        for (qsizetype i = 0; i < boxes.size() && i < states.size(); ++i)
            boxes.at(i)->setChecked(states.at(i));
        closeDialog(widget, close);
    });
}

QStringList ModalAnswerer::clippedTextsSeen() const
{
    QStringList clipped;
    for (const Seen &box : boxes) {
        for (const QString &text : box.clipped)
            clipped.append(box.title + QStringLiteral(": ") + text);
    }
    return clipped;
}

void ModalAnswerer::poll()
{
    QWidget *widget = QApplication::activeModalWidget();
    // The timer comes round again while a window is still open; lastHandled keeps that window from
    // being recorded and answered twice.
    if (!widget || widget == lastHandled || !widget->isVisible())
        return;
    lastHandled = widget;

    Seen seen;
    seen.className = QString::fromLatin1(widget->metaObject()->className());
    seen.title = widget->windowTitle();
    seen.hasParent = widget->parentWidget() != nullptr;
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        seen.icon = box->icon();
        seen.standardButtons = box->standardButtons();
    } else if (auto *label = widget->findChild<QLabel *>()) {
        seen.text = label->text();
    }
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            seen.labels.append(label->text());
    }
    for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        // A check box is a QAbstractButton too, but its text belongs to entries, filled below.
        if (!qobject_cast<const QCheckBox *>(button))
            seen.buttons.append(button->text());
    }
    if (auto *list = widget->findChild<QComboBox *>()) {
        for (int i = 0; i < list->count(); ++i)
            seen.entries.append(list->itemText(i));
        seen.currentIndex = list->currentIndex();
    }
    // Check box texts follow any list items already in entries, while checked holds the boxes
    // alone. In a dialog with both, the indexes of the two lists differ.
    for (const QCheckBox *check : widget->findChildren<QCheckBox *>()) {
        seen.entries.append(check->text());
        seen.checked.append(check->isChecked());
    }
    if (auto *spinBox = widget->findChild<QDoubleSpinBox *>()) {
        seen.spinText = spinBox->text();
        seen.minimum = spinBox->minimum();
        seen.maximum = spinBox->maximum();
        seen.decimals = spinBox->decimals();
        seen.singleStep = spinBox->singleStep();
    }
    seen.clipped = clippedTexts(widget);
    boxes.append(seen);

    // lastHandled is already set here, so a window left open counts once and not on every tick.
    if (answers.isEmpty()) {
        ++unansweredCount;
        return;
    }
    // Answer from the event loop, not from inside the box's own show.
    const Answer answer = answers.takeFirst();
    // The window may be deleted before the timer fires. The pointer is then null and the answer,
    // already taken from the queue, is dropped.
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, this, [answer, target] {
        if (target)
            answer(target);
    });
}
