// The embedded artwork: every picture loads at the size the window lays out
// for it, and no wiring diagram draws under the controls that sit on it.
#include <QImage>
#include <QTest>

class TestResources : public QObject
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
    ":/res/resources/layout_ppmMode.png",
    ":/res/resources/layout_SBUSMode.png",
    ":/res/resources/layout_SBUS_AUX.png",
};

// The settings panel's controls, placed over the diagram at these rectangles.
struct ControlArea
{
    const char *name;
    QRect rect;
};

const ControlArea controlAreas[] = {
    {"motor A settings", QRect(260, 30, 161, 67)},
    {"motor B settings", QRect(260, 190, 160, 53)},
    {"swap left/right", QRect(200, 130, 141, 22)},
    {"ESC info", QRect(450, 30, 251, 62)},
    {"receiver settings", QRect(90, 290, 301, 303)},
    {"ESC and gyroscope settings", QRect(730, 0, 242, 523)},
};

QImage load(const QString &path)
{
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestResources::loadsAtExpectedSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // invalid: check the aspect ratio only

    QTest::newRow("logo") << QStringLiteral(":/res/resources/Torvan.png") << QSize();
    for (const char *path : diagrams)
        QTest::newRow(path) << QString::fromLatin1(path) << diagramSize;
    for (const char *name : {"document-send", "system-reboot", "document-properties"}) {
        const QString path =
            QStringLiteral(":/res/resources/icons/%1.png").arg(QLatin1String(name));
        QTest::newRow(name) << path << QSize(32, 32);
    }
}

void TestResources::loadsAtExpectedSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image = load(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    QVERIFY(image.hasAlphaChannel());
    if (size.isValid()) {
        QCOMPARE(image.size(), size);
    } else {
        // Shown scaled into a 220 x 80 label.
        const double aspect = double(image.width()) / image.height();
        QVERIFY2(aspect > 2.5 && aspect < 2.9, qPrintable(QString::number(aspect)));
    }
    // All of them sit on the window's own background.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestResources::diagramLeavesControlsClear_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : diagrams)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestResources::diagramLeavesControlsClear()
{
    QFETCH(QString, path);
    const QImage image = load(path);
    QVERIFY(!image.isNull());

    for (const ControlArea &area : controlAreas) {
        const QRect inside = area.rect.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) lies under the %3 control")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QLatin1String(area.name))));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
