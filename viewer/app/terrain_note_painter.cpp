// The terrain map's note that its colours hold no elevation, in the window's
// language, in the map's top-left corner: over the markers and names that
// may lie there, so that it is always read, and scrolled with the map.

#include <QFontMetrics>
#include <memory>
#include <optional>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/map_painter.h"
#include "viewer/core/layers/terrain_note.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

const QColor kNoteInk(0x1f, 0x3f, 0x60);

struct Note {
    QString text;
    QFont font;
    QRect box;  // canvas pixels
};

std::optional<Note> NoteOf(const MapScene& scene) {
    if (scene.State.LayerFlags.ShowTerrain == 0) {
        return std::nullopt;
    }
    const int mapWidth = Px(scene.State.Picture2.Width);
    Note note{ToQString(TerrainNote(scene.State.Language)), scene.Font, {}};
    note.font.setPixelSize(TerrainNotePixels(mapWidth));
    const int inset = TerrainNoteInset(mapWidth);
    const QFontMetrics metrics(note.font);
    note.box = QRect(inset, inset, metrics.horizontalAdvance(note.text) + 1, metrics.height());
    return note;
}

class TerrainNotePainter final : public MapPainter {
  public:
    QRegion Changed(const MapScene& scene) override {
        const std::optional<Note> note = NoteOf(scene);
        QRegion changed = box_.MoveTo(note ? note->box : QRect());
        // A new language changes the words in place.
        const QString text = note ? note->text : QString();
        if (text != text_) {
            changed += note ? note->box : QRect();
            text_ = text;
        }
        return changed;
    }

    void Paint(const PaintContext& context) override {
        const std::optional<Note> note = NoteOf(context.Scene);
        if (!note || !note->box.intersects(context.Area)) {
            return;
        }
        context.Painter.save();
        context.Painter.setFont(note->font);
        context.Painter.setPen(kNoteInk);
        context.Painter.drawText(note->box, Qt::AlignLeft | Qt::AlignTop, note->text);
        context.Painter.restore();
    }

  private:
    ShownBox box_;
    QString text_;
};

}  // namespace

std::unique_ptr<MapPainter> MakeTerrainNotePainter() {
    return std::make_unique<TerrainNotePainter>();
}

}  // namespace quorvel::viewer::app
