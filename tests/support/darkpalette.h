#pragma once

#include <QPalette>

// A dark palette as desktops with a dark theme hand it to Qt: light text on
// dark grey windows and fields, for Qt's Fusion style.
QPalette darkPalette();
