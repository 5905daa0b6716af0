#pragma once

#include <QStringList>

class QWidget;

// Text pictures of a window's form, one line per named widget, for comparing
// two windows with a readable difference when they differ.
namespace FormState {

// Everything a load can change: shown, enabled, tooltip, and the text, check
// state or list position a widget shows.
QStringList of(const QWidget *root);

// Where everything stands and in which font, and the order Tab goes through
// the controls from the window on.
QStringList layoutOf(const QWidget *root);

} // namespace FormState
