/*
 * Turns the command line into a CliOptions value and holds the help text. Qt's parser splits
 * options from positional arguments; the first positional becomes the command, and a table of
 * per-command limits then decides whether the remaining arguments and options fit it. Nothing is
 * printed here and the program is not ended: a problem comes back as a sentence in the error
 * field, which stays empty when the command line is accepted. Checks run from general to specific,
 * and the later ones rely on what the earlier ones have ruled out.
 */
#include "clioptions.h"

#include <QCommandLineParser>

namespace {
// Kept by hand, apart from the shapes table and the parser's option list, so a new command or
// option has to be added here as well.
const QString Usage = QStringLiteral(
        "Usage: torvanesc-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
        "\n"
        "Back up, restore, compare and verify the settings of a TorvanESC Dual.\n"
        "\n"
        "Commands:\n"
        "  ports [--probe]                 list the serial ports; with --probe, whether an\n"
        "                                  ESC answers on each\n"
        "  read [--port NAME] [-o FILE]    save the ESC's settings in a settings file\n"
        "                                  (standard output when no file is given)\n"
        "  write FILE [--port NAME] [--only FIELD,...]\n"
        "                                  apply the file to the ESC's settings, write\n"
        "                                  them, read them back and report every field\n"
        "                                  the ESC did not take\n"
        "  diff FILE [--port NAME | FILE2] the fields whose values differ between the\n"
        "                                  file and the ESC, or the second file\n"
        "  show FILE                       the fields of a settings file as a table\n"
        "  command NAME [--port NAME]      run one of the ESC's procedures and wait for\n"
        "                                  its acknowledgement: restore-defaults,\n"
        "                                  gyro-pid-defaults, calibrate-gyro,\n"
        "                                  detect-imu-axes\n"
        "  fields                          every setting: its kind, range or items, and\n"
        "                                  what it does\n"
        "\n"
        "Without --port the ESC is searched on every serial port, as the window's\n"
        "Auto Connect does. NAME is a port name (ttyUSB0) or a device path.\n"
        "Progress and errors go to standard error, results to standard output.\n"
        "\n"
        "Options:\n"
        "  --port NAME        the serial port of the ESC\n"
        "  -o, --output FILE  read: the settings file to write\n"
        "  --only FIELD,...   write: apply only these fields of the file (may be given\n"
        "                     more than once)\n"
        "  --probe            ports: ask every port whether an ESC answers\n"
        "  --json             machine-readable results on standard output\n"
        "  --verbose          also print the link's development log\n"
        "  -h, --help         this text\n"
        "  --version          the program's version\n"
        "\n"
        "Exit codes:\n"
        "  0    success (diff: no differences)\n"
        "  1    diff: the settings differ\n"
        "  2    usage: the command line is wrong\n"
        "  3    no ESC found, or the port will not open (the reason and the fix follow)\n"
        "  4    the ESC did not acknowledge the write or the command\n"
        "  5    verification failed: the ESC holds other values than were written, or\n"
        "       did not send its settings back\n"
        "  6    bad file: a settings file cannot be read, is refused, or cannot be written\n"
        "  7    the result could not be written to standard output\n"
        "  8    the ESC's firmware is incompatible with this version of the tool\n"
        "  130  interrupted (Ctrl+C): the work stopped and the port was closed\n");

// What one command accepts. Rows are filled by position, so a new field must go into every row of
// shapes in the same place.
struct CommandShape
{
    const char *name;
    // Both limits are inclusive and count only what follows the command name: diff with 1 and 2
    // takes one file or two.
    int minimumArguments;
    int maximumArguments;
    // This flag and the three after it say whether the option of that name is permitted, not
    // whether it is required.
    bool port;
    bool output;
    bool only;
    bool probe;
};

// One command a row.
// clang-format off
const CommandShape shapes[] = {
    { "ports", 0, 0, false, false, false, true },
    { "read", 0, 0, true, true, false, false },
    { "write", 1, 1, true, false, true, false },
    { "diff", 1, 2, true, false, false, false },
    { "show", 1, 1, false, false, false, false },
    { "command", 1, 1, true, false, false, false },
    { "fields", 0, 0, false, false, false, false },
};
// clang-format on

QString checkShape(const CliOptions &options, const CommandShape &shape)
{
    const auto count = options.arguments.size();
    // Every row with a minimum above zero wants a settings file, except command. A new command
    // needing another kind of argument needs its own wording here.
    if (count < shape.minimumArguments)
        return QStringLiteral("%1 needs %2.")
                .arg(options.command, options.command == QLatin1String("command")
                                              ? QStringLiteral("a command name")
                                              : QStringLiteral("a settings file"));
    // Names just the surplus: "show a b c" allows one argument, so the message ends in "b c".
    if (count > shape.maximumArguments)
        return QStringLiteral("Too many arguments for %1: %2.")
                .arg(options.command, options.arguments.mid(shape.maximumArguments).join(u' '));
    // Gives an empty string when the option is absent or permitted, which the loop below takes as
    // no problem.
    const auto refused = [&](bool given, bool allowed, const char *option) {
        return given && !allowed ? QStringLiteral("%1 takes no %2.")
                                           .arg(options.command, QLatin1String(option))
                                 : QString();
    };
    // An empty value counts as an option not given; that holds because parse() has already turned
    // away options given with empty values. The first misfit in this order is the one reported.
    // --json and --verbose are missing because they go with every command.
    for (const QString &problem : { refused(!options.port.isEmpty(), shape.port, "--port"),
                                    refused(!options.output.isEmpty(), shape.output, "--output"),
                                    refused(!options.only.isEmpty(), shape.only, "--only"),
                                    refused(options.probe, shape.probe, "--probe") }) {
        if (!problem.isEmpty())
            return problem;
    }
    // The table permits two files and --port for diff separately; their combination can only be
    // caught here.
    if (options.command == QLatin1String("diff") && count == 2 && !options.port.isEmpty())
        return QStringLiteral("diff compares the file with the ESC or with a second file, not "
                              "both.");
    return {};
}
} // namespace

// Expects the program name as the first element, since QCommandLineParser skips it.
CliOptions CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    // Makes -port mean the same as --port. It also means -oFILE is read as a long option called
    // oFILE, so the file name has to be separate: -o FILE.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name is what makes an option take a value; those declared without one are plain
    // switches. Descriptions stay empty because the help text is not generated by the parser.
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption output(QStringList { QStringLiteral("o"), QStringLiteral("output") },
                                    QString(), QStringLiteral("FILE"));
    const QCommandLineOption only(QStringLiteral("only"), QString(), QStringLiteral("FIELDS"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption probe(QStringLiteral("probe"));
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({ port, output, only, json, probe, verbose, help, version });
    // Unlike process(), parse() neither prints nor exits, so the caller decides how a failure is
    // shown. An unknown option or a missing value ends up here.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        if (!options.error.endsWith(u'.'))
            options.error += u'.';
        // Even a command line that does not parse gets its error as JSON.
        const qsizetype end = arguments.indexOf(QStringLiteral("--"));
        options.json = arguments.mid(0, end < 0 ? arguments.size() : end)
                               .contains(QStringLiteral("--json"));
        return options;
    }
    options.port = parser.value(port);
    options.output = parser.value(output);
    const QStringList onlyValues = parser.values(only);
    // Repeated --only options add up, keeping the first order and dropping duplicates: "--only a,b
    // --only b,,c" gives a, b, c.
    for (const QString &value : onlyValues) {
        for (const QString &field : value.split(u',', Qt::SkipEmptyParts)) {
            if (!options.only.contains(field.trimmed()))
                options.only.append(field.trimmed());
        }
    }
    options.json = parser.isSet(json);
    options.probe = parser.isSet(probe);
    options.verbose = parser.isSet(verbose);
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // Leaves before the command is looked at, so --help and --version work alone and beside an
    // incomplete command.
    if (options.help || options.version)
        return options;

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        options.error = QStringLiteral("No command given.");
        return options;
    }
    options.command = positional.takeFirst();
    options.arguments = positional;
    // "--port ''" parses without error but yields an empty value, which would later look like no
    // --port at all and start a search of all ports. Of these three checks, the last that fails
    // supplies the message.
    if (parser.isSet(port) && options.port.isEmpty())
        options.error = QStringLiteral("--port needs a port name.");
    if (parser.isSet(output) && options.output.isEmpty())
        options.error = QStringLiteral("--output needs a file name; without it the settings go "
                                       "to standard output.");
    if (parser.isSet(only) && options.only.isEmpty())
        options.error = QStringLiteral("--only needs field names.");
    if (!options.error.isEmpty())
        return options;
    // Command and arguments must be set by now, as checkShape() reads both. Names match exactly,
    // including case.
    for (const CommandShape &shape : shapes) {
        if (options.command == QLatin1String(shape.name)) {
            options.error = checkShape(options, shape);
            return options;
        }
    }
    options.error = QStringLiteral("Unknown command: %1.").arg(options.command);
    return options;
}

QString CliOptions::helpText()
{
    return Usage;
}
