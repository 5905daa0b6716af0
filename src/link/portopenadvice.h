#pragma once

#include "portopenfailure.h"

#include <QString>

namespace PortOpenAdvice {

// One console line for a port that would not open: the system's reason and
// what the user can do about it. Empty when there was no failure.
QString text(const PortOpenFailure &failure);

} // namespace PortOpenAdvice
