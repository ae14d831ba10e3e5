/*
 * Checks the random and numeric helpers of MathSupporter. The random tests replace the loop's
 * random source with fixed values, so each draw has one known result, and the values sit close to
 * both sides of a boundary. The numeric tests compare exactly where the result must be the nearest
 * double, and with a tolerance elsewhere.
 */
#include "runtime/utils/MathSupporter.h"

#include "tests/support/LoopFixture.h"

#include "platform/display/Rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace runtime::utils {
namespace {

using platform::display::Rectangle;

class MathSupporterTest : public support::LoopTest {
protected:
    // Every draw of the random source gives u.
    void draws(double u)
    {
        // The lambda copies u, so the source stays valid after draws() has returned.
        loop().randomSource([u] { return u; });
    }
};

TEST_F(MathSupporterTest, GetRandomIndexWeightsTheEnds)
{
    struct Case {
        int n;
        double u;
        int expected;
    };
    // n = 3: (n + 1) u rounds to 0..4, minus 1, kept within 0..2.
    const Case cases[] = {{3, 0.0, 0}, {3, 0.37, 0}, {3, 0.38, 1}, {3, 0.62, 1}, {3, 0.63, 2}, {3, 0.99, 2},
                          {1, 0.0, 0}, {1, 0.99, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.u);
        draws(c.u);
        EXPECT_EQ(MathSupporter::getRandomIndex(c.n), c.expected);
    }
}

TEST_F(MathSupporterTest, GetRandomIndexExceptNumDrawsAgainUntilItDiffers)
{
    std::vector<double> sequence{0.0, 0.1, 0.5};  // gives 0, 0, then 1
    std::size_t next = 0;
    // The last value repeats if more draws are made, but next goes on counting, so the check below
    // would notice an extra draw.
    loop().randomSource([&] { return sequence[std::min(next++, sequence.size() - 1)]; });
    EXPECT_EQ(MathSupporter::getRandomIndexExceptNum(3, 0), 1);
    EXPECT_EQ(next, 3u);
    draws(0.0);
    // The excluded 5 is no index of a one-element range, so index 0 stays allowed.
    EXPECT_EQ(MathSupporter::getRandomIndexExceptNum(1, 5), 0);
}

TEST_F(MathSupporterTest, GetRandomIndexExceptNumRejectsExcludingEveryIndex)
{
    // With one index, and that one excluded, drawing again could never end, so an error is due.
    // The catch is written out because the message is compared too.
    try {
        MathSupporter::getRandomIndexExceptNum(1, 0);
        FAIL() << "no error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(),
                  "MathSupporter.getRandomIndexExceptNum(1, 0): every index is excluded; give at least 2 indices");
    }
}

TEST_F(MathSupporterTest, GetChanceOfItemGivesTheRestToTheItemAfterTheLastChance)
{
    struct Case {
        double u;
        const char* expected;
    };
    // The chances add up to the borders 0.3 and 0.8. A draw equal to a border belongs to the next
    // item, and from 0.8 on the item without a chance of its own is taken.
    for (auto c : {Case{0.0, "a"}, Case{0.29, "a"}, Case{0.3, "b"}, Case{0.79, "b"}, Case{0.8, "c"}, Case{0.99, "c"}}) {
        SCOPED_TRACE(c.u);
        draws(c.u);
        EXPECT_EQ(MathSupporter::getChanceOfItem<std::string>({0.3, 0.5}, {"a", "b", "c"}), c.expected);
    }
    draws(0.9);
    // 0.9 lies past both chances and there is no third item to fall back on.
    EXPECT_THROW(MathSupporter::getChanceOfItem<std::string>({0.3, 0.5}, {"a", "b"}), platform::core::RangeError);
}

TEST_F(MathSupporterTest, RandomRangeAndSign)
{
    draws(0.0);
    EXPECT_EQ(MathSupporter::getRandomRange(10), 5);
    EXPECT_EQ(MathSupporter::getRandomIntSign(), 1);
    draws(0.75);
    // Both results fit 5 - 10u: a draw of 0 gives the upper end, and 0.75 gives 5 - 7.5 = -2.5.
    EXPECT_EQ(MathSupporter::getRandomRange(10), -2.5);
    EXPECT_EQ(MathSupporter::getRandomIntSign(), -1);
}

TEST(MathSupporter, Geometry)
{
    // Rounds away from zero, where a plain ceil would give -1.
    EXPECT_EQ(MathSupporter::absCeil(-1.2), -2);
    EXPECT_EQ(MathSupporter::absCeil(1.2), 2);
    EXPECT_EQ(MathSupporter::getDestance({0, 0}, {3, 4}), 5);
    EXPECT_DOUBLE_EQ(MathSupporter::getRadientValue(180), M_PI);
    EXPECT_DOUBLE_EQ(MathSupporter::getDegreeValue(M_PI / 2), 90);
    EXPECT_DOUBLE_EQ(MathSupporter::getRoundPoint(3.14159, 2), 3.14);
    // Zero digits count as one.
    EXPECT_EQ(MathSupporter::getRoundPoint(2.25, 0), MathSupporter::getRoundPoint(2.25, 1));
    EXPECT_EQ(MathSupporter::getSizeRate(1024, 768), 1.33);
    EXPECT_EQ(MathSupporter::getScale(Rectangle(0, 0, 1024, 768), Rectangle(0, 0, 512, 384)), 2);
    // The smaller ratio wins: 1136 / 1024 is about 1.11 and 640 / 768 about 0.83.
    EXPECT_DOUBLE_EQ(MathSupporter::getScale(Rectangle(0, 0, 1136, 640), Rectangle(0, 0, 1024, 768)), 640.0 / 768);
}

TEST(MathSupporter, GetRoundPointRoundsHalvesUpwardExactlyAndBoundsItsDigits)
{
    struct Case {
        double x;
        std::uint32_t digits;
        double expected;
    };
    const double big = 4503599627370497.0;  // 2^52 + 1
    // Adding 0.5 and taking the floor would fail here: 0.49999999999999994 + 0.5 is 1 in doubles,
    // which would turn the first case into 0.1. Doubles from 2^52 up have no fraction, so they
    // must come back unchanged.
    const Case cases[] = {
        {0.049999999999999996, 1, 0},  // times 10 is 0.49999999999999994, below the half
        {0.05, 1, 0.1},
        {0.15, 1, 0.2},
        {-0.25, 1, -0.2},  // the half goes upward, also below zero
        {-0.26, 1, -0.3},
        {0.12345678901, 10, 0.1234567890},  // ten digits: the power of ten is no 32-bit number
        {big, 1, big},
        {-big, 3, -big},
        {0.125, 4294967295u, 0.125},  // as many digits as a double has: x itself
        {1e-300, 4294967295u, 1e-300},
    };
    for (const auto& c : cases) {
        // Seventeen digits tell 0.049999999999999996 from 0.05 in a failure message.
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.x << " at " << c.digits);
        EXPECT_EQ(MathSupporter::getRoundPoint(c.x, c.digits), c.expected);
    }
    EXPECT_TRUE(std::isnan(MathSupporter::getRoundPoint(std::nan(""), 2)));
    EXPECT_EQ(MathSupporter::getRoundPoint(INFINITY, 2), INFINITY);
}

}  // namespace
}  // namespace runtime::utils
