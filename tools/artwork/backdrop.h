// The pictures' own backdrop: a light rim around every part of a drawing,
// which carries dark wires, outlines and letters on a dark window and melts
// into a light one.
#pragma once

#include <QImage>

QImage withBackdrop(const QImage &drawing);
