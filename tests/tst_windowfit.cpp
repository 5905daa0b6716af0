// The window on a laptop's screen (1366 x 768, less a desktop panel): it
// opens within the screen, its least size fits there with room for a title
// bar, the console keeps four lines and the settings panel scrolls; it does
// not change its width on connect, and a long status ends in "…" with the
// whole text as its tooltip. ctest runs it at 96 and 120 dots per inch and at
// a scale factor of 2 (tests/CMakeLists.txt).
#include "desktopfonts.h"
#include "elidinglabel.h"
#include "escdefaults.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "screenfit.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

namespace {

// The least size the window may take on a 1366 x 768 laptop, which leaves
// room for a title bar and a desktop panel.
const QSize laptopLeast(1024, 700);

// Fonts of more dots per inch than the usual 96 make every text larger.
bool largerFonts()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() > 96;
}

void settle(QWidget &window, const QSize &size)
{
    window.resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void addFontRows()
{
    QTest::addColumn<QFont>("font");
    for (const DesktopFont &font : desktopFonts)
        QTest::addRow("%s %d", font.family, font.points) << font.font();
}

// The application's font, set before the window is built.
struct AppFont
{
    explicit AppFont(const QFont &font) { QApplication::setFont(font); }
};

// A window at one of the desktop fonts; loaded as from an ESC if asked.
struct WindowAtFont
{
    WindowAtFont(const QFont &font, bool loaded) : appFont(font), probe(window), ui(probe.ui())
    {
        if (loaded)
            probe.receive(EscDefaults::record());
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    AppFont appFont;
    MainWindow window;
    MainWindowProbe probe;
    Ui::MainWindow &ui;
};

} // namespace

class tst_WindowFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void keepsItsWidthOnConnect_data();
    void keepsItsWidthOnConnect();
    void longStatusEndsInEllipsis();
    void fittedGeometry_data();
    void fittedGeometry();
};

void tst_WindowFit::cleanup()
{
    QApplication::setFont(QFont());
}

void tst_WindowFit::fitsTheScreen_data()
{
    addFontRows();
}

void tst_WindowFit::fitsTheScreen()
{
    QFETCH(QFont, font);
    WindowAtFont shown(font, true);
    QVERIFY(shown.show());
    MainWindow &window = shown.window;
    Ui::MainWindow &ui = shown.ui;

    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("opened at %1,%2 %3 x %4 (frame) on %5 x %6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));

    const QSize least = window.minimumSizeHint();
    if (!largerFonts()) {
        QVERIFY2(least.width() <= laptopLeast.width() && least.height() <= laptopLeast.height(),
                 qPrintable(QStringLiteral("least size %1 x %2")
                                    .arg(least.width())
                                    .arg(least.height())));
    }

    // At its least size the panel scrolls and the console keeps its lines.
    settle(window, least);
    QVERIFY(ui.scrollArea_deviceProperties->verticalScrollBar()->maximum() > 0);
    const int lines = ui.ConsoleOut->viewport()->height()
            / ui.ConsoleOut->fontMetrics().lineSpacing();
    QVERIFY2(lines >= 4, qPrintable(QString::number(lines)));
}

void tst_WindowFit::keepsItsWidthOnConnect_data()
{
    addFontRows();
}

// The toolbar appearing, the panel appearing, a long status: the window and
// the connection row stay where they are.
void tst_WindowFit::keepsItsWidthOnConnect()
{
    QFETCH(QFont, font);
    WindowAtFont shown(font, false);
    QVERIFY(shown.show());
    MainWindow &window = shown.window;
    Ui::MainWindow &ui = shown.ui;
    settle(window, window.minimumSizeHint());
    const QSize before = window.size();
    const QSize leastBefore = window.minimumSizeHint();
    const QRect connectButton = ui.pushButton_autoConnect->geometry();
    const QRect status = ui.label_serialPortStatus->geometry();

    ui.label_serialPortStatus->setText(QStringLiteral("Connected to ttyUSB0"));
    shown.probe.receive(EscDefaults::record());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QCOMPARE(window.minimumSizeHint().width(), leastBefore.width());
    QCOMPARE(window.size(), before);
    QCOMPARE(ui.pushButton_autoConnect->geometry(), connectButton);
    QCOMPARE(ui.label_serialPortStatus->geometry(), status);
}

void tst_WindowFit::longStatusEndsInEllipsis()
{
    MainWindow window;
    MainWindowProbe probe(window);
    auto *status = static_cast<ElidingLabel *>(probe.ui().label_serialPortStatus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect place = status->geometry();
    QVERIFY(!status->isElided());

    const QString text = QStringLiteral(
            "Failed to connect to /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    status->setText(text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(status->geometry(), place);
    QVERIFY(status->isElided());

    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), status->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(status, &help);
    QTRY_COMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void tst_WindowFit::fittedGeometry_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // On a screen of 1366 x 736, with a title bar of 30 pixels.
    QTest::newRow("fits") << QRect(100, 50, 997, 600) << QSize(900, 400)
                          << QRect(100, 50, 997, 600);
    QTest::newRow("too tall") << QRect(0, 30, 997, 873) << QSize(900, 400)
                              << QRect(0, 30, 997, 706);
    QTest::newRow("too wide and off the right") << QRect(900, 30, 1500, 500) << QSize(900, 400)
                                                << QRect(0, 30, 1366, 500);
    QTest::newRow("above the screen") << QRect(10, -200, 800, 500) << QSize(700, 400)
                                      << QRect(10, 30, 800, 500);
    QTest::newRow("never below the least size") << QRect(0, 30, 1500, 900)
                                                << QSize(1400, 750) << QRect(0, 30, 1400, 750);
}

void tst_WindowFit::fittedGeometry()
{
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    QCOMPARE(ScreenFit::fitted(wanted, QMargins(0, 30, 0, 0), QRect(0, 0, 1366, 736), minimum),
             fitted);
}

QTEST_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
