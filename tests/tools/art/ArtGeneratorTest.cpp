/*
 * Compares the pictures and files under the resource root with what the generator makes in memory,
 * and holds the theme catalogues and sounds to limits. Paths come from the generator's own lists,
 * so a new picture or file is covered without a change here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/backend/PngCodec.h"
#include "platform/engine/Resources.h"
#include "tools/art/_ArtGenerator.h"
#include "tools/art/_BackgroundPainter.h"
#include "tools/art/_BallThemeCatalog.h"
#include "tools/art/_SoundSynth.h"
#include "tools/art/_TubePainter.h"
#include "tools/art/_WavFile.h"

namespace {

std::filesystem::path Shipped(const std::string& path) { return platform::Resources::Default().root() / path; }

// The files in the repo are what the generator paints now: a change to the generator that was
// not followed by `huetubes_arttool` (or a hand-edited file that the generator would overwrite)
// shows here.
TEST(ArtGeneratorTest, ShippedArtIsWhatTheGeneratorMakes) {
    for (auto* pictures : {&_ArtGenerator::BallPictures, &_ArtGenerator::OtherPictures})
        for (const auto& picture : (*pictures)()) {
            // Decoded pixels are compared, not PNG bytes, so a different compression of the same
            // picture passes.
            const auto shipped = platform::PngCodec::Load(Shipped(picture.path));
            ASSERT_TRUE(shipped) << picture.path;
            EXPECT_TRUE(*shipped == picture.image) << picture.path << " differs from the generator's picture";
        }
    for (const auto& file : _ArtGenerator::Files()) {
        // These are compared byte for byte. A file that cannot be opened reads as no bytes and so
        // differs from any content.
        std::ifstream in(Shipped(file.path), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(bytes == file.bytes) << file.path;
    }
}

TEST(ArtGeneratorTest, CatalogueHasEnoughThemes) {
    EXPECT_GE(_BallThemeCatalog::Themes().size(), 9u);
    EXPECT_GE(_TubePainter::Themes().size(), 4u);
    EXPECT_GE(_BackgroundPainter::Names().size(), 6u);
}

TEST(ArtGeneratorTest, SoundsAreShortAudibleAndUnclipped) {
    const auto sounds = _SoundSynth::All();
    ASSERT_EQ(sounds.size(), 7u);
    for (const auto& named : sounds) {
        // Only the name comes from the synthesiser; the samples measured are those of the shipped
        // file.
        const auto sound = _WavFile::Read(Shipped(_ArtGenerator::SoundPath(named.name)));
        ASSERT_TRUE(sound) << named.name;
        // Sample count over rate: 22050 samples at 44100 per second last 0.5 seconds.
        const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
        float peak = 0;
        // The largest swing in either direction, since a negative sample can clip too.
        for (float s : sound->samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(seconds, 0.05) << named.name;
        EXPECT_LT(seconds, 1.5) << named.name;
        EXPECT_GT(peak, 0.3f) << named.name;
        EXPECT_LT(peak, 0.95f) << named.name;
        // No click at the start or the end.
        EXPECT_LT(std::fabs(sound->samples.front()), 0.05f) << named.name;
        EXPECT_LT(std::fabs(sound->samples.back()), 0.05f) << named.name;
    }
}

}  // namespace
