/*
 * Builds the window's widgets by hand at their designed places in twips, each turned to pixels by
 * PxRect and given its object name, and hands them back in Controls. BuildControls builds the
 * viewport, tool bar, labels and info panel in that order, so among siblings a later widget lies
 * above an earlier one, then adds the key notice to the panel and creates the three timers without
 * starting them. Pictures come from a Qt resource registered on the first BuiltInPicture call.
 * BuildCanvasLabels is a separate step that puts two hidden labels on the canvas, so the canvas
 * must exist first.
 */
#include "viewer/app/window_controls.h"

#include <QFont>
#include <QPixmap>

#include "base/version.h"
#include "qtshared/design_fonts.h"
#include "qtshared/picture_reader.h"
#include "qtshared/twips.h"
#include "viewer/app/layer_controls.h"

// The built-in pictures are linked in with the window's library, whose
// resources are registered only on request.
static void RegisterBuiltInPictures() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-level function.
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::viewer::app {
namespace {

// Every control is made here: parent owns it, and its place and size are given in twips.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name, double left, double top, double width,
             double height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(PxRect(left, top, width, height));
    return widget;
}

// Buttons sit 10 twips from the top and are 315 twips high; the icon is the built-in picture named
// like the button.
QToolButton* ToolButton(QWidget* client, const char* name, double left, bool visible,
                        double width = 315) {
    auto* button = Make<QToolButton>(client, name, left, 10, width, 315);
    button->setIcon(QIcon(BuiltInPicture(name)));
    // The icon is scaled to the whole button, so a 315-twip button shows a 315-twip picture.
    button->setIconSize(button->size());
    button->setAutoRaise(true);
    // A click leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Only cmd_Roads is built hidden; every other button passes true.
    button->setVisible(visible);
    return button;
}

// A switch's button shows at a glance whether it is on: a light amber
// ground in a dark frame while checked, a plain one while not.
void ShowOnOff(QToolButton* button) {
    button->setCheckable(true);
    // Without setCheckable the :checked rule never applies; the transparent 1px border keeps the
    // size the same when hover colours it.
    button->setStyleSheet(
        "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 0; }"
        "QToolButton:hover { border-color: rgb(140, 140, 140); }"
        "QToolButton:checked { background: rgb(255, 215, 110); border-color: rgb(120, 80, 0); }");
}

QLabel* HiddenLabel(QWidget* client, const char* name, double left, double top) {
    // Every hidden label is 1215 by 255 twips.
    auto* label = Make<QLabel>(client, name, left, top, 1215, 255);
    label->hide();
    return label;
}

QLabel* InfoText(QWidget* panel, const char* name, double left, double top, double width,
                 const QString& text, double points = 8.25, bool bold = false) {
    // Labels over 10 points get 375 twips of height, the rest 255: Label8 at 12 points is 375
    // high.
    auto* label = Make<QLabel>(panel, name, left, top, width, points > 10 ? 375 : 255);
    label->setFont(qtshared::DesignFont("Arial", points, bold));
    label->setText(text);
    return label;
}

// Below Image1, wrapped over the lines that the panel has room for.
QLabel* BuildKeyNotice(QWidget* panel) {
    QLabel* notice = InfoText(panel, "lblKeyNotice", 120, 1680, 3000, {});
    // InfoText made it 255 twips high; 1440 twips leaves room for the wrapped lines.
    notice->resize(notice->width(), Px(1440));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->hide();
    return notice;
}

// The panel with its labels; Label10's text follows the window's language.
void BuildPicInfo(QWidget* client, Controls& c) {
    c.PicInfo = Make<QFrame>(client, "PicInfo", 0, 0, 5895, 3495);
    QFrame* panel = c.PicInfo;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    auto* image = Make<QLabel>(panel, "Image1", 120, 120, 3000, 1485);
    image->setPixmap(BuiltInPicture("Image1"));
    InfoText(panel, "Label8", 3360, 240, 2415, "Quorvel MapViewer", 12, true);
    InfoText(panel, "Label9", 3360, 1200, 2415, QString::fromUtf8(kVersionText));
    InfoText(panel, "Label11", 3360, 1920, 2415, "Support:");
    // Their words follow the window's language (info_facts.h).
    c.Label12 = InfoText(panel, "Label12", 3360, 2160, 2415, {});
    c.Label13 = InfoText(panel, "Label13", 3360, 2400, 2415, {});
    c.Label13->resize(c.Label13->width(), Px(750));  // down to Label10, for a second line
    c.Label13->setWordWrap(true);
    c.Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.Label10 = InfoText(panel, "Label10", 120, 3210, 5655,
                         "Nur für den Flugsimulator - not for real-world navigation");
    panel->hide();
}

QTimer* Timer(QObject* owner, const char* name, int milliseconds) {
    // Owned by owner; only the interval is set, and nothing starts the timer here.
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(milliseconds);
    return timer;
}

}  // namespace

QLabel* StatusLabel(QWidget* client, const char* name, double left, double width,
                    const char* caption, bool bold) {
    // Every status label sits on the status line at 9000 twips from the top.
    auto* label = Make<QLabel>(client, name, left, 9000, width, 255);
    label->setText(caption);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    label->setPalette(palette);
    // With bold set the label keeps the font it inherits; only the others get the 8.25-point
    // design font.
    if (!bold) {
        label->setFont(qtshared::DesignFont("MS Sans Serif", 8.25, false));
    }
    return label;
}

namespace {

// The menu bar's picture, the map's viewport and its scroll bars.
void BuildViewport(QWidget* client, Controls& c) {
    c.MenuLeiste = Make<QLabel>(client, "MenuLeiste", 0, 0, 27000, 630);
    c.MenuLeiste->setPixmap(BuiltInPicture("MenuLeiste"));

    // Made after MenuLeiste, so it lies over the picture's lower part: the picture reaches 630
    // twips, the viewport starts at 360.
    c.Picture1 = Make<QFrame>(client, "Picture1", 0, 360, 6615, 8295);
    c.Picture1->setAutoFillBackground(true);
    QPalette viewport = c.Picture1->palette();
    viewport.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    c.Picture1->setPalette(viewport);

    // The bars overlap the viewport's edges by 15 twips: 360 + 8295 = 8655 against 8640, and 6615
    // against 6600.
    c.HScroll1 = Make<QScrollBar>(client, "HScroll1", 0, 8640, 6615, 255);
    c.VScroll1 = Make<QScrollBar>(client, "VScroll1", 6600, 360, 255, 8295);
    c.HScroll1->setOrientation(Qt::Horizontal);
    c.VScroll1->setOrientation(Qt::Vertical);
    for (QScrollBar* bar : {c.HScroll1, c.VScroll1}) {
        // Both bars share a range of 0 to 32765; an arrow moves 100 and a page 500.
        bar->setRange(0, 32765);
        bar->setSingleStep(100);
        bar->setPageStep(500);
    }
}

// The tool bar's buttons, the layers' from the layer table, and the hidden
// Command1 and ComboLand.
void BuildToolBar(QWidget* client, Controls& c) {
    c.cmd_ZoomIn = ToolButton(client, "cmd_ZoomIn", 10, true);
    // Shown at every step, disabled at the ends (the design hid it at step 1).
    c.cmd_ZoomOut = ToolButton(client, "cmd_ZoomOut", 360, true, 313);
    // Only rows whose control names a button get one; each is checkable and is kept with its row
    // in LayerButtons, in the table's order.
    for (const LayerRow& row : kLayerRows) {
        const LayerControl& control = ControlOf(row.Id);
        if (control.ButtonName != nullptr) {
            QToolButton* button = ToolButton(client, control.ButtonName, control.ButtonLeft, true);
            ShowOnOff(button);
            c.LayerButtons.push_back({&row, button});
        }
    }
    c.cmd_Roads = ToolButton(client, "cmd_Roads", 1850, false);
    c.cmd_ClearAll = ToolButton(client, "cmd_ClearAll", 3340, true);
    c.cmdFSConnect = ToolButton(client, "cmdFSConnect", 3840, true);
    c.cmd_FollowAircraft = ToolButton(client, "cmd_FollowAircraft", 4180, true);
    ShowOnOff(c.cmd_FollowAircraft);
    // The icon's On state takes the _on picture, so a checked follow button shows it and an
    // unchecked one keeps the first.
    QIcon follow = c.cmd_FollowAircraft->icon();
    follow.addPixmap(BuiltInPicture("cmd_FollowAircraft_on"), QIcon::Normal, QIcon::On);
    c.cmd_FollowAircraft->setIcon(follow);

    // Built hidden; its click is wired to the encryption of the hidden coordinates.
    c.Command1 = Make<QPushButton>(client, "Command1", 4440, 0, 1575, 375);
    c.Command1->setText("Verschlüsseln");
    c.Command1->hide();

    // Built hidden; its items and their data are filled elsewhere, and a choice is read from an
    // item's data.
    c.ComboLand = Make<QComboBox>(client, "ComboLand", 240, 600, 4575, 315);
    c.ComboLand->setPlaceholderText("Bundesland wählen");
    c.ComboLand->hide();
}

// The hidden labels, the status line's designed ones and the legend's.
void BuildLabels(QWidget* client, Controls& c) {
    c.Label1 = HiddenLabel(client, "Label1", 6960, 2760);
    c.Label7 = HiddenLabel(client, "Label7", 6960, 3000);
    c.Label2 = HiddenLabel(client, "Label2", 7320, 8280);

    c.Label3 = StatusLabel(client, "Label3", 2760, 735, "Latitude:", true);
    c.label4 = StatusLabel(client, "label4", 3600, 1815, "Label4", false);
    c.Label5 = StatusLabel(client, "Label5", 5040, 975, "Longitude:", true);
    c.Label6 = StatusLabel(client, "Label6", 6000, 1575, "Label6", false);

    c.Img_Legend = Make<QLabel>(client, "Img_Legend", 0, 400, 1335, 1095);
    c.Img_Legend->hide();
    c.Img_Legend2 = Make<QLabel>(client, "Img_Legend2", 0, 0, 7560, 435);
    c.Img_Legend2->setPixmap(BuiltInPicture("Img_Legend2"));
    c.Img_Legend2->hide();
}

}  // namespace

QPixmap BuiltInPicture(const char* name) {
    // A function-local static runs the registration once, on the first call, even if that call
    // comes from several threads.
    static const bool registered = (RegisterBuiltInPictures(), true);
    (void)registered;
    // The picture is read from the resource path :/viewer/ followed by the name and .png.
    return QPixmap::fromImage(qtshared::ReadPicture(QString(":/viewer/") + name + ".png"));
}

Controls BuildControls(QWidget* client, QObject* owner) {
    Controls c;
    BuildViewport(client, c);
    BuildToolBar(client, c);
    BuildLabels(client, c);
    BuildPicInfo(client, c);
    // Needs PicInfo, so it comes after BuildPicInfo; it is placed below Image1 and starts hidden.
    c.lblKeyNotice = BuildKeyNotice(c.PicInfo);

    // Timer1 every 5 ms, Timer2 every 500 ms, Timer3 after 9 s; none of them is started here.
    c.Timer1 = Timer(owner, "Timer1", 5);
    c.Timer2 = Timer(owner, "Timer2", 500);
    c.Timer3 = Timer(owner, "Timer3", 9000);
    return c;
}

void BuildCanvasLabels(Controls& controls, QWidget* canvas) {
    // Both labels take the canvas as parent, not the client, are placed in the canvas's twips, and
    // start hidden.
    controls.Res = Make<QLabel>(canvas, "Res", 3000, 7440, 2655, 255);
    controls.Res->hide();
    controls.lblDatafield = Make<QLabel>(canvas, "lblDatafield", 3360, 6600, 2055, 375);
    controls.lblDatafield->hide();
}

}  // namespace quorvel::viewer::app
