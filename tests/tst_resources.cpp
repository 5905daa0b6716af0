// The embedded artwork: every picture loads at the size the window lays out
// for it, and no wiring diagram draws under the controls that sit on it.
#include "ui_mainwindow.h"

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

// The boxes of controls that the form places over the diagram.
QList<QWidget *> panelBoxes(const Ui::MainWindow &form)
{
    return form.deviceProperties->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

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

    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    const QList<QWidget *> boxes = panelBoxes(form);
    QCOMPARE(boxes.size(), 6);
    for (const QWidget *box : boxes) {
        const QRect inside = box->geometry().intersected(image.rect());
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

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
