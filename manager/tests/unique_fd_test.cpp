/*
 * Tests that UniqueFd owns a descriptor opened on /dev/null. Move assignment closes the target's
 * old descriptor and empties the source. Self-move keeps the descriptor open, and leaving scope
 * closes it.
 */
#include "manager/core/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <utility>

namespace quorvel::manager {
namespace {

// fcntl(F_GETFD) returns -1 for a descriptor that is not open.
bool IsOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

UniqueFd OpenNull() {
    return UniqueFd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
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
        owner = std::move(same);
        EXPECT_TRUE(IsOpen(fd));
    }
    EXPECT_FALSE(IsOpen(fd));
}

}  // namespace
}  // namespace quorvel::manager
