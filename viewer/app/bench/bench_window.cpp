/*
 * Supports the window benchmarks. It builds a temporary program folder that links the package's
 * data files and holds either the package's config and database or a synthetic database with its
 * own config. It then opens the window on that folder with inert dialogs and drives it by clicking
 * buttons found by name. A floor renderer draws marker pictures decoded in advance with plain
 * QPainter calls. Further helpers wait for a widget's first paint and read memory figures from
 * /proc.
 */
#include "viewer/app/bench/bench_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QScrollBar>
#include <QToolButton>
#include <fstream>

#include "qtshared/twips.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/picture_files.h"
#include "viewer/bench/synthetic_database.h"

namespace quorvel::viewer::app::bench {
namespace fs = std::filesystem;

void UseOffscreenQt(const fs::path& runtimeFolder) {
    // Only a caller that hasn't set a platform gets the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's runtime folder, so that it has nothing to say about a missing one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        fs::create_directories(runtimeFolder);
        // owner_all replaces the permissions with 0700, so only the owner may use the folder.
        fs::permissions(runtimeFolder, fs::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder.string()));
    }
}

BenchFolder::BenchFolder(const std::string& name, int objects)
    : path_(fs::temp_directory_path() / name) {
    // Leftovers of an earlier run under the same name are removed first, so the folder starts
    // empty.
    fs::remove_all(path_);
    fs::create_directories(path_ / "data");
    // The data files are symlinked, not copied. objects.jpg, the database, is linked only for
    // objects < 0, because otherwise a synthetic one is built at that path.
    for (const auto& entry : fs::directory_iterator(QUORVEL_PACKAGE_DATA)) {
        if (objects < 0 || entry.path().filename() != "objects.jpg") {
            fs::create_symlink(entry.path(), path_ / "data" / entry.path().filename());
        }
    }
    // The package's config sits one level above its data folder.
    std::ifstream packageConfig(fs::path(QUORVEL_PACKAGE_DATA).parent_path() / "config.ini");
    std::ofstream config(path_ / "config.ini");
    if (objects < 0) {
        config << packageConfig.rdbuf();
        return;
    }
    // The same key is written to the config and passed to BuildSyntheticDatabase.
    config << "[Sprache]\nLanguage=English\n\n[Daten]\nSchluessel=" << kBenchKey << "\n";
    viewer::bench::BuildSyntheticDatabase(DatabaseFile(), QUORVEL_VIEWER_SCHEMA_SQL, kBenchKey,
                                          viewer::bench::SyntheticSize{.objects = objects});
}

BenchFolder::~BenchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string BenchFolder::DatabaseFile() const {
    return (path_ / "data" / "objects.jpg").string();
}

std::unique_ptr<MainWindow> OpenWindow(const fs::path& folder) {
    ViewerEnvironment environment;
    environment.ProgramFolder = folder.string();
    environment.ConfigFile = (folder / "config.ini").string();
    // Both boxes do nothing, and the start-up box answers false.
    environment.MessageBox = [](QWidget*, const QString&) {};
    environment.StartUpBox = [](QWidget*, const QString&, const QString&) { return false; };
    // Each transport gets a session path inside the bench folder.
    environment.MakeTransport = [folder] {
        return simlink::MakePlatformTransport((folder / "session").string());
    };
    environment.EndProgram = [] {};
    environment.DesktopArea = ScreenDesktopArea;
    auto window = std::make_unique<MainWindow>(std::move(environment));
    window->Load();
    window->LayoutFor(9000, 12000);
    return window;
}

void Click(MainWindow& window, const char* button) {
    // Buttons are found by object name, so these strings must match the window's names.
    window.findChild<QToolButton*>(button)->click();
}

void ZoomAndCentre(MainWindow& window) {
    Click(window, "cmd_ZoomIn");
    Click(window, "cmd_ZoomIn");
    for (const char* name : {"VScroll1", "HScroll1"}) {
        auto* bar = window.findChild<QScrollBar*>(name);
        // Half the maximum centres each bar, so a range of 0 to 1000 puts it at 500.
        bar->setValue(bar->maximum() / 2);
    }
}

void SwitchEveryLayerOn(MainWindow& window) {
    // Each of these buttons is clicked once, so the layers end up on only if each one starts off.
    for (const char* button :
         {"cmd_ViewGrid", "cmd_ViewWater", "cmd_SetCity", "cmd_SetAirport", "cmd_SetObjects"}) {
        Click(window, button);
    }
}

std::unique_ptr<MainWindow> OpenWindowWithEveryLayer(const fs::path& folder) {
    auto window = OpenWindow(folder);
    ZoomAndCentre(*window);
    SwitchEveryLayerOn(*window);
    return window;
}

QRect VisibleArea(const MainWindow& window) {
    const MapCanvas* canvas = window.Canvas();
    // The canvas sits in its viewport parent at pos(), which is negative once scrolled. -pos() is
    // therefore the viewport's corner in canvas pixels, and the intersection clips the result to
    // the canvas. A canvas at (-300,-200) under an 800×600 viewport gives (300,200,800,600) when
    // the canvas is large enough.
    return QRect(-canvas->pos(), canvas->parentWidget()->size()) & canvas->rect();
}

void PaintViewport(MainWindow& window, QImage& image) {
    QPainter painter(&image);
    // Only the visible region is rendered, at the image's origin, with the child widgets included.
    window.Canvas()->render(&painter, QPoint(), QRegion(VisibleArea(window)),
                            QWidget::DrawChildren);
}

Sprites::Sprites(MainWindow& window) {
    const ViewerState& state = window.State();
    const PictureFiles files(state.ProgramFolder);
    for (const Marker& marker : state.MarkerPool.Markers()) {
        // Markers with Picture 0 get no sprite. Each distinct picture is decoded once and shared.
        if (marker.Visible && marker.Picture != 0) {
            auto found = pictures_.find(marker.Picture);
            if (found == pictures_.end()) {
                const QString file = files.Resolve(state.MarkerPool.PicturePath(marker.Picture));
                QImage picture =
                    QImageReader(file).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                // std::map nodes don't move, so the pointer kept in each sprite stays valid as
                // more pictures are added.
                found = pictures_.emplace(marker.Picture, std::move(picture)).first;
            }
            const QImage& picture = found->second;
            // Each sprite covers the marker's position, converted from twips to pixels, with the
            // size of the picture itself.
            sprites_.push_back(
                {QRect(QPoint(Px(marker.Left), Px(marker.Top)), picture.size()), &picture});
        }
        // A label is taken whenever the label itself is visible, even for a marker that isn't.
        if (const MarkerLabel& label = state.MarkerPool.LabelOf(marker); label.Visible) {
            labels_.push_back({PxRect(label.Left, label.Top, label.Width, label.Height),
                               QString::fromStdString(label.Caption)});
        }
    }
}

void Sprites::Draw(QPainter& painter, const QRect& area, bool withLabels) const {
    // Canvas coordinates are shifted so that area's corner lands at the painter's origin. With
    // area at (300,200), a sprite at (350,260) is drawn at (50,60).
    const QPoint shift = -area.topLeft();
    for (const Sprite& sprite : sprites_) {
        if (sprite.place.intersects(area)) {
            painter.drawImage(sprite.place.topLeft() + shift, *sprite.picture);
        }
    }
    // Labels are drawn after every sprite, so they lie on top of the pictures.
    if (!withLabels) {
        return;
    }
    for (const Label& label : labels_) {
        if (label.place.intersects(area)) {
            painter.drawText(label.place.translated(shift),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.caption);
        }
    }
}

int Sprites::CountIn(const QRect& area) const {
    int count = 0;
    for (const Sprite& sprite : sprites_) {
        // A partial overlap counts as well.
        count += sprite.place.intersects(area) ? 1 : 0;
    }
    return count;
}

namespace {

// Records whether a paint event reached watched. It returns false so that the event still reaches
// the widget, and the destructor removes the filter from the widget.
class PaintSeen final : public QObject {
  public:
    explicit PaintSeen(QWidget& watched) : watched_(watched) { watched.installEventFilter(this); }
    ~PaintSeen() override { watched_.removeEventFilter(this); }
    bool seen = false;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        seen = seen || (object == &watched_ && event->type() == QEvent::Paint);
        return false;
    }

  private:
    QWidget& watched_;
};

}  // namespace

void ShowAndWaitForPaint(QWidget& top, QWidget& watched) {
    const PaintSeen paint(watched);
    top.show();
    QElapsedTimer waited;
    waited.start();
    // Events are pumped for up to 50 ms at a time until the paint is seen. After 10 s it returns
    // without any sign of a timeout.
    while (!paint.seen && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

namespace {

// Reads words until it finds key, then reads the number after it, which /proc/self/status gives in
// kB. The result is 0 when the file or the key is missing.
long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace

long ResidentKiB() {
    return StatusKiB("VmRSS:");
}

long PeakResidentKiB() {
    return StatusKiB("VmHWM:");
}

}  // namespace quorvel::viewer::app::bench
