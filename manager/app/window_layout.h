#pragma once
// Places and sizes of the manager window's controls, in twips from the top
// left corner of their container, as the window was drawn. Rows follow the
// area catalogue.

#include <QRect>
#include <array>

#include "manager/core/catalogue.h"
#include "qtshared/twips.h"

namespace quorvel::manager::app {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect ToPixels(const TwipsRect& r) {
    return PxRect(r.left, r.top, r.width, r.height);
}

inline constexpr TwipsRect kClientArea{0, 0, 7725, 6225};
// The three pages share one place; each is put there whenever it is shown.
inline constexpr TwipsRect kPage{120, 10, 7455, 5535};

// Bottom bar, outside the pages.
inline constexpr TwipsRect kLblSave{4560, 5850, 975, 255};
inline constexpr TwipsRect kLblClose{6000, 5850, 975, 255};
inline constexpr TwipsRect kImgSave{4440, 5750, 1155, 375};
inline constexpr TwipsRect kImgClose{5930, 5745, 1155, 375};
inline constexpr TwipsRect kMenuLeiste{0, 5640, 10350, 630};
// The status line of the last save, on the bar left of the save button: two
// lines high, so that a long report wraps instead of being cut.
inline constexpr TwipsRect kLblStatus{120, 5670, 4260, 540};

// State map page: each state's map picture with its place in the stack of
// overlapping pictures (1 lies on top), and the Top of its indicator.
struct StatePlace {
    TwipsRect map;
    int stack;
    int indicatorTop;
};

inline constexpr std::array<StatePlace, kStateCount> kStatePlaces{{
    {{885, 3675, 1245, 1440}, 12, 1020},   // BW
    {{1530, 3150, 2055, 2160}, 16, 1245},  // BY
    {{3210, 1800, 210, 150}, 7, 1470},     // BE
    {{2535, 1245, 1335, 1350}, 15, 1710},  // BB
    {{1410, 1470, 120, 105}, 10, 1950},    // HB
    {{1890, 1170, 195, 150}, 9, 2190},     // HH
    {{1035, 2475, 990, 1365}, 2, 2430},    // HE
    {{2250, 510, 1410, 975}, 8, 2670},     // MV
    {{615, 1020, 1920, 1635}, 13, 2910},   // NI
    {{240, 1875, 1470, 1380}, 4, 3150},    // NW
    {{300, 2925, 975, 1245}, 3, 3390},     // RP
    {{390, 3750, 435, 315}, 1, 3630},      // SL
    {{2760, 2430, 1230, 945}, 6, 3870},    // SN
    {{2205, 1575, 1005, 1290}, 11, 4110},  // ST
    {{1290, 240, 1170, 1110}, 14, 4350},   // SH
    {{1935, 2460, 1080, 885}, 5, 4590},    // TH
}};

inline constexpr int kStateIndicatorLeft = 7005;
inline constexpr int kIndicatorWidth = 165;
inline constexpr int kIndicatorHeight = 105;
inline constexpr TwipsRect kStateNames{4245, 915, 2610, 3840};  // Image17

// The rows of the state list that take clicks and the focus: from the names'
// left edge to the indicators' right one, one a state, centred on its
// indicator, as high as the closest two indicators lie apart.
inline constexpr int kStateRowLeft = 4245;
inline constexpr int kStateRowWidth = kStateIndicatorLeft + kIndicatorWidth - kStateRowLeft;
inline constexpr int kStateRowHeight = 225;
inline constexpr TwipsRect StateRowPlace(int indicatorTop) {
    return {kStateRowLeft, indicatorTop + (kIndicatorHeight - kStateRowHeight) / 2, kStateRowWidth,
            kStateRowHeight};
}

// The states too small to hit on the map (Berlin, Bremen, Hamburg, Saarland)
// take clicks in a square this large around them, 24 pixels at 96 dpi, where
// no other state's outline lies.
inline constexpr int kSmallStateHitSize = 360;
inline constexpr std::array<std::size_t, 4> kSmallStates{*AreaIndex("BE"), *AreaIndex("HB"),
                                                         *AreaIndex("HH"), *AreaIndex("SL")};

// The marks of files on disk that disagree with the flag, right of the
// indicators: of the states at the page's right edge, of the add-ons past
// the end of their toggle labels.
inline constexpr int kDiskMarkSize = 180;
inline constexpr int kStateDiskMarkLeft = 7215;
inline constexpr int kAddonDiskMarkLeft = 2490;

// Add-on page, one row per add-on in catalogue order (VD1 ... VD4, Havelflug,
// VDBremen); on the page Havelflug's row lies below VDBremen's.
struct AddonPlace {
    int labelTop;
    int indicatorLeft;
    int indicatorTop;
    int textTop;
    int textWidth;
    int buttonTop;
};

inline constexpr std::array<AddonPlace, kAddonCount> kAddonPlaces{{
    {240, 2160, 285, 600, 6495, 600},      // VD1
    {1080, 2160, 1160, 1440, 6495, 1440},  // VD2
    {1920, 2160, 1980, 2280, 6495, 2280},  // VD3
    {2760, 2160, 2800, 3120, 6495, 3130},  // VD4
    {4320, 2160, 4350, 4680, 6495, 4680},  // Havelflug
    {3600, 2160, 3660, 3900, 6495, 3900},  // VDBremen
}};

inline constexpr int kAddonLabelLeft = 120;
inline constexpr int kAddonLabelWidth = 2295;
inline constexpr int kAddonLabelHeight = 255;
inline constexpr int kTextBoxLeft = 240;
inline constexpr int kTextBoxHeight = 285;
inline constexpr int kFolderButtonLeft = 6840;
inline constexpr int kFolderButtonWidth = 375;
inline constexpr int kFolderButtonHeight = 255;

// About page.
inline constexpr TwipsRect kImage18{240, 360, 3000, 1485};
inline constexpr TwipsRect kLabel1{3840, 360, 3255, 735};
inline constexpr TwipsRect kLabel2{3840, 1440, 2775, 255};
inline constexpr TwipsRect kLabel4{3840, 2040, 1335, 255};
inline constexpr TwipsRect kLabel5{3840, 2280, 2655, 255};
inline constexpr TwipsRect kLabel6{3840, 2520, 2535, 255};
inline constexpr TwipsRect kLabel3{120, 5200, 4215, 255};
// The licences, in the free space between the support lines and Label3.
inline constexpr TwipsRect kLblLicences{240, 3000, 6975, 2040};

inline constexpr int kTimer1IntervalMs = 10000;

}  // namespace quorvel::manager::app
