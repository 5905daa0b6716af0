#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

// Answers modal boxes and dialogs as they open, in the order given: a timer
// watches QApplication::activeModalWidget() and hands each new one to the
// next answer in the queue. Every box seen is recorded (title, text, icon),
// so a test can check what the user was asked. Boxes that open when the
// queue is empty are recorded and left open; the test then fails on them
// through unanswered().
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString className;
        QString title;
        QString text; // a message box's text, or a dialog's first label
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool hasParent = false;
    };
    using Answer = std::function<void(QWidget *)>;

    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    void enqueue(Answer answer);
    // Clicks the message box button with this standard role, or this text.
    void clickButton(QMessageBox::StandardButton button);
    void clickButtonText(const QString &text);
    // Closes the box or dialog as the Escape key would.
    void pressEscape();

    const QList<Seen> &seen() const { return boxes; }
    int pending() const { return int(answers.size()); }
    int unanswered() const { return unansweredCount; }

private:
    void poll();

    QTimer timer;
    QList<Answer> answers;
    QList<Seen> boxes;
    QPointer<QWidget> lastHandled; // null again once that box is gone
    int unansweredCount = 0;
};
