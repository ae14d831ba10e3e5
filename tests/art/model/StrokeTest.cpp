/*
 * Tests the geometry that guides are built from, in the order the data flows: letters hold
 * strokes, a stroke yields 100 evenly spaced samples, and corridor() widens those samples into the
 * area a finger may move in. The letter tests fix stroke counts, closed strokes and screen limits.
 * The sampling and corridor tests run over the real letters, and add a plain circle whose expected
 * values can be worked out by hand.
 */
#include "art/model/Corridor.h"
#include "art/model/Letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::model {
namespace {

TEST(Letters, HaveTheStandardStrokeCountsAndClosedStrokes) {
    const std::vector<std::size_t> counts = {1, 1, 2, 3, 3, 4, 2, 1, 2, 3, 2, 3, 4, 3};
    // The size checks here and below stop the test early, because the loops index both lists with
    // the same counters.
    ASSERT_EQ(letters().size(), counts.size());
    for (std::size_t k = 0; k < counts.size(); ++k) {
        SCOPED_TRACE(letters()[k].glyph);
        ASSERT_EQ(letters()[k].strokes.size(), counts[k]);
        for (std::size_t s = 0; s < counts[k]; ++s) {
            // Only the rings are closed: the single stroke of ㅇ (content 7) and the last stroke of
            // ㅎ (content 13).
            const bool closed = (k == 7 && s == 0) || (k == 13 && s == 2);
            EXPECT_EQ(letters()[k].strokes[s].isClosed(), closed) << "stroke " << s;
        }
    }
}

TEST(Letters, StayClearOfTheTabBarTheBottomBarAndTheHomeButton) {
    for (const Letter& letter : letters()) {
        for (const Stroke& stroke : letter.strokes) {
            for (Point p : stroke.samples()) {
                // The limits come to 130 < x < 820 and 70 < y < 628. Only sample points on the
                // centre line are tested, so the drawn width of the stroke is not counted.
                EXPECT_TRUE(p.x > 130 && p.x < 860 - 40 && p.y > 70 && p.y < 668 - 40)
                    << letter.glyph << " at " << p.x << ", " << p.y;
            }
        }
    }
}

TEST(Stroke, SamplesAreEvenlySpacedAlongTheStrokeFromStartToEnd) {
    for (const Letter& letter : letters()) {
        for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
            SCOPED_TRACE(letter.glyph + " stroke " + std::to_string(s));
            const Stroke& stroke = letter.strokes[s];
            const Polyline samples = stroke.samples();
            ASSERT_EQ(samples.size(), 100u);
            EXPECT_EQ(samples.front(), stroke.dense().front());
            // A closed stroke repeats its first sample as its last, so code that walks the samples
            // gets back to the start without a special case.
            EXPECT_EQ(samples.back(), stroke.isClosed() ? samples.front() : stroke.dense().back());
            // Every sample lies on the stroke, and neighbours are one hundredth of its length apart (a chord is a
            // little shorter than its arc where the stroke turns).
            const double step = stroke.length() / 99;
            // 100 samples leave 99 gaps. Starting at HUGE_VAL and 0 lets the first gap replace
            // both values.
            double shortest = HUGE_VAL, longest = 0;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                EXPECT_LT(distanceToPolyline(samples[i], stroke.dense()), 0.01) << "sample " << i;
                if (i > 0) {
                    shortest = std::min(shortest, distance(samples[i - 1], samples[i]));
                    longest = std::max(longest, distance(samples[i - 1], samples[i]));
                }
            }
            // A chord cannot be longer than its arc, so the upper limit needs only rounding slack.
            // The lower one also limits how sharply a stroke may turn between samples: a right
            // angle halfway through a step would leave a chord of about 0.71 steps and fail.
            EXPECT_LE(longest, step * 1.001);
            EXPECT_GE(shortest, step * 0.93);
        }
    }
}

TEST(Stroke, ClosedStrokeRunsCounterClockwiseFromTwelveOClock) {
    const Stroke circle = Stroke::circle({400, 300}, 100);
    const Polyline samples = circle.samples();
    // Screen y grows downwards, so -90 degrees is the top and falling angles run
    // counter-clockwise. Index 25 gives -90 - 90.9 = -180.9 degrees, where x is about 300.
    const struct {
        std::size_t index;
        double degrees;
    } cases[] = {{0, -90}, {1, -90 - 360.0 / 99}, {25, -90 - 360.0 * 25 / 99}, {50, -90 - 360.0 * 50 / 99}, {98, -90 - 360.0 * 98 / 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const double a = c.degrees * std::numbers::pi / 180;
        EXPECT_NEAR(samples[c.index].x, 400 + 100 * std::cos(a), 1e-9);
        EXPECT_NEAR(samples[c.index].y, 300 + 100 * std::sin(a), 1e-9);
    }
    EXPECT_LT(samples[25].x, 400);  // a quarter of the way round it is on the left: counter-clockwise on screen
    EXPECT_EQ(samples[99], samples[0]);
}

TEST(Corridor, HoldsEveryPointNearTheStrokeAndNothingFarFromIt) {
    for (const Letter& letter : letters()) {
        for (const Stroke& stroke : letter.strokes) {
            SCOPED_TRACE(letter.glyph);
            const Polyline samples = stroke.samples();
            const std::vector<Polyline> area = corridor(samples, 35);
            for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
                const Point along = samples[i + 1] - samples[i];
                // Neighbouring samples must differ, or the division by norm below has no meaning.
                // The even spacing tested above ensures it.
                const double norm = std::hypot(along.x, along.y);
                const Point normal{-along.y / norm, along.x / norm};
                const Point mid = lerp(samples[i], samples[i + 1], 0.5);
                EXPECT_TRUE(contains(area, samples[i])) << "sample " << i;
                // 30 lies inside the half width of 35 and 45 lies outside it, which leaves room
                // for the corridor's outline to be slightly off at curves.
                EXPECT_TRUE(contains(area, mid + normal * 30)) << "left of " << i;
                EXPECT_TRUE(contains(area, mid - normal * 30)) << "right of " << i;
                const Point far = mid + normal * 45;
                // A point 45 away from this segment can still be close to another part of a bent
                // stroke, so the expected answer comes from the distance to all samples and is not
                // simply false.
                EXPECT_EQ(contains(area, far), distanceToPolyline(far, samples) < 35) << "far left of " << i;
            }
        }
    }
}

TEST(Corridor, OfACircleIsARingWithAHoleWoundTheOtherWay) {
    // Radius 120 with half width 35 makes a ring from 85 to 155. The centre falls in the hole, 120
    // and 150 are in the ring, and 160 is just outside.
    const std::vector<Polyline> ring = corridor(Stroke::circle({400, 300}, 120).samples(), 35);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_FALSE(contains(ring, {400, 300}));
    EXPECT_TRUE(contains(ring, {400, 180}));
    EXPECT_TRUE(contains(ring, {400 + 150, 300}));
    EXPECT_FALSE(contains(ring, {400 + 160, 300}));
    // Opposite winding gives the two areas opposite signs, so their product is negative whichever
    // outline comes first.
    EXPECT_LT(signedArea(ring[0]) * signedArea(ring[1]), 0);
}

}  // namespace
}  // namespace art::model
