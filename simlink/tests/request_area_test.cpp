// On POSIX a link's request area is shared memory named after the client's
// process id, and it outlives a client that was killed. A later client given
// the same id by the system must still open its link.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/unique_fd.h"
#include "simlink/core/link.h"
#include "simlink/core/position.h"
#include "simlink/core/posix_session.h"
#include "simlink/core/records.h"
#include "simlink/tests/stand_in.h"

namespace quorvel::simlink {
namespace {

using testing::StandIn;

LinkTiming Brisk() {
    return LinkTiming{2000, 10, 10, 5};
}

std::string OwnAreaName() {
    return posix::SharedMemoryName(RequestAreaName(static_cast<std::uint32_t>(getpid())));
}

// What a killed client of this process id left: an area nobody holds.
base::UniqueFd LeaveArea() {
    base::UniqueFd fd(shm_open(OwnAreaName().c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
    EXPECT_TRUE(fd.valid()) << "the area of this process id exists already";
    EXPECT_EQ(ftruncate(fd.get(), kAreaSize), 0);
    return fd;
}

bool AreaExists() {
    const base::UniqueFd fd(shm_open(OwnAreaName().c_str(), O_RDONLY, 0));
    return fd.valid();
}

class RequestArea : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(simulator.Ready()); }
    void TearDown() override { shm_unlink(OwnAreaName().c_str()); }

    StandIn simulator{{"--at", "52.5,6"}};
    LinkResult result = LinkResult::Ok;
};

TEST_F(RequestArea, OneAKilledClientLeftIsMadeAnew) {
    LeaveArea();
    LinkState link(simulator.Connect(), Brisk());
    ASSERT_TRUE(OpenLink(link, 0, result)) << static_cast<int>(result);
    PositionTexts texts;
    EXPECT_NEAR(ReadLatitude(link, texts), 52.5, 1e-9);
    CloseLink(link);
    EXPECT_FALSE(AreaExists());
}

TEST_F(RequestArea, OneALiveLinkHoldsIsNotTaken) {
    LinkState first(simulator.Connect(), Brisk());
    ASSERT_TRUE(OpenLink(first, 0, result));
    LinkState second(simulator.Connect(), Brisk());
    EXPECT_FALSE(OpenLink(second, 0, result));
    EXPECT_EQ(result, LinkResult::MappingFailed);
    EXPECT_TRUE(LinkOpen(first));
    EXPECT_TRUE(AreaExists()) << "the first link lost its area";
}

// What a killed client leaves for the next one of its process id: its atom,
// which the next one takes over, beside an area that it makes anew. The
// simulator must serve the new area, not one it saw under that atom before.
TEST_F(RequestArea, ANewOneUnderAnAtomTakenOverIsTheOneServed) {
    const auto earlier = simulator.Connect();
    const std::string name = RequestAreaName(static_cast<std::uint32_t>(getpid()));
    const auto atom = earlier->AddGlobalAtom(name);
    ASSERT_NE(atom, nullptr);
    {
        const auto mapping = earlier->CreateMapping(name, kAreaSize).mapping;
        ASSERT_NE(mapping, nullptr);
        const auto view = mapping->MapWhole();
        const WindowHandle window = earlier->FindTopWindow(kPrimaryWindowClass);
        ASSERT_TRUE(
            earlier->Send(window, earlier->RegisterMessage(kMessageName), atom->value(), 0, 2000)
                .handled);
    }
    LinkState link(simulator.Connect(), Brisk());
    ASSERT_TRUE(OpenLink(link, 0, result)) << static_cast<int>(result);
    PositionTexts texts;
    EXPECT_NEAR(ReadLatitude(link, texts), 52.5, 1e-9);
}

TEST_F(RequestArea, AnotherUsersIsNeitherTakenNorRemoved) {
    const base::UniqueFd left = LeaveArea();
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || nobody == nullptr ||
        fchown(left.get(), nobody->pw_uid, nobody->pw_gid) != 0) {
        GTEST_SKIP() << "only root can hand a file to another user";
    }
    LinkState link(simulator.Connect(), Brisk());
    EXPECT_FALSE(OpenLink(link, 0, result));
    EXPECT_EQ(result, LinkResult::MappingFailed);
    EXPECT_TRUE(AreaExists());
}

}  // namespace
}  // namespace quorvel::simlink
