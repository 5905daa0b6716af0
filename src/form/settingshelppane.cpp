/*
 * Turns hovering and keyboard focus into a help text on one label. follow must run first: it
 * installs the event filter and records the widgets that count as settings. After that eventFilter
 * and onFocusChanged choose a widget, fieldOf finds the field it edits in the current receiver
 * mode, and show writes the line. The hovered widget is shared state that lets the mouse take
 * precedence over focus.
 */
#include "settingshelppane.h"

#include "formfieldwidgets.h"
#include "settingsformfields.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace {

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;

const FormField *formFieldOf(const FormFieldWidgets::Entry &entry)
{
    return SettingsFormFields::find(QString::fromLatin1(entry.field));
}

// The pane shows the settings' texts in the user's language.
constexpr SettingsFormFields::Language Shown = SettingsFormFields::Language::Translated;

QString labelText(const FormField &formField, const QLabel *label)
{
    // The panel's own wording is preferred; the form field's label steps in when there is no label
    // widget or its text is empty.
    const QString shown = label ? label->text() : QString();
    return shown.isEmpty() ? SettingsFormFields::labelText(formField, Shown) : shown;
}

} // namespace

SettingsHelpPane::SettingsHelpPane(QLabel *line, Hooks hooks)
    : QObject(line), line(line), hooks(std::move(hooks))
{
    line->setTextFormat(Qt::RichText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setText(tr("Point at a setting, or move to it with Tab, to see what it does."));
    // With this as the context object, the connection ends when the pane is destroyed, which
    // happens with the line, its parent.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { onFocusChanged(now); });
}

void SettingsHelpPane::follow(QWidget *settingsWindow)
{
    window = settingsWindow;
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all()) {
        const FormField *formField = formFieldOf(entry);
        QWidget *widgets[] = { FormFieldWidgets::control(window, entry),
                               FormFieldWidgets::label(window, entry) };
        for (QWidget *widget : widgets) {
            // A widget shared by two entries is taken once, with the What's This of the first
            // entry that has a form field. The same check keeps a repeated call from adding a
            // widget again.
            if (!widget || !formField || followed.contains(widget))
                continue;
            followed.append(widget);
            widget->installEventFilter(this);
            widget->setWhatsThis(whatsThis(*formField));
        }
    }
}

QString SettingsHelpPane::whatsThis(const FormField &formField)
{
    return QStringLiteral("<p><b>%1</b></p><p>%2</p><p>%3</p>")
            .arg(SettingsFormFields::labelText(formField, Shown).toHtmlEscaped(),
                 SettingsFormFields::helpText(formField, Shown).toHtmlEscaped(),
                 SettingsFormFields::rangeText(formField, Shown).toHtmlEscaped());
}

bool SettingsHelpPane::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = static_cast<const QWidget *>(watched);
    if (event->type() == QEvent::Enter) {
        hovered = widget;
        showFor(widget);
    } else if (event->type() == QEvent::Leave && hovered == widget) {
        // A Leave from a widget that is no longer the hovered one is ignored, so it cannot clear a
        // newer Enter.
        hovered = nullptr;
        // Back to the setting with focus; without one the last help stays.
        if (const QWidget *focused = followedAncestor(QApplication::focusWidget()))
            showFor(focused);
    }
    return QObject::eventFilter(watched, event);
}

void SettingsHelpPane::onFocusChanged(QWidget *now)
{
    if (hovered)
        return; // the mouse wins while it rests on a setting
    if (const QWidget *widget = followedAncestor(now))
        showFor(widget);
}

// A spin box takes focus in its line edit: the box is the setting.
const QWidget *SettingsHelpPane::followedAncestor(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (followed.contains(widget))
            return widget;
    }
    return nullptr;
}

const FormField *SettingsHelpPane::fieldOf(const QWidget *widget) const
{
    const auto *modes =
            window ? window->findChild<const QComboBox *>(QStringLiteral("comboBox_ReceiverMode"))
                   : nullptr;
    // Index 0 of the mode list counts as PPM; without the list the SBUS fields are chosen.
    const bool ppm = modes && modes->currentIndex() == 0;
    const FormField *found = nullptr;
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all()) {
        if (widget != FormFieldWidgets::control(window, entry)
            && widget != FormFieldWidgets::label(window, entry))
            continue;
        found = formFieldOf(entry);
        // Two entries can share a list, so the mode decides. In PPM mode the ControlSource1 list
        // first meets ControlSource1Sbus, which is kept in found while the search goes on to the
        // PPM source. A setting that is not a PPM source never matches in PPM mode and is returned
        // after the loop instead.
        if (found && (found->kind == Kind::PpmSource) == ppm)
            return found;
    }
    return found;
}

void SettingsHelpPane::showFor(const QWidget *widget)
{
    if (const FormField *formField = fieldOf(widget))
        show(*formField, widget);
}

void SettingsHelpPane::show(const FormField &formField, const QWidget *widget)
{
    field = QLatin1String(formField.field.name);
    const FormFieldWidgets::Entry *entry = FormFieldWidgets::forField(field);
    // The entry's label is used even when the mouse is on the control, so both give the same
    // heading.
    const QLabel *label = entry && window ? FormFieldWidgets::label(window, *entry)
                                          : qobject_cast<const QLabel *>(widget);
    // The record is fetched each time the line is written, not stored. An unset hook leaves its
    // value empty, since calling an empty std::function would throw.
    const QString now =
            hooks.escRecord ? SettingsFormFields::displayText(formField, hooks.escRecord(), Shown)
                            : QString();
    const QString atConnect = hooks.escRecordAtConnect ? SettingsFormFields::displayText(
                                      formField, hooks.escRecordAtConnect(), Shown)
                                                       : QString();
    // The line is rich text, so the inserted texts are escaped to keep characters such as "<"
    // visible. Passing the five to one arg call fills them in together, so a "%1" inside a help
    // text is not taken for a placeholder.
    line->setText(tr("<b>%1</b> %2<br>Choices: %3 \u00b7 The ESC holds: %4 \u00b7 Held when "
                     "connected: %5")
                          .arg(labelText(formField, label).toHtmlEscaped(),
                               SettingsFormFields::helpText(formField, Shown).toHtmlEscaped(),
                               SettingsFormFields::rangeText(formField, Shown).toHtmlEscaped(),
                               now.toHtmlEscaped(), atConnect.toHtmlEscaped()));
}
