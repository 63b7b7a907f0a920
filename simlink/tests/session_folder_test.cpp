// On POSIX the link's windows and atoms live in a folder. Whatever in it
// another local user made, or can reach, could pose as the simulator or read
// the requests, so the link refuses it and fails as it does without a
// simulator.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "simlink/core/link.h"
#include "simlink/core/posix_session.h"
#include "simlink/core/records.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/stand_in.h"
#include "testkit/temp_folder.h"

namespace quorvel::simlink {
namespace {

namespace fs = std::filesystem;
using testing::StandIn;
using testkit::TempFolder;

LinkTiming Brisk() {
    return LinkTiming{2000, 10, 10, 5};
}

// Hands an entry to the user nobody; false where only root could.
bool GiveAway(const std::string& path) {
    // lchown changes a symbolic link itself, not its target. It succeeds only for an effective
    // root, and the function returns false when there is no user nobody.
    const passwd* nobody = getpwnam("nobody");
    return geteuid() == 0 && nobody != nullptr &&
           lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
}

// Turns a spoil's success into the path to give the client, or nullopt so that the test skips.
std::optional<std::string> IfDone(bool done, const std::string& folder) {
    return done ? std::optional<std::string>(folder) : std::nullopt;
}

std::string WindowOf(const StandIn& simulator) {
    return posix::WindowPath(simulator.SessionPath(), kPrimaryWindowClass);
}

// Scans for entries whose names start with "atom.". A folder that can't be read yields the end
// iterator, so the result is false.
bool HoldsAnAtom(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().rfind("atom.", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Spoils the session of a running stand-in; the folder to give the client,
// or nothing when this user can't make the change.
struct SpoiltSession {
    const char* name;
    std::optional<std::string> (*spoil)(const StandIn& simulator, const TempFolder& scratch);
};
QUORVEL_PRINT_CASE_NAME(SpoiltSession)

class SpoiltSessionTest : public ::testing::TestWithParam<SpoiltSession> {};

TEST_P(SpoiltSessionTest, FindsNoWindowAndOpensNothing) {
    StandIn simulator({});
    ASSERT_TRUE(simulator.Ready());
    TempFolder scratch;
    const auto folder = GetParam().spoil(simulator, scratch);
    if (!folder) {
        GTEST_SKIP() << "only root can hand a file to another user";
    }
    // For the symlink and not-a-folder cases, the client gets a scratch path, not the real session
    // path.
    LinkState link(MakePlatformTransport(*folder), Brisk());
    LinkResult result = LinkResult::Ok;
    ResetLink(link);
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::NoWindow);
    EXPECT_FALSE(LinkOpen(link));
    EXPECT_EQ(link.atom, nullptr);
    // The real session folder is checked, so even a client led there through a symlink must not
    // have left an atom file.
    EXPECT_FALSE(HoldsAnAtom(simulator.SessionPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Refused, SpoiltSessionTest,
    ::testing::Values(
        SpoiltSession{"FolderOfAnotherUser",
                      [](const StandIn& s, const TempFolder&) {
                          return IfDone(GiveAway(s.SessionPath()), s.SessionPath());
                      }},
        SpoiltSession{"FolderOpenToEveryone",
                      [](const StandIn& s, const TempFolder&) {
                          return IfDone(chmod(s.SessionPath().c_str(), 0777) == 0, s.SessionPath());
                      }},
        SpoiltSession{"FolderReadableByTheGroup",
                      [](const StandIn& s, const TempFolder&) {
                          // Even read and search access for the group, with no write access, is
                          // enough to be refused.
                          return IfDone(chmod(s.SessionPath().c_str(), 0750) == 0, s.SessionPath());
                      }},
        SpoiltSession{"SymbolicLinkToTheFolder",
                      [](const StandIn& s, const TempFolder& scratch) {
                          // A symbolic link in scratch that points at the user's own real session
                          // folder is still refused.
                          const std::string link = scratch.File("session");
                          return IfDone(symlink(s.SessionPath().c_str(), link.c_str()) == 0, link);
                      }},
        SpoiltSession{"NotAFolder",
                      [](const StandIn&, const TempFolder& scratch) {
                          const std::string file = scratch.File("session");
                          // An empty regular file stands where a folder is expected.
                          return IfDone(std::ofstream(file).good(), file);
                      }},
        SpoiltSession{"WindowOfAnotherUser",
                      [](const StandIn& s, const TempFolder&) {
                          return IfDone(GiveAway(WindowOf(s)), s.SessionPath());
                      }},
        SpoiltSession{"WindowOpenToEveryone",
                      [](const StandIn& s, const TempFolder&) {
                          return IfDone(chmod(WindowOf(s).c_str(), 0777) == 0, s.SessionPath());
                      }}),
    testing::CaseName());

// Constructing the transport alone creates the missing folder. lstat checks the entry itself: a
// directory, owned by the effective user, with mode exactly 0700.
TEST(SessionFolder, AMissingOneIsMadeForTheUserAlone) {
    TempFolder scratch;
    const std::string folder = scratch.File("session");
    LinkState link(MakePlatformTransport(folder), Brisk());
    struct stat info {};
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// An atom file of the number the client tries first, holding the client's
// own name, that isn't the user's alone.
struct ForeignAtom {
    const char* name;
    bool (*spoil)(const std::string& path);
};
QUORVEL_PRINT_CASE_NAME(ForeignAtom)

class ForeignAtomTest : public ::testing::TestWithParam<ForeignAtom> {};

TEST_P(ForeignAtomTest, IsNeitherTakenNorRemoved) {
    StandIn simulator({});
    ASSERT_TRUE(simulator.Ready());
    const std::string name = RequestAreaName(static_cast<std::uint32_t>(getpid()));
    // The area name depends on this process id. MessageIdFor gives the first atom number the
    // client tries, cut to 16 bits.
    const auto firstTried = static_cast<std::uint16_t>(posix::MessageIdFor(name));
    const std::string path = posix::AtomPath(simulator.SessionPath(), firstTried);
    // Plants an atom file at that number holding the client's own name, private to the user
    // (0600), and then spoils it.
    ASSERT_TRUE(std::ofstream(path) << name);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    if (!GetParam().spoil(path)) {
        GTEST_SKIP() << "only root can hand a file to another user";
    }
    LinkState link(simulator.Connect(), Brisk());
    LinkResult result = LinkResult::Ok;
    ResetLink(link);
    // The open must still succeed by moving to another atom number. CloseLink must leave the
    // planted file in place.
    ASSERT_TRUE(OpenLink(link, 0, result)) << static_cast<int>(result);
    EXPECT_NE(link.atom->value(), firstTried);
    CloseLink(link);
    EXPECT_TRUE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Refused, ForeignAtomTest,
                         ::testing::Values(ForeignAtom{"OfAnotherUser", GiveAway},
                                           ForeignAtom{"OpenToEveryone",
                                                       [](const std::string& path) {
                                                           // Mode 0666 lets every user write the atom file.
                                                           return chmod(path.c_str(), 0666) == 0;
                                                       }}),
                         testing::CaseName());

}  // namespace
}  // namespace quorvel::simlink
