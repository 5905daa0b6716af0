#pragma once

#include <QByteArray>
#include <QString>

namespace FrameDescription {

// One readable line for a frame the tool sent: "ping", "drive 0.500 0.000",
// "settings write: ...", "command 3".
QString describe(int type, const QByteArray &payload);

} // namespace FrameDescription
