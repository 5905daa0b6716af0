#pragma once

// The default fonts of the common Linux desktops, at which the window's
// texts must fit: the text-fit and window-fit tests and bench_windowsize use
// them.

#include <QFont>

#include <array>

struct DesktopFont
{
    const char *family;
    int points;
    const char *package; // the Debian package that installs it

    QFont font() const { return QFont(QString::fromLatin1(family), points); }
};

inline constexpr std::array<DesktopFont, 6> desktopFonts = { {
        { "DejaVu Sans", 9, "fonts-dejavu-core" },
        { "DejaVu Sans", 10, "fonts-dejavu-core" },
        { "DejaVu Sans", 11, "fonts-dejavu-core" },
        { "Noto Sans", 10, "fonts-noto-core" },
        { "Noto Sans", 12, "fonts-noto-core" },
        { "Cantarell", 11, "fonts-cantarell" },
} };
