// The command-line program's `fields`: every field of the record with its
// kind, range or items, and help, as text and as JSON.
#include "clirun.h"
#include "settingsformfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;

namespace {

// The program under test is the binary whose path the build passes in as the TORVANESC_CLI macro.
// It runs as a separate process, so the tests see only its exit code and its output.
CliRun run(const QStringList &arguments)
{
    return CliRun::run(QStringLiteral(TORVANESC_CLI), arguments, 10000);
}

} // namespace

class tst_CliFields : public QObject
{
    Q_OBJECT

private slots:
    void jsonListsEveryField();
    void textListsEveryField();
    void takesNoArguments_data();
    void takesNoArguments();
};

// Rows and table entries are paired by index, so the program must print the fields in the order of
// SettingsFormFields::all as well as completely.
void tst_CliFields::jsonListsEveryField()
{
    const CliRun result = run({ QStringLiteral("fields"), QStringLiteral("--json") });
    QCOMPARE(result.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray rows = document.array();
    // This must stay ahead of the loop: a failed QCOMPARE leaves the function, and without it a
    // surplus row would index past the end of the table.
    QCOMPARE(rows.size(), qsizetype(std::size(SettingsFormFields::all)));

    for (qsizetype i = 0; i < rows.size(); ++i) {
        const FormField &formField = SettingsFormFields::all[std::size_t(i)];
        const QJsonObject row = rows.at(i).toObject();
        const QByteArray name = formField.field.name;
        QCOMPARE(row.value(QStringLiteral("field")).toString().toLatin1(), name);
        QVERIFY2(!row.value(QStringLiteral("help")).toString().isEmpty(), name);
        QCOMPARE(row.value(QStringLiteral("kind")).toString(),
                 SettingsFormFields::kindName(formField.kind));
        // List kinds carry items, Flag carries neither items nor a range, and every other kind
        // carries minimum, maximum and step.
        if (SettingsFormFields::isList(formField.kind)) {
            const QJsonArray items = row.value(QStringLiteral("items")).toArray();
            const QStringList texts = SettingsFormFields::listItems(formField.kind);
            QCOMPARE(items.size(), texts.size());
            for (qsizetype item = 0; item < items.size(); ++item) {
                // An item's value is its position in the list, counted from 0, so reordering the
                // texts changes what each number means.
                QCOMPARE(items.at(item)[QStringLiteral("value")].toInt(), int(item));
                QCOMPARE(items.at(item)[QStringLiteral("text")].toString(), texts.at(item));
            }
        } else if (formField.kind != Kind::Flag) {
            QCOMPARE(row.value(QStringLiteral("minimum")).toDouble(), formField.minimum);
            QCOMPARE(row.value(QStringLiteral("maximum")).toDouble(), formField.maximum);
            QCOMPARE(row.value(QStringLiteral("step")).toDouble(), formField.step);
        }
    }
}

void tst_CliFields::textListsEveryField()
{
    const CliRun result = run({ QStringLiteral("fields") });
    QCOMPARE(result.exitCode, 0);
    const QString text = QString::fromUtf8(result.out);
    for (const FormField &formField : SettingsFormFields::all) {
        const QString heading = QStringLiteral("%1 (%2)\n").arg(
                QLatin1String(formField.field.name), QString::fromUtf8(formField.label));
        QVERIFY2(text.contains(heading), formField.field.name);
        // The help is wrapped: its words stand in order, lines indented.
        const qsizetype at = text.indexOf(heading);
        // A field's block runs from its heading to the next blank line, so text belonging to a
        // neighbouring field cannot satisfy the checks below.
        const QString block = text.mid(at, text.indexOf(QStringLiteral("\n\n"), at) - at);
        QVERIFY2(block.contains(SettingsFormFields::rangeText(formField)), formField.field.name);
        // Sections count from 0, so 2 skips the heading and the line after it and takes the rest.
        // simplified() turns each run of line breaks and indentation into one space, which makes
        // the comparison independent of where the help was wrapped.
        QCOMPARE(block.section(u'\n', 2).simplified(),
                 QString::fromUtf8(formField.help).simplified());
    }
    // The limit applies to the whole output, not just to the help.
    for (const QString &line : text.split(u'\n'))
        QVERIFY2(line.size() <= 78, qPrintable(line));
}

void tst_CliFields::takesNoArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a file") << QStringList { QStringLiteral("fields"), QStringLiteral("x.json") };
    QTest::newRow("a port") << QStringList { QStringLiteral("fields"), QStringLiteral("--port"),
                                             QStringLiteral("ttyUSB0") };
}

// A stray file name and an option of other commands are both refused with exit code 2, and
// standard output stays empty so that a script reading it gets no partial list.
void tst_CliFields::takesNoArguments()
{
    QFETCH(QStringList, arguments);
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_CliFields)
#include "tst_clifields.moc"
