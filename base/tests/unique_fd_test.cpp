/*
 * Checks UniqueFd's ownership of descriptors on /dev/null. Moving hands a descriptor over and
 * leaves -1 behind, while move assignment and destruction close it. Release gives it up, Close
 * reports its result, and a vector of owners closes them all.
 */
#include "base/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace quorvel::base {
namespace {

bool IsOpen(int fd) {
    // F_GETFD fails on a descriptor that isn't open, so it tests openness without changing
    // anything.
    return ::fcntl(fd, F_GETFD) != -1;
}

UniqueFd OpenNull() {
    return UniqueFd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}

TEST(UniqueFd, MoveConstructionHandsOverAndEmptiesTheSource) {
    UniqueFd source = OpenNull();
    const int fd = source.get();
    UniqueFd target(std::move(source));
    EXPECT_EQ(target.get(), fd);
    EXPECT_FALSE(source.valid());
    EXPECT_EQ(source.get(), -1);
    EXPECT_TRUE(IsOpen(fd));
}

TEST(UniqueFd, MoveAssignmentClosesTheOldDescriptorAndEmptiesTheSource) {
    UniqueFd target = OpenNull();
    UniqueFd source = OpenNull();
    ASSERT_TRUE(target.valid() && source.valid());
    const int old = target.get();
    const int moved = source.get();

    target = std::move(source);

    EXPECT_FALSE(IsOpen(old));
    EXPECT_EQ(target.get(), moved);
    EXPECT_TRUE(IsOpen(moved));
    EXPECT_FALSE(source.valid());
}

TEST(UniqueFd, DestructionClosesOnceAndSelfMoveKeepsTheDescriptor) {
    int fd = -1;
    {
        UniqueFd owner = OpenNull();
        fd = owner.get();
        UniqueFd& same = owner;
        // same aliases owner, so this assignment is a self-move, which must leave the descriptor
        // open.
        owner = std::move(same);
        EXPECT_TRUE(IsOpen(fd));
    }
    EXPECT_FALSE(IsOpen(fd));
}

TEST(UniqueFd, ReleaseGivesUpOwnershipWithoutClosing) {
    UniqueFd owner = OpenNull();
    const int fd = owner.release();
    EXPECT_FALSE(owner.valid());
    EXPECT_TRUE(IsOpen(fd));
    // again takes the released descriptor back, so it is closed at the end of the test.
    UniqueFd again(fd);
}

TEST(UniqueFd, CloseReportsItsOutcomeAndEmptiesTheOwner) {
    UniqueFd owner = OpenNull();
    const int fd = owner.get();
    EXPECT_TRUE(owner.Close().ok());
    EXPECT_FALSE(IsOpen(fd));
    EXPECT_FALSE(owner.valid());
    // The owner holds nothing now, and the test wants EBADF from closing it again.
    const auto second = owner.Close();
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().code, EBADF);
}

TEST(UniqueFd, AFailedOpenHoldsNothing) {
    // A failed open returns -1, which the owner keeps as holding nothing.
    UniqueFd failed(::open("/nonexistent/quorvel", O_RDONLY));
    EXPECT_FALSE(failed.valid());
    EXPECT_EQ(failed.get(), -1);
}

TEST(UniqueFd, OwnersInAVectorCloseWhenTheVectorGoes) {
    std::vector<int> fds;
    {
        std::vector<UniqueFd> owners;
        for (int i = 0; i < 20; ++i) {  // growing moves the owners
            owners.push_back(OpenNull());
            // fds keeps the numbers so they can be checked after the owners are gone.
            fds.push_back(owners.back().get());
        }
        for (int fd : fds) {
            EXPECT_TRUE(IsOpen(fd));
        }
    }
    for (int fd : fds) {
        EXPECT_FALSE(IsOpen(fd));
    }
}

}  // namespace
}  // namespace quorvel::base
