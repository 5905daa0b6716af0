// Start-up: the translation lookup and the window's lifecycle.
#include "escdefaults.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "translationlookup.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QTest>
#include <QTranslator>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void lookupNames_data();
    void lookupNames();
    void embeddedCatalogueIsNeverPicked();
    void windowTitleAndCleanClose();
    void panelShowsOnOneCore();
};

void tst_Startup::lookupNames_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("en-GB") << QStringList { "en-GB" }
                           << QStringList { ":/i18n/Olvani_Companion_en_GB" };
    QTest::newRow("order kept") << QStringList { "de-DE", "en-US" }
                                << QStringList { ":/i18n/Olvani_Companion_de_DE",
                                                 ":/i18n/Olvani_Companion_en_US" };
    QTest::newRow("none") << QStringList() << QStringList();
}

void tst_Startup::lookupNames()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, names);
    QCOMPARE(TranslationLookup::candidates(uiLanguages), names);
}

void tst_Startup::embeddedCatalogueIsNeverPicked()
{
    // The catalogue is compiled in under a name the lookup never produces, so
    // the tool runs untranslated whatever the user's languages are.
    QVERIFY(QFile::exists(":/i18n/TorvanEsc_Companion_en_GB.qm"));
    QTranslator translator;
    QVERIFY(!TranslationLookup::install(*qApp, translator, { "en-GB", "en-US", "de-DE" }));
    QVERIFY(translator.isEmpty());
}

void tst_Startup::windowTitleAndCleanClose()
{
    // A user who starts the tool from a terminal sees no warning, at start or
    // on close. The offscreen platform's own note about size hints is not the
    // program's.
    QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
    auto *window = new MainWindow;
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

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
