/*
 * Renders the table SettingsFormFields::all in two forms, as wrapped plain text and as a JSON
 * array, both in the table's order. Names, ranges and list items come from the same
 * SettingsFormFields helpers, so the two forms agree; nothing is stored between calls.
 */
#include "fieldlisting.h"

#include "settingsformfields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace FieldListing {

namespace {

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;

constexpr int LineWidth = 78;
const QString Indent = QStringLiteral("    ");

QString wrapped(const QString &text)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // Counts the indent and the joining space: a line of 68 characters takes a word of 5 (4 +
        // 68 + 1 + 5 = 78), while a word of 6 starts a new line. A word too long for any line
        // stays whole on a line of its own.
        if (!line.isEmpty() && Indent.size() + line.size() + 1 + word.size() > LineWidth) {
            lines.append(Indent + line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(Indent + line);
    return lines.join(u'\n');
}

QJsonObject fieldJson(const FormField &formField)
{
    QJsonObject object { { QStringLiteral("field"), QLatin1String(formField.field.name) },
                         { QStringLiteral("label"), QString::fromUtf8(formField.label) },
                         { QStringLiteral("kind"), SettingsFormFields::kindName(formField.kind) },
                         { QStringLiteral("range"), SettingsFormFields::rangeText(formField) },
                         { QStringLiteral("fromFile"), formField.fromFile },
                         { QStringLiteral("help"), QString::fromUtf8(formField.help) } };
    // A list gives its items, where value is the position counted from 0; a number gives its
    // limits and step; a flag gets neither.
    if (SettingsFormFields::isList(formField.kind)) {
        QJsonArray items;
        const QStringList texts = SettingsFormFields::listItems(formField.kind);
        for (qsizetype index = 0; index < texts.size(); ++index)
            items.append(QJsonObject { { QStringLiteral("value"), int(index) },
                                       { QStringLiteral("text"), texts.at(index) } });
        object.insert(QStringLiteral("items"), items);
    } else if (formField.kind != Kind::Flag) {
        object.insert(QStringLiteral("minimum"), formField.minimum);
        object.insert(QStringLiteral("maximum"), formField.maximum);
        object.insert(QStringLiteral("step"), formField.step);
        if (formField.kind == Kind::Decimal)
            object.insert(QStringLiteral("decimals"), formField.decimals);
    }
    return object;
}

} // namespace

QString text()
{
    QStringList blocks;
    for (const FormField &formField : SettingsFormFields::all) {
        // All arguments go into one arg() call, so a percent sign with a digit inside a label or
        // help text is not taken for a placeholder. The closing newline and the joining one
        // together make the blank line between blocks.
        blocks.append(QStringLiteral("%1 (%2)\n%3%4: %5\n%6\n")
                              .arg(QLatin1String(formField.field.name),
                                   QString::fromUtf8(formField.label), Indent,
                                   SettingsFormFields::kindName(formField.kind),
                                   SettingsFormFields::rangeText(formField),
                                   wrapped(QString::fromUtf8(formField.help))));
    }
    return blocks.join(u'\n');
}

QByteArray json()
{
    QJsonArray fields;
    for (const FormField &formField : SettingsFormFields::all)
        fields.append(fieldJson(formField));
    return QJsonDocument(fields).toJson();
}

} // namespace FieldListing
