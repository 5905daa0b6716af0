// The embedded artwork: every picture, and its double-resolution twin, loads
// at the size the window lays out for it, and no wiring diagram draws under
// the controls that sit on it. And the Windows programs' icon file, which
// only Windows reads: whole, at every size, the same pictures as the PNGs.
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <algorithm>

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtExpectedSize_data();
    void loadsAtExpectedSize();
    void diagramLeavesControlsClear_data();
    void diagramLeavesControlsClear();
    void windowsIconDirectory();
    void windowsIconImage_data();
    void windowsIconImage();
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

// The sizes Explorer, the taskbar and the title bar draw the icon at.
const QList<int> windowsIconSizes = {16, 24, 32, 48, 64, 128, 256};

QString appIconFile(const QString &name)
{
    return QDir(QStringLiteral(COMPANION_APP_ICON_DIR)).filePath(name);
}

// One image of an .ico file as its directory describes it.
struct IcoEntry {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    QByteArray data;
};

// The directory of an .ico file: its little-endian header (reserved 0, type
// 1, the count), then 16 bytes for each image. Empty, with `error` set, when
// the file is cut short or an image lies outside it.
QList<IcoEntry> readIco(const QByteArray &file, QString *error)
{
    const char *bytes = file.constData();
    const auto u8 = [bytes](qsizetype at) { return quint8(bytes[at]); };
    const auto u16 = [bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [bytes](qsizetype at) { return qFromLittleEndian<quint32>(bytes + at); };

    if (file.size() < 6 || u16(0) != 0 || u16(2) != 1) {
        *error = QStringLiteral("no icon file header");
        return {};
    }
    const int count = u16(4);
    if (file.size() < 6 + 16 * count) {
        *error = QStringLiteral("directory cut short");
        return {};
    }
    QList<IcoEntry> entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        const quint32 size = u32(at + 8);
        const quint32 offset = u32(at + 12);
        if (offset < quint32(6 + 16 * count) || offset > quint32(file.size())
            || size > quint32(file.size()) - offset) {
            *error = QStringLiteral("image %1 lies outside the file").arg(i);
            return {};
        }
        // 0 stands for 256 pixels.
        entries.append({u8(at) == 0 ? 256 : u8(at), u8(at + 1) == 0 ? 256 : u8(at + 1),
                        u16(at + 6), file.mid(offset, size)});
    }
    return entries;
}

QByteArray readWindowsIcon()
{
    QFile file(appIconFile(QStringLiteral("torvanesc-companion.ico")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

void tst_Resources::windowsIconDirectory()
{
    const QByteArray file = readWindowsIcon();
    QVERIFY2(!file.isEmpty(), "the .ico does not read");
    QString error;
    const QList<IcoEntry> entries = readIco(file, &error);
    QVERIFY2(!entries.isEmpty(), qPrintable(error));

    QList<int> sizes;
    qsizetype imageBytes = 0;
    for (const IcoEntry &entry : entries) {
        QCOMPARE(entry.height, entry.width);
        sizes.append(entry.width);
        imageBytes += entry.data.size();
    }
    QCOMPARE(sizes, windowsIconSizes);
    // The images follow the directory back to back: none overlaps another,
    // and nothing else is in the file.
    QCOMPARE(6 + 16 * entries.size() + imageBytes, file.size());
}

void tst_Resources::windowsIconImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("png"); // the same picture in the tree
    // Every size but 24 is installed as a PNG for the Linux desktops too.
    for (int size : windowsIconSizes) {
        QString png;
        if (size == 256)
            png = appIconFile(QStringLiteral("torvanesc-companion.png"));
        else if (size != 24)
            png = appIconFile(QStringLiteral("%1x%1.png").arg(size));
        QTest::addRow("%dx%d", size, size) << size << png;
    }
}

void tst_Resources::windowsIconImage()
{
    QFETCH(int, size);
    QFETCH(QString, png);

    QString error;
    const QList<IcoEntry> entries = readIco(readWindowsIcon(), &error);
    QVERIFY2(!entries.isEmpty(), qPrintable(error));
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [size](const IcoEntry &e) { return e.width == size; });
    QVERIFY(entry != entries.end());

    // PNG data, 8-bit RGBA (colour type 6) as the 32 bits of the directory
    // say, at the directory's size: IHDR follows the signature.
    const QByteArray &data = entry->data;
    QVERIFY(data.startsWith("\x89PNG\r\n\x1a\n"));
    QVERIFY(data.size() > 33);
    QCOMPARE(data.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(data.constData() + 16), quint32(size));
    QCOMPARE(qFromBigEndian<quint32>(data.constData() + 20), quint32(size));
    QCOMPARE(int(quint8(data[24])), 8);
    QCOMPARE(int(quint8(data[25])), 6);
    QCOMPARE(entry->bitsPerPixel, 32);

    const QImage image = QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), "the PNG data does not decode");
    QCOMPARE(image.size(), QSize(size, size));
    // Rendered in the same run as the PNGs: an .ico left behind when the
    // icon changes differs from them.
    if (!png.isEmpty()) {
        const QImage tree = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!tree.isNull(), qPrintable(png + QStringLiteral(" does not load")));
        QVERIFY2(image == tree, qPrintable(QStringLiteral("differs from ") + png));
    }
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
