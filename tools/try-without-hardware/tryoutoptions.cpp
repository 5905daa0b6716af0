/*
 * Turns the raw argument list into a TryOutOptions, or into nothing with *error set. It runs
 * without an application object, so it parses the list it is given and puts the program name into
 * the help text itself. Help returns early; otherwise the command after "--", the cable timings
 * and the emulator's own options are checked in that order, and the first failure ends the parse.
 */
#include "tryoutoptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <utility>

std::optional<TryOutOptions> TryOutOptions::parse(const QStringList &arguments,
                                                  const QString &defaultToolPath, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Starts the companion tool with an emulated ESC on /dev/ttyUSB0, "
                           "in a private mount namespace, and logs each frame the tool sends. "
                           "Ends when the tool ends. Needs no root where user namespaces are "
                           "open to ordinary users; elsewhere it asks sudo."));
    // A plain option instead of addHelpOption(): the caller prints the text and decides how to
    // exit.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Show this help."));
    const QCommandLineOption tool(QStringLiteral("tool"),
                                  QStringLiteral("The companion tool to start (default: %1).")
                                          .arg(defaultToolPath),
                                  QStringLiteral("path"), defaultToolPath);
    const QCommandLineOption verbose(
            QStringLiteral("verbose"),
            QStringLiteral("Show the tool's development log here, not in a file."));
    const QCommandLineOption unplug(
            QStringLiteral("unplug-after"),
            QStringLiteral("Pull the emulated adapter out this many seconds after the start."),
            QStringLiteral("seconds"));
    const QCommandLineOption replug(
            QStringLiteral("replug-after"),
            QStringLiteral("Plug it in again this many seconds after it was pulled out."),
            QStringLiteral("seconds"));
    parser.addOption(help);
    parser.addOption(tool);
    parser.addOption(verbose);
    parser.addOption(unplug);
    parser.addOption(replug);
    EmulatorOptions::addTo(parser);
    parser.addPositionalArgument(
            QStringLiteral("-- command"),
            QStringLiteral("Run this command instead of the tool, e.g. for a quick check."),
            QStringLiteral("[-- command [args...]]"));

    // parse() reports a bad command line through its return value, where process() would print the
    // error and end the program.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    TryOutOptions options;
    // Named as it was called; without an application object Qt cannot.
    options.helpText = parser.helpText();
    // The name lies between these two markers. 7 is the length of "Usage: ", so a text starting
    // with it gives 7, while a missing marker gives -1 + 7 = 6 and fails the check below. The help
    // text then stays as Qt wrote it.
    const qsizetype nameStart = options.helpText.indexOf(QLatin1String("Usage: ")) + 7;
    const qsizetype nameEnd = options.helpText.indexOf(QLatin1String(" [options]"));
    if (nameStart >= 7 && nameEnd > nameStart) {
        options.helpText.replace(nameStart, nameEnd - nameStart,
                                 arguments.isEmpty() ? QStringLiteral("try-without-hardware")
                                                     : QFileInfo(arguments.first()).fileName());
    }
    // Returns before the checks below, so --help works even beside a bad value such as
    // --unplug-after 0. The other fields keep their defaults then.
    options.help = parser.isSet(help);
    if (options.help)
        return options;

    // The parser leaves "--" out of the positional arguments, so the raw list is searched for it.
    // After "-- ls -l" the command is "ls" and "-l", because nothing behind the separator is read
    // as an option.
    options.command = parser.positionalArguments();
    // Anything else before "--" is a typo, not a command.
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    if (!options.command.isEmpty() && separator < 0) {
        *error = QStringLiteral("unexpected argument \"%1\" (a command to run instead of the "
                                "tool goes after --)")
                         .arg(options.command.first());
        return std::nullopt;
    }
    // A bare "--" at the end would otherwise start the tool as if no command had been meant.
    if (separator >= 0 && options.command.isEmpty()) {
        *error = QStringLiteral("no command after --");
        return std::nullopt;
    }
    options.toolPath = parser.value(tool);
    options.verbose = parser.isSet(verbose);
    // Pairs each option with the field it fills, so both get the same check and the same message.
    // An option that is not given leaves its field as it was.
    for (const auto &[option, seconds] : { std::pair(&unplug, &options.unplugAfterSeconds),
                                           std::pair(&replug, &options.replugAfterSeconds) }) {
        if (!parser.isSet(*option))
            continue;
        bool ok = false;
        *seconds = parser.value(*option).toInt(&ok);
        // "90" passes; "0", "3601" and "1.5" do not, the last because toInt() rejects it. As 0 is
        // refused here, it can stand for "not given" below and in the launcher. The upper limit
        // also keeps the later conversion to milliseconds within an int: 3600 gives 3600000.
        if (!ok || *seconds < 1 || *seconds > 3600) {
            *error = QStringLiteral("--%1 takes a whole number of seconds from 1 to 3600, not "
                                    "\"%2\"")
                             .arg(option->names().constFirst(), parser.value(*option));
            return std::nullopt;
        }
    }
    // Tested after the loop, when both fields are final, so the order of the two options on the
    // command line does not matter.
    if (options.replugAfterSeconds > 0 && options.unplugAfterSeconds == 0) {
        *error = QStringLiteral("--replug-after needs --unplug-after: the adapter is plugged in "
                                "again only once it was pulled out");
        return std::nullopt;
    }
    // Reads the options that addTo() registered above. error is passed on, so the message for a
    // bad one comes from there.
    const std::optional<EmulatorOptions> esc = EmulatorOptions::read(parser, error);
    if (!esc)
        return std::nullopt;
    options.esc = *esc;
    return options;
}
