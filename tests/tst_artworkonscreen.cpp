// The artwork as the window shows it on a screen with a device pixel ratio of
// 2: the wiring diagram behind the settings panel and the logo come pixel for
// pixel from their double-resolution pictures, not from upscaled ones.
#include "escdefaults.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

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
};

void tst_ArtworkOnScreen::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), Ratio);
}

void tst_ArtworkOnScreen::diagramIsSharp_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QString>("picture");

    SettingsRecord ppm = EscDefaults::record();
    ppm.setReceiverMode(0);
    SettingsRecord sbus = ppm;
    sbus.setReceiverMode(1);
    sbus.setAuxOutControlSource(16); // no auxiliary output
    SettingsRecord sbusAux = sbus;
    sbusAux.setAuxOutControlSource(4);
    QTest::newRow("PPM") << ppm << QStringLiteral(":/res/resources/layout_ppmMode@2x.png");
    QTest::newRow("SBUS") << sbus << QStringLiteral(":/res/resources/layout_SBUSMode@2x.png");
    QTest::newRow("SBUS with aux")
            << sbusAux << QStringLiteral(":/res/resources/layout_SBUS_AUX@2x.png");
}

void tst_ArtworkOnScreen::diagramIsSharp()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QString, picture);

    MainWindow window;
    MainWindowProbe probe(window);
    probe.setWorkingSettings(settings);
    probe.loadSettingsFields();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *panel = probe.ui().deviceProperties;
    QList<QRect> boxes;
    for (const QWidget *box : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        boxes.append(onDevice(box->geometry()));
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
