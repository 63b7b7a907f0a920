// Save says what it will do: while clicks wait for a save, a line above the
// pages names each area switched and how many of its files the save renames;
// after the save its list names the same, and config.ini's content before
// the save lies beside it as config.ini.bak. The last save can be undone.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_window_fixture.h"
#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"
#include "testkit/file_bytes.h"

namespace quorvel::manager::app::testing {
namespace {

// Every area on but one (none: ""), as the fixture's files lie, and more entries.
std::vector<std::pair<std::string, std::string>> EveryAreaOnBut(
    std::string_view off, std::vector<std::pair<std::string, std::string>> more) {
    for (const AreaRow& row : AreaCatalogue) {
        more.emplace_back(row.key, row.key == off ? "0" : "1");
    }
    return more;
}

class PendingTest : public ManagerWindowTest {
  protected:
    // Valdora 1 lies switched off on disk, as its flag says.
    void SwitchValdora1OffOnDisk() {
        for (const FileEntry& entry : AreaFileList(*AreaIndex("VD1"))) {
            std::filesystem::rename(
                addonFolders_[0] / (entry.baseName + std::string(entry.activeExtension)),
                addonFolders_[0] / (entry.baseName + ".zq"));
        }
    }
    QLabel& Line() const { return Picture("lblPending"); }
    bool LineShown() const { return Line().isVisibleTo(window_.get()); }
};

TEST_F(PendingTest, TheLineNamesWhatTheSaveWillDoUntilItRuns) {
    // The files on disk as the flags say: every area on but Valdora 1.
    WriteConfig(EveryAreaOnBut("VD1", {{"Language", "de"}}));
    SwitchValdora1OffOnDisk();
    Open();
    const int height = window_->height();
    EXPECT_FALSE(LineShown()) << "nothing clicked, nothing waits";

    ClickCentreOf("ImgBY");
    Trigger("mnu_OtherAddons");
    ClickCentreOf("LblVD1");
    ASSERT_TRUE(LineShown());
    if (!LettersAreMeasuredAsBoxes(Line().font())) {
        EXPECT_EQ(Line().text(),
                  "Beim Speichern: Bayern aus (3 Dateien), Valdora 1 an (417 Dateien)");
    }
    EXPECT_EQ(window_->height(), height) << "nothing in the window moves";
    EXPECT_EQ(Line().geometry(), Control("lblStatus").geometry()) << "in the status line's place";
    EXPECT_EQ(Client().childAt(Line().geometry().center()), &Line()) << "over it";

    Trigger("mnu_deQuorvel");
    ClickCentreOf("lblNameBE");
    ClickCentreOf("lblNameBE");
    ClickCentreOf("ImgBY");
    EXPECT_EQ(Line().text(), "Beim Speichern: Valdora 1 an (417 Dateien)")
        << "switched back is no change";
    Trigger("mnu_Lang_en");
    EXPECT_EQ(Line().text(), "On Save: Valdora 1 on (417 files)");

    ClickCentreOf("ImgBY");
    ClickCentreOf("ImgSave");
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(window_->height(), height);
    ClickCentreOf("lblStatus");
    auto* list = window_->findChild<QDialog*>("SwitchList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findChild<QLabel*>("lblSwitchSaved")->text(),
              "Saved: Bayern off (3 files), Valdora 1 on (417 files)");
    EXPECT_TRUE(Picture("lblStatus")
                    .toolTip()
                    .startsWith("Saved: Bayern off (3 files), Valdora 1 on (417 files)\n"));
}

TEST_F(PendingTest, ASetAppliedIsNamedAsItsClicksWouldBe) {
    WriteConfig(EveryAreaOnBut("", {}));
    Open();
    Trigger("mnu_SetAddonsOff");
    // Too long for the line: the first areas by name, the others counted,
    // and every one in its tooltip.
    if (!LettersAreMeasuredAsBoxes(Line().font())) {
        EXPECT_TRUE(Line().text().startsWith("On Save: Valdora 1 off (417 files), "))
            << Line().text().toStdString();
        EXPECT_TRUE(Line().text().endsWith(" more areas")) << Line().text().toStdString();
    }
    EXPECT_EQ(Line().toolTip(),
              "On Save: Valdora 1 off (417 files), Valdora 2 off (154 files), Valdora 3 off (145 "
              "files), Valdora 4 off (86 files), Havelflug 2006 off (23 files), Valdora Bremen off "
              "(17 files)");
}

// Files that disagreed before any click are named beside the click's area,
// since the save renames them too.
TEST_F(PendingTest, TheLineNamesEveryAreaTheSaveRenamesOnceAnAreaIsSwitched) {
    WriteConfig({{"BY", "1"}, {"BE", "1"}});
    Open();
    EXPECT_FALSE(LineShown());
    ClickCentreOf("ImgBE");
    EXPECT_TRUE(
        Line().toolTip().startsWith("On Save: Baden-Württemberg off (3 files), Berlin off "
                                    "(3 files), Brandenburg off (3 files)"))
        << Line().toolTip().toStdString();
    EXPECT_FALSE(Line().toolTip().contains("Bayern")) << "its files are as its flag says";
}

TEST_F(PendingTest, EachSaveKeepsConfigIniAsItWasBesideIt) {
    WriteConfig({{"BY", "1"}});
    const std::filesystem::path backup = config_.string() + ".bak";
    testkit::WriteBytes(backup, std::string(2000, 'x'));
    Open();
    ClickCentreOf("ImgBY");
    const auto before = testkit::ReadBytes(config_);
    ASSERT_TRUE(before.has_value());
    ClickCentreOf("ImgSave");
    EXPECT_EQ(testkit::ReadBytes(backup), before) << "the old backup replaced whole";
    EXPECT_FALSE(Exists(config_.string() + ".bak.tmp"));

    ClickCentreOf("ImgBY");
    const auto second = testkit::ReadBytes(config_);
    ClickCentreOf("ImgClose");
    EXPECT_EQ(testkit::ReadBytes(backup), second) << "close saves, and keeps it too";
}

// Undo brings the flags before the last save back and switches the files
// back, reported as any save; undone again, it redoes the save.
TEST_F(PendingTest, UndoTheLastSaveSwitchesItsFilesBackAndSaysSo) {
    WriteConfig(EveryAreaOnBut("VD1", {}));
    SwitchValdora1OffOnDisk();
    Open();
    QAction* undo = window_->findChild<QAction*>("mnu_UndoSave");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), "Undo the last Save");
    EXPECT_FALSE(undo->isEnabled()) << "nothing saved yet";

    ClickCentreOf("ImgBY");
    ClickCentreOf("ImgSave");
    ASSERT_TRUE(Exists(StateFile("Bayern_01.zq")));
    EXPECT_TRUE(undo->isEnabled());

    Trigger("mnu_UndoSave");
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
    EXPECT_EQ(window_->State().AreaFlag[*AreaIndex("BY")], 1);
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
    EXPECT_TRUE(Exists(StateFile("Bayern_01.bgl")));
    EXPECT_TRUE(Exists(addonFolders_[0] / "vfr-0001.zq")) << "Valdora 1 was not in that save";
    EXPECT_EQ(Picture("lblStatus").text(), "3 files switched");
    EXPECT_TRUE(Picture("lblStatus").toolTip().startsWith("Saved: Bayern on (3 files)\n"));
    EXPECT_FALSE(LineShown());
    EXPECT_TRUE(Exists(config_.string() + ".bak"));

    Trigger("mnu_UndoSave");
    EXPECT_EQ(Stored("CONFIG", "BY"), "0") << "undone again: the save again";
    EXPECT_TRUE(Exists(StateFile("Bayern_effects.zq")));
}

}  // namespace
}  // namespace quorvel::manager::app::testing
