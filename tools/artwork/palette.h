// Colours, line weights and fonts shared by every picture, so the logo, the
// diagrams and the icons read as one family.
#pragma once

#include <QColor>
#include <QFont>

namespace Palette {

// Ink: outlines and captions.
inline const QColor ink{0x33, 0x3d, 0x48};
inline const QColor caption{0x4a, 0x55, 0x60};
inline constexpr qreal outline = 1.5;

// Brand.
inline const QColor brandDark{0x2b, 0x36, 0x42};
// Dark enough for 3:1 against a light window.
inline const QColor brandAccent{0xd9, 0x65, 0x1a};
inline const QColor brandAccentLight{0xf2, 0x9a, 0x4e};

// Hardware.
inline const QColor tyre{0x3a, 0x40, 0x47};
inline const QColor tread{0x58, 0x60, 0x69};
inline const QColor metalLight{0xd3, 0xd9, 0xde};
inline const QColor metal{0xb4, 0xbe, 0xc7};
inline const QColor metalDark{0x8b, 0x97, 0xa2};
inline const QColor brass{0xc9, 0xa2, 0x4c};
inline const QColor enclosure{0x55, 0x68, 0x7b};
inline const QColor enclosureLight{0x6c, 0x80, 0x94};
inline const QColor terminalBlock{0x4f, 0x93, 0x66};
inline const QColor connector{0x2c, 0x31, 0x36};
inline const QColor receiverCase{0x45, 0x4d, 0x56};
inline const QColor servoCase{0x3f, 0x5f, 0x86};
inline const QColor ledGreen{0x5c, 0xd0, 0x7a};
inline const QColor ledRed{0xe8, 0x5a, 0x4f};
inline const QColor paper{0xff, 0xff, 0xff};
// The pictures' own backdrop (backdrop.h).
inline const QColor backdrop{0xf4, 0xf6, 0xf8};
inline constexpr qreal backdropRim = 2.0;
inline const QColor action{0x2f, 0x78, 0xc4};

// Wires: every lead carries a thin darker edge so even the white one shows
// on a light window background.
inline const QColor wireRed{0xc9, 0x41, 0x3a};
inline const QColor wireRedEdge{0x7d, 0x22, 0x1e};
inline const QColor wireBlack{0x30, 0x34, 0x39};
inline const QColor wireBlackEdge{0x16, 0x18, 0x1b};
inline const QColor wireWhite{0xfa, 0xfa, 0xfa};
inline const QColor wireWhiteEdge{0x5a, 0x62, 0x6b};
inline const QColor wireYellow{0xf2, 0xc1, 0x2e};
inline const QColor wireYellowEdge{0x8a, 0x6a, 0x0c};

inline QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace Palette
