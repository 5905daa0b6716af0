// The interface's languages: which catalogue the lookup picks, the proofread
// English the English catalogue gives the window, the source texts under the
// C locale, Qt's own catalogue, and catalogues with nothing left undone.
#ifndef COMPANION_NO_EMULATED_ESC
#include "connectedwindow.h"
#endif
#include "diagrampainter.h"
#include "escdefaults.h"
#include "filedialoganswers.h"
#include "filemenus.h"
#include "installedlanguage.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "modalanswerer.h"
#include "portopenadvice.h"
#include "translationlookup.h"
#ifndef COMPANION_NO_EMULATED_ESC
#include "wizardtour.h"
#endif

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QString Prefix = QStringLiteral(":/i18n/Olvani_Companion_");

// Words misspelt in the source texts, which no English reader should see.
const QStringList Typos = { "Reciever",    "Gryroscope", "Sensitvity", "configfure", "Lef-Right",
                            "tempereture", "modifyer",   "intergral",  "derivitive" };

// Every text, tooltip and What's This the window and its menus carry, shown
// now or in another state of the form.
QStringList textsOf(QWidget *window)
{
    QStringList texts { window->windowTitle() };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        texts << widget->toolTip() << widget->whatsThis();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
    }
    for (QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// The record with onboard mixing on or off: the control-source labels and
// the IMU tooltips differ.
SettingsRecord recordWithMixing(bool on)
{
    SettingsRecord record = EscDefaults::record();
    record.setEnableMixing(on ? 1 : 0);
    record.setEnableGyro(on ? 1 : 0);
    return record;
}

#ifndef COMPANION_NO_EMULATED_ESC
// A pseudo-translation: what a catalogue gives, bracketed. A text on screen
// with words outside the brackets did not pass through translation.
class BracketingTranslator : public QTranslator
{
public:
    explicit BracketingTranslator(const QTranslator &catalogue) : catalogue(catalogue) { }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        const QString text = catalogue.translate(context, source, disambiguation, n);
        return text.isEmpty() ? text : QStringLiteral("\u27e6%1\u27e7").arg(text);
    }

private:
    const QTranslator &catalogue;
};

// The German catalogues, the program's and Qt's, bracketed, for the life of
// the object.
struct PseudoTranslation
{
    PseudoTranslation()
    {
        loaded = own.load(Prefix + QStringLiteral("de"))
                && TranslationLookup::installQt(*qApp, qt, QStringLiteral("de"));
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::installTranslator(&bracketedQt);
        QCoreApplication::installTranslator(&bracketedOwn);
    }
    ~PseudoTranslation()
    {
        QCoreApplication::removeTranslator(&bracketedOwn);
        QCoreApplication::removeTranslator(&bracketedQt);
    }
    QTranslator own;
    QTranslator qt;
    BracketingTranslator bracketedOwn { own };
    BracketingTranslator bracketedQt { qt };
    bool loaded = false;
};

// The texts among these with words outside the brackets (a bracketed text
// may hold another, as "%1" may be a translated text too).
QStringList untranslated(const QStringList &texts)
{
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
    QStringList found;
    for (const QString &text : texts) {
        QString rest = text;
        rest.remove(markup); // rich text's tags
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            rest.remove(innermost);
        }
        if (rest.contains(word))
            found << text;
    }
    found.removeDuplicates();
    return found;
}

#endif

// The placeholders a text fills in (%1, %L2, %n), each once, in order.
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+|%n"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

#ifndef COMPANION_NO_EMULATED_ESC
QStringList textsOf(const ModalAnswerer::Seen &box)
{
    return QStringList { box.title } + box.labels + box.buttons + box.entries;
}
#endif

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data();
    void candidates();
    void lookupInstalls_data();
    void lookupInstalls();
    void windowTexts_data();
    void windowTexts();
    void wizardTexts_data();
    void wizardTexts();
    void aboutNamesLanguage_data();
    void aboutNamesLanguage();
    void qtCatalogueFollows();
    void portAdviceReader_data();
    void portAdviceReader();
#ifndef COMPANION_NO_EMULATED_ESC
    void nothingUntranslatedOnScreen();
#endif
    void cataloguesComplete_data();
    void cataloguesComplete();
};

void tst_Translations::candidates_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("de-DE") << QStringList { "de-DE" }
                           << QStringList { Prefix + "de_DE", Prefix + "de", Prefix + "en" };
    QTest::newRow("en-US") << QStringList { "en-US" }
                           << QStringList { Prefix + "en_US", Prefix + "en" };
    QTest::newRow("pt-BR") << QStringList { "pt-BR" }
                           << QStringList { Prefix + "pt_BR", Prefix + "pt", Prefix + "en" };
    QTest::newRow("C") << QStringList { "C" } << QStringList();
    QTest::newRow("none") << QStringList() << QStringList();
    // As Qt 6.4 lists LANGUAGE=de:en: each language with its script and
    // territory too, which name the same catalogues.
    QTest::newRow("LANGUAGE=de:en")
            << QStringList { "de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US" }
            << QStringList { Prefix + "de_DE", Prefix + "de", Prefix + "en_US", Prefix + "en" };
}

void tst_Translations::candidates()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, names);
    QCOMPARE(TranslationLookup::candidates(uiLanguages), names);
}

void tst_Translations::lookupInstalls_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language"); // of the catalogue installed; empty for none
    QTest::addColumn<QString>("shown");    // what "Reciever Mode:" reads

    const QString proofread = QStringLiteral("Receiver Mode:");
    const QString source = QStringLiteral("Reciever Mode:");
    QTest::newRow("en-US") << QStringList { "en-US", "en-Latn-US", "en" } << QStringLiteral("en")
                           << proofread;
    QTest::newRow("en-GB") << QStringList { "en-GB", "en-Latn-GB", "en" } << QStringLiteral("en")
                           << proofread;
    QTest::newRow("en-AU") << QStringList { "en-AU" } << QStringLiteral("en") << proofread;
    QTest::newRow("en") << QStringList { "en" } << QStringLiteral("en") << proofread;
    QTest::newRow("de-AT") << QStringList { "de-AT", "de" } << QStringLiteral("de")
                           << QStringLiteral("Empfängermodus:");
    QTest::newRow("pt-BR") << QStringList { "pt-BR" } << QStringLiteral("pt_BR")
                           << QStringLiteral("Modo do receptor:");
    // No catalogue of its own: the proofread English, not the source.
    QTest::newRow("sv-SE") << QStringList { "sv-SE", "sv" } << QStringLiteral("en") << proofread;
    QTest::newRow("C") << QStringList { "C" } << QString() << source;
}

void tst_Translations::lookupInstalls()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, shown);

    const InstalledLanguage translation(uiLanguages);
    QCOMPARE(translation.installed(), !language.isEmpty());
    QCOMPARE(TranslationLookup::languageInUse(), language);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Reciever Mode:"), shown);
}

void tst_Translations::windowTexts_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("proofread");

    QTest::newRow("en-US") << QStringList { "en-US" } << true;
    QTest::newRow("en-GB") << QStringList { "en-GB" } << true;
    QTest::newRow("C") << QStringList { "C" } << false;
}

void tst_Translations::windowTexts()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, proofread);

    const InstalledLanguage translation(uiLanguages);
    MainWindow window(MainWindow::SettingsBuild::AtOnce);
    MainWindowProbe probe(window);
    Ui::MainWindow &ui = probe.ui();
    probe.receive(recordWithMixing(true));
    const QString mixedInvert = ui.label_Control2Invert->text();
    QStringList texts = textsOf(&window);
    probe.receive(recordWithMixing(false));
    texts << textsOf(&window);

    // One text of each kind: a label, a list's item, a tooltip, a text the
    // window sets as the form changes.
    struct Shown
    {
        QString text;
        const char *source;
        const char *corrected;
    };
    const Shown shown[] = {
        { ui.label_14->text(), "Reciever Mode:", "Receiver Mode:" },
        { ui.comboBox_ReceiverMode->itemText(0), "PPM (standard)", "PPM (standard servo)" },
        { ui.spinBox_TempThrottleRate->toolTip(),
          "The rate at which the maximum current is reduced when over the max tempereture",
          "The rate at which the maximum current is reduced when over the max temperature" },
        { ui.label_32->text(), "Steering Sensitvity", "Steering Sensitivity" },
        { mixedInvert, "Lef-Right Control Source Invert", "Left-Right Invert" },
        { ui.pushButton_saveSettings->text(), "Write settings to ESC", "Write Settings to ESC" },
    };
    for (const Shown &s : shown)
        QCOMPARE(s.text, QString::fromUtf8(proofread ? s.corrected : s.source));

    const QRegularExpression typo(QStringLiteral("\\b(%1)").arg(Typos.join(QLatin1Char('|'))),
                                  QRegularExpression::CaseInsensitiveOption);
    const QStringList misspelt = texts.filter(typo);
    if (proofread)
        QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QStringLiteral("\n"))));
    else
        QVERIFY(!misspelt.isEmpty()); // the source texts, typos and all
}

void tst_Translations::wizardTexts_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("receiverQuestion");

    const QString guide =
            QStringLiteral("\n\nThis wizard will guide you through setting up your ESC.");
    QTest::newRow("en-US") << QStringList { "en-US" }
                           << QStringLiteral("Welcome to the Torvan Dual ESC setup wizard!") + guide
                           << QStringLiteral(
                                      "Would you like to configure the receiver (RX) settings?");
    QTest::newRow("C") << QStringList { "C" }
                       << QStringLiteral("Welcome to the Torvan Dual esc setup wizard!") + guide
                       << QStringLiteral(
                                  "Would you like to configfure the reciever (RX) settings?");
}

// The wizard's first boxes, up to the Cancel of its first question.
void tst_Translations::wizardTexts()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, welcome);
    QFETCH(QString, receiverQuestion);

    const InstalledLanguage translation(uiLanguages);
    MainWindow window(MainWindow::SettingsBuild::AtOnce);
    MainWindowProbe probe(window);
    ModalAnswerer answerer;
    answerer.clickButton(QMessageBox::Ok);
    answerer.clickButton(QMessageBox::Cancel);
    probe.ui().pushButton_setupWizard->click();
    QCOMPARE(answerer.unanswered(), 0);
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(0).text, welcome);
    QCOMPARE(answerer.seen().at(1).text, receiverQuestion);
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Setup Wizard \u2014 Receiver (1 of 3)"));
}

void tst_Translations::aboutNamesLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("line");

    QTest::newRow("en-GB") << QStringList { "en-GB" } << QStringLiteral("Language: English");
    QTest::newRow("C") << QStringList { "C" }
                       << QStringLiteral("Language: English, as written in the program");
}

void tst_Translations::aboutNamesLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, line);

    const InstalledLanguage translation(uiLanguages);
    MainWindow window(MainWindow::SettingsBuild::AtOnce);
    ModalAnswerer answerer;
    answerer.clickButton(QMessageBox::Ok);
    window.findChild<FileMenus *>()->aboutAction()->trigger();
    QCOMPARE(answerer.seen().size(), 1);
    const QString text = answerer.seen().at(0).text;
    QVERIFY2(text.endsWith(QStringLiteral("\n\n") + line), qPrintable(text));
}

// Qt's own texts come from the catalogue Debian ships for the language.
void tst_Translations::qtCatalogueFollows()
{
    QTranslator qt;
    QVERIFY(TranslationLookup::installQt(*qApp, qt, QStringLiteral("de")));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(&qt);
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
}

// The window gives a port's advice in the user's language, built from the
// catalogue's sentences; the command-line program prints it as written.
void tst_Translations::portAdviceReader_data()
{
    QTest::addColumn<PortOpenAdvice::System>("system");
    QTest::addColumn<QString>("window");

    QTest::newRow("Linux") << PortOpenAdvice::System::Linux
                           << QStringLiteral("Grund: gone. Der Port ist verschwunden: Prüfen Sie "
                                             "das Kabel und klicken Sie dann auf Aktualisieren "
                                             "(⟳). Unter Debian");
    QTest::newRow("Windows")
            << PortOpenAdvice::System::Windows
            << QStringLiteral("Grund: gone. Der Port ist nicht vorhanden: Der Adapter ist nicht "
                              "angeschlossen oder sein Treiber fehlt. Der Geräte-Manager sollte "
                              "den Adapter unter „Anschlüsse (COM & LPT)“ aufführen; wird er als "
                              "unbekanntes Gerät angezeigt, installieren Sie den Treiber für "
                              "seinen Chip (CP210x, CH340 oder FTDI) von der Website des "
                              "Chipherstellers. Prüfen Sie das Kabel und klicken Sie dann auf "
                              "Aktualisieren (⟳).");
}

void tst_Translations::portAdviceReader()
{
    QFETCH(PortOpenAdvice::System, system);
    QFETCH(QString, window);

    PortOpenFailure missing;
    missing.portName = QStringLiteral("COM5");
    missing.error = QSerialPort::DeviceNotFoundError;
    missing.errorString = QStringLiteral("gone");
    const InstalledLanguage german(QStringList { QStringLiteral("de") });
    QVERIFY(german.installed());
    const QString shown = PortOpenAdvice::text(missing, PortOpenAdvice::Reader::Window, system);
    QVERIFY2(shown.startsWith(window), qPrintable(shown));
    const QString printed =
            PortOpenAdvice::text(missing, PortOpenAdvice::Reader::CommandLine, system);
    QVERIFY2(printed.startsWith(QStringLiteral("Reason: gone. The port ")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("list the ports again (torvanesc-cli ports).")),
             qPrintable(printed));
}

#ifndef COMPANION_NO_EMULATED_ESC
// Under the pseudo-translation: the window in each state that changes its
// texts, with its menus and tooltips; every kind of box and dialog of the
// wizard, the commands, the About box and a settings file; the console.
void tst_Translations::nothingUntranslatedOnScreen()
{
    const PseudoTranslation pseudo;
    QVERIFY(pseudo.loaded);
    ConnectedWindow rig;
    rig.probe.setMotorTestPause(0);
    QWidget *window = rig.window.get();
    QStringList seen = textsOf(window);
    window->show();
    QVERIFY(rig.connect());
    for (const bool mixing : { true, false }) {
        for (const std::uint8_t receiverMode : { 0, 1, 2 }) {
            SettingsRecord record = recordWithMixing(mixing);
            record.setReceiverMode(receiverMode);
            record.setAuxOutControlSource(receiverMode == 2 ? 3 : 16);
            rig.probe.receive(record);
            seen << textsOf(window) << rig.probe.ui().diagram->captionTexts();
        }
    }

    ModalAnswerer answerer;
    answerWizardTour(answerer);
    rig.probe.ui().pushButton_setupWizard->click();
    rig.probe.ui().spinBox_Deadzone->setValue(33); // a Reset Defaults with edits
    seen << textsOf(window);
    answerer.clickButton(QMessageBox::Cancel);
    rig.probe.ui().pushButton_resetDefaults->click();
    answerer.clickButton(QMessageBox::Cancel);
    rig.probe.ui().pushButton_caliubrateIMU->click();
    answerer.clickButton(QMessageBox::Ok);
    auto *menus = window->findChild<FileMenus *>();
    menus->aboutAction()->trigger();

    // A settings file that differs from the form: its comparison dialog.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    answerFileDialogs(menus, path);
    menus->saveSettingsAction()->trigger();
    rig.probe.ui().spinBox_Deadzone->setValue(34);
    answerer.pressEscape();
    menus->loadSettingsAction()->trigger();

    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.unanswered(), 0);
    for (const ModalAnswerer::Seen &box : answerer.seen())
        seen << textsOf(box);
    seen << rig.consoleLines();
    seen.removeAll(QString());

    // The port's name is the system's, not a text of the program.
    seen.removeAll(rig.portName());
    const QStringList missed = untranslated(seen);
    QVERIFY2(missed.isEmpty(), qPrintable(QLatin1Char('\n') + missed.join(QLatin1Char('\n'))));
}
#endif

void tst_Translations::cataloguesComplete_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(COMPANION_I18N_DIR));
    const QStringList files = dir.entryList({ QStringLiteral("*.ts") }, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

// Every entry translated and current: lupdate marks a new text "unfinished"
// and a text gone from the sources "vanished" or "obsolete"; a translation
// fills in the placeholders its source does, no more and no fewer. The file's
// name gives its language, which the About box names, and it is embedded.
void tst_Translations::cataloguesComplete()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString base = QFileInfo(path).completeBaseName();
    QVERIFY2(QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(base)), "not embedded");

    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList undone;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            QCOMPARE(QStringLiteral("Olvani_Companion_")
                             + xml.attributes().value(QLatin1String("language")).toString(),
                     base);
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            // A control character of a source text is a <byte> element.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty() || text.isEmpty()) {
                undone << QStringLiteral("%1 \"%2\": %3")
                                  .arg(context, source,
                                       type.isEmpty() ? QStringLiteral("empty") : type);
            } else if (placeholdersOf(text) != placeholdersOf(source)) {
                undone << QStringLiteral("%1 \"%2\": placeholders %3")
                                  .arg(context, source, placeholdersOf(text).join(u' '));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(undone.isEmpty(), qPrintable(undone.join(QStringLiteral("\n"))));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
