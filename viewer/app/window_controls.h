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

namespace quorvel::viewer::app {

struct Controls {
    QFrame* Picture1 = nullptr;  // the viewport; the canvas Picture2 goes inside
    QLabel* Res = nullptr;       // templates of the marker pool, never shown
    QLabel* lblDatafield = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;

    QToolButton* cmd_ZoomIn = nullptr;
    QToolButton* cmd_ZoomOut = nullptr;
    QToolButton* cmd_ViewGrid = nullptr;
    QToolButton* cmd_ViewTerrain = nullptr;
    QToolButton* cmd_ViewWater = nullptr;
    QToolButton* cmd_Roads = nullptr;
    QToolButton* cmd_SetCity = nullptr;
    QToolButton* cmd_SetAirport = nullptr;
    QToolButton* cmd_SetObjects = nullptr;
    QToolButton* cmd_ClearAll = nullptr;
    QToolButton* cmdFSConnect = nullptr;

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
    QLabel* lblKeyNotice = nullptr;  // on PicInfo; shown while the cipher key is missing

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
};

// A picture built into the program, by its name without ".png".
QPixmap BuiltInPicture(const char* name);

// Builds the controls on client (the window's area below its menu bar);
// the timers belong to owner. Nothing is connected here.
Controls BuildControls(QWidget* client, QObject* owner);

// The hidden labels Res and lblDatafield on the canvas.
void BuildCanvasLabels(Controls& controls, QWidget* canvas);

// The aircraft icon's size, twips.
inline constexpr double kFliegerSize = 315;

// The aircraft icon on the canvas, at its designed place, visible. The mouse
// passes through it to the map, so the pointer read-out goes on over it.
QLabel* BuildFlieger(QWidget* canvas);

}  // namespace quorvel::viewer::app
