#pragma once
// The controls of the window Main as designed, each named by its objectName,
// at its designed place and size (twips / 15 = pixels) with its built-in
// caption and picture. Menus are built in window_menus.h.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer::app {

// A layer's tool button (layer_table.h), checked while the layer is on.
struct LayerToolButton {
    const LayerRow* Row = nullptr;
    QToolButton* Button = nullptr;
};

struct Controls {
    QFrame* Picture1 = nullptr;  // the viewport; the canvas Picture2 goes inside
    QLabel* Res = nullptr;       // templates of the marker pool, never shown
    QLabel* lblDatafield = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;

    QToolButton* cmd_ZoomIn = nullptr;
    QToolButton* cmd_ZoomOut = nullptr;
    std::vector<LayerToolButton> LayerButtons;  // cmd_ViewGrid, cmd_ViewTerrain, ... in table order
    QToolButton* cmd_Roads = nullptr;
    QToolButton* cmd_ClearAll = nullptr;
    QToolButton* cmdFSConnect = nullptr;
    // Added to the design beside Connect: checked while the view follows
    // the aircraft, its picture on or off.
    QToolButton* cmd_FollowAircraft = nullptr;

    QPushButton* Command1 = nullptr;
    QComboBox* ComboLand = nullptr;

    QLabel* MenuLeiste = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;

    QLabel* Img_Legend = nullptr;
    QLabel* Img_Legend2 = nullptr;
    QFrame* PicInfo = nullptr;
    QLabel* Label10 = nullptr;  // on PicInfo: the notice line
    QLabel* Label12 = nullptr;  // on PicInfo: the support facts (info_facts.h)
    QLabel* Label13 = nullptr;
    QLabel* lblKeyNotice = nullptr;  // on PicInfo; shown while the cipher key is missing

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
};

// A picture built into the program, by its name without ".png".
QPixmap BuiltInPicture(const char* name);

// A label of the status line as the design has them: at left (twips) on the
// designed row, width wide, with a transparent background and dark grey
// text in the design's font, bold or not.
QLabel* StatusLabel(QWidget* client, const char* name, double left, double width,
                    const char* caption, bool bold);

// Builds the controls on client (the window's area below its menu bar), the
// layers' buttons from the layer table; the timers belong to owner. Nothing
// is connected here.
Controls BuildControls(QWidget* client, QObject* owner);

// The hidden labels Res and lblDatafield on the canvas.
void BuildCanvasLabels(Controls& controls, QWidget* canvas);

}  // namespace quorvel::viewer::app
