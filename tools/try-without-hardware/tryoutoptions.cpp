#include "tryoutoptions.h"

#include <QCommandLineParser>

std::optional<TryOutOptions> TryOutOptions::parse(const QStringList &arguments,
                                                  const QString &defaultToolPath, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Starts the companion tool with an emulated ESC on /dev/ttyUSB0, "
                           "in a private mount namespace, and logs each frame the tool sends. "
                           "Ends when the tool ends. Needs no root where user namespaces are "
                           "open to ordinary users; elsewhere it asks sudo."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Show this help."));
    const QCommandLineOption tool(QStringLiteral("tool"),
                                  QStringLiteral("The companion tool to start (default: %1).")
                                          .arg(defaultToolPath),
                                  QStringLiteral("path"), defaultToolPath);
    parser.addOption(help);
    parser.addOption(tool);
    EmulatorOptions::addTo(parser);
    parser.addPositionalArgument(
            QStringLiteral("-- command"),
            QStringLiteral("Run this command instead of the tool, e.g. for a quick check."),
            QStringLiteral("[-- command [args...]]"));

    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    TryOutOptions options;
    options.helpText = parser.helpText();
    options.help = parser.isSet(help);
    if (options.help)
        return options;

    options.command = parser.positionalArguments();
    // Anything else before "--" is a typo, not a command.
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    if (!options.command.isEmpty() && separator < 0) {
        *error = QStringLiteral("unexpected argument \"%1\" (a command to run instead of the "
                                "tool goes after --)")
                         .arg(options.command.first());
        return std::nullopt;
    }
    if (separator >= 0 && options.command.isEmpty()) {
        *error = QStringLiteral("no command after --");
        return std::nullopt;
    }
    options.toolPath = parser.value(tool);
    const std::optional<EmulatorOptions> esc = EmulatorOptions::read(parser, error);
    if (!esc)
        return std::nullopt;
    options.esc = *esc;
    return options;
}
