#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

// Answers modal boxes and dialogs as they open, in the order given: a timer
// watches QApplication::activeModalWidget() and hands each new one to the
// next answer in the queue. Every box seen is recorded (title, text, icon,
// and any text it showed only in part), so a test can check what the user
// was asked and that it could be read whole. Boxes that open when the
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
        QString informativeText; // a message box's second text
        QStringList labels; // the text of every label, in order of creation
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool hasParent = false;
        // What a box or dialog offered when it opened:
        QStringList buttons; // button texts, in order of the box
        QMessageBox::StandardButtons standardButtons; // a message box's standard buttons
        QStringList entries; // a list's items, or the check boxes' texts
        int currentIndex = -1; // a list's selection
        QList<bool> checked; // the check boxes' states
        QString spinText; // a spin box: its text, range, decimals and step
        double minimum = 0.0;
        double maximum = 0.0;
        int decimals = 0;
        double singleStep = 0.0;
        QStringList clipped; // texts shown only in part (clippedTexts)
    };
    // How a dialog is closed once its inputs are set.
    enum class Close { Button, Escape };
    using Answer = std::function<void(QWidget *)>;

    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    void enqueue(Answer answer);
    // Clicks the message box button with this standard role, or this text.
    void clickButton(QMessageBox::StandardButton button);
    void clickButtonText(const QString &text);
    // Closes the box or dialog as the Escape key would.
    void pressEscape();
    // Closes it through its window's close button.
    void closeWindow();
    // Dialogs: set the input widget, then press the dialog's button that goes
    // on (OK or "Try again") or Escape. An index of -1 leaves the list's selection alone.
    void pressDialogButton();
    void setSpinBox(double value, Close close = Close::Button);
    void pickEntry(int index, Close close = Close::Button);
    void setCheckBoxes(const QList<bool> &states, Close close = Close::Button);

    const QList<Seen> &seen() const { return boxes; }
    // Every text that a box seen so far showed only in part, with its title.
    QStringList clippedTextsSeen() const;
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
