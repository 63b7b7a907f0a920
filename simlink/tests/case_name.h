#pragma once
// Names table-driven cases after their name field.

#include <gtest/gtest.h>

#include <string>

namespace quorvel::simlink::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

}  // namespace quorvel::simlink::testing
