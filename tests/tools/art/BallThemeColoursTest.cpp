#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/backend/PngCodec.h"
#include "platform/engine/Resources.h"
#include "tools/art/_ArtGenerator.h"
#include "tools/art/_BackgroundPainter.h"
#include "tools/art/_BallPainter.h"
#include "tools/art/_BallMarks.h"
#include "tools/art/_BallThemeCatalog.h"

namespace {

using Matrix = std::array<float, 9>;
// Colour-vision deficiency in linear RGB at full severity (Machado, Oliveira and Fernandes 2009).
constexpr Matrix kNormal{1, 0, 0, 0, 1, 0, 0, 0, 1};
// Stored row by row, one row for each resulting channel. Each row adds up to about 1, so greys
// stay grey: 0.152286 + 1.052583 - 0.204868 = 1.000001.
constexpr Matrix kProtanopia{0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f};
constexpr Matrix kDeuteranopia{0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f};

// Undoes the sRGB curve, because the vision matrices work on linear light: 0.5 becomes about
// 0.214.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

struct Lab {
    float l, a, b;
};

// A pixel over the game's dark background, as a viewer with the given vision sees it, in CIE Lab.
Lab Seen(platform::Rgba8 p, const Matrix& vision) {
    const float alpha = p.a / 255.0f;
    const float back[3] = {0.08f, 0.1f, 0.24f};
    // The blend is made on the encoded values and only its result is made linear. White at alpha
    // 0.5 over the red background value 0.08 gives 0.5 + 0.04 = 0.54 before Linear.
    float rgb[3] = {Linear(p.r / 255.0f * alpha + back[0] * (1 - alpha)), Linear(p.g / 255.0f * alpha + back[1] * (1 - alpha)),
                    Linear(p.b / 255.0f * alpha + back[2] * (1 - alpha))};
    float sim[3];
    // The clamp is needed because the matrices have negative entries: pure blue seen with
    // protanopia would get a red of -0.204868.
    for (int i = 0; i < 3; ++i) sim[i] = std::clamp(vision[3 * i] * rgb[0] + vision[3 * i + 1] * rgb[1] + vision[3 * i + 2] * rgb[2], 0.0f, 1.0f);
    // Dividing x and z by the reference white makes all three about 1 for white, which then comes
    // out as l = 100 with a and b near 0.
    const float x = (0.4124f * sim[0] + 0.3576f * sim[1] + 0.1805f * sim[2]) / 0.95047f;
    const float y = 0.2126f * sim[0] + 0.7152f * sim[1] + 0.0722f * sim[2];
    const float z = (0.0193f * sim[0] + 0.1192f * sim[1] + 0.9505f * sim[2]) / 1.08883f;
    // The straight piece replaces the steep cube root near black. The two meet at the threshold,
    // where both give about 0.207.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// How different two ball pictures look: the mean colour distance over the pixels of the balls.
float Difference(const platform::RgbaImage& one, const platform::RgbaImage& two, const Matrix& vision) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const auto p = one.at(x, y), q = two.at(x, y);
            // Skips a pixel only when both pictures are mostly transparent there. The shared empty
            // surround would add zeros and pull the mean down, while a pixel that just one ball
            // covers still counts.
            if (p.a < 128 && q.a < 128) continue;
            const Lab a = Seen(p, vision), b = Seen(q, vision);
            sum += std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
            ++count;
        }
    // With no ball pixels the result is 0, which fails the callers' limits, and not a division by
    // zero.
    return count ? static_cast<float>(sum / count) : 0;
}

// Takes each pair once, 120 pairs for 16 balls. With fewer than two balls it returns 1e9 and
// leaves first and second unwritten, so callers check the count beforehand and initialise both.
float SmallestDifference(const std::vector<platform::RgbaImage>& balls, const Matrix& vision, int* first, int* second) {
    float smallest = 1e9f;
    for (size_t i = 0; i < balls.size(); ++i)
        for (size_t j = i + 1; j < balls.size(); ++j)
            if (float d = Difference(balls[i], balls[j], vision); d < smallest) {
                smallest = d;
                *first = static_cast<int>(i);
                *second = static_cast<int>(j);
            }
    return smallest;
}

std::vector<platform::RgbaImage> ShippedBalls(const std::string& theme) {
    std::vector<platform::RgbaImage> balls;
    for (int c = 0; c < 16; ++c) {
        auto image = platform::PngCodec::Load(platform::Resources::Default().root() / _ArtGenerator::BallPath(theme, c));
        // A picture that fails to load is left out and later balls move up a place. An index is a
        // ball number only once the caller has seen all 16.
        if (image) balls.push_back(*image);
    }
    return balls;
}

const std::pair<Matrix, const char*> kVisions[] = {{kNormal, "normal"}, {kProtanopia, "protanopia"}, {kDeuteranopia, "deuteranopia"}};

TEST(BallThemeColoursTest, EveryTwoBallsDifferInColourAlsoForRedGreenColourBlindPlayers) {
    const auto balls = ShippedBalls(_BallThemeCatalog::Themes().front().name);
    ASSERT_EQ(balls.size(), 16u);
    for (const auto& [vision, name] : kVisions) {
        int a = 0, b = 0;
        EXPECT_GE(SmallestDifference(balls, vision, &a, &b), 18) << name << ": balls " << a << " and " << b << " look alike";
    }
}

// Each ball carries a symbol of its own: no two of the sixteen shapes are alike.
TEST(BallThemeColoursTest, EveryBallShowsItsOwnMarkClearly) {
    const auto balls = ShippedBalls(_BallThemeCatalog::Themes().front().name);
    ASSERT_EQ(balls.size(), 16u);
    const int size = balls[0].width();
    auto inside = [size](int mark, int x, int y) { return _BallPainter::MarkShape(mark, size)(x + 0.5f, y + 0.5f) < -0.5f; };
    for (int m = 0; m < 16; ++m)
        for (int n = m + 1; n < 16; ++n) {
            int differ = 0, either = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    differ += inside(m, x, y) != inside(n, x, y);
                    either += inside(m, x, y) || inside(n, x, y);
                }
            EXPECT_GT(differ, either / 4) << "marks " << m << " and " << n << " are too alike";
        }
}

// Every theme keeps the symbols: each ball's mark stands out from the ball around it whatever the
// vision, so that no two balls of a theme rely on colour alone.
TEST(BallThemeColoursTest, EveryBallOfEveryThemeShowsItsOwnMarkClearly) {
    for (const _BallThemeLook& theme : _BallThemeCatalog::Themes()) {
        SCOPED_TRACE(theme.name);
        const auto balls = ShippedBalls(theme.name);
        ASSERT_EQ(balls.size(), 16u);
        const int size = balls[0].width();
        for (int m = 0; m < 16; ++m)
            for (const auto& [vision, name] : kVisions) {
                // Mark pixels against the ball's body just outside the mark.
                const auto body = _BallPainter::MarkShape(m, size);
                Lab markSum{0, 0, 0}, bodySum{0, 0, 0};
                int markCount = 0, bodyCount = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) {
                        const float d = body(x + 0.5f, y + 0.5f);
                        const Lab seen = Seen(balls[m].at(x, y), vision);
                        Lab& sum = d < -1 ? markSum : bodySum;
                        if (d < -1 || (d > 4 && d < 8)) {
                            sum.l += seen.l, sum.a += seen.a, sum.b += seen.b;
                            ++(d < -1 ? markCount : bodyCount);
                        }
                    }
                ASSERT_GT(markCount, 0);
                ASSERT_GT(bodyCount, 0);
                EXPECT_GT(std::fabs(markSum.l / markCount - bodySum.l / bodyCount), 30) << "mark " << m << " (" << name << ")";
            }
    }
}

// The relative luminance of a colour (0 black, 1 white) and the contrast ratio of two of them.
float Luminance(float r, float g, float b) { return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b); }
float Contrast(float one, float two) { return (std::max(one, two) + 0.05f) / (std::min(one, two) + 0.05f); }

// The darkest and the lightest of a background's rows, each taken as its mean colour (the
// sparse stars, leaves and stripes over the gradient are what the rows average over).
std::pair<float, float> DarkestAndLightestRow(const platform::RgbaImage& image) {
    float darkest = 1, lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        double r = 0, g = 0, b = 0;
        for (int x = 0; x < image.width(); ++x) {
            const auto p = image.at(x, y);
            r += p.r, g += p.g, b += p.b;
        }
        const double n = 255.0 * image.width();
        const float l = Luminance(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
    }
    return {darkest, lightest};
}

// The ball's outline: the mean colour of its outermost solid pixels, those beside the clear
// margin that surrounds the ball (clear pixels reached from the picture's border).
float OutlineLuminance(const platform::RgbaImage& ball) {
    const int w = ball.width(), h = ball.height();
    std::vector<bool> outside(static_cast<size_t>(w * h), false);
    std::vector<std::pair<int, int>> open;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || outside[y * w + x] || ball.at(x, y).a >= 128) return;
        outside[y * w + x] = true;
        open.emplace_back(x, y);
    };
    for (int i = 0; i < w; ++i) reach(i, 0), reach(i, h - 1);
    for (int i = 0; i < h; ++i) reach(0, i), reach(w - 1, i);
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reach(x - 1, y), reach(x + 1, y), reach(x, y - 1), reach(x, y + 1);
    }
    auto isOutside = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h || outside[y * w + x]; };
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (ball.at(x, y).a < 230) continue;
            if (!isOutside(x - 1, y) && !isOutside(x + 1, y) && !isOutside(x, y - 1) && !isOutside(x, y + 1)) continue;
            const auto p = ball.at(x, y);
            r += p.r, g += p.g, b += p.b;
            ++count;
        }
    if (count == 0) return -1;
    const double n = 255.0 * count;
    return Luminance(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

// Navy, brown or black balls on the night sky: every ball's outline stands out from every
// background by at least 3:1.
TEST(BallThemeColoursTest, EveryBallsOutlineStandsOutFromEveryBackground) {
    std::vector<std::pair<std::string, std::pair<float, float>>> backGrounds;
    for (const std::string& name : _BackgroundPainter::Names()) {
        const auto image = platform::PngCodec::Load(platform::Resources::Default().root() / _ArtGenerator::BackgroundPath(name));
        ASSERT_TRUE(image) << name;
        backGrounds.emplace_back(name, DarkestAndLightestRow(*image));
    }
    for (const _BallThemeLook& theme : _BallThemeCatalog::Themes()) {
        const auto balls = ShippedBalls(theme.name);
        ASSERT_EQ(balls.size(), 16u) << theme.name;
        for (int c = 0; c < 16; ++c) {
            const float outline = OutlineLuminance(balls[c]);
            ASSERT_GE(outline, 0) << theme.name << " ball " << c << " has no outline";
            for (const auto& [name, rows] : backGrounds)
                for (float row : {rows.first, rows.second})
                    EXPECT_GE(Contrast(outline, row), 3) << theme.name << " ball " << c << " on " << name;
        }
    }
}

// A player who picks any theme must still tell its 16 balls apart.
TEST(BallThemeColoursTest, EveryThemeKeepsItsSixteenBallsApart) {
    for (const _BallThemeLook& theme : _BallThemeCatalog::Themes()) {
        const auto balls = ShippedBalls(theme.name);
        ASSERT_EQ(balls.size(), 16u) << theme.name;
        int a = 0, b = 0;
        // A lower limit than the 18 asked of the first theme, and without the colour-blind
        // visions.
        EXPECT_GE(SmallestDifference(balls, kNormal, &a, &b), 15) << theme.name << ": balls " << a << " and " << b;
    }
}

}  // namespace
