/*
 * Checks the lookup from a status code to its text, by sample and by count.
 */
#include "runtime/types/NetworkStatusType.h"

#include <gtest/gtest.h>

namespace runtime::types {
namespace {

TEST(NetworkStatusType, KnowsItsFortyCodesWithTheirOwnSpellingAndNothingElse)
{
    const std::vector<std::pair<std::int32_t, std::optional<std::string>>> cases = {
        {0, std::nullopt},
        {203, std::nullopt},
        {-1, std::nullopt},
        {599, std::nullopt},
        {100, "Continue"},
        {200, "OK"},
        {306, "Unused"},
        {402, "Payment Requierd"},
        {417, "Expectation Failled"},
        {502, "Bad gateway"},
        {505, "HTTP Version Not Supported"},
    };
    // Texts are compared letter for letter, so the spellings in the table are part of what callers
    // get.
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(NetworkStatusType::getCodeInfo(code), text);
    }
    int known = 0;
    // Sweeps -1000 to 999, so an entry added or dropped in that range changes the count even if
    // the table above does not list it.
    for (std::int32_t code = -1000; code < 1000; ++code) {
        known += NetworkStatusType::getCodeInfo(code).has_value() ? 1 : 0;
    }
    EXPECT_EQ(known, 40);
}

}  // namespace
}  // namespace runtime::types
