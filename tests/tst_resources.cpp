// The embedded artwork: every picture, and its double-resolution twin, loads
// at the size the window lays out for it, and no wiring diagram draws under
// the controls that sit on it.
#include "ui_mainwindow.h"

#include <QImage>
#include <QTest>

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtExpectedSize_data();
    void loadsAtExpectedSize();
    void diagramLeavesControlsClear_data();
    void diagramLeavesControlsClear();
};

namespace {

const QSize diagramSize(980, 583);

const char *const diagrams[] = {
    ":/res/resources/layout_ppmMode", ":/res/resources/layout_SBUSMode",
    ":/res/resources/layout_SBUS_AUX",
    ":/res/resources/layout_ppmMode@2x", ":/res/resources/layout_SBUSMode@2x",
    ":/res/resources/layout_SBUS_AUX@2x",
};

// The boxes of controls that the form places over the diagram.
QList<QWidget *> panelBoxes(const Ui::MainWindow &form)
{
    return form.deviceProperties->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// A picture by its resource name without ".png". An "@2x" name loads with a
// device pixel ratio of 2.
QImage load(const QString &name)
{
    QImage image(name + QStringLiteral(".png"));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void tst_Resources::loadsAtExpectedSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // in logical pixels

    for (const char *twin : {"", "@2x"}) {
        const auto row = [twin](const QString &name, const QSize &size) {
            const QString path = name + QLatin1String(twin);
            QTest::newRow(qPrintable(path)) << path << size;
        };
        // Shown unscaled in the 220 x 80 logo label.
        row(QStringLiteral(":/res/resources/Torvan"), QSize(220, 80));
        for (const char *name : {"layout_ppmMode", "layout_SBUSMode", "layout_SBUS_AUX"})
            row(QStringLiteral(":/res/resources/") + QLatin1String(name), diagramSize);
        for (const char *name : {"document-send", "system-reboot", "document-properties"})
            row(QStringLiteral(":/res/resources/icons/") + QLatin1String(name), QSize(32, 32));
    }
}

void tst_Resources::loadsAtExpectedSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image = load(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.devicePixelRatio(), path.endsWith(QLatin1String("@2x")) ? 2.0 : 1.0);
    QCOMPARE(image.size(), size * image.devicePixelRatio());
    // All of them sit on the window's own background.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void tst_Resources::diagramLeavesControlsClear_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : diagrams)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_Resources::diagramLeavesControlsClear()
{
    QFETCH(QString, path);
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    const qreal scale = image.devicePixelRatio();

    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    const QList<QWidget *> boxes = panelBoxes(form);
    QCOMPARE(boxes.size(), 6);
    for (const QWidget *box : boxes) {
        const QRect area(box->geometry().topLeft() * scale, box->geometry().size() * scale);
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) lies under %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(box->objectName())));
                }
            }
        }
    }
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
