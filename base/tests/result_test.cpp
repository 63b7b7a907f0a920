/*
 * Exercises Result through Half, which fails on odd numbers with code 22 and a message, and
 * through Result<void> with an enum code. The tests cover reading each side, moving a value out,
 * ReportTo's out-parameter and the abort on reading the wrong side.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::base {
namespace {

enum class Code { Ok, Missing, Refused };

Result<int> Half(int n) {
    if (n % 2 != 0) {
        // Error{22, "odd"} deduces Error<int> through the const char* guide, then converts to
        // Result<int>.
        return Error{22, "odd"};
    }
    return n / 2;
}

TEST(Result, HoldsAValueOrAnErrorWithCodeAndMessage) {
    const auto even = Half(8);
    ASSERT_TRUE(even.ok());
    EXPECT_TRUE(static_cast<bool>(even));
    EXPECT_EQ(even.value(), 4);
    EXPECT_EQ(even.value_or(-1), 4);

    const auto odd = Half(7);
    ASSERT_FALSE(odd.ok());
    EXPECT_EQ(odd.error().code, 22);
    EXPECT_EQ(odd.error().message, "odd");
    EXPECT_EQ(odd.value_or(-1), -1);
}

TEST(Result, VoidIsOkByDefaultAndCarriesAnEnumCode) {
    const Result<void, Code> done{};
    EXPECT_TRUE(done.ok());
    const Result<void, Code> failed = Error{Code::Refused};
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code, Code::Refused);
    EXPECT_TRUE(failed.error().message.empty());
}

TEST(Result, MovesItsValueOut) {
    Result<std::string> text = std::string(100, 'x');
    const std::string taken = std::move(text).value();
    EXPECT_EQ(taken.size(), 100u);
}

TEST(Result, ReportToWritesTheOutParameterOnEveryPath) {
    // out starts as Missing, so each check proves that ReportTo wrote it.
    Code out = Code::Missing;
    EXPECT_TRUE(ReportTo(Result<void, Code>{}, out, Code::Ok));
    EXPECT_EQ(out, Code::Ok);
    EXPECT_FALSE(ReportTo(Result<void, Code>{Error{Code::Refused}}, out, Code::Ok));
    EXPECT_EQ(out, Code::Refused);
}

TEST(ResultDeathTest, AskingForTheWrongSideStopsTheProgram) {
    // An empty pattern accepts any output; only the program ending counts.
    EXPECT_DEATH((void)Half(7).value(), "");
    EXPECT_DEATH((void)Half(8).error(), "");
    EXPECT_DEATH((void)Result<void>{}.error(), "");
}

}  // namespace
}  // namespace quorvel::base
