#include "firstframe.h"
#include "mainwindow.h"
#include "translationlookup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Matches the installed .desktop entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.torvan.esc_companion"));

    // The tool's texts in the user's language, and Qt's own (standard
    // buttons, file dialogs) in the same one.
    QTranslator translator;
    QTranslator qtTranslator;
    if (TranslationLookup::install(app, translator, QLocale::system().uiLanguages()))
        TranslationLookup::installQt(app, qtTranslator, translator.language());

    // The toolbar and the settings panel start hidden: they are built once
    // the window is on the screen.
    MainWindow window(MainWindow::SettingsBuild::AfterFirstFrame);
    // Start-up measurement only (bench/bench_startup): report and quit once
    // the window has painted its first frame.
    if (qEnvironmentVariableIsSet("COMPANION_QUIT_AFTER_FIRST_FRAME"))
        FirstFrame::quitAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
