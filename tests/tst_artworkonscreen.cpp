// The artwork as the window shows it on a screen with a device pixel ratio of
// 2: the wiring diagram behind the settings panel and the logo come pixel for
// pixel from their double-resolution pictures, not from upscaled ones; and
// under a light and a dark palette the panel's labels read against the
// pixels behind them and the drawing stands out from the window.
#include "darkpalette.h"
#include "diagrampainter.h"
#include "escdefaults.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qreal Ratio = 2.0;

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The device rectangle of a logical one.
QRect onDevice(const QRect &logical)
{
    return QRect(logical.topLeft() * Ratio, logical.size() * Ratio);
}

// Where the screen differs from the picture, among the picture's opaque
// pixels outside `covered` (device rectangles that widgets paint over).
QString firstDifference(const QImage &shown, const QImage &picture,
                        const QList<QRect> &covered = {})
{
    if (shown.devicePixelRatio() != Ratio)
        return QStringLiteral("shown at a device pixel ratio of %1")
                .arg(shown.devicePixelRatio());
    const QRect area = shown.rect() & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb expected = picture.pixel(x, y);
            if (qAlpha(expected) != 255)
                continue;
            const QPoint at(x, y);
            if (std::any_of(covered.cbegin(), covered.cend(),
                            [at](const QRect &rect) { return rect.contains(at); }))
                continue;
            const QRgb seen = shown.pixel(x, y);
            if (qAbs(qRed(seen) - qRed(expected)) > 2 || qAbs(qGreen(seen) - qGreen(expected)) > 2
                || qAbs(qBlue(seen) - qBlue(expected)) > 2)
                return QStringLiteral("device pixel (%1, %2) is #%3, the picture has #%4")
                        .arg(x)
                        .arg(y)
                        .arg(seen & 0xffffff, 6, 16, QLatin1Char('0'))
                        .arg(expected & 0xffffff, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
            + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Text needs 4.5:1 against what lies behind it; the outline of a shape 3:1.
constexpr double TextContrast = 4.5;
constexpr double ShapeContrast = 3.0;

struct Layout
{
    const char *name;
    SettingsRecord settings;
    const char *picture;
};

// The three receiver layouts, with every label enabled (mixing and gyro on).
QList<Layout> layouts()
{
    SettingsRecord ppm = EscDefaults::record();
    ppm.setReceiverMode(0);
    ppm.setEnableMixing(2);
    ppm.setEnableGyro(2);
    SettingsRecord sbus = ppm;
    sbus.setReceiverMode(1);
    sbus.setAuxOutControlSource(16); // no auxiliary output
    SettingsRecord sbusAux = sbus;
    sbusAux.setAuxOutControlSource(4);
    return { { "PPM", ppm, ":/res/resources/layout_ppmMode@2x.png" },
             { "SBUS", sbus, ":/res/resources/layout_SBUSMode@2x.png" },
             { "SBUS with aux", sbusAux, ":/res/resources/layout_SBUS_AUX@2x.png" } };
}

// A widget's own pixels, without the widgets on it: the window's colour and
// the picture over it.
QImage ownPixels(QWidget *widget)
{
    QImage pixels(widget->size() * Ratio, QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(Ratio);
    widget->render(&pixels, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return pixels;
}

// Where a label draws its text, in device pixels of the panel.
QRect textArea(const QLabel *label, const QWidget *panel)
{
    const QRect contents = label->contentsRect();
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           label->fontMetrics().size(0, label->text()),
                                           contents)
                               & contents;
    return onDevice(QRect(label->mapTo(panel, text.topLeft()), text.size()));
}

// A window that shows a connected ESC in one receiver layout.
struct ShownWindow
{
    explicit ShownWindow(const SettingsRecord &settings) : probe(window)
    {
        probe.setWorkingSettings(settings);
        probe.loadSettingsFields();
        window.show();
    }

    MainWindow window;
    MainWindowProbe probe;
};

} // namespace

Q_DECLARE_METATYPE(SettingsRecord)

class tst_ArtworkOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void diagramIsSharp_data();
    void diagramIsSharp();
    void logoIsSharp();
    void labelsRead_data();
    void labelsRead();
    void drawingStandsOut_data();
    void drawingStandsOut();
    void cleanup();

private:
    static void addPaletteRows(bool withLogo);
};

void tst_ArtworkOnScreen::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), Ratio);
}

void tst_ArtworkOnScreen::diagramIsSharp_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QString>("picture");
    for (const Layout &layout : layouts())
        QTest::newRow(layout.name) << layout.settings << QString::fromLatin1(layout.picture);
}

void tst_ArtworkOnScreen::diagramIsSharp()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QString, picture);
    ShownWindow shown(settings);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    QWidget *panel = shown.probe.ui().deviceProperties;
    QList<QRect> boxes;
    for (const QWidget *box : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        boxes.append(onDevice(box->geometry()));
    // The words the window writes over the picture.
    for (const QRect &caption : shown.probe.ui().diagram->captionAreas())
        boxes.append(onDevice(caption));
    const QImage expected = argb(QImage(picture));
    QCOMPARE(expected.devicePixelRatio(), Ratio);
    const QString difference = firstDifference(argb(panel->grab().toImage()), expected, boxes);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ArtworkOnScreen::logoIsSharp()
{
    MainWindow window;
    MainWindowProbe probe(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage expected = argb(QImage(QStringLiteral(":/res/resources/Torvan@2x.png")));
    QCOMPARE(expected.devicePixelRatio(), Ratio);
    const QString difference =
            firstDifference(argb(probe.ui().label_logo->grab().toImage()), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_ArtworkOnScreen::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void tst_ArtworkOnScreen::addPaletteRows(bool withLogo)
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("widget"); // the widget that shows the picture
    const std::pair<const char *, QPalette> palettes[] = {
        { "light", QApplication::style()->standardPalette() },
        { "dark", darkPalette() },
    };
    for (const auto &[paletteName, palette] : palettes) {
        for (const Layout &layout : layouts()) {
            QTest::addRow("%s, %s", paletteName, layout.name)
                    << palette << layout.settings << QString::fromLatin1(layout.picture)
                    << QStringLiteral("deviceProperties");
        }
        if (withLogo) {
            QTest::addRow("%s, logo", paletteName)
                    << palette << layouts().first().settings
                    << QStringLiteral(":/res/resources/Torvan@2x.png")
                    << QStringLiteral("label_logo");
        }
    }
}

void tst_ArtworkOnScreen::labelsRead_data()
{
    addPaletteRows(false);
}

// Every enabled label over the panel keeps a contrast of 4.5:1 with each
// pixel behind its text. (Disabled texts are exempt, as they are in the
// accessibility guidelines.)
void tst_ArtworkOnScreen::labelsRead()
{
    QFETCH(QPalette, palette);
    QFETCH(SettingsRecord, settings);
    QApplication::setPalette(palette);
    ShownWindow shown(settings);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    QWidget *panel = shown.probe.ui().deviceProperties;
    const QImage backdrop = ownPixels(panel);
    int labels = 0;
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->isEnabled() || label->text().isEmpty())
            continue;
        ++labels;
        const QRgb ink = label->palette().color(label->foregroundRole()).rgb();
        const QRect area = textArea(label, panel) & backdrop.rect();
        QVERIFY(!area.isEmpty());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = contrast(ink, backdrop.pixel(x, y));
                QVERIFY2(ratio >= TextContrast,
                         qPrintable(QStringLiteral("%1 \"%2\": %3:1 at device pixel (%4, %5)")
                                            .arg(label->objectName(), label->text())
                                            .arg(ratio, 0, 'f', 2)
                                            .arg(x)
                                            .arg(y)));
            }
        }
    }
    QVERIFY(labels > 20);
}

void tst_ArtworkOnScreen::drawingStandsOut_data()
{
    addPaletteRows(true);
}

// The drawing's outline reads against the window: within a few pixels inside
// every edge of the picture lies a pixel with 3:1 contrast to the window's
// colour (a dark rim on a light window, a light one on a dark window).
void tst_ArtworkOnScreen::drawingStandsOut()
{
    QFETCH(QPalette, palette);
    QFETCH(SettingsRecord, settings);
    QFETCH(QString, picture);
    QFETCH(QString, widget);
    QApplication::setPalette(palette);
    ShownWindow shown(settings);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    QWidget *showing = shown.window.findChild<QWidget *>(widget);
    QVERIFY(showing);
    const QImage backdrop = ownPixels(showing);
    const QImage drawing = argb(QImage(picture));
    QCOMPARE(drawing.devicePixelRatio(), Ratio);
    const QRgb window = showing->palette().color(QPalette::Window).rgb();

    const QRect area = drawing.rect() & backdrop.rect();
    const auto opaque = [&](int x, int y) {
        return area.contains(x, y) && qAlpha(drawing.pixel(x, y)) >= 128;
    };
    // The pixels of the drawing that stand out from the window by themselves.
    std::vector<bool> distinct(std::size_t(area.width()) * std::size_t(area.height()));
    const auto at = [&](int x, int y) {
        return std::size_t(y - area.top()) * std::size_t(area.width())
                + std::size_t(x - area.left());
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            distinct[at(x, y)] =
                    opaque(x, y) && contrast(backdrop.pixel(x, y), window) >= ShapeContrast;
        }
    }

    constexpr int Reach = int(3 * Ratio); // three logical pixels
    int edges = 0;
    QStringList lost;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!opaque(x, y)
                || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            ++edges;
            bool seen = false;
            for (int dy = -Reach; dy <= Reach && !seen; ++dy)
                for (int dx = -Reach; dx <= Reach && !seen; ++dx)
                    seen = area.contains(x + dx, y + dy) && distinct[at(x + dx, y + dy)];
            if (!seen)
                lost.append(QStringLiteral("(%1, %2)").arg(x).arg(y));
        }
    }
    QVERIFY(edges > 0);
    QVERIFY2(lost.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 edge pixels fade into the window, first at %3")
                                .arg(lost.size())
                                .arg(edges)
                                .arg(lost.mid(0, 5).join(QStringLiteral(", ")))));
}

int main(int argc, char *argv[])
{
    // A high-density screen: every logical pixel is two device pixels wide.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
    QApplication app(argc, argv);
    tst_ArtworkOnScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artworkonscreen.moc"
