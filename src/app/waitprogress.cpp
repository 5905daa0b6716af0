/*
 * Shows the text of a wait on a label once its delay has run out, and keeps a list for each label
 * so that nested waits can share it. The timer, a new text and the destructor all end in
 * refreshLabel(), which picks the innermost wait that is due or hides the label.
 */
#include "waitprogress.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QTimer>

namespace {

// The waits on each label, outermost first. Waits live on the GUI thread.
QHash<const QLabel *, QList<const WaitProgress *>> &waitsOn()
{
    static QHash<const QLabel *, QList<const WaitProgress *>> waits;
    return waits;
}

} // namespace

WaitProgress::WaitProgress(QLabel *label, const QString &text)
    : key(label), label(label), text(text), delay(std::make_unique<QTimer>())
{
    waitsOn()[key].append(this);
    delay->setSingleShot(true);
    QObject::connect(delay.get(), &QTimer::timeout, [this] {
        due = true;
        refreshLabel();
    });
    delay->start(ShowAfterMs);
}

WaitProgress::~WaitProgress()
{
    auto &waits = waitsOn();
    auto found = waits.find(key);
    if (found == waits.end())
        return;
    found->removeOne(this);
    if (found->isEmpty())
        waits.erase(found);
    // This wait is off the list by now, so an outer wait that is due gets the label back.
    refreshLabel();
}

void WaitProgress::setText(const QString &newText)
{
    text = newText;
    refreshLabel();
}

void WaitProgress::refreshLabel() const
{
    if (!label)
        return;
    const QList<const WaitProgress *> waits = waitsOn().value(key);
    for (auto wait = waits.crbegin(); wait != waits.crend(); ++wait) {
        if ((*wait)->due) {
            label->setText((*wait)->text);
            label->show();
            return;
        }
    }
    label->clear();
    label->hide();
}
