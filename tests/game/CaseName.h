#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kelvaro::testing {

// Names each instance of a value-parameterised test after the `name` field
// of its case, so a failure reads "Table/CannonJumpOverTwo" and not "Table/7".
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const {
        return caseInfo.param.name;
    }
};

}  // namespace kelvaro::testing
