// The main window's minimum size at the default fonts of the common Linux
// desktops, before an ESC is found and with one connected, offscreen. Run it
// with QT_FONT_DPI=120 or QT_SCALE_FACTOR=2 to see other screens.
// Usage: bench_windowsize
#include "desktopfonts.h"
#include "escdefaults.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <QApplication>
#include <QTextStream>

namespace {

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "font                 minimum before an ESC   minimum with an ESC\n";
    for (const DesktopFont &font : desktopFonts) {
        QApplication::setFont(font.font());
        MainWindow window;
        window.show();
        QApplication::processEvents();
        const QSize before = window.minimumSizeHint();
        MainWindowProbe(window).receive(EscDefaults::record());
        QApplication::processEvents();
        const QSize connected = window.minimumSizeHint();
        out << QStringLiteral("%1 %2").arg(QLatin1String(font.family)).arg(font.points).leftJustified(21)
            << sizeText(before).leftJustified(24) << sizeText(connected) << '\n';
    }
    return 0;
}
