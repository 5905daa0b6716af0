// Every text of the main window, the setup wizard's dialogs and its message
// boxes, the command questions, the About box and the settings-file
// comparison is shown whole at the default fonts of the common Linux desktops, in
// each state that changes the window's texts; and the wiring diagram lies
// under none of the settings panel's labels and controls.
//
// Built as tst_textfit, it checks the source texts at every desktop font.
// Built as tst_languagefit (COMPANION_FIT_EVERY_LANGUAGE), it checks the
// texts of every catalogue at DejaVu Sans 10 and at the font for Chinese,
// Japanese and Korean.
#include "clippedtexts.h"
#ifndef COMPANION_NO_EMULATED_ESC
#include "connectedwindow.h"
#endif
#include "desktopfonts.h"
#include "escdefaults.h"
#include "filedialoganswers.h"
#include "filemenus.h"
#include "installedlanguage.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "diagrampainter.h"
#include "modalanswerer.h"
#ifndef COMPANION_NO_EMULATED_ESC
#include "wizardtour.h"
#endif

#include <QApplication>
#include <QFontInfo>
#include <QAction>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The longest texts of the status and version labels: the longest status
// with a long port name, and a version of the full 20 characters a record
// holds.
const QString longPortName = QStringLiteral("ttyXRUSB10");
const QString longestStatus = QStringLiteral("Failed to connect to ") + longPortName;
const QString longestFirmwareVersion = QStringLiteral("2.10.14-rc.3+b7f0e2a");

// The two long receiver modes, "SBUS (Inverted - FRSKY)" and "SBUS (Normal -
// FUTABA)"; which is wider depends on the font.
constexpr std::uint8_t Ppm = 0;
constexpr std::uint8_t SbusInverted = 1;
constexpr std::uint8_t SbusNormal = 2;
constexpr std::uint8_t LastSbusChannel = 15; // "SBUS 16"
constexpr std::uint8_t NoChannel = 16; // "Disable"

// A record whose lists all select their widest item.
SettingsRecord record(std::uint8_t receiverMode, bool mixing, bool auxOut)
{
    SettingsRecord r = EscDefaults::record();
    r.setReceiverMode(receiverMode);
    r.setEnableMixing(mixing ? 2 : 0);
    r.setControlSource1Ppm(1); // "PPM 2 (Yellow)"
    r.setControlSource2Ppm(1);
    r.setControlSource1Sbus(LastSbusChannel);
    r.setControlSource2Sbus(LastSbusChannel);
    r.setAuxOutControlSource(auxOut ? LastSbusChannel : NoChannel);
    r.setDisarmControlSource(LastSbusChannel);
    r.setIMUDisableControlSource(NoChannel);
    r.setFirmwareVersion(longestFirmwareVersion);
    return r;
}

#ifdef COMPANION_FIT_EVERY_LANGUAGE
const DesktopFont fitFonts[] = {
    { "DejaVu Sans", 10, "fonts-dejavu-core" },
    { "WenQuanYi Micro Hei", 10, "fonts-wqy-microhei" },
};
QStringList fitLanguages()
{
    return catalogueLanguages();
}
#else
const auto &fitFonts = desktopFonts;
// No catalogue: the source texts.
QStringList fitLanguages()
{
    return { QString() };
}
#endif

// The font and the language of one row, for the life of the object.
struct FitSetting
{
    FitSetting(int font, const QString &language)
        : installed(language.isEmpty() ? QStringList { QStringLiteral("C") }
                                       : QStringList { QString(language).replace('_', '-') })
    {
        QApplication::setFont(fitFonts[font].font());
    }
    InstalledLanguage installed;
};

void addFitColumns()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("language");
}

// Each font and language, and a row name that gives both.
void forEachFit(const std::function<void(int font, const QString &language, const QByteArray &name)>
                        &addRow)
{
    for (const QString &language : fitLanguages()) {
        for (int font = 0; font < int(std::size(fitFonts)); ++font) {
            QByteArray name = QByteArray(fitFonts[font].family) + ' '
                    + QByteArray::number(fitFonts[font].points);
            if (!language.isEmpty())
                name.prepend(language.toLatin1() + ", ");
            addRow(font, language, name);
        }
    }
}

// The wiring diagram at the panel's scale 1.
const QSize diagramSize(980, 583);

void settle(QWidget &window, const QSize &size)
{
    window.resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The window just large enough to show the whole settings panel unscrolled.
void showWholePanel(QWidget &window, Ui::MainWindow &ui)
{
    const QSize missing = ui.deviceProperties->size()
            - ui.scrollArea_deviceProperties->viewport()->size();
    settle(window, window.size() + missing.expandedTo(QSize(0, 0)));
}

// Where the picture behind the panel shows under one of its labels or
// controls, or past the diagram's own area (a repeat); one line for each.
QStringList pictureOverlaps(Ui::MainWindow &ui)
{
    QWidget *panel = ui.deviceProperties;
    const QList<QWidget *> boxes = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *box : boxes)
        box->hide();
    const QImage backdrop = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QWidget *box : boxes)
        box->show();
    const QRgb plain = panel->palette().color(QPalette::Window).rgb() | 0xff000000;
    const qreal ratio = backdrop.devicePixelRatio();
    const auto firstDrawn = [&](const QRect &logical, const QRect &except) -> QString {
        const QRect area = QRect(logical.topLeft() * ratio, logical.size() * ratio)
                & backdrop.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!except.contains(QPoint(x, y) / ratio) && backdrop.pixel(x, y) != plain)
                    return QStringLiteral("(%1, %2)").arg(x / ratio).arg(y / ratio);
            }
        }
        return {};
    };

    QStringList overlaps;
    for (QWidget *box : boxes) {
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->parentWidget() != box)
                continue;
            const QRect place(widget->mapTo(panel, QPoint()), widget->size());
            const QString at = firstDrawn(place, QRect());
            if (!at.isEmpty())
                overlaps << QStringLiteral("%1 lies over the picture at %2")
                                    .arg(widget->objectName(), at);
        }
    }
    const QSizeF drawn = QSizeF(diagramSize) * ui.diagram->scale();
    const QRect diagram(QPoint(), QSize(qCeil(drawn.width()), qCeil(drawn.height())));
    const QString repeat = firstDrawn(panel->rect(), diagram);
    if (!repeat.isEmpty())
        overlaps << QStringLiteral("the picture shows past the diagram at %1").arg(repeat);
    return overlaps;
}

} // namespace

Q_DECLARE_METATYPE(SettingsRecord)

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
#ifndef COMPANION_NO_EMULATED_ESC
    void wizard_data();
    void wizard();
    void questionsAndDialogs_data() { wizard_data(); }
    void questionsAndDialogs();
#endif

private:
    QFont defaultFont;
};

void tst_TextFit::initTestCase()
{
    QVERIFY(!fitLanguages().isEmpty()); // a catalogue each, in tst_languagefit
    defaultFont = QApplication::font();
    // A missing font would be replaced by another and prove nothing.
    for (const DesktopFont &font : fitFonts) {
        const QString family = QString::fromLatin1(font.family);
        const QFontInfo info(QFont(family, font.points));
        QVERIFY2(info.family() == family,
                 qPrintable(QStringLiteral("%1 is not installed (Debian package %2, installed by "
                                           "scripts/setup.sh --tests)")
                                    .arg(family, QLatin1String(font.package))));
    }
}

void tst_TextFit::cleanup()
{
    QApplication::setFont(defaultFont);
}

void tst_TextFit::mainWindow_data()
{
    addFitColumns();
    QTest::addColumn<SettingsRecord>("settings");

    const struct
    {
        const char *name;
        SettingsRecord settings;
    } states[] = {
        { "PPM, mixing on", record(Ppm, true, false) },
        { "PPM, mixing off", record(Ppm, false, false) },
        { "SBUS, mixing on", record(SbusInverted, true, false) },
        { "SBUS, mixing off", record(SbusInverted, false, false) },
        { "SBUS with aux, mixing on", record(SbusNormal, true, true) },
        { "SBUS with aux, mixing off", record(SbusInverted, false, true) },
    };
    forEachFit([&](int font, const QString &language, const QByteArray &name) {
        for (const auto &state : states)
            QTest::addRow("%s, %s", name.constData(), state.name)
                    << font << language << state.settings;
    });
}

void tst_TextFit::mainWindow()
{
    QFETCH(int, font);
    QFETCH(QString, language);
    QFETCH(SettingsRecord, settings);
    const FitSetting setting(font, language);

    MainWindow window;
    MainWindowProbe probe(window);
    probe.setWorkingSettings(settings);
    probe.loadSettingsFields();
    probe.ui().label_serialPortStatus->setText(longestStatus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // At its least size, all but the panel (which scrolls) shows whole.
    settle(window, window.minimumSizeHint());
    QStringList clipped = clippedTexts(&window, probe.ui().scrollArea_deviceProperties);
    QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));

    showWholePanel(window, probe.ui());
    clipped = clippedTexts(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));
    const QStringList overlaps = pictureOverlaps(probe.ui());
    QVERIFY2(overlaps.isEmpty(),
             qPrintable(QLatin1Char('\n') + overlaps.join(QLatin1Char('\n'))));
}

// The wizard and the questions come with an ESC connected: the emulated one.
#ifndef COMPANION_NO_EMULATED_ESC
void tst_TextFit::wizard_data()
{
    addFitColumns();
    forEachFit([](int font, const QString &language, const QByteArray &name) {
        QTest::newRow(name.constData()) << font << language;
    });
}

// One run that opens every kind of box and dialog the wizard has, the
// longest texts among them.
void tst_TextFit::wizard()
{
    QFETCH(int, font);
    QFETCH(QString, language);
    const FitSetting setting(font, language);
    ConnectedWindow rig;
    rig.probe.setMotorTestPause(0); // its texts are checked here, not its timing
    rig.window->show();
    QVERIFY(rig.connect());

    ModalAnswerer answerer;
    answerWizardTour(answerer);
    rig.probe.ui().pushButton_setupWizard->click();

    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.unanswered(), 0);
    const QStringList clipped = answerer.clippedTextsSeen();
    QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));
}

// The questions before Reset Defaults (its longer text, with unsaved edits)
// and Calibrate IMU, the About box, and the comparison of a settings file
// with the form.
void tst_TextFit::questionsAndDialogs()
{
    QFETCH(int, font);
    QFETCH(QString, language);
    const FitSetting setting(font, language);
    ConnectedWindow rig;
    rig.window->show();
    QVERIFY(rig.connect());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    auto *menus = rig.window->findChild<FileMenus *>();
    answerFileDialogs(menus, path);
    menus->saveSettingsAction()->trigger();
    rig.probe.ui().spinBox_Deadzone->setValue(33);

    ModalAnswerer answerer;
    answerer.clickButton(QMessageBox::Cancel);
    answerer.clickButton(QMessageBox::Cancel);
    answerer.clickButton(QMessageBox::Ok);
    answerer.pressEscape();
    rig.probe.ui().pushButton_resetDefaults->click();
    rig.probe.ui().pushButton_caliubrateIMU->click();
    menus->aboutAction()->trigger();
    menus->loadSettingsAction()->trigger();

    QCOMPARE(answerer.seen().size(), 4);
    QCOMPARE(answerer.unanswered(), 0);
    const QStringList clipped = answerer.clippedTextsSeen();
    QVERIFY2(clipped.isEmpty(), qPrintable(QLatin1Char('\n') + clipped.join(QLatin1Char('\n'))));
}
#endif

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
