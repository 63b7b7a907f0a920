/*
 * Tests CheckInstall against installs built from the package database and a config.ini in a fresh
 * folder. In each table case, one part of the install is broken first. The test then compares the
 * reported faults, in order, against the table, and the first problem's detail against the
 * expected detail. For each problem it checks that the German and English texts both contain its
 * path and detail and differ from each other. It also checks that checking leaves no probe file
 * behind. Two further tests cover a config.ini that can't be created or can't be written.
 */
#include "viewer/core/database/install_check.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::viewer {
namespace {

namespace fs = std::filesystem;

// An install of the viewer in a folder of its own: the package's database
// in data/, a config.ini beside the program, each to be broken by a case.
struct Install {
    // The install root, passed to CheckInstall as the program folder.
    testkit::TempFolder folder;

    Install() {
        fs::create_directory(Data());
        fs::copy_file(base::Utf8ToPath(std::string(QUORVEL_PACKAGE_DATA_DIR) + "/data/objects.jpg"),
                      Database());
        // The config is written with CRLF line ends and a single section.
        testkit::WriteBytes(Config(), "[Sprache]\r\nLanguage=Deutsch\r\n");
    }
    fs::path Data() const { return folder.path() / "data"; }
    fs::path Database() const { return Data() / "objects.jpg"; }
    fs::path Config() const { return folder.path() / "config.ini"; }
    std::string Program() const { return base::PathToUtf8(folder.path()); }

    // The database's bytes cut to its first length bytes.
    void CutDatabase(std::size_t length) const {
        // value() throws if the database can't be read, which fails the case before CheckInstall
        // runs.
        const std::string bytes = testkit::ReadBytes(Database()).value();
        // substr clamps a length past the end, so a cut longer than the file leaves it whole. A
        // length of 0 leaves an empty file.
        testkit::WriteBytes(Database(), std::string_view(bytes).substr(0, length));
    }
    // A fresh database of the viewer's schema, changed by sql.
    void SchemaDatabase(const std::string& sql) const {
        // The old file is removed so that OPEN_CREATE starts an empty database rather than opening
        // the package copy.
        fs::remove(Database());
        SQLite::Database db(base::PathToUtf8(Database()),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(testkit::ReadBytes(std::string(QUORVEL_VIEWER_SCHEMA_SQL)).value());
        // The schema and the breaking sql run on one connection, in that order, so sql can drop or
        // replace the tables the schema made.
        db.exec(sql);
    }
};

struct InstallCase {
    const char* name;
    std::function<void(const Install&)> breakIt;
    // Expected in the order CheckInstall reports them; an empty list means a whole install.
    std::vector<InstallFault> faults;
    std::string detail;  // of the first fault
};

// gtest calls this to print only the case name in failure messages instead of the struct's bytes.
void PrintTo(const InstallCase& c, std::ostream* os) {
    *os << c.name;
}

const InstallCase kCases[] = {
    {"a whole install", [](const Install&) {}, {}, ""},
    {"no data folder",
     [](const Install& i) { fs::remove_all(i.Data()); },
     {InstallFault::DataFolderMissing},
     ""},
    {"no objects.jpg",
     [](const Install& i) { fs::remove(i.Database()); },
     {InstallFault::DatabaseMissing},
     ""},
    {"objects.jpg a folder",
     [](const Install& i) {
         // A folder under the database's name exists, but it can't be read as a file.
         fs::remove(i.Database());
         fs::create_directory(i.Database());
     },
     {InstallFault::DatabaseUnreadable},
     ""},
    {"cut short in its pages",
     [](const Install& i) { i.CutDatabase(100 * 1024); },
     {InstallFault::DatabaseCutShort},
     ""},
    {"cut short in its header",
     [](const Install& i) { i.CutDatabase(40); },
     {InstallFault::DatabaseCutShort},
     ""},
    {"cut short to nothing",
     [](const Install& i) { i.CutDatabase(0); },
     {InstallFault::DatabaseCutShort},
     ""},
    {"a picture by that name",
     [](const Install& i) {
         // Leaves 404 bytes that are not a database under the database's name.
         testkit::WriteBytes(i.Database(), "\xFF\xD8\xFF\xE0" + std::string(400, 'J'));
     },
     {InstallFault::DatabaseNotADatabase},
     ""},
    {"a database without table Menu",
     [](const Install& i) { i.SchemaDatabase("DROP TABLE Menu;"); },
     {InstallFault::DatabaseLacksColumn},
     "Menu"},
    {"objects without their hidden positions",
     [](const Install& i) {
         // Objects is rebuilt with only five columns, so the detail names the first missing column
         // as table.column.
         i.SchemaDatabase(
             "DROP TABLE Objects; CREATE TABLE Objects (Name, Land, Typ, Koord1, "
             "Koord2);");
     },
     {InstallFault::DatabaseLacksColumn},
     "Objects.Koord1_new"},
    {"config.ini a folder",
     [](const Install& i) {
         fs::remove(i.Config());
         // A folder in place of config.ini gives two faults: unreadable first, then unwritable.
         fs::create_directory(i.Config());
     },
     {InstallFault::ConfigUnreadable, InstallFault::ConfigUnwritable},
     ""},
    {"no config.ini, its folder gone with the data",
     [](const Install& i) { fs::remove(i.Config()); },
     {},
     ""},
};

class InstallTable : public ::testing::TestWithParam<InstallCase> {};

TEST_P(InstallTable, SaysWhatIsWrong) {
    const InstallCase& c = GetParam();
    Install install;
    c.breakIt(install);
    const auto problems = CheckInstall(install.Program(), base::PathToUtf8(install.Config()));
    std::vector<InstallFault> faults;
    for (const InstallProblem& problem : problems) {
        faults.push_back(problem.Fault);
        // Every problem's text in both languages must contain its path and detail, or the user
        // couldn't find what to repair.
        for (const Language language : {Language::German, Language::English}) {
            const std::string text = ProblemText(problem, language);
            EXPECT_NE(text.find(problem.Path), std::string::npos) << text;
            EXPECT_NE(text.find(problem.Detail), std::string::npos) << text;
        }
        EXPECT_NE(ProblemText(problem, Language::German), ProblemText(problem, Language::English));
    }
    EXPECT_EQ(faults, c.faults);
    if (!problems.empty()) {
        // The detail is compared only for the first problem, and only when there is one.
        EXPECT_EQ(problems.front().Detail, c.detail);
    }
    // Nothing of the install is changed by looking at it.
    EXPECT_FALSE(fs::exists(install.folder.path() / "config.ini.quorvel-probe"));
}

INSTANTIATE_TEST_SUITE_P(Installs, InstallTable, ::testing::ValuesIn(kCases),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             for (char& ch : name) {
                                 // gtest parameter names may hold only letters, digits and '_', so
                                 // "objects.jpg a folder" becomes "objects_jpg_a_folder". The cast
                                 // avoids passing a negative char to isalnum.
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// A config.ini whose folder can take no file: the settings can't be kept.
TEST(InstallCheck, AConfigThatCantBeCreatedCantBeWritten) {
    Install install;
    // An ordinary file named "a file" makes any path beneath it impossible to create.
    testkit::WriteBytes(install.folder.path() / "a file", "");
    const std::string config = base::PathToUtf8(install.folder.path() / "a file" / "config.ini");
    const auto problems = CheckInstall(install.Program(), config);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Fault, InstallFault::ConfigUnwritable);
    // The problem reports the config path exactly as it was passed.
    EXPECT_EQ(problems[0].Path, config);
}

TEST(InstallCheck, AReadOnlyConfigCantBeWritten) {
    Install install;
    // Clears every write bit but keeps read access for owner and group.
    fs::permissions(install.Config(), fs::perms::owner_read | fs::perms::group_read);
    // Some users can still append to such a file; for them the case can't be built, so it is
    // skipped.
    if (std::ofstream(install.Config(), std::ios::app).good()) {
        GTEST_SKIP() << "this user writes read-only files (root)";
    }
    const auto problems = CheckInstall(install.Program(), base::PathToUtf8(install.Config()));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Fault, InstallFault::ConfigUnwritable);
}

}  // namespace
}  // namespace quorvel::viewer
