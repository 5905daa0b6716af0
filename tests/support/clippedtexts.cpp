/*
 * Compares the text each visible widget draws with the rectangle left for it, and reports those
 * that do not fit. clippedTexts() walks the widgets and passes each to textRoom(), which picks the
 * helper for its class. The helper returns the text, its rectangle and the flags to measure it
 * with, or nullopt when there is nothing to check. neededSize() then measures the text with those
 * flags. No state is kept between calls, but the geometry is read as it stands, so the widgets
 * must be shown and laid out before the call.
 */
#include "clippedtexts.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>

#include <optional>

namespace {

// The gap Qt's styles leave between an icon and the text beside it.
constexpr int IconTextGap = 4;
// QLineEdit's own margin left and right of its text.
constexpr int LineEditMargin = 2;

// What a widget draws as text, and the rectangle it gives that text.
struct TextRoom
{
    QString text;
    QRect room; // in the widget's coordinates
    int flags = 0; // Qt::TextFlag: mnemonics, word wrap
};

// Rich text is laid out as a document, which font metrics do not measure, so such labels are left
// out. AutoText is settled by the same guess QLabel makes.
bool isPlain(const QLabel *label)
{
    switch (label->textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        return !Qt::mightBeRichText(label->text());
    default:
        return false;
    }
}

// Takes the icon and the gap off the right edge: a room 100 wide with a 16 pixel icon keeps 80. A
// null icon takes nothing, whatever the icon size says.
QRect lessIcon(QRect room, const QIcon &icon, const QSize &iconSize)
{
    if (!icon.isNull())
        room.setWidth(room.width() - iconSize.width() - IconTextGap);
    return room;
}

std::optional<TextRoom> labelRoom(QLabel *label)
{
    if (label->text().isEmpty() || !isPlain(label))
        return std::nullopt;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent means automatic: a framed label then insets its text by half the width of
    // an x, an unframed one not at all.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0)
        room.setWidth(room.width() - indent);
    return TextRoom { label->text(), room, label->wordWrap() ? int(Qt::TextWordWrap) : 0 };
}

// Describes the button to the style as it is now; initFrom() supplies the rectangle, state and
// font metrics that the style's geometry is worked out from.
QStyleOptionButton buttonOption(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

std::optional<TextRoom> checkRoom(QAbstractButton *button, QStyle::SubElement contents)
{
    if (button->text().isEmpty())
        return std::nullopt;
    const QStyleOptionButton option = buttonOption(button);
    // The style leaves the indicator out of this rectangle but not the icon, which lessIcon()
    // takes off next.
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return TextRoom { button->text(), lessIcon(room, option.icon, option.iconSize),
                      Qt::TextShowMnemonic };
}

std::optional<TextRoom> pushButtonRoom(QPushButton *button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option = buttonOption(button);
    // The features must be set before the style is asked for the rectangle, because a style may
    // reserve a border for a default or auto-default button.
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (button->menu())
        room.setWidth(room.width()
                      - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option,
                                                     button));
    return TextRoom { button->text(), lessIcon(room, option.icon, option.iconSize),
                      Qt::TextShowMnemonic };
}

std::optional<TextRoom> toolButtonRoom(QToolButton *button)
{
    if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return std::nullopt;
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // The frame goes off all four sides: 80 x 24 with a frame of 2 leaves 76 x 20.
    QRect room = button->rect().adjusted(frame, frame, -frame, -frame);
    if (button->toolButtonStyle() != Qt::ToolButtonTextOnly)
        room = lessIcon(room, button->icon(), button->iconSize());
    return TextRoom { button->text(), room, Qt::TextShowMnemonic };
}

std::optional<TextRoom> comboBoxRoom(QComboBox *list)
{
    // An editable list shows its line edit, which is checked on its own.
    if (list->currentIndex() < 0 || list->isEditable())
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    option.currentIcon = list->itemIcon(list->currentIndex());
    option.iconSize = list->iconSize();
    option.subControls = QStyle::SC_All;
    QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, list);
    room.adjust(1, 0, -1, 0); // the styles inset the current item by one pixel
    // Moving the left edge keeps the right one at the arrow: a 16 pixel icon moves it by 20 and
    // narrows the room by as much.
    if (!option.currentIcon.isNull())
        room.setLeft(room.left() + option.iconSize.width() + IconTextGap);
    return TextRoom { option.currentText, room, 0 };
}

// A spin box shows its value in a frameless line edit of its own.
std::optional<TextRoom> spinBoxRoom(QLineEdit *edit)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(edit->parentWidget());
    if (!box || edit->text().isEmpty())
        return std::nullopt;
    // The text margins can be set per widget, while the 2 pixels after them are fixed: 60 wide
    // without text margins leaves 56.
    QRect room = edit->contentsRect().marginsRemoved(edit->textMargins());
    room.adjust(LineEditMargin, 0, -LineEditMargin, 0);
    return TextRoom { edit->text(), room, 0 };
}

// The casts match subclasses too. None of the tested classes derives from another, so their order
// does not change the result; a widget of another class gives nullopt.
std::optional<TextRoom> textRoom(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return labelRoom(label);
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return checkRoom(box, QStyle::SE_CheckBoxContents);
    if (auto *radio = qobject_cast<QRadioButton *>(widget))
        return checkRoom(radio, QStyle::SE_RadioButtonContents);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return pushButtonRoom(button);
    if (auto *button = qobject_cast<QToolButton *>(widget))
        return toolButtonRoom(button);
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return comboBoxRoom(list);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return spinBoxRoom(edit);
    return std::nullopt;
}

QSize neededSize(const QWidget *widget, const TextRoom &text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (text.flags & Qt::TextWordWrap) {
        // Wrapping needs the real width but no limit on height, so that a text needing three lines
        // comes back three lines tall even if the room holds two. A single word wider than the
        // room still shows up as excess width.
        const QRect unlimited(0, 0, text.room.width(), QWIDGETSIZE_MAX);
        return metrics.boundingRect(unlimited, text.flags, text.text).size();
    }
    // With Qt::TextShowMnemonic the ampersand that marks a shortcut takes no width, as on the
    // drawn button.
    return metrics.size(text.flags, text.text);
}

} // namespace

QStringList clippedTexts(QWidget *root, const QWidget *skipped)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren() returns descendants only, so the root is added by hand.
    widgets.prepend(root);

    QStringList clipped;
    for (QWidget *widget : std::as_const(widgets)) {
        // A widget opts out by setting the dynamic property elidesText to true; where it is not
        // set, the invalid QVariant reads as false.
        if (!widget->isVisible() || widget->property("elidesText").toBool()
            || (skipped && skipped->isAncestorOf(widget)))
            continue;
        const std::optional<TextRoom> text = textRoom(widget);
        if (!text)
            continue;
        // What the parents cut away is lost as well.
        const QRect room = text->room & widget->visibleRegion().boundingRect();
        // The uncut room is used here, so a wrapped text breaks where the widget breaks it; only
        // the comparison below uses the visible part.
        const QSize needed = neededSize(widget, *text);
        // An exact fit passes, and one dimension too small is enough to report: 120 x 16 in 118 x
        // 20 is clipped.
        if (needed.width() <= room.width() && needed.height() <= room.height())
            continue;
        const QString name = widget->objectName().isEmpty()
                ? QString::fromLatin1(widget->metaObject()->className())
                : widget->objectName();
        clipped.append(QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                               .arg(name, text->text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
    }
    return clipped;
}
