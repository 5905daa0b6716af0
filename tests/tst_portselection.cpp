// Port selection and connection through the system's own port list: fake USB
// serial adapters (pseudo-terminals) that QSerialPortInfo::availablePorts()
// reports, each with an emulated ESC on its far end. Auto Connect walks the
// list in order, Manual Connect opens the port the user chose, and a refresh
// shows what is plugged in now.
#include "escstation.h"
#include "fakeusbports.h"
#include "labelrecorder.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "packetframe.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

QString usb(int k)
{
    return QStringLiteral("ttyUSB%1").arg(k);
}

// One fake adapter with an ESC behind it.
using Adapter = EscStation;

// Every line that reaches the console while the recorder lives, with the
// time since it started, the status label at that moment and whether the
// connection controls were usable then.
class ConsoleRecorder
{
public:
    struct Line
    {
        qint64 ms = 0;
        QString text; // without the number and time
        QString status;
        bool controlsEnabled = false;
    };

    explicit ConsoleRecorder(MainWindowProbe &probe) : ui(probe.ui())
    {
        clock.start();
        connection = QObject::connect(ui.ConsoleOut, &QTextEdit::textChanged, [this] { record(); });
    }
    ~ConsoleRecorder() { QObject::disconnect(connection); }
    Q_DISABLE_COPY_MOVE(ConsoleRecorder)

    const QList<Line> &lines() const { return recorded; }
    QStringList texts() const
    {
        QStringList all;
        for (const Line &line : recorded)
            all.append(line.text);
        return all;
    }
    // The first line with this text, or null.
    const Line *find(const QString &text) const
    {
        for (const Line &line : recorded)
            if (line.text == text)
                return &line;
        return nullptr;
    }
    int count(const QString &text) const { return int(texts().count(text)); }
    qint64 elapsed() const { return clock.elapsed(); }

private:
    void record()
    {
        // A line arrives as a new block, then its text: take it once it is whole.
        const QTextDocument *document = ui.ConsoleOut->document();
        const QString last = document->lastBlock().text();
        if (last.isEmpty() || document->blockCount() == lastBlockCount)
            return;
        lastBlockCount = document->blockCount();
        Line line;
        line.ms = clock.elapsed();
        line.text = last.mid(last.indexOf(QLatin1Char('\t')) + 1);
        line.status = ui.label_serialPortStatus->text();
        line.controlsEnabled = ui.pushButton_autoConnect->isEnabled()
                && ui.pushButton_manualConnect->isEnabled() && ui.button_refresh->isEnabled()
                && ui.comboBox_serialPorts->isEnabled();
        recorded.append(line);
    }

    Ui::MainWindow &ui;
    QElapsedTimer clock;
    QMetaObject::Connection connection;
    QList<Line> recorded;
    int lastBlockCount = -1;
};

QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

class tst_PortSelection : public QObject
{
    Q_OBJECT

public:
    static void initMain() { FakeUsbPorts::enterForTestMain(); }

private slots:
    void init();
    void cleanup();

    void autoConnectStopsAtTheEsc();
    void autoConnectFindsNothing();
    void autoConnectSkipsAnUnopenablePort();
    void verdictNamesTheLastPortTriedEvenIfItFailedToOpen();
    void connectionControlsLockedWhileAutoConnectRuns();
    void manualConnectOpensTheChosenPort_data();
    void manualConnectOpensTheChosenPort();
    void manualConnectWithEmptyListDoesNothing();
    void refreshDropsAnUnpluggedPort();

private:
    // Plugs count adapters (ttyUSB0...), all answering, then opens the window.
    void plug(int count);
    void openWindow();
    Adapter &adapter(int k) { return *adapters.at(size_t(k)); }
    Ui::MainWindow &ui() { return probe->ui(); }
    // Holds port k open as another program would: the tool cannot open it.
    void holdOpen(int k);
    // Clicks Auto Connect, which returns when the search is over; its duration.
    qint64 autoConnect();

    std::unique_ptr<FakeUsbPorts> ports;
    std::vector<std::unique_ptr<Adapter>> adapters;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
    std::unique_ptr<QSerialPort> holder;
};

void tst_PortSelection::init()
{
    QVERIFY(QSerialPortInfo::availablePorts().isEmpty()); // nothing left from the last case
    ports = std::make_unique<FakeUsbPorts>();
}

void tst_PortSelection::cleanup()
{
    probe.reset();
    window.reset();
    holder.reset();
    ports.reset();
    adapters.clear();
}

void tst_PortSelection::plug(int count)
{
    for (int k = 0; k < count; ++k) {
        adapters.push_back(std::make_unique<Adapter>());
        QVERIFY(adapter(k).isValid());
        const QString device = ports->addPort(adapter(k).portPath());
        QVERIFY2(device == QStringLiteral("/dev/") + usb(k), qPrintable(ports->errorString()));
    }
    openWindow();
}

void tst_PortSelection::openWindow()
{
    window = std::make_unique<MainWindow>();
    probe = std::make_unique<MainWindowProbe>(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The start-up line is in before a case records the console.
    QTRY_VERIFY(!ui().ConsoleOut->toPlainText().isEmpty());
}

void tst_PortSelection::holdOpen(int k)
{
    holder = std::make_unique<QSerialPort>(usb(k));
    QVERIFY2(holder->open(QIODevice::ReadWrite), qPrintable(holder->errorString()));
    QSerialPort second(usb(k));
    QVERIFY2(!second.open(QIODevice::ReadWrite), "a port held open must refuse a second open");
}

qint64 tst_PortSelection::autoConnect()
{
    QElapsedTimer clock;
    clock.start();
    ui().pushButton_autoConnect->click();
    return clock.elapsed();
}

void tst_PortSelection::autoConnectStopsAtTheEsc()
{
    plug(3);
    adapter(0).esc.setSilent(true);
    ConsoleRecorder console(*probe);

    const qint64 took = autoConnect();

    QCOMPARE(console.count("Searching for device on " + usb(0)), 1);
    QCOMPARE(console.count("Searching for device on " + usb(1)), 1);
    const ConsoleRecorder::Line *found = console.find("ESC found on " + usb(1));
    QVERIFY2(found, qPrintable(console.texts().join(" | ")));
    // The worker reports while Auto Connect still waits on that port.
    QVERIFY(found->ms < took);
    QCOMPARE(ui().comboBox_serialPorts->currentIndex(), 1);
    QCOMPARE(ui().comboBox_serialPorts->currentText(), usb(1));
    QCOMPARE(ui().label_serialPortStatus->text(), "Connected to " + usb(1));
    QVERIFY(window->device().isPortOpen());
    // The third port is never opened, and each opened port is waited on for
    // its full 500 ms although the ESC answered at once.
    QVERIFY(!console.texts().join('\n').contains(usb(2)));
    QCOMPARE(adapter(2).esc.countOfType(PacketFrame::Ping), 0);
    QCOMPARE(adapter(0).esc.countOfType(PacketFrame::Ping), 1);
    QVERIFY2(took >= 1000, qPrintable(QString::number(took)));
    QVERIFY(ui().deviceProperties->isVisible());
}

void tst_PortSelection::autoConnectFindsNothing()
{
    plug(3);
    for (int k = 0; k < 3; ++k)
        adapter(k).esc.setSilent(true);
    // Panels shown by an earlier connection go away with the verdict.
    ui().deviceProperties->show();
    ui().widget_toolbarControls->show();
    ConsoleRecorder console(*probe);
    LabelRecorder progress(window->findChild<QLabel *>(QStringLiteral("label_waitProgress")));

    autoConnect();

    // The status bar went from port to port while the search waited on each.
    progress.sample();
    const QStringList searched = { QString(), "Searching " + usb(0) + " (1 of 3)…",
                                   "Searching " + usb(1) + " (2 of 3)…",
                                   "Searching " + usb(2) + " (3 of 3)…", QString() };
    QCOMPARE(progress.shown(), searched);
    QTRY_VERIFY_WITH_TIMEOUT(console.find("Nothing found on " + usb(2)), 5000);
    QStringList expected;
    for (int k = 0; k < 3; ++k)
        expected.append("Searching for device on " + usb(k));
    expected.append("Nothing found on " + usb(2));
    QCOMPARE(console.texts(), expected);
    QCOMPARE(console.lines().last().status, "Failed to connect to " + usb(2));
    // The attempt on the last port runs its full 100 passes.
    const qint64 opened = console.find("Searching for device on " + usb(2))->ms;
    const qint64 verdict = console.lines().last().ms;
    QVERIFY2(verdict - opened >= 1000, qPrintable(QString::number(verdict - opened)));
    QTRY_COMPARE(ui().label_serialPortStatus->text(), "Failed to connect to " + usb(2));
    QTRY_VERIFY(ui().deviceProperties->isHidden());
    QTRY_VERIFY(ui().widget_toolbarControls->isHidden());
    QTRY_VERIFY(!window->device().isPortOpen());
    for (int k = 0; k < 3; ++k)
        QCOMPARE(adapter(k).esc.countOfType(PacketFrame::Ping), 1);
}

// The "Failed to open " line of a port is followed by one line with the
// system's reason; checks it is there and returns the lines without it.
static QStringList withReasonChecked(QStringList texts, const QString &port)
{
    const int failed = texts.indexOf("Failed to open " + port);
    if (failed < 0 || failed + 1 >= texts.size() || !texts.at(failed + 1).startsWith("Reason: "))
        return texts;
    texts.removeAt(failed + 1);
    return texts;
}

void tst_PortSelection::autoConnectSkipsAnUnopenablePort()
{
    plug(3);
    adapter(0).esc.setSilent(true);
    holdOpen(1);
    ConsoleRecorder console(*probe);

    autoConnect();

    QTRY_VERIFY(console.find("ESC found on " + usb(2)));
    const QStringList expected = { "Searching for device on " + usb(0), "Failed to open " + usb(1),
                                   "Searching for device on " + usb(2), "ESC found on " + usb(2) };
    QCOMPARE(withReasonChecked(console.texts(), usb(1)), expected);
    const ConsoleRecorder::Line *failed = console.find("Failed to open " + usb(1));
    QCOMPARE(failed->status, "Failed to open " + usb(1));
    // No wait after a port that did not open: the next one follows at once,
    // not after another 500 ms.
    const qint64 gap = console.find("Searching for device on " + usb(2))->ms - failed->ms;
    QVERIFY2(gap < 250, qPrintable(QString::number(gap)));
    QCOMPARE(ui().comboBox_serialPorts->currentIndex(), 2);
    QTRY_COMPARE(ui().label_serialPortStatus->text(), "Connected to " + usb(2));
}

void tst_PortSelection::verdictNamesTheLastPortTriedEvenIfItFailedToOpen()
{
    plug(2);
    adapter(0).esc.setSilent(true);
    holdOpen(1);
    ConsoleRecorder console(*probe);

    autoConnect();
    // Opening the second port failed, but closed the first on the way.
    QVERIFY(!window->device().isPortOpen());
    QCOMPARE(adapter(0).esc.countOfType(PacketFrame::Ping), 1);

    QTRY_VERIFY_WITH_TIMEOUT(console.find("Nothing found on " + usb(1)), 5000);
    const QStringList expected = { "Searching for device on " + usb(0), "Failed to open " + usb(1),
                                   "Nothing found on " + usb(1) };
    QCOMPARE(withReasonChecked(console.texts(), usb(1)), expected);
    const qint64 waited =
            console.lines().last().ms - console.find("Searching for device on " + usb(0))->ms;
    QVERIFY2(waited >= 1000, qPrintable(QString::number(waited)));
    QTRY_COMPARE(ui().label_serialPortStatus->text(), "Failed to connect to " + usb(1));
}

void tst_PortSelection::connectionControlsLockedWhileAutoConnectRuns()
{
    plug(2);
    adapter(0).esc.setSilent(true);
    ConsoleRecorder console(*probe);

    autoConnect();

    // Lines written while the search ran saw the controls locked.
    const ConsoleRecorder::Line *first = console.find("Searching for device on " + usb(0));
    const ConsoleRecorder::Line *second = console.find("Searching for device on " + usb(1));
    QVERIFY(first && second);
    QVERIFY(!first->controlsEnabled);
    QVERIFY(!second->controlsEnabled);
    QVERIFY(ui().pushButton_autoConnect->isEnabled());
    QVERIFY(ui().pushButton_manualConnect->isEnabled());
    QVERIFY(ui().button_refresh->isEnabled());
    QVERIFY(ui().comboBox_serialPorts->isEnabled());
}

void tst_PortSelection::manualConnectOpensTheChosenPort_data()
{
    QTest::addColumn<int>("unpluggedBeforeChoice"); // -1: none
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("second") << -1 << 1 << usb(1);
    QTest::newRow("third") << -1 << 2 << usb(2);
    // The list is refreshed on the choice: the port keeps being the chosen
    // one although it moved up a place.
    QTest::newRow("third, first unplugged meanwhile") << 0 << 2 << usb(2);
}

void tst_PortSelection::manualConnectOpensTheChosenPort()
{
    QFETCH(int, unpluggedBeforeChoice);
    QFETCH(int, downPresses);
    QFETCH(QString, chosen);
    plug(3);
    if (unpluggedBeforeChoice >= 0)
        ports->removePort(unpluggedBeforeChoice);
    ConsoleRecorder console(*probe);

    QComboBox *combo = ui().comboBox_serialPorts;
    combo->setFocus();
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(combo, Qt::Key_Down); // each press is an activation
    QCOMPARE(combo->currentText(), chosen);

    ui().pushButton_manualConnect->click();
    QCOMPARE(ui().label_serialPortStatus->text(), "Testing " + chosen);
    QTRY_COMPARE(ui().label_serialPortStatus->text(), "Connected to " + chosen);
    QCOMPARE(console.texts(),
             QStringList({ "Searching for device on " + chosen, "ESC found on " + chosen }));
    const int k = chosen.right(1).toInt();
    for (int other = 0; other < 3; ++other)
        QCOMPARE(adapter(other).esc.countOfType(PacketFrame::Ping), other == k ? 1 : 0);
}

void tst_PortSelection::manualConnectWithEmptyListDoesNothing()
{
    openWindow();
    QCOMPARE(ui().comboBox_serialPorts->count(), 0);
    const QString status = ui().label_serialPortStatus->text();
    const QString consoleBefore = ui().ConsoleOut->toPlainText();

    ui().pushButton_manualConnect->click();

    QCOMPARE(ui().label_serialPortStatus->text(), status);
    QCOMPARE(ui().ConsoleOut->toPlainText(), consoleBefore);
    QCOMPARE(probe->connectTicks(), 0);
    QVERIFY(!window->device().isPortOpen());
}

void tst_PortSelection::refreshDropsAnUnpluggedPort()
{
    plug(3);
    QCOMPARE(comboItems(ui().comboBox_serialPorts), QStringList({ usb(0), usb(1), usb(2) }));
    ui().comboBox_serialPorts->setCurrentIndex(2);

    ports->removePort(0);
    // Nothing changes before a refresh.
    QCOMPARE(ui().comboBox_serialPorts->count(), 3);
    ui().button_refresh->click();

    QCOMPARE(comboItems(ui().comboBox_serialPorts), QStringList({ usb(1), usb(2) }));
    QCOMPARE(ui().comboBox_serialPorts->currentIndex(), 0);
    QCOMPARE(probe->portList().size(), 2);
    QCOMPARE(probe->portList().at(0).portName(), usb(1));
}

QTEST_MAIN(tst_PortSelection)
#include "tst_portselection.moc"
