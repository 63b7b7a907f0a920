#pragma once
// What the window's benchmarks share: a program folder of the package's
// pictures and a synthetic object database, the window on it driven as a user
// drives it, and the floors' sprites: every visible marker's picture decoded
// once beforehand, drawn with QPainter and nothing else.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/app/main_window.h"

namespace quorvel::viewer::app::bench {

inline constexpr const char* kBenchKey = "B3nchK";

// Qt on the offscreen platform with a runtime folder of its own, unless the
// caller chose otherwise; before the QApplication is made.
void UseOffscreenQt(const std::filesystem::path& runtimeFolder);

class BenchFolder {
  public:
    // objects < 0: the package's own database instead of a synthetic one.
    BenchFolder(const std::string& name, int objects);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string DatabaseFile() const;

  private:
    std::filesystem::path path_;
};

// The window on folder after its start-up, at the layout's designed size.
std::unique_ptr<MainWindow> OpenWindow(const std::filesystem::path& folder);
void Click(MainWindow& window, const char* button);
// Zoom step 3, scrolled to the middle of the map.
void ZoomAndCentre(MainWindow& window);
// Grid, water, cities, airfields and objects, one command after the other.
void SwitchEveryLayerOn(MainWindow& window);

// The window at zoom step 3 in the middle of the map with every layer on.
std::unique_ptr<MainWindow> OpenWindowWithEveryLayer(const std::filesystem::path& folder);

// The part of the canvas the viewport shows (canvas pixels).
QRect VisibleArea(const MainWindow& window);
// What the viewport shows of the canvas, painted into image.
void PaintViewport(MainWindow& window, QImage& image);

class Sprites {
  public:
    // Every visible marker's picture and every visible label of the pool,
    // the pictures decoded now.
    explicit Sprites(MainWindow& window);

    // Draws those that overlap area (canvas pixels) at their places,
    // shifted by -area.topLeft(); labels too when withLabels.
    void Draw(QPainter& painter, const QRect& area, bool withLabels) const;
    int CountIn(const QRect& area) const;

  private:
    struct Sprite {
        QRect place;
        const QImage* picture;
    };
    struct Label {
        QRect place;
        QString caption;
    };
    std::map<std::uint32_t, QImage> pictures_;
    std::vector<Sprite> sprites_;
    std::vector<Label> labels_;
};

// Shows top and returns once watched has been painted (or after ten seconds).
void ShowAndWaitForPaint(QWidget& top, QWidget& watched);

// The resident set and its peak of this process, KiB (from /proc).
long ResidentKiB();
long PeakResidentKiB();

}  // namespace quorvel::viewer::app::bench
