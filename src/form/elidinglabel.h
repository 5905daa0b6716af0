#pragma once

// A one-line label whose room does not follow its text: a text too long for
// it ends in "…", and its tooltip then shows it whole. The rest of the
// program sets its text as on any QLabel; it has no meta-object of its own,
// so it still is a QLabel to calls made by name.

#include <QLabel>

class ElidingLabel : public QLabel
{
public:
    // The label asks for room for `typicalText` and takes less when it must.
    ElidingLabel(const QString &typicalText, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether the text is longer than the room the label has.
    bool isElided() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString typical;
};
