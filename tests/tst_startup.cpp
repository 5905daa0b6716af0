// Start-up: the window's lifecycle, and the settings controls that are built
// once the window is on the screen. The translation lookup: tst_translations.
#include "escdefaults.h"
#include "formstate.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(MainWindow::SettingsBuild)

namespace {

bool hasSettings(const MainWindow &window)
{
    return window.findChild<QSpinBox *>(QStringLiteral("spinBox_keyboardSpeed")) != nullptr;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void windowTitleAndCleanClose_data();
    void windowTitleAndCleanClose();
    void panelShowsOnOneCore();
    void settingsBuiltAfterFirstFrameAsAtOnce();
    void actionBeforeFirstFrameFindsSettingsBuilt_data();
    void actionBeforeFirstFrameFindsSettingsBuilt();
};

void tst_Startup::windowTitleAndCleanClose_data()
{
    QTest::addColumn<MainWindow::SettingsBuild>("build");
    QTest::newRow("settings at once") << MainWindow::SettingsBuild::AtOnce;
    QTest::newRow("settings after the first frame") << MainWindow::SettingsBuild::AfterFirstFrame;
}

void tst_Startup::windowTitleAndCleanClose()
{
    QFETCH(MainWindow::SettingsBuild, build);

    // A user who starts the tool from a terminal sees no warning, at start or
    // on close. The offscreen platform's own note about size hints is not the
    // program's.
    QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
    auto *window = new MainWindow(build);
    QCOMPARE(window->windowTitle(), QStringLiteral("TorvanESC Companion Tool V0.2.0"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Closing the last window must end the event loop; exit code 7 means it
    // did not and the guard timer had to.
    QTimer::singleShot(0, window, &QWidget::close);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    QCOMPARE(qApp->exec(), 0);
    delete window;
}

// One core: the global thread pool has a single thread. Showing the panel
// converts the wiring diagram for the screen, which Qt splits over the pool's
// threads, while the connection worker keeps one of them for good.
void tst_Startup::panelShowsOnOneCore()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MainWindowProbe(window).receive(EscDefaults::record()); // hangs here without the fix
        auto *panel = window.findChild<QWidget *>(QStringLiteral("deviceProperties"));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->styleSheet().contains(QLatin1String("layout_")));
        QTest::qWait(50); // and it paints
    }
    QCOMPARE(pool->maxThreadCount(), 1);
    pool->setMaxThreadCount(threads);
}

void tst_Startup::settingsBuiltAfterFirstFrameAsAtOnce()
{
    MainWindow atOnce;
    MainWindow later(MainWindow::SettingsBuild::AfterFirstFrame);
    QVERIFY(hasSettings(atOnce));
    QVERIFY(!hasSettings(later));

    atOnce.show();
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&atOnce));
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QTRY_VERIFY(hasSettings(later));
    QCOMPARE(FormState::of(&later), FormState::of(&atOnce));
    QCOMPARE(FormState::layoutOf(&later), FormState::layoutOf(&atOnce));

    // The slots are connected and the form fits its texts alike.
    MainWindowProbe(atOnce).receive(EscDefaults::record());
    MainWindowProbe(later).receive(EscDefaults::record());
    QTRY_COMPARE(FormState::of(&later), FormState::of(&atOnce));
    QCOMPARE(FormState::layoutOf(&later), FormState::layoutOf(&atOnce));
}

void tst_Startup::actionBeforeFirstFrameFindsSettingsBuilt_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("arrow key") << QStringLiteral("key");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("close") << QStringLiteral("close");
    QTest::newRow("call queued to the window") << QStringLiteral("queued");
}

// Whatever reaches the window before its first frame (the window is never
// shown here) finds the settings controls there, and is handled as usual.
void tst_Startup::actionBeforeFirstFrameFindsSettingsBuilt()
{
    QFETCH(QString, action);
    MainWindow window(MainWindow::SettingsBuild::AfterFirstFrame);
    MainWindowProbe probe(window);
    QVERIFY(!hasSettings(window));

    if (action == QLatin1String("key")) {
        QTest::keyPress(&window, Qt::Key_Up);
        QCOMPARE(probe.driveValue(0), 50.0f); // the speed box's starting value
        QTest::keyRelease(&window, Qt::Key_Up);
        QCOMPARE(probe.driveValue(0), 0.0f);
    } else if (action == QLatin1String("click")) {
        // A port the system does not list: the refresh drops it.
        auto *ports = window.findChild<QComboBox *>(QStringLiteral("comboBox_serialPorts"));
        ports->addItem(QStringLiteral("ttyNONE"));
        QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("button_refresh")),
                          Qt::LeftButton);
        QCOMPARE(ports->findText(QStringLiteral("ttyNONE")), -1);
    } else if (action == QLatin1String("close")) {
        QVERIFY(window.close());
    } else {
        bool ran = false;
        bool found = false;
        QMetaObject::invokeMethod(
                &window,
                [&] {
                    ran = true;
                    found = hasSettings(window);
                },
                Qt::QueuedConnection);
        QTRY_VERIFY(ran);
        QVERIFY(found);
    }
    QVERIFY(hasSettings(window));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
