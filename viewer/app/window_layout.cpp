#include "viewer/app/window_layout.h"

#include <optional>

#include "qtshared/twips.h"

namespace quorvel::viewer::app {

// Turns a WindowLayout given in twips into widget geometry in pixels. Only the values the layout
// fills are changed, and the legend pieces are pulled back inside the map's view afterwards.
void ApplyLayout(const Controls& c, const WindowLayout& l) {
    // Each line is a step of its own: a value the toolkit would refuse is
    // passed over and the others still apply.
    const auto set = [](QWidget* widget, const std::optional<double>& left,
                        const std::optional<double>& top, const std::optional<double>& width,
                        const std::optional<double>& height) {
        // Starts from the current geometry, so a side passed as empty keeps its value; moveLeft
        // and moveTop keep the size, while setWidth and setHeight keep the top-left.
        QRect g = widget->geometry();
        if (left) {
            g.moveLeft(Px(*left));
        }
        if (top) {
            g.moveTop(Px(*top));
        }
        if (width) {
            g.setWidth(Px(*width));
        }
        if (height) {
            g.setHeight(Px(*height));
        }
        widget->setGeometry(g);
    };
    const std::optional<double> keep;
    set(c.HScroll1, keep, l.HScroll1Top, l.HScroll1Width, keep);
    set(c.VScroll1, l.VScroll1Left, keep, keep, l.VScroll1Height);
    set(c.Picture1, keep, keep, l.Picture1Width, l.Picture1Height);
    set(c.Img_Legend, l.ImgLegendLeft, l.ImgLegendTop, keep, keep);
    set(c.Img_Legend2, l.ImgLegend2Left, l.ImgLegend2Top, keep, keep);
    set(c.PicInfo, l.PicInfoLeft, l.PicInfoTop, keep, keep);
    set(c.Label2, keep, l.Label2Top, keep, keep);
    // The four status labels share one top.
    for (QLabel* label : {c.Label3, c.label4, c.Label5, c.Label6}) {
        set(label, keep, l.StatusLabelsTop, keep, keep);
    }
    set(c.MenuLeiste, l.MenuLeisteLeft, l.MenuLeisteTop, keep, keep);
    // Runs last because it reads Picture1's new width.
    KeepLegendInView(c);
}

void KeepLegendInView(const Controls& c) {
    // QRect's right() is inclusive: a view from x 0 that is 800 wide has right() 799, so its edge
    // is 800.
    const double viewRight = Twips(c.Picture1->geometry().right() + 1);
    for (QLabel* piece : {c.Img_Legend, c.Img_Legend2}) {
        const double left = Twips(piece->x());
        piece->move(Px(LegendLeftInView(left, Twips(piece->width()), viewRight)), piece->y());
    }
}

}  // namespace quorvel::viewer::app
