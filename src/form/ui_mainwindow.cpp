/*
 * Builds the main window's form in two stages and binds it to the window's slots. The first stage
 * makes the frame: top strip, connection controls, empty settings panel, console, menu and status
 * bar. The second fills the toolbar and the panel, sets their texts, measures those texts to scale
 * the panel together with its diagram, chains the tab order and connects slots by name. The second
 * stage relies on the widgets the first one left in the members, and measuring follows the texts
 * because it reads size hints. Widgets belong to their Qt parents; the members only point at them.
 */
#include "ui_mainwindow.h"

#include "diagrampainter.h"
#include "elidinglabel.h"
#include "logolabel.h"
#include "panelplaceholder.h"
#include "screenfit.h"
#include "slotsbyname.h"

#include <QtCore/QtGlobal>
#include <QtCore/QtMath>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

#include <functional>

namespace {

// Qt's own upper bound for a widget's size. As a maximum it means "no limit in this direction", so
// one dimension can be pinned while the other stays free.
constexpr int Unlimited = QWIDGETSIZE_MAX;

// The settings panel's boxes over the wiring diagram. Each keeps the corner
// where the picture expects it and reaches into the free space to its right
// and below, which the diagrams leave clear, so that its texts fit at the
// larger default fonts of Linux desktops.
const QRect motorABox(260, 30, 168, 67);
// The boxes are spaced so that none overlaps at scale 1: motor A's ends at y 97, the swap box
// takes 130 to 152, and this one starts at 190. All places are multiplied by one common factor
// later, which keeps these gaps in proportion.
const QRect motorBBox(260, 190, 168, 56);
const QRect swapBox(200, 130, 141, 22);
// Ends at x 726 (450 + 276), four pixels before the ESC settings box begins at 730. Widening it
// here means moving that box too.
const QRect escInfoBox(450, 30, 276, 72);
// Ends at y 590 (290 + 300), exactly the panel's smallest height, so any extra row height has to
// go below the picture.
const QRect receiverBox(90, 290, 372, 300);
const QRect escSettingsBox(730, 0, 245, 523); // up to the panel's right edge
// The panel at its smallest, the wiring diagram's size.
const QSize panelSize(975, 590);

// The logo's size, and the least it shrinks to in a narrow window.
const QSize logoSize(220, 80);
// Only the width differs from logoSize: the logo gives up to 60 pixels of width and keeps its 80
// pixels of height.
const QSize logoSmallest(160, 80);
// Room for a long firmware version: a release candidate with its commit,
// the 20 characters a record holds.
const char *const longFirmwareVersion = "2.10.14-rc.3+b7f0e2a";

// The console shows at least this many lines, and is at least this tall.
constexpr int consoleLines = 4;
// In pixels. The larger of this and the height of consoleLines lines wins, so small fonts get this
// height and large ones get their lines.
constexpr int consoleHeight = 100;
// The status label asks for room for a status this long, and never changes
// its size with its text: a longer one ends in "…".
const char *const typicalStatus = "Connected to ttyUSB0";

// The label column of the channel-source grids is at least this wide.
constexpr int sourceLabelWidth = 190;
// The toolbar's carrier is at least this big; it grows to its layout's minimum.
const QSize toolbarSize(489, 81);

// Names the icons apart from Qt's own enum, because QIcon::ThemeIcon is used only from Qt 6.7 on.
// Callers stay free of version checks; a new entry needs a case in buttonIcon with both a theme
// lookup and a fallback path.
enum class ButtonIcon { DocumentSend, SystemReboot, DocumentProperties };

// The platform theme's icon when it has one, else the icon shipped with the tool.
QIcon buttonIcon(ButtonIcon which)
{
    QIcon icon;
    // Each case has to set this: it is the path used when the theme lookup yields nothing.
    const char *fallback = nullptr;
    switch (which) {
    case ButtonIcon::DocumentSend:
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        icon = QIcon::fromTheme(QIcon::ThemeIcon::DocumentSend);
#else
        icon = QIcon::fromTheme(QStringLiteral("document-send"));
#endif
        fallback = ":/res/resources/icons/document-send.png";
        break;
    case ButtonIcon::SystemReboot:
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        icon = QIcon::fromTheme(QIcon::ThemeIcon::SystemReboot);
#else
        icon = QIcon::fromTheme(QStringLiteral("system-reboot"));
#endif
        fallback = ":/res/resources/icons/system-reboot.png";
        break;
    case ButtonIcon::DocumentProperties:
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        icon = QIcon::fromTheme(QIcon::ThemeIcon::DocumentProperties);
#else
        icon = QIcon::fromTheme(QStringLiteral("document-properties"));
#endif
        fallback = ":/res/resources/icons/document-properties.png";
        break;
    }
    // The theme lookup gives a null icon when the theme has none under that name, which is common
    // outside Linux desktops. The check comes after the switch, so one line serves all cases.
    return icon.isNull() ? QIcon(QString::fromLatin1(fallback)) : icon;
}

// Starts from the application's default font, so family and size follow the desktop. With the
// default of -1 the size is left alone, as QFont accepts only sizes above zero: boldFont() gives a
// heading in the normal size, boldFont(9) one of nine points.
QFont boldFont(int pointSize = -1)
{
    QFont font;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

// Pins a widget by giving it the same minimum and maximum, whatever its size hint asks for. A
// later call replaces the earlier size, which is how the panel goes from its smallest size to its
// scaled one.
void setFixedSize(QWidget *widget, int width, int height)
{
    widget->setMinimumSize(QSize(width, height));
    widget->setMaximumSize(QSize(width, height));
}

// Pins the width and leaves the height open from 0 up to Qt's limit. It resets a minimum or
// maximum height set before, so set those afterwards. The width can be read back through
// minimumWidth(), and fitToTexts does so to use it as a lower bound.
void setFixedWidth(QWidget *widget, int width)
{
    widget->setMinimumSize(QSize(width, 0));
    widget->setMaximumSize(QSize(width, Unlimited));
}

// Replaces the whole policy with a new one and carries over just the height-for-width flag. Other
// settings go back to their defaults, among them "retain size when hidden", so that flag must be
// set after this call, as setupPanelArea does for the help label.
void setSizePolicy(QWidget *widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

// Creates a widget owned by its parent and names it. The name is more than a label: SlotsByName
// looks up the sender of on_<name>_<signal> by it, and the panel's style sheet selects by it, so
// renaming a widget means renaming its slots as well. W must have a constructor that takes just
// the parent; classes that need more are built by hand and named there.
template<typename W>
W *named(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// With a parent the layout installs itself on that widget at once; a widget can have one layout
// only. With a null parent it stays free until it is added to another layout, which is what
// subLayout relies on.
template<typename L>
L *namedLayout(QWidget *parent, const char *name)
{
    auto *layout = new L(parent);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// A layout nested in another, which takes ownership when it is added.
template<typename L>
L *subLayout(const char *name)
{
    return namedLayout<L>(nullptr, name);
}

// A layout that fills one of the panel's fixed-geometry carrier widgets.
template<typename L>
L *carrierLayout(QWidget *carrier, const char *name)
{
    auto *layout = namedLayout<L>(carrier, name);
    // Without margins the layout's minimum size is exactly the room its rows need, so
    // scalePanelToFit can compare it directly with the box's rectangle.
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Makes a plain widget placed by coordinates in a parent that has no layout. Nothing moves or
// resizes it by itself: fitToTexts and scalePanelToFit set its size again once the texts are
// known.
QWidget *carrier(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = named<QWidget>(parent, name);
    widget->setGeometry(geometry);
    return widget;
}

// A text column that takes the width its text needs, but no less than the
// given width, so the columns of neighbouring grids line up at small fonts.
void setMinimumWidth(QWidget *widget, int width)
{
    // Leaves the maximum alone, unlike setFixedWidth, so the column can still grow. It also sets
    // the minimum height back to 0.
    widget->setMinimumSize(QSize(width, 0));
}

// Lets a panel box grow downwards when its rows need more height than it has.
void growDownToFit(QWidget *box)
{
    // Needs a box that already has its layout and its scaled geometry. A box of 300 pixels whose
    // rows need 340 becomes 340 high; one whose rows need 280 keeps its 300. Position and width do
    // not change.
    const int needed = box->layout()->minimumSize().height();
    if (needed > box->height())
        box->resize(box->width(), needed);
}

// The 40 pixels are only a wish: an expanding spacer may shrink to nothing, so it adds no height
// of its own to a box's minimum and takes up whatever is left over.
QSpacerItem *vSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Tab into a part of the panel that is scrolled away brings it into view.
void followFocus(QScrollArea *area)
{
    // The signal reports each focus change in the application, so the handler first checks that
    // the new widget lies inside this area's content. It is null when the application loses focus.
    // With the area as context object, the connection ends when the area is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
}

QFrame *makeLine(QWidget *parent, const char *name, QFrame::Shape shape)
{
    auto *frame = named<QFrame>(parent, name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The check boxes beside a label carry no text; the box stands at the right.
QCheckBox *bareCheckBox(QWidget *parent, const char *name)
{
    auto *box = named<QCheckBox>(parent, name);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// The order of the calls matters. QDoubleSpinBox rounds its limits and value to the current number
// of decimals and clamps the value to the current range, so decimals come first and the value
// last. With the default two decimals a minimum of 0.001 would round to 0.00, and with the default
// upper limit of 99.99 a value of 100 would be cut.
QDoubleSpinBox *doubleSpinBox(QWidget *parent, const char *name, double minimum, double maximum,
                              double step, int decimals, double initial)
{
    auto *box = named<QDoubleSpinBox>(parent, name);
    box->setDecimals(decimals);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setSingleStep(step);
    box->setValue(initial);
    return box;
}

// The policy decides what the width means. Fixed keeps it exactly, as for the 10-pixel gaps beside
// the check boxes; Expanding takes it as a wish that can shrink to 0 or grow into free space. The
// height of 20 is a minimum in both cases, so it sets the least height of the row.
QSpacerItem *hSpacer(int width, QSizePolicy::Policy policy)
{
    return new QSpacerItem(width, 20, policy, QSizePolicy::Minimum);
}

// Slots of the window that no widget of this form serves: the window keeps
// them to be invoked like any other, so they stay unbound without a word.
bool servedByNoWidget(const QByteArray &slot)
{
    // Entries are compared as whole signatures with what SlotsByName returns, so they must be in
    // Qt's normalized form, without spaces. When a slot's name or parameter type changes, its
    // entry has to change with it, or the warning comes back. The list is built once, on the first
    // call.
    static const QByteArrayList widgetless = {
        "on_checkBox_EnableButton_stateChanged(int)",
        "on_pushButton_gyroTrackerReset_clicked()",
        "on_pushButton_gyroTracker_read_clicked()",
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
        // No checkStateChanged signal yet: the window routes stateChanged here.
        "on_checkBox_swapLR_checkStateChanged(Qt::CheckState)",
#endif
    };
    return widgetless.contains(slot);
}

// Runs when all widgets exist, because a slot finds only senders that are already children of the
// window. Before the toolbar is built, for example, a slot for pushButton_saveSettings would have
// no sender. The connections are ordinary ones, so a second run on the same window would make a
// slot answer twice to one signal.
void connectSlotsByName(QMainWindow *window)
{
    const QByteArrayList unbound = SlotsByName::connect(window);
    for (const QByteArray &slot : unbound) {
        // Just a warning: the window works on with the slot unbound, and the log names the
        // signature to look for.
        if (!servedByNoWidget(slot))
            qWarning("No matching signal for %s: is the slot or the widget misnamed?",
                     slot.constData());
    }
}

} // namespace

// Runs both stages back to back. The second stage uses widgets made by the first, so the order
// cannot be swapped. hasSettings and retranslateUi also cope with a form that has only been
// through the first stage.
void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    setupWindow(MainWindow);
    setupSettings(MainWindow);
}

// Builds what the window shows without a device, and keeps the room for the rest: the toolbar's
// carrier and the panel already have their smallest sizes here, though they are still empty. The
// texts come last because they go into labels that setupCentral makes.
void Ui_MainWindow::setupWindow(QMainWindow *MainWindow)
{
    // A name the caller has given is kept.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName("MainWindow");
    MainWindow->resize(997, 873);
    new ScreenFit(MainWindow); // opens as large as it asks for, within its screen
    setupCentral(MainWindow);
    setupMenuAndStatusBar(MainWindow);
    retranslateWindow(MainWindow);
}

// Each step needs the ones before it: texts can be set only on existing widgets, sizes are
// measured from the texts, and tab order and slots need the complete set of controls. Since slots
// are connected last, the initial values given to the spin boxes do not reach the window's slots
// as if the user had changed them. Run it once per form, as it creates the widgets anew each time.
void Ui_MainWindow::setupSettings(QMainWindow *MainWindow)
{
    setupToolbarControls();
    setupPanelContents();
    retranslateSettings();
    fitToTexts();
    followLayoutInTabOrder();

    connectSlotsByName(MainWindow);
}

bool Ui_MainWindow::hasSettings() const
{
    // One button stands for the whole second stage, which relies on the pointer being null before
    // that. setupToolbarControls makes it early, so this turns true while setupSettings is still
    // at work and the panel's controls do not exist yet; ask only before or after that call.
    return pushButton_saveSettings != nullptr;
}

// Tab goes through the controls in the order they stand in the form (the
// toolbar, the connection area, the panel's boxes, the console), however
// late a part of it was built.
void Ui_MainWindow::followLayoutInTabOrder()
{
    // The order comes from Qt's lists of children, which hold widgets in the order they were given
    // to their parent. The toolbar's container is made before the connection area, so its controls
    // come first even though they are added in the second stage.
    QList<QWidget *> order;
    // Held in a std::function because the lambda calls itself: it captures this variable by
    // reference and uses it only while the function runs.
    const std::function<void(QWidget *)> collect = [&](QWidget *parent) {
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            // Children that are no widgets, such as layouts, are passed over, and so are widgets
            // that are windows of their own, which have a separate tab chain.
            if (!widget || widget->isWindow())
                continue;
            // A widget that takes focus ends the descent, so a spin box is listed but not the line
            // edit inside it. The scroll area must therefore keep its NoFocus policy: otherwise it
            // would be listed itself and the controls on the panel would be left out of the chain.
            if (widget->focusPolicy() != Qt::NoFocus)
                order.append(widget); // a control's own parts keep their order
            else
                collect(widget);
        }
    };
    collect(centralwidget);
    // Links neighbours pairwise: for A, B, C it sets B after A, then C after B. The pairs must go
    // from front to back, since each call moves the second widget behind the first. With fewer
    // than two controls nothing happens.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Sizes that depend on the texts and the font, known once the texts are set.
void Ui_MainWindow::fitToTexts()
{
    // Measure as shown: the style (a style sheet's, in the panel) may change
    // the widgets' size hints when it polishes them.
    widget_toolbarControls->ensurePolished();
    // Polishing a widget polishes its children too, so these two calls cover the toolbar's buttons
    // and the panel's labels and spin boxes measured below.
    deviceProperties->ensurePolished();

    // Its least width: the gap between the keyboard controls and the buttons
    // gives way first, so that the window fits narrow screens; the buttons
    // never get less than their texts need.
    for (QWidget *button : std::initializer_list<QWidget *> {
                 pushButton_saveSettings, pushButton_resetDefaults, pushButton_setupWizard })
        button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    // The width comes from the layout's minimum, the height from its size hint, and neither falls
    // below toolbarSize. A layout with a minimum of 520 by 70 and a hint 85 high gives 520 by 85;
    // a smaller one stays at 489 by 81.
    const QSize toolbar = toolbarSize.expandedTo(gridLayout_7->minimumSize())
                                  .expandedTo(QSize(0, gridLayout_7->sizeHint().height()));
    gridLayoutWidget->resize(toolbar);
    // widget_toolbarControls has no layout, so the top strip learns the width of the carrier
    // inside it only through this minimum. The extra pixel matches the one in setupTopStrip: a
    // toolbar that fits its 489 pixels leaves the 490 reserved there unchanged.
    widget_toolbarControls->setMinimumSize(QSize(toolbar.width() + 1, 0));

    // The two grids of channel sources line up: both label columns are as
    // wide as the widest label either shows.
    int sourceColumn = sourceLabelWidth;
    // Covers the labels of both grids, including those that are not widened themselves. Starting
    // from 190, a widest label of 214 pixels makes the column 214; if all are narrower it stays at
    // 190.
    for (const QLabel *label : { label_Control1Source, label_Control1Invert, label_Control2Source,
                                 label_Control2Invert, label_22, label_23, label_35 })
        sourceColumn = qMax(sourceColumn, label->sizeHint().width());
    // Widening some labels is enough, because a grid column is as wide as its widest cell: the
    // first three belong to gridLayout_12, label_22 to gridLayout_sbusExtraChannels.
    for (QLabel *label :
         { label_Control1Source, label_Control1Invert, label_Control2Invert, label_22 })
        setMinimumWidth(label, sourceColumn);

    // Fixed sizes of the form that large fonts would cut into.
    for (QDoubleSpinBox *current : { doubleSpinBox_motorACurrent, doubleSpinBox_motorBCurrent })
        setFixedWidth(current, qMax(current->minimumWidth(), current->sizeHint().width()));
    // QLabel's own hint can round a pixel short of its text at some sizes.
    for (QLabel *caption : { label, label_3 })
        setMinimumWidth(
                caption,
                qMax(caption->minimumWidth(),
                     caption->fontMetrics().size(Qt::TextSingleLine, caption->text()).width()));
    // The heading is capped at 20 pixels when it is built. The cap rises to the height of the text
    // at larger fonts and never drops below its earlier value.
    label_GyroSettings->setMaximumHeight(
            qMax(label_GyroSettings->maximumHeight(), label_GyroSettings->sizeHint().height()));
    // The label is still empty when the panel is measured, so its own hint would say nothing about
    // the text to come. Reserving the width now makes the ESC info box count it in
    // scalePanelToFit, and the panel keeps its size when a version is filled in.
    label_FirmwareVersion->setMinimumWidth(
            label_FirmwareVersion->fontMetrics()
                    .size(Qt::TextSingleLine, QString::fromLatin1(longFirmwareVersion))
                    .width());
    // Has to come last: the minimum widths set above feed into the layouts' minimum sizes, from
    // which the scale is worked out.
    scalePanelToFit();
}

// Where a box's texts need more room than its place over the wiring diagram
// gives (larger fonts, a screen of more dots per inch), the whole panel grows:
// the boxes keep their places relative to the picture, which is drawn larger
// with them. The two lowest boxes may also grow downwards, below the picture.
void Ui_MainWindow::scalePanelToFit()
{
    // Pairs each box with its place at scale 1. The places are the constants and not the boxes'
    // current geometry, so running this again starts from the same base and does not scale twice.
    // A new box on the panel needs an entry here, or it stays put while the picture grows under
    // it.
    const struct
    {
        QWidget *box;
        QRect place;
        // True for the boxes with nothing beneath them. Any other box that grew downwards would
        // cover a part of the picture or the next box.
        bool growsDown;
    } boxes[] = {
        { verticalLayoutWidget, motorABox, false },
        { verticalLayoutWidget_2, motorBBox, false },
        { layoutWidget, swapBox, false },
        { gridLayoutWidget_3, escInfoBox, false },
        { verticalLayoutWidget_4, receiverBox, true },
        { verticalLayoutWidget_3, escSettingsBox, true },
    };
    // Starting at 1 keeps the panel from shrinking below the size it was laid out for, however
    // small the font is.
    qreal scale = 1.0;
    for (const auto &entry : boxes) {
        const QSize needed = entry.box->layout()->minimumSize();
        // The neediest box decides for all. If the swap box needs 155 of its 141 pixels it asks
        // for about 1.10; if motor A's box needs 210 of its 168 it asks for 1.25, and 1.25 becomes
        // the scale of the whole panel.
        scale = qMax(scale, qreal(needed.width()) / entry.place.width());
        // A box that may grow downwards counts with its width only: its lack of height is met by
        // growDownToFit and need not enlarge the picture.
        if (!entry.growsDown)
            scale = qMax(scale, qreal(needed.height()) / entry.place.height());
    }
    // Whole pixels of room in every box, however the scale rounds.
    const auto scaled = [scale](const QRect &place) {
        // Positions round down and sizes round up. At a scale of 1.25 the swap box (200, 130, 141
        // by 22) goes to x 250 and y 162, from 162.5, and becomes 177 by 28, from 176.25 and 27.5.
        return QRect(qFloor(place.x() * scale), qFloor(place.y() * scale),
                     qCeil(place.width() * scale), qCeil(place.height() * scale));
    };
    // The lower bound for the panel is the scaled picture: at 1.25 the 590 pixels of height become
    // 738, from 737.5. The loop below raises it where a box reaches further.
    int bottom = qCeil(panelSize.height() * scale);
    int right = qCeil(panelSize.width() * scale);
    for (const auto &entry : boxes) {
        // The geometry must be set before growDownToFit, which compares the rows with the height
        // given here.
        entry.box->setGeometry(scaled(entry.place));
        if (entry.growsDown)
            growDownToFit(entry.box);
        // QRect::bottom() is the last row inside the rectangle, y + height - 1, so one is added to
        // get the height the panel needs; the same goes for right() and the width.
        bottom = qMax(bottom, entry.box->geometry().bottom() + 1);
        right = qMax(right, entry.box->geometry().right() + 1);
    }
    // The panel is held at exactly this size, so where the window offers less room the scroll area
    // scrolls and does not squeeze the boxes.
    setFixedSize(deviceProperties, right, bottom);
    // The picture gets the same factor as the boxes; with any other they would slide off the parts
    // of the diagram they belong to.
    diagram->setScale(scale);
}

// Stacks the top strip, a line, the panel with help and console, and another line in one column.
// The helpers called here leave their results in members, so each has to run before the line that
// adds its widgets or layout.
void Ui_MainWindow::setupCentral(QMainWindow *MainWindow)
{
    centralwidget = named<QWidget>(MainWindow, "centralwidget");
    gridLayout = namedLayout<QGridLayout>(centralwidget, "gridLayout");
    verticalLayout = subLayout<QVBoxLayout>("verticalLayout");

    setupTopStrip();
    verticalLayout->addLayout(horizontalLayout);

    line_2 = makeLine(centralwidget, "line_2", QFrame::HLine);
    verticalLayout->addWidget(line_2);

    gridLayout_5 = subLayout<QGridLayout>("gridLayout_5");
    setupPanelArea();
    gridLayout_5->addWidget(scrollArea_deviceProperties, 0, 0, 1, 1);
    // Shares cell 0, 0 with the scroll area, so the hint lies over the room the hidden panel keeps
    // and needs none of its own.
    gridLayout_5->addWidget(label_connectHint, 0, 0, 1, 1);
    gridLayout_5->addWidget(label_settingsHelp, 1, 0, 1, 1);
    setupConsole();
    gridLayout_5->addWidget(ConsoleOut, 2, 0, 1, 1);
    verticalLayout->addLayout(gridLayout_5);

    line = makeLine(centralwidget, "line", QFrame::HLine);
    verticalLayout->addWidget(line);

    gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);
    // Hands the central widget, with all the layouts and widgets under it, to the window.
    MainWindow->setCentralWidget(centralwidget);
}

// From left to right: logo, elastic gap, toolbar controls, a fixed gap of 10, a line and the
// connection area. The toolbar's container is made here but stays empty until
// setupToolbarControls.
void Ui_MainWindow::setupTopStrip()
{
    horizontalLayout = subLayout<QHBoxLayout>("horizontalLayout");
    // Nested layouts that set no spacing take over that of the layout around them, so this zero
    // reaches gridLayout_2 as well, which therefore sets its own horizontal spacing.
    horizontalLayout->setSpacing(0);
    horizontalLayout->setSizeConstraint(QLayout::SetMaximumSize);

    label_logo = new LogoLabel(QStringLiteral(":/res/resources/Torvan"), centralwidget);
    label_logo->setObjectName(QStringLiteral("label_logo"));
    // The logo gives way first when the window is narrow: it is drawn scaled.
    setSizePolicy(label_logo, QSizePolicy::Preferred, QSizePolicy::Fixed);
    // With the maximum below, this lets the width range from 160 to 220 while the height stays at
    // 80.
    label_logo->setMinimumSize(logoSmallest);
    label_logo->setMaximumSize(logoSize);
    horizontalLayout->addWidget(label_logo);

    // It takes only what is left: the logo and the status ask first.
    horizontalSpacer = hSpacer(0, QSizePolicy::Expanding);
    horizontalLayout->addItem(horizontalSpacer);

    widget_toolbarControls = named<QWidget>(centralwidget, "widget_toolbarControls");
    // Reserves 490 pixels before any control exists in there, so a window that has only its frame
    // is already as wide as one with a toolbar of the usual size.
    widget_toolbarControls->setMinimumSize(QSize(toolbarSize.width() + 1, 0));
    // Hidden until an ESC is found, but its room is kept: the window does not
    // change its width on connect.
    QSizePolicy toolbarPolicy = widget_toolbarControls->sizePolicy();
    toolbarPolicy.setRetainSizeWhenHidden(true);
    widget_toolbarControls->setSizePolicy(toolbarPolicy);
    horizontalLayout->addWidget(widget_toolbarControls);

    horizontalSpacer_2 = hSpacer(10, QSizePolicy::Fixed);
    horizontalLayout->addItem(horizontalSpacer_2);

    line_3 = makeLine(centralwidget, "line_3", QFrame::VLine);
    horizontalLayout->addWidget(line_3);

    setupConnectionArea();
    horizontalLayout->addLayout(gridLayout_2);
}

// Fills the container made by setupTopStrip, so that must have run. The grid has one row: keyboard
// controls, elastic gap, the two stacked buttons, and the wizard button.
void Ui_MainWindow::setupToolbarControls()
{
    gridLayoutWidget =
            carrier(widget_toolbarControls, "gridLayoutWidget", QRect(QPoint(), toolbarSize));
    gridLayout_7 = carrierLayout<QGridLayout>(gridLayoutWidget, "gridLayout_7");
    gridLayout_7->setHorizontalSpacing(6);
    gridLayout_7->setVerticalSpacing(0);

    verticalLayout_7 = subLayout<QVBoxLayout>("verticalLayout_7");
    checkBox_EnableKeyboardControls =
            named<QCheckBox>(gridLayoutWidget, "checkBox_EnableKeyboardControls");
    checkBox_EnableKeyboardControls->setFont(boldFont(12));
    checkBox_EnableKeyboardControls->setLayoutDirection(Qt::RightToLeft);
    verticalLayout_7->addWidget(checkBox_EnableKeyboardControls);

    horizontalLayout_8 = subLayout<QHBoxLayout>("horizontalLayout_8");
    horizontalLayout_8->setSpacing(6); // the grid around it has none to hand down
    Speed = named<QLabel>(gridLayoutWidget, "Speed");
    horizontalLayout_8->addWidget(Speed);
    spinBox_keyboardSpeed = named<QSpinBox>(gridLayoutWidget, "spinBox_keyboardSpeed");
    // The minimum stays at Qt's 0. The maximum is raised before the value is set, as the default
    // of 99 would keep full speed out of reach.
    spinBox_keyboardSpeed->setMaximum(100);
    spinBox_keyboardSpeed->setSingleStep(5);
    spinBox_keyboardSpeed->setValue(50);
    horizontalLayout_8->addWidget(spinBox_keyboardSpeed);
    verticalLayout_7->addLayout(horizontalLayout_8);
    gridLayout_7->addLayout(verticalLayout_7, 0, 0, 1, 1);

    // This is the gap that gives way first: being expanding, it counts as zero in the grid's
    // minimum width, which fitToTexts uses for the toolbar.
    horizontalSpacer_3 = hSpacer(40, QSizePolicy::Expanding);
    gridLayout_7->addItem(horizontalSpacer_3, 0, 1, 1, 1);

    verticalLayout_6 = subLayout<QVBoxLayout>("verticalLayout_6");
    pushButton_saveSettings = named<QPushButton>(gridLayoutWidget, "pushButton_saveSettings");
    // A lower bound for short texts only; fitToTexts raises it when the text and icon need more.
    // The reset button shares the column and so gets the same width.
    pushButton_saveSettings->setMinimumSize(QSize(140, 0));
    pushButton_saveSettings->setIcon(buttonIcon(ButtonIcon::DocumentSend));
    verticalLayout_6->addWidget(pushButton_saveSettings);
    pushButton_resetDefaults = named<QPushButton>(gridLayoutWidget, "pushButton_resetDefaults");
    pushButton_resetDefaults->setIcon(buttonIcon(ButtonIcon::SystemReboot));
    verticalLayout_6->addWidget(pushButton_resetDefaults);
    gridLayout_7->addLayout(verticalLayout_6, 0, 2, 1, 1);

    pushButton_setupWizard = named<QPushButton>(gridLayoutWidget, "pushButton_setupWizard");
    pushButton_setupWizard->setMinimumSize(QSize(110, 60));
    pushButton_setupWizard->setIcon(buttonIcon(ButtonIcon::DocumentProperties));
    gridLayout_7->addWidget(pushButton_setupWizard, 0, 3, 1, 1);
}

// Three rows in up to three columns: automatic connection; manual connection with port list and
// refresh button; status. The status text spans the last two columns, so it can run on beneath the
// refresh button.
void Ui_MainWindow::setupConnectionArea()
{
    gridLayout_2 = subLayout<QGridLayout>("gridLayout_2");
    // The top strip packs its items tightly; the labels and buttons in here
    // keep the usual distance from their neighbours.
    gridLayout_2->setHorizontalSpacing(6);

    pushButton_autoConnect = named<QPushButton>(centralwidget, "pushButton_autoConnect");
    gridLayout_2->addWidget(pushButton_autoConnect, 0, 0, 1, 1);

    pushButton_manualConnect = named<QPushButton>(centralwidget, "pushButton_manualConnect");
    gridLayout_2->addWidget(pushButton_manualConnect, 1, 0, 1, 1);
    comboBox_serialPorts = named<QComboBox>(centralwidget, "comboBox_serialPorts");
    gridLayout_2->addWidget(comboBox_serialPorts, 1, 1, 1, 1);
    button_refresh = named<QToolButton>(centralwidget, "button_refresh");
    gridLayout_2->addWidget(button_refresh, 1, 2, 1, 1);

    label_connectionStatus = named<QLabel>(centralwidget, "label_connectionStatus");
    setSizePolicy(label_connectionStatus, QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_connectionStatus->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout_2->addWidget(label_connectionStatus, 2, 0, 1, 1);
    // Built by hand and not through named(), because the constructor also takes the sample text.
    // The name is set separately so that the label can be looked up like the others.
    label_serialPortStatus = new ElidingLabel(QString::fromLatin1(typicalStatus), centralwidget);
    label_serialPortStatus->setObjectName(QStringLiteral("label_serialPortStatus"));
    setSizePolicy(label_serialPortStatus, QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Shows port names, which come from the system: never interpret them as markup.
    label_serialPortStatus->setTextFormat(Qt::PlainText);
    // Port names can be long: the text may use the room under the refresh
    // button, and ends in "…" beyond it, so the row never moves.
    gridLayout_2->addWidget(label_serialPortStatus, 2, 1, 1, 2);
}

void Ui_MainWindow::setupConsole()
{
    ConsoleOut = named<QTextEdit>(centralwidget, "ConsoleOut");
    setSizePolicy(ConsoleOut, QSizePolicy::Expanding, QSizePolicy::Fixed);
    ConsoleOut->setReadOnly(true);
    // Tall enough for its lines at any font; the settings panel scrolls instead.
    const int lines = consoleLines * ConsoleOut->fontMetrics().lineSpacing()
                      + 2 * qCeil(ConsoleOut->document()->documentMargin())
                      + 2 * ConsoleOut->frameWidth();
    // With a line spacing of 17, a document margin of 4 and a frame of 1, the lines need 68 + 8 +
    // 2 = 78 pixels and the console stays at 100. With a line spacing of 28 they need 122 and win.
    // The font is measured once, when the form is built.
    const int height = qMax(consoleHeight, lines);
    ConsoleOut->setMinimumSize(QSize(0, height));
    // Minimum and maximum height are equal, so the console neither grows nor shrinks with the
    // window; the width remains free.
    ConsoleOut->setMaximumSize(QSize(Unlimited, height));
}

void Ui_MainWindow::setupPanelArea()
{
    scrollArea_deviceProperties = named<QScrollArea>(centralwidget, "scrollArea_deviceProperties");
    scrollArea_deviceProperties->setFrameShape(QFrame::NoFrame);
    // The window's arrow keys drive the robot; the panel's controls take
    // focus themselves, and the area follows them (see followFocus).
    scrollArea_deviceProperties->setFocusPolicy(Qt::NoFocus);
    // The panel has a fixed size. In a wider or taller window it stays in the top left corner, and
    // the free space goes to its right and below.
    scrollArea_deviceProperties->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panel must exist and have its size before it goes into the scroll area, which takes
    // ownership of it and moves it out of centralwidget.
    setupDeviceProperties();
    scrollArea_deviceProperties->setWidget(deviceProperties);
    followFocus(scrollArea_deviceProperties);

    label_connectHint = named<QLabel>(centralwidget, "label_connectHint");
    label_connectHint->setAlignment(Qt::AlignCenter);
    // Ignored means that the length of the text has no say in the window's width, in any
    // translation; the label simply takes the width of its cell.
    setSizePolicy(label_connectHint, QSizePolicy::Ignored, QSizePolicy::Expanding);

    label_settingsHelp = named<QLabel>(centralwidget, "label_settingsHelp");
    setSizePolicy(label_settingsHelp, QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Hidden until an ESC is found, like the panel, but both keep their room:
    // the window does not change its size on connect.
    for (QWidget *shownLater :
         std::initializer_list<QWidget *> { label_settingsHelp, scrollArea_deviceProperties }) {
        // The policy is copied, changed and set again, since sizePolicy() returns a value. This
        // has to follow setSizePolicy above, which would clear the flag.
        QSizePolicy policy = shownLater->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shownLater->setSizePolicy(policy);
    }
    // Three lines of help and one of values, whatever the setting.
    label_settingsHelp->setMinimumHeight(4 * label_settingsHelp->fontMetrics().lineSpacing());

    // Comes last because it is handed the panel, its scroll area and both labels, all of which
    // have to exist.
    new PanelPlaceholder(deviceProperties, scrollArea_deviceProperties, label_connectHint,
                         label_settingsHelp);
}

// Makes the empty panel at its smallest size, so the window's layout counts its room before the
// boxes are built. The object name must match the selector in the style sheet that
// setupPanelContents sets.
void Ui_MainWindow::setupDeviceProperties()
{
    deviceProperties = named<QWidget>(centralwidget, "deviceProperties");
    setSizePolicy(deviceProperties, QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFixedSize(deviceProperties, panelSize.width(), panelSize.height());
    // Kept in a member because scalePanelToFit has to pass it the final scale.
    diagram = new DiagramPainter(deviceProperties);
}

void Ui_MainWindow::setupPanelContents()
{
    // The wiring diagram is the background of the panel's style sheet. The
    // window names the picture once the panel is shown, so that a panel that
    // stays hidden decodes none; the sheet is there before the boxes all the
    // same, because the widgets on the panel take their sizes from the style
    // a style sheet gives them.
    deviceProperties->setStyleSheet(QStringLiteral("QWidget #deviceProperties { }"));

    // The order of these calls is also the tab order among the boxes, since followLayoutInTabOrder
    // reads the panel's children in the order they were made. Each helper needs only the panel
    // itself, so moving one changes the way Tab travels and nothing else in the build.
    setupMotorGroups();
    setupSwapGroup();
    setupEscInfo();
    setupReceiverSettings();
    setupEscAndGyroSettings();
}

// Builds two boxes of the same form, one per motor: a caption with the current, and below it a
// caption with the invert check box at the right. A change to one box normally belongs in the
// other as well, and fitToTexts treats them as a pair.
void Ui_MainWindow::setupMotorGroups()
{
    verticalLayoutWidget = carrier(deviceProperties, "verticalLayoutWidget", motorABox);
    verticalLayout_2 = carrierLayout<QVBoxLayout>(verticalLayoutWidget, "verticalLayout_2");
    horizontalLayout_2 = subLayout<QHBoxLayout>("horizontalLayout_2");
    label = named<QLabel>(verticalLayoutWidget, "label");
    // At least 100 pixels, which is also the least width in motor B's box, so the spin boxes of
    // both stand in line at small fonts.
    setMinimumWidth(label, 100);
    horizontalLayout_2->addWidget(label);
    doubleSpinBox_motorACurrent = doubleSpinBox(verticalLayoutWidget, "doubleSpinBox_motorACurrent",
                                                0.0, 10.0, 0.5, 1, 0.0);
    // The starting width. fitToTexts reads it back as the lower bound and widens the box when its
    // digits and arrows need more.
    setFixedWidth(doubleSpinBox_motorACurrent, 50);
    horizontalLayout_2->addWidget(doubleSpinBox_motorACurrent);
    verticalLayout_2->addLayout(horizontalLayout_2);
    horizontalLayout_3 = subLayout<QHBoxLayout>("horizontalLayout_3");
    label_2 = named<QLabel>(verticalLayoutWidget, "label_2");
    horizontalLayout_3->addWidget(label_2);
    horizontalSpacer_4 = hSpacer(40, QSizePolicy::Expanding);
    horizontalLayout_3->addItem(horizontalSpacer_4);
    checkBox_motorAInvert = named<QCheckBox>(verticalLayoutWidget, "checkBox_motorAInvert");
    horizontalLayout_3->addWidget(checkBox_motorAInvert);
    // Keeps the check box 10 pixels off the right edge, while the elastic spacer before it takes
    // up the rest of the row.
    horizontalSpacer_5 = hSpacer(10, QSizePolicy::Fixed);
    horizontalLayout_3->addItem(horizontalSpacer_5);
    verticalLayout_2->addLayout(horizontalLayout_3);

    verticalLayoutWidget_2 = carrier(deviceProperties, "verticalLayoutWidget_2", motorBBox);
    verticalLayout_3 = carrierLayout<QVBoxLayout>(verticalLayoutWidget_2, "verticalLayout_3");
    horizontalLayout_4 = subLayout<QHBoxLayout>("horizontalLayout_4");
    label_3 = named<QLabel>(verticalLayoutWidget_2, "label_3");
    setMinimumWidth(label_3, 100);
    horizontalLayout_4->addWidget(label_3);
    doubleSpinBox_motorBCurrent = doubleSpinBox(
            verticalLayoutWidget_2, "doubleSpinBox_motorBCurrent", 0.0, 10.0, 0.5, 1, 0.0);
    setFixedWidth(doubleSpinBox_motorBCurrent, 50);
    horizontalLayout_4->addWidget(doubleSpinBox_motorBCurrent);
    verticalLayout_3->addLayout(horizontalLayout_4);
    horizontalLayout_5 = subLayout<QHBoxLayout>("horizontalLayout_5");
    label_4 = named<QLabel>(verticalLayoutWidget_2, "label_4");
    horizontalLayout_5->addWidget(label_4);
    horizontalSpacer_6 = hSpacer(40, QSizePolicy::Expanding);
    horizontalLayout_5->addItem(horizontalSpacer_6);
    checkBox_motorBInvert = named<QCheckBox>(verticalLayoutWidget_2, "checkBox_motorBInvert");
    horizontalLayout_5->addWidget(checkBox_motorBInvert);
    horizontalSpacer_7 = hSpacer(10, QSizePolicy::Fixed);
    horizontalLayout_5->addItem(horizontalSpacer_7);
    verticalLayout_3->addLayout(horizontalLayout_5);
}

// A single row in a box of 22 pixels. The spacers ask for a height of 20, so little is left before
// a larger font makes this box raise the scale of the whole panel.
void Ui_MainWindow::setupSwapGroup()
{
    layoutWidget = carrier(deviceProperties, "layoutWidget", swapBox);
    horizontalLayout_7 = carrierLayout<QHBoxLayout>(layoutWidget, "horizontalLayout_7");
    label_swapLR = named<QLabel>(layoutWidget, "label_swapLR");
    horizontalLayout_7->addWidget(label_swapLR);
    horizontalSpacer_8 = hSpacer(15, QSizePolicy::Expanding);
    horizontalLayout_7->addItem(horizontalSpacer_8);
    checkBox_swapLR = named<QCheckBox>(layoutWidget, "checkBox_swapLR");
    horizontalLayout_7->addWidget(checkBox_swapLR);
    horizontalSpacer_9 = hSpacer(10, QSizePolicy::Fixed);
    horizontalLayout_7->addItem(horizontalSpacer_9);
}

// Captions on the left, values from the device on the right, under a heading that spans both
// columns. The values stay empty until the window fills them in.
void Ui_MainWindow::setupEscInfo()
{
    gridLayoutWidget_3 = carrier(deviceProperties, "gridLayoutWidget_3", escInfoBox);
    gridLayout_6 = carrierLayout<QGridLayout>(gridLayoutWidget_3, "gridLayout_6");
    label_19 = named<QLabel>(gridLayoutWidget_3, "label_19");
    label_19->setFont(boldFont());
    gridLayout_6->addWidget(label_19, 0, 0, 1, 2);
    label_29 = named<QLabel>(gridLayoutWidget_3, "label_29");
    gridLayout_6->addWidget(label_29, 1, 0, 1, 1);
    // Both texts come from the device: show them as they are, never as markup.
    label_ESCType = named<QLabel>(gridLayoutWidget_3, "label_ESCType");
    label_ESCType->setTextFormat(Qt::PlainText);
    gridLayout_6->addWidget(label_ESCType, 1, 1, 1, 1);
    label_30 = named<QLabel>(gridLayoutWidget_3, "label_30");
    gridLayout_6->addWidget(label_30, 2, 0, 1, 1);
    label_FirmwareVersion = named<QLabel>(gridLayoutWidget_3, "label_FirmwareVersion");
    label_FirmwareVersion->setTextFormat(Qt::PlainText);
    gridLayout_6->addWidget(label_FirmwareVersion, 2, 1, 1, 1);
}

// Stacks three grids: general receiver settings, the two drive channels, and the extra channel
// sources. Separate grids have separate column widths, so the label columns of the last two line
// up only because fitToTexts gives them the same minimum.
void Ui_MainWindow::setupReceiverSettings()
{
    verticalLayoutWidget_4 = carrier(deviceProperties, "verticalLayoutWidget_4", receiverBox);
    verticalLayout_5 = carrierLayout<QVBoxLayout>(verticalLayoutWidget_4, "verticalLayout_5");
    QWidget *parent = verticalLayoutWidget_4;

    gridLayout_11 = subLayout<QGridLayout>("gridLayout_11");
    label_20 = named<QLabel>(parent, "label_20");
    label_20->setFont(boldFont());
    gridLayout_11->addWidget(label_20, 0, 0, 1, 2);
    label_14 = named<QLabel>(parent, "label_14");
    gridLayout_11->addWidget(label_14, 1, 0, 1, 1);
    comboBox_ReceiverMode = named<QComboBox>(parent, "comboBox_ReceiverMode");
    gridLayout_11->addWidget(comboBox_ReceiverMode, 1, 1, 1, 1);
    label_25 = named<QLabel>(parent, "label_25");
    gridLayout_11->addWidget(label_25, 2, 0, 1, 1);
    spinBox_Deadzone = named<QSpinBox>(parent, "spinBox_Deadzone"); // the standard 0 to 99
    gridLayout_11->addWidget(spinBox_Deadzone, 2, 1, 1, 1);
    label_21 = named<QLabel>(parent, "label_21");
    // Fixed to its text: the receiver modes need the rest of the row.
    setSizePolicy(label_21, QSizePolicy::Fixed, QSizePolicy::Preferred);
    gridLayout_11->addWidget(label_21, 3, 0, 1, 1);
    checkBox_EnableMixing = bareCheckBox(parent, "checkBox_EnableMixing");
    gridLayout_11->addWidget(checkBox_EnableMixing, 3, 1, 1, 1);
    verticalLayout_5->addLayout(gridLayout_11);

    gridLayout_12 = subLayout<QGridLayout>("gridLayout_12");
    label_Control1Source = named<QLabel>(parent, "label_Control1Source");
    // A fixed label leaves the rest of the row to the combo box, whose entries need it more.
    setSizePolicy(label_Control1Source, QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(label_Control1Source, sourceLabelWidth);
    gridLayout_12->addWidget(label_Control1Source, 0, 0, 1, 1);
    comboBox_ControlSource1 = named<QComboBox>(parent, "comboBox_ControlSource1");
    gridLayout_12->addWidget(comboBox_ControlSource1, 0, 1, 1, 1);
    label_Control1Invert = named<QLabel>(parent, "label_Control1Invert");
    setSizePolicy(label_Control1Invert, QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(label_Control1Invert, sourceLabelWidth);
    gridLayout_12->addWidget(label_Control1Invert, 1, 0, 1, 1);
    checkBox_Control1Invert = bareCheckBox(parent, "checkBox_Control1Invert");
    gridLayout_12->addWidget(checkBox_Control1Invert, 1, 1, 1, 1);
    label_Control2Source = named<QLabel>(parent, "label_Control2Source");
    gridLayout_12->addWidget(label_Control2Source, 2, 0, 1, 1);
    comboBox_ControlSource2 = named<QComboBox>(parent, "comboBox_ControlSource2");
    gridLayout_12->addWidget(comboBox_ControlSource2, 2, 1, 1, 1);
    label_Control2Invert = named<QLabel>(parent, "label_Control2Invert");
    setSizePolicy(label_Control2Invert, QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(label_Control2Invert, sourceLabelWidth);
    gridLayout_12->addWidget(label_Control2Invert, 3, 0, 1, 1);
    checkBox_Control2Invert = bareCheckBox(parent, "checkBox_Control2Invert");
    gridLayout_12->addWidget(checkBox_Control2Invert, 3, 1, 1, 1);
    verticalLayout_5->addLayout(gridLayout_12);

    gridLayout_sbusExtraChannels = subLayout<QGridLayout>("gridLayout_sbusExtraChannels");
    label_22 = named<QLabel>(parent, "label_22");
    setMinimumWidth(label_22, sourceLabelWidth);
    gridLayout_sbusExtraChannels->addWidget(label_22, 0, 0, 1, 1);
    comboBox_AuxOutControlSource = named<QComboBox>(parent, "comboBox_AuxOutControlSource");
    gridLayout_sbusExtraChannels->addWidget(comboBox_AuxOutControlSource, 0, 1, 1, 1);
    label_23 = named<QLabel>(parent, "label_23");
    gridLayout_sbusExtraChannels->addWidget(label_23, 1, 0, 1, 1);
    comboBox_DisarmControlSource = named<QComboBox>(parent, "comboBox_DisarmControlSource");
    gridLayout_sbusExtraChannels->addWidget(comboBox_DisarmControlSource, 1, 1, 1, 1);
    label_35 = named<QLabel>(parent, "label_35");
    gridLayout_sbusExtraChannels->addWidget(label_35, 2, 0, 1, 1);
    comboBox_IMUDisableControlSource = named<QComboBox>(parent, "comboBox_IMUDisableControlSource");
    gridLayout_sbusExtraChannels->addWidget(comboBox_IMUDisableControlSource, 2, 1, 1, 1);
    verticalLayout_5->addLayout(gridLayout_sbusExtraChannels);

    // Takes the height the rows do not use, which keeps the three grids together at the top of the
    // box.
    verticalSpacer_2 = vSpacer();
    verticalLayout_5->addItem(verticalSpacer_2);
}

void Ui_MainWindow::setupEscAndGyroSettings()
{
    verticalLayoutWidget_3 = carrier(deviceProperties, "verticalLayoutWidget_3", escSettingsBox);
    verticalLayout_4 = carrierLayout<QVBoxLayout>(verticalLayoutWidget_3, "verticalLayout_4");
    QWidget *parent = verticalLayoutWidget_3;

    gridLayout_3 = subLayout<QGridLayout>("gridLayout_3");
    // Adds one row with the caption in column 0 and the control in column 1. The label's member is
    // passed by reference, so the new label ends up in the form for the retranslate methods to
    // use. The control exists before its label, which does not disturb the tab order because
    // labels take no focus. Row numbers are given by the caller and must differ within a grid, or
    // widgets land on top of each other.
    const auto row = [parent](QGridLayout *grid, int r, QLabel *&labelSlot, const char *labelName,
                              QWidget *widget) {
        labelSlot = named<QLabel>(parent, labelName);
        grid->addWidget(labelSlot, r, 0, 1, 1);
        grid->addWidget(widget, r, 1, 1, 1);
    };
    label_15 = named<QLabel>(parent, "label_15");
    label_15->setFont(boldFont());
    // The heading spans both columns and occupies row 0, so the settings start at row 1.
    gridLayout_3->addWidget(label_15, 0, 0, 1, 2);
    spinBox_TempThrottleStart =
            doubleSpinBox(parent, "spinBox_TempThrottleStart", 30, 100, 1, 0, 30);
    row(gridLayout_3, 1, label_17, "label_17", spinBox_TempThrottleStart);
    // Whole-number settings use a QDoubleSpinBox with zero decimals too, so their value() and
    // valueChanged signal deal in double, and a slot named after one must take a double.
    spinBox_TempEstGain = doubleSpinBox(parent, "spinBox_TempEstGain", 100, 300, 1, 0, 100);
    row(gridLayout_3, 2, label_18, "label_18", spinBox_TempEstGain);
    spinBox_TempThrottleRate =
            doubleSpinBox(parent, "spinBox_TempThrottleRate", 0.0, 4.0, 0.1, 2, 0.0);
    row(gridLayout_3, 3, label_24, "label_24", spinBox_TempThrottleRate);
    spinBox_BeepVolume = doubleSpinBox(parent, "spinBox_BeepVolume", 0, 100, 10, 0, 0);
    row(gridLayout_3, 4, label_7, "label_7", spinBox_BeepVolume);
    spinBox_IMUSampleRate = doubleSpinBox(parent, "spinBox_IMUSampleRate", 100, 500, 10, 0, 100);
    row(gridLayout_3, 5, label_9, "label_9", spinBox_IMUSampleRate);
    checkBox_EnableAutoInvert = bareCheckBox(parent, "checkBox_EnableAutoInvert");
    row(gridLayout_3, 6, label_8, "label_8", checkBox_EnableAutoInvert);
    // The third decimal is needed for the lower limit: with two, 0.001 would become 0.00 and the
    // range would include zero.
    spinBox_autoInvertDelay =
            doubleSpinBox(parent, "spinBox_autoInvertDelay", 0.001, 1.0, 0.01, 3, 1.0);
    row(gridLayout_3, 7, label_11, "label_11", spinBox_autoInvertDelay);
    // Offers the whole numbers 0, 1 and 2 only: the limits and zero decimals leave nothing in
    // between.
    spinBox_AccelAxis = doubleSpinBox(parent, "spinBox_AccelAxis", 0, 2, 1, 0, 0);
    row(gridLayout_3, 8, label_31, "label_31", spinBox_AccelAxis);
    checkBox_EnableGyro = bareCheckBox(parent, "checkBox_EnableGyro");
    row(gridLayout_3, 9, label_10, "label_10", checkBox_EnableGyro);
    verticalLayout_4->addLayout(gridLayout_3);

    horizontalLayout_6 = subLayout<QHBoxLayout>("horizontalLayout_6");
    pushButton_autoSetIMUAxis = named<QPushButton>(parent, "pushButton_autoSetIMUAxis");
    horizontalLayout_6->addWidget(pushButton_autoSetIMUAxis);
    pushButton_caliubrateIMU = named<QPushButton>(parent, "pushButton_caliubrateIMU");
    horizontalLayout_6->addWidget(pushButton_caliubrateIMU);
    verticalLayout_4->addLayout(horizontalLayout_6);

    gridLayout_4 = subLayout<QGridLayout>("gridLayout_4");
    label_GyroSettings = named<QLabel>(parent, "label_GyroSettings");
    label_GyroSettings->setMaximumSize(QSize(Unlimited, 20));
    label_GyroSettings->setFont(boldFont(9));
    gridLayout_4->addWidget(label_GyroSettings, 0, 0, 1, 2);
    checkBox_GyroInvert = bareCheckBox(parent, "checkBox_GyroInvert");
    // The rows go on at 2. Row 1 is unused, and an empty row in a grid takes up no height.
    row(gridLayout_4, 2, label_34, "label_34", checkBox_GyroInvert);
    spinBox_GyroSensitivity =
            doubleSpinBox(parent, "spinBox_GyroSensitivity", 1.0, 50.0, 0.1, 1, 10.0);
    row(gridLayout_4, 3, label_32, "label_32", spinBox_GyroSensitivity);
    spinBox_GyroAxis = doubleSpinBox(parent, "spinBox_GyroAxis", 0, 2, 1, 0, 0);
    row(gridLayout_4, 4, label_33, "label_33", spinBox_GyroAxis);
    spinBox_PIDK = doubleSpinBox(parent, "spinBox_PIDK", 0.0, 1.0, 0.0002, 4, 0.0);
    row(gridLayout_4, 5, label_13, "label_13", spinBox_PIDK);
    spinBox_PIDI = doubleSpinBox(parent, "spinBox_PIDI", 0.0, 1.0, 0.0002, 4, 0.0);
    row(gridLayout_4, 6, label_26, "label_26", spinBox_PIDI);
    spinBox_PIDILim = doubleSpinBox(parent, "spinBox_PIDILim", 0, 1000, 1, 0, 0);
    row(gridLayout_4, 7, label_27, "label_27", spinBox_PIDILim);
    spinBox_PIDD = doubleSpinBox(parent, "spinBox_PIDD", 0.0, 1.0, 0.0002, 4, 0.0);
    row(gridLayout_4, 8, label_28, "label_28", spinBox_PIDD);
    pushButton_gyroDefaults = named<QPushButton>(parent, "pushButton_gyroDefaults");
    // Stands in the column of the controls, under the gains it belongs to.
    gridLayout_4->addWidget(pushButton_gyroDefaults, 9, 1, 1, 1);
    verticalLayout_4->addLayout(gridLayout_4);
}

void Ui_MainWindow::setupMenuAndStatusBar(QMainWindow *MainWindow)
{
    menubar = named<QMenuBar>(MainWindow, "menubar");
    // Just a starting size, as wide as the window is at first; once set as menu bar, it is laid
    // out by the window.
    menubar->setGeometry(QRect(0, 0, 997, 21));
    MainWindow->setMenuBar(menubar);
    statusbar = named<QStatusBar>(MainWindow, "statusbar");
    MainWindow->setStatusBar(statusbar);
}

// Sets the texts again, for example after a change of language. The second stage's labels are
// touched only when hasSettings says they exist; without that check a form with just its frame
// would go through pointers to widgets not yet built.
void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    retranslateWindow(MainWindow);
    if (hasSettings())
        retranslateSettings();
}

void Ui_MainWindow::retranslateWindow(QMainWindow *MainWindow)
{
    // The English text is the key for the lookup, together with the context "MainWindow", and is
    // shown as it stands when no translation is found. Editing it therefore drops the translation
    // until the translation files follow.
    MainWindow->setWindowTitle(
            QCoreApplication::translate("MainWindow", "TorvanESC Companion Tool V0.2.0"));
    label_logo->setText(QString());
    retranslateConnection();
}

// The three parts do not depend on each other. During the build this runs before fitToTexts, which
// takes its measures from the captions set here.
void Ui_MainWindow::retranslateSettings()
{
    retranslateToolbar();
    retranslateDevicePanel();
    retranslateEscAndGyroSettings();
}

void Ui_MainWindow::retranslateToolbar()
{
    checkBox_EnableKeyboardControls->setText(
            QCoreApplication::translate("MainWindow", "Enable Keyboard Control"));
    Speed->setText(QCoreApplication::translate("MainWindow", "Control speed (%)"));
    pushButton_saveSettings->setText(
            QCoreApplication::translate("MainWindow", "Write settings to ESC"));
    pushButton_resetDefaults->setText(QCoreApplication::translate("MainWindow", "Reset Defaults"));
    pushButton_setupWizard->setText(QCoreApplication::translate("MainWindow", "Setup Wizard"));
#if QT_CONFIG(tooltip)
    // The guard is needed because setToolTip does not exist in a Qt built without tool tips.
    // Captions stay outside such blocks, so that they are set in either case.
    checkBox_EnableKeyboardControls->setToolTip(QCoreApplication::translate(
            "MainWindow", "Drive the robot with the arrow keys while this window has focus"));
    spinBox_keyboardSpeed->setToolTip(QCoreApplication::translate(
            "MainWindow", "How fast the arrow keys drive, in percent of full speed"));
    pushButton_saveSettings->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "Write the settings in the form to the ESC and wait for it to take them"));
    pushButton_resetDefaults->setToolTip(QCoreApplication::translate(
            "MainWindow", "Ask the ESC to restore its own default settings"));
    pushButton_setupWizard->setToolTip(QCoreApplication::translate(
            "MainWindow", "Set up the receiver, the motors and the IMU step by step"));
#endif
}

void Ui_MainWindow::retranslateConnection()
{
    pushButton_autoConnect->setText(QCoreApplication::translate("MainWindow", "Auto Connect"));
    pushButton_manualConnect->setText(QCoreApplication::translate("MainWindow", "Manual Connect"));
    button_refresh->setText(QCoreApplication::translate("MainWindow", "\u27f3"));
    label_connectionStatus->setText(QCoreApplication::translate("MainWindow", "Status:"));
    // The text of a form with no device. When this runs during a connection, the current status
    // has to be put in again afterwards.
    label_serialPortStatus->setText(QCoreApplication::translate("MainWindow", "Disconnected"));
    label_connectHint->setText(
            QCoreApplication::translate("MainWindow", "Plug in the ESC and press Auto Connect"));
#if QT_CONFIG(tooltip)
    pushButton_autoConnect->setToolTip(QCoreApplication::translate(
            "MainWindow", "Search every serial port for the ESC and connect to it"));
    pushButton_manualConnect->setToolTip(QCoreApplication::translate(
            "MainWindow", "Connect to the ESC on the port chosen in the list"));
    comboBox_serialPorts->setToolTip(
            QCoreApplication::translate("MainWindow", "The serial port for Manual Connect"));
    button_refresh->setToolTip(
            QCoreApplication::translate("MainWindow", "Refresh the list of serial ports"));
#endif
}

void Ui_MainWindow::retranslateDevicePanel()
{
    // Motor groups, swap, ESC info
#if QT_CONFIG(tooltip)
    doubleSpinBox_motorACurrent->setToolTip(
            QCoreApplication::translate("MainWindow", "set the current limit for motor A"));
    checkBox_motorAInvert->setToolTip(
            QCoreApplication::translate("MainWindow", "Invert the direction of motor A"));
    label_swapLR->setToolTip(QCoreApplication::translate(
            "MainWindow", "Swaps which channels are used for the Left / Right side drive"));
    checkBox_swapLR->setToolTip(QCoreApplication::translate(
            "MainWindow", "Swaps which channels are used for the Left / Right side drive"));
    label_ESCType->setToolTip(
            QCoreApplication::translate("MainWindow", "The model type of the attached ESC"));
    label_FirmwareVersion->setToolTip(
            QCoreApplication::translate("MainWindow", "The firmware version of the attached ESC"));
#endif
    // This caption and motor B's are measured by fitToTexts, so a longer translation widens its
    // box and, past the room there, enlarges the whole panel.
    label->setText(QCoreApplication::translate("MainWindow", "Motor A Current"));
    label_2->setText(QCoreApplication::translate("MainWindow", "Motor A Invert"));
    // The caption stands in a label of its own, so the box itself stays without text; the same
    // holds for the other check boxes on the panel.
    checkBox_motorAInvert->setText(QString());
    label_3->setText(QCoreApplication::translate("MainWindow", "Motor B Current"));
    label_4->setText(QCoreApplication::translate("MainWindow", "Motor B Invert"));
    checkBox_motorBInvert->setText(QString());
    label_swapLR->setText(QCoreApplication::translate("MainWindow", "Swap Left/Right"));
    checkBox_swapLR->setText(QString());
    label_19->setText(QCoreApplication::translate("MainWindow", "ESC Info:"));
    label_29->setText(QCoreApplication::translate("MainWindow", "ESC Type:"));
    // Cleared and not translated: the ESC type and the firmware version come from the device, so
    // they have to be filled in after the texts are set.
    label_ESCType->setText(QString());
    label_30->setText(QCoreApplication::translate("MainWindow", "Firmware Version:"));
    label_FirmwareVersion->setText(QString());

    // Receiver settings
#if QT_CONFIG(tooltip)
    comboBox_ReceiverMode->setToolTip(QCoreApplication::translate(
            "MainWindow", "Set the receiver mode between PPM (normal) and SBUS"));
    spinBox_Deadzone->setToolTip(QCoreApplication::translate(
            "MainWindow", "the size of the deadzone for the control channels"));
    checkBox_EnableMixing->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "enable / disable onboard mixing (IMU features require onboard mixing to be "
            "enabled)"));
#endif
    label_20->setText(QCoreApplication::translate("MainWindow", "Receiver Settings:"));
    label_14->setText(QCoreApplication::translate("MainWindow", "Reciever Mode:"));
    label_25->setText(QCoreApplication::translate("MainWindow", "Deadzone"));
    label_21->setText(QCoreApplication::translate("MainWindow", "Enable Mixing"));
    checkBox_EnableMixing->setText(QString());
    // One of the captions that decide the label column shared by both channel-source grids; the
    // longest of them sets the width for all.
    label_Control1Source->setText(
            QCoreApplication::translate("MainWindow", "Forward-Backward Control Source"));
    label_Control1Invert->setText(
            QCoreApplication::translate("MainWindow", "Forward-Backward Invert"));
    checkBox_Control1Invert->setText(QString());
    label_Control2Source->setText(
            QCoreApplication::translate("MainWindow", "Left-Right Control Source"));
    label_Control2Invert->setText(QCoreApplication::translate("MainWindow", "Left-Right Invert"));
    checkBox_Control2Invert->setText(QString());
    label_22->setText(QCoreApplication::translate("MainWindow", "Aux Output Control Source"));
    label_23->setText(QCoreApplication::translate("MainWindow", "Robot Disarm Control Source"));
    label_35->setText(QCoreApplication::translate("MainWindow", "IMU Disable Control Source"));
}

void Ui_MainWindow::retranslateEscAndGyroSettings()
{
    // These captions share a box that can grow downwards but not sideways on its own, so a long
    // one here raises the scale of the whole panel.
    label_15->setText(QCoreApplication::translate("MainWindow", "ESC Settings:"));
    label_17->setText(QCoreApplication::translate("MainWindow", "Temperature Throttle Start"));
    label_18->setText(QCoreApplication::translate("MainWindow", "Temperature Estimation Gain"));
    label_24->setText(QCoreApplication::translate("MainWindow", "Temperature Throttle Rate"));
    label_7->setText(QCoreApplication::translate("MainWindow", "Beep Volume"));
    label_9->setText(QCoreApplication::translate("MainWindow", "IMU Sample Rate"));
    label_8->setText(QCoreApplication::translate("MainWindow", "Enable auto-invert"));
    checkBox_EnableAutoInvert->setText(QString());
    label_11->setText(QCoreApplication::translate("MainWindow", "Auto-invert delay"));
    label_31->setText(QCoreApplication::translate("MainWindow", "Accelerometer Axis"));
    label_10->setText(QCoreApplication::translate("MainWindow", "Enable Gryroscope"));
    checkBox_EnableGyro->setText(QString());
    pushButton_autoSetIMUAxis->setText(
            QCoreApplication::translate("MainWindow", "Autoset IMU axis"));
    pushButton_caliubrateIMU->setText(QCoreApplication::translate("MainWindow", "Calibrate IMU"));
    // The heading whose height limit fitToTexts adjusts, which is why the text has to be in place
    // by then.
    label_GyroSettings->setText(QCoreApplication::translate("MainWindow", "Gryroscope Settings:"));
    label_34->setText(QCoreApplication::translate("MainWindow", "Gyro Invert"));
    checkBox_GyroInvert->setText(QString());
    label_32->setText(QCoreApplication::translate("MainWindow", "Steering Sensitvity"));
    label_33->setText(QCoreApplication::translate("MainWindow", "Gyro Axis"));
    label_13->setText(QCoreApplication::translate("MainWindow", "PID K"));
    label_26->setText(QCoreApplication::translate("MainWindow", "PID I"));
    label_27->setText(QCoreApplication::translate("MainWindow", "PID I Limit"));
    label_28->setText(QCoreApplication::translate("MainWindow", "PID D"));
    pushButton_gyroDefaults->setText(QCoreApplication::translate("MainWindow", "Set PID defaults"));

#if QT_CONFIG(tooltip)
    // Set on the controls and not on their captions, so these tips appear over the spin boxes,
    // check boxes and buttons themselves.
    spinBox_TempThrottleStart->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "The temperature at which the ESC will start reducing its current output"));
    spinBox_TempEstGain->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "The gain setting used to estimate the driver tempereture - probably don't mess "
            "with this!"));
    spinBox_TempThrottleRate->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "The rate at which the maximum current is reduced when over the max tempereture"));
    spinBox_BeepVolume->setToolTip(
            QCoreApplication::translate("MainWindow", "The volume of the ESC beeps"));
    spinBox_IMUSampleRate->setToolTip(QCoreApplication::translate(
            "MainWindow", "the sample rate of the IMU - probably don't mess with this!"));
    checkBox_EnableAutoInvert->setToolTip(QCoreApplication::translate(
            "MainWindow", "Enable / disable the automatic invert feature of the IMU"));
    spinBox_autoInvertDelay->setToolTip(QCoreApplication::translate(
            "MainWindow", "the delay of the auto invert feature (1 = maximum, 0 = minimum)"));
    spinBox_AccelAxis->setToolTip(QCoreApplication::translate(
            "MainWindow", "the accelerometer axis to use to detect inversion"));
    checkBox_EnableGyro->setToolTip(QCoreApplication::translate(
            "MainWindow", "Enable / disable the gyro stabilisation controller"));
    pushButton_autoSetIMUAxis->setToolTip(QCoreApplication::translate(
            "MainWindow", "Auto-detect the axis to use for the IMU features"));
    pushButton_caliubrateIMU->setToolTip(QCoreApplication::translate(
            "MainWindow", "Automatically calibrate the zero-offset for the gyroscope"));
    checkBox_GyroInvert->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "Inverts the gyro reading - swap if your robot spins wildly out of control"));
    spinBox_GyroSensitivity->setToolTip(QCoreApplication::translate(
            "MainWindow", "The turning sensitivity modifyer for the gyro"));
    spinBox_GyroAxis->setToolTip(QCoreApplication::translate(
            "MainWindow", "The axis of the IMU to use for gyro readings"));
    spinBox_PIDK->setToolTip(QCoreApplication::translate(
            "MainWindow", "Gyro stabilisation controller - proportional gain"));
    spinBox_PIDI->setToolTip(QCoreApplication::translate(
            "MainWindow", "Gyro stabilisation controller - intergral gain"));
    spinBox_PIDILim->setToolTip(QCoreApplication::translate(
            "MainWindow",
            "Gyro stabilisation controller - intergral windup limit (probably don't mess with!)"));
    spinBox_PIDD->setToolTip(QCoreApplication::translate(
            "MainWindow", "Gyro stabilisation controller - derivitive gain"));
    pushButton_gyroDefaults->setToolTip(QCoreApplication::translate(
            "MainWindow", "Gyro stabilisation controller - set the PID gains to default values"));
#endif
}
