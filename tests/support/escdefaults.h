#pragma once

#include "settingsrecord.h"

namespace EscDefaults {

// A plausible record as an ESC on firmware 2.4.1 would report it: inverted
// SBUS input, mixing on, 5 A per motor, gyro PID tuned, and a few bytes the
// tool gives no meaning to set so that their round trip can be checked.
SettingsRecord record();

} // namespace EscDefaults
