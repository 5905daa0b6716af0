/*
 * Keeps one Mark for each settings control and shows on it whether two records differ in the
 * fields the control edits. The constructor builds the marks once, and markOf leads from a control
 * or its label to a position in that list, so the list must not be reordered or shortened
 * afterwards. show() compares the records and setMarked() updates flag and label. The context
 * menu, reached through eventFilter(), reads the same changed state and hands the field names to
 * the callback; no record is altered here.
 */
#include "changemarks.h"

#include "formfieldwidgets.h"
#include "settingscomparison.h"
#include "settingsformfields.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace {

constexpr int FlagSize = 9;

// A small triangle in the control's top-left corner, in the highlight
// colour with an outline in the text colour, so it shows on light and dark
// themes alike.
class ChangeFlag : public QWidget
{
public:
    // As a child of the control, the flag moves with it and is deleted with it. It stays hidden
    // until setMarked() shows it.
    explicit ChangeFlag(QWidget *control) : QWidget(control)
    {
        setObjectName(QStringLiteral("changeMark"));
        setGeometry(0, 0, FlagSize, FlagSize);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corner;
        // The pen is 1 wide and centred on the path, so an inset of 0.5 makes the outline cover
        // exactly the first pixel row instead of being cut in half at the edge.
        corner.moveTo(0.5, 0.5);
        corner.lineTo(FlagSize - 0.5, 0.5);
        corner.lineTo(0.5, FlagSize - 0.5);
        corner.closeSubpath();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawPath(corner);
    }
};

} // namespace

ChangeMarks::ChangeMarks(QWidget *window, std::function<void(const QStringList &fields)> revert)
    : QObject(window), revertFields(std::move(revert))
{
    for (const FormFieldWidgets::Entry &entry : FormFieldWidgets::all()) {
        QWidget *control = FormFieldWidgets::control(window, entry);
        if (!control)
            continue;
        // The default is -1 because 0 is a valid position. A control that edits a second field
        // joins the mark it already has, so it gets one flag and one event filter.
        const int existing = markOf.value(control, -1);
        if (existing >= 0) {
            marks[existing].fields.append(QLatin1String(entry.field));
            continue;
        }
        Mark mark;
        mark.control = control;
        mark.label = FormFieldWidgets::label(window, entry);
        mark.flag = new ChangeFlag(control);
        mark.fields.append(QLatin1String(entry.field));
        control->setContextMenuPolicy(Qt::DefaultContextMenu);
        control->installEventFilter(this);
        // The mark is appended only below, so the present size is the position it will get. The
        // label is entered under the same number.
        markOf.insert(control, int(marks.size()));
        if (mark.label) {
            mark.label->installEventFilter(this);
            markOf.insert(mark.label, int(marks.size()));
        }
        marks.append(mark);
    }
}

void ChangeMarks::show(const SettingsRecord &esc, const SettingsRecord &working)
{
    for (Mark &mark : marks) {
        QStringList lines;
        for (const QString &field : std::as_const(mark.fields)) {
            const SettingsFormFields::FormField *formField = SettingsFormFields::find(field);
            if (!formField || SettingsComparison::sameValue(*formField, esc, working))
                continue;
            const auto language = SettingsFormFields::Language::Translated;
            const QString value = SettingsFormFields::displayText(*formField, esc, language);
            // A list that edits two fields names which one the ESC holds.
            lines.append(mark.fields.size() > 1 ? tr("ESC: %1 (%2)")
                                                          .arg(value, SettingsFormFields::labelText(
                                                                              *formField, language))
                                                : tr("ESC: %1").arg(value));
        }
        // One differing field is enough to mark the control, and only differing fields get a line:
        // of two fields with one changed, the tooltip has a single line with that field's label.
        setMarked(mark, !lines.isEmpty(), lines.join(QLatin1Char('\n')));
    }
}

void ChangeMarks::setMarked(Mark &mark, bool marked, const QString &text)
{
    // Kept apart from the flag's visibility, which Qt also reports as false while the window
    // itself is hidden.
    mark.changed = marked;
    mark.flag->setToolTip(text);
    mark.flag->setVisible(marked);
    // Other children of the control, such as the line edit of a spin box, could otherwise cover
    // the flag.
    if (marked)
        mark.flag->raise();
    if (mark.label) {
        QFont font = mark.label->font();
        // The font is set only when the underline really changes, which spares the label a
        // needless update on each show().
        if (font.underline() != marked) {
            font.setUnderline(marked);
            mark.label->setFont(font);
        }
    }
}

QStringList ChangeMarks::markedControls() const
{
    QStringList names;
    for (const Mark &mark : marks) {
        if (mark.changed)
            names.append(mark.control->objectName());
    }
    return names;
}

QString ChangeMarks::markText(const QString &control) const
{
    for (const Mark &mark : marks) {
        if (mark.changed && mark.control->objectName() == control)
            return mark.flag->toolTip();
    }
    return {};
}

bool ChangeMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        const int index = markOf.value(watched, -1);
        if (index >= 0) {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            // The cast holds because only controls and labels, both widgets, are entered in
            // markOf.
            showMenu(marks.at(index), static_cast<QWidget *>(watched), menuEvent->globalPos());
            // Stops the event here; otherwise the control would open its own menu as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// A spin box keeps the editing entries of its text; every control gets the
// revert entry, enabled while its value differs from the ESC's.
void ChangeMarks::showMenu(const Mark &mark, QWidget *at, const QPoint &globalPos)
{
    std::unique_ptr<QMenu> menu;
    // A right click on the label gets only the revert entry, even when the control is a spin box.
    if (at == mark.control && qobject_cast<QAbstractSpinBox *>(at)) {
        // The line edit hands over ownership of the menu it creates, so the unique_ptr has to
        // delete it.
        if (auto *edit = at->findChild<QLineEdit *>())
            menu.reset(edit->createStandardContextMenu());
    }
    if (!menu)
        menu = std::make_unique<QMenu>();
    else
        menu->addSeparator();
    QAction *revert = menu->addAction(tr("Revert to the ESC's value"));
    // A disabled control cannot be reverted from its label's menu either.
    revert->setEnabled(mark.changed && mark.control->isEnabled());
    // Copied so that the lambda holds no reference into the list of marks.
    const QStringList fields = mark.fields;
    connect(revert, &QAction::triggered, this, [this, fields] { revertFields(fields); });
    // Blocks until the menu closes. A chosen revert runs before this returns, while the menu still
    // exists.
    menu->exec(globalPos);
}
