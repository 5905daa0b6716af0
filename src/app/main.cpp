#include "mainwindow.h"
#include "translationlookup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QTranslator translator;
    TranslationLookup::install(app, translator, QLocale::system().uiLanguages());

    MainWindow window;
    window.show();
    return app.exec();
}
