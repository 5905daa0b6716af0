// The command-line program: backup, restore, comparison and verification of
// an ESC's settings, for scripts.
#include "clicommands.h"
#include "clioptions.h"
#include "exitcode.h"
#include "interruptwatch.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTextStream>

namespace {
// Ends a run that did no work: the text must still reach standard output.
int finish(QTextStream &out, QTextStream &err, int code)
{
    QString reason;
    if (CliCommands::flushOutput(out, &reason))
        return code;
    err << "Cannot write the result to standard output: " << reason << ".\n";
    // A failure already decided keeps its code: Usage stays 2, while Ok becomes OutputFailed, 7.
    return code == ExitCode::Ok ? ExitCode::OutputFailed : code;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvanesc-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(COMPANION_VERSION));
    const CliOptions options = CliOptions::parse(QCoreApplication::arguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Help and version are handled before the error, so they are printed even when parsing also
    // reported one.
    if (options.help) {
        out << CliOptions::helpText();
        return finish(out, err, ExitCode::Ok);
    }
    if (options.version) {
        out << "torvanesc-cli " << COMPANION_VERSION << '\n';
        return finish(out, err, ExitCode::Ok);
    }
    if (!options.error.isEmpty()) {
        err << options.error << "\nSee torvanesc-cli --help.\n";
        // With --json a script reading standard output gets the error as an object too, besides
        // the plain text on standard error.
        if (options.json) {
            out << QJsonDocument(QJsonObject { { QStringLiteral("error"), options.error },
                                               { QStringLiteral("exitCode"), ExitCode::Usage } })
                            .toJson();
        }
        return finish(out, err, ExitCode::Usage);
    }
    if (!options.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Created after the application object, because its socket notifier needs Qt's event handling.
    // The runs that returned above do no port work and keep the default Ctrl+C. It outlives run(),
    // which holds a reference to it.
    const InterruptWatch interrupt;
    return CliCommands(options, interrupt).run();
}
