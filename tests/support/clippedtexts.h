#pragma once

#include <QStringList>

class QWidget;

// Finds the texts that a window shows only in part: every visible label,
// button, check box, current combo box item and spin box value under `root`
// (root included) whose text, measured with the widget's own font metrics,
// is wider or taller than the room the widget gives it. That room is the
// contents rect less what the style draws beside the text (a check box's
// indicator, a combo box's arrow, a button's frame and icon), cut down to the
// part of the widget its parents leave visible. Returns one line per clipped
// text, naming the widget and the text, with the size the text needs and the
// size it has. A label that elides its text on purpose (with the whole text
// as its tooltip) is not counted. Widgets under `skipped` are left out.
QStringList clippedTexts(QWidget *root, const QWidget *skipped = nullptr);
