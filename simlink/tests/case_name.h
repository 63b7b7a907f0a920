#pragma once
// Names table-driven cases after their name field.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvel::simlink::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

}  // namespace quorvel::simlink::testing

// Prints a case by its name; in the test listing instead of its bytes.
#define QUORVEL_PRINT_CASE_NAME(Case)                                      \
    [[maybe_unused]] void PrintTo(const Case& tested, std::ostream* out) { \
        *out << tested.name;                                               \
    }
