#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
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
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    });
}

void ModalAnswerer::poll()
{
    QWidget *widget = QApplication::activeModalWidget();
    if (!widget || widget == lastHandled || !widget->isVisible())
        return;
    lastHandled = widget;

    Seen seen;
    seen.className = QString::fromLatin1(widget->metaObject()->className());
    seen.title = widget->windowTitle();
    seen.hasParent = widget->parentWidget() != nullptr;
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        seen.text = box->text();
        seen.icon = box->icon();
    } else if (auto *label = widget->findChild<QLabel *>()) {
        seen.text = label->text();
    }
    boxes.append(seen);

    if (answers.isEmpty()) {
        ++unansweredCount;
        return;
    }
    // Answer from the event loop, not from inside the box's own show.
    const Answer answer = answers.takeFirst();
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, this, [answer, target] {
        if (target)
            answer(target);
    });
}
