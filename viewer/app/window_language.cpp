#include "viewer/app/window_language.h"

#include "qtshared/qt_text.h"
#include "viewer/app/key_notice.h"
#include "viewer/app/menu_texts.h"
#include "viewer/core/text/pointer_captions.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

void ShowLanguage(ViewerState& state, const Controls& controls, const MenuItems& menus,
                  Language language) {
    menus.mnu_de->setChecked(language == Language::German);
    menus.mnu_en->setChecked(language == Language::English);
    state.Language = language;
    ApplyOwnCaptions(menus, language);
    // A button added to the design has its item's caption as tooltip.
    for (const LayerToolButton& layer : controls.LayerButtons) {
        if (layer.Row->Item.CaptionPlace == 0) {
            layer.Button->setToolTip(OwnCaption(layer.Row->Item, language));
        }
    }
    controls.cmd_FollowAircraft->setToolTip(menus.mnu_FollowAircraft->text() + " (F)");
    controls.lblKeyNotice->setText(KeyNoticeText(language));
    controls.Label10->setText(ToQString(NavigationNotice(language)));
    controls.Label3->setText(ToQString(LatitudeCaption(language)));
    controls.Label5->setText(ToQString(LongitudeCaption(language)));
}

void ApplyMenuCaptions(const ViewerState& state, const QWidget& window) {
    for (const MenuText& text : MenuCaptionTexts(state)) {
        if (text.ToolTip) {
            window.findChild<QToolButton*>(text.Control)->setToolTip(ToQString(text.Text));
        } else {
            window.findChild<QAction*>(text.Control)->setText(ToQString(text.Text));
        }
    }
}

}  // namespace quorvel::viewer::app
