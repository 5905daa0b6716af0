// The command-line program: backup, restore, comparison and verification of
// an ESC's settings, for scripts.
#include "clicommands.h"
#include "clioptions.h"
#include "exitcode.h"
#include "interruptwatch.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvanesc-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(COMPANION_VERSION));
    const CliOptions options = CliOptions::parse(QCoreApplication::arguments());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (options.help) {
        out << CliOptions::helpText();
        return ExitCode::Ok;
    }
    if (options.version) {
        out << "torvanesc-cli " << COMPANION_VERSION << '\n';
        return ExitCode::Ok;
    }
    if (!options.error.isEmpty()) {
        err << options.error << "\nSee torvanesc-cli --help.\n";
        return ExitCode::Usage;
    }
    if (!options.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const InterruptWatch interrupt;
    return CliCommands(options, interrupt).run();
}
