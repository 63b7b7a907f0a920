#pragma once
// A temporary object database per test, created from the viewer's schema,
// and a viewer state opened on it.

#include <SQLiteCpp/Database.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "testkit/temp_folder.h"
#include "viewer/core/view/canvas.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::testing {

class FixtureDatabase {
  public:
    // An empty database with every table of the schema.
    FixtureDatabase();
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    const std::string& File() const { return file_; }
    // Runs sql (one or more statements) on the file.
    void Exec(const std::string& sql);
    // Opens a viewer state on the file; program folder is the file's folder.
    void OpenState(ViewerState& state) const;

  private:
    testkit::TempFolder folder_;
    std::string file_;
};

// plain in the cipher form of the hidden columns, as an SQL text literal.
std::string HiddenSql(std::string_view plain, std::string_view key);

// A copy of the package's own object database (data/package/data), for tests
// on the places a user sees; its state gets the package's cipher key.
class PackageDatabase {
  public:
    PackageDatabase();
    PackageDatabase(const PackageDatabase&) = delete;
    PackageDatabase& operator=(const PackageDatabase&) = delete;

    void OpenState(ViewerState& state) const;

  private:
    testkit::TempFolder folder_;
};

// The size in twips of the package's map at each zoom step (1 to 3), and of
// its marker pictures.
TwipSize PackageMapSize(int zoomLevel);
inline constexpr double kPackageMarkerSize = 165;

// A state whose database is the fixture, on a canvas of 9000 x 8000 twips.
struct StateOn {
    explicit StateOn(const FixtureDatabase& database);
    ViewerState state;
};

// Picture sizes by path; a path not listed can't be loaded.
class FakePictures : public PictureLoader {
  public:
    std::map<std::string, TwipSize> sizes;
    std::optional<TwipSize> Load(const std::string& path) override;
};

// The plain and terrain maps of the three steps in folder "/q", square,
// firstSize at step 1 and twice as large at each step after it.
FakePictures MapPictures(double firstSize);

// A state in folder "/q" at zoom step, its buttons as the step shows them,
// on the square map of MapPictures(12000) of that step.
ViewerState StateAtStep(std::int16_t step);

}  // namespace quorvel::viewer::testing
