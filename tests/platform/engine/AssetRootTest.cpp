/*
 * Checks how the asset folder is chosen among several places, using a temporary install prefix
 * with a bin folder in it. An explicit folder or the environment variable is binding: if it lacks
 * the assets, the choice fails and the log names the culprit. The remaining places are tried in
 * order until one holds the assets.
 */
#include "platform/engine/AssetRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"

using platform::AssetRoot;
namespace fs = std::filesystem;

namespace {
// Makes the two empty subfolders that mark a folder as holding the assets; no files are needed
// inside.
void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "Resources");
}

class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembers a value from the developer's environment and then removes it, since it would
        // override the places under test.
        if (const char* value = std::getenv(AssetRoot::kEnvironmentVariable)) saved_ = value;
        ::unsetenv(AssetRoot::kEnvironmentVariable);
        fs::create_directories(bin());
        platform::Log::StartRecording();
    }
    void TearDown() override {
        platform::Log::StopRecording();
        if (saved_) ::setenv(AssetRoot::kEnvironmentVariable, saved_->c_str(), 1);
    }
    fs::path bin() const { return prefix / "bin"; }
    // Turns "nothing chosen" into an empty path, so tests can compare with a plain path.
    fs::path Chosen(const std::string& explicitFolder = {}) const {
        const auto chosen = AssetRoot::Choose(explicitFolder, bin());
        return chosen ? chosen->folder : fs::path();
    }

    TempFolder prefix;
    std::optional<std::string> saved_;
};
}  // namespace

TEST_F(AssetRootTest, TakesTheFirstPlaceThatHoldsTheAssets) {
    const fs::path sourceTree = AssetRoot::Candidates({}, bin()).back().folder;
    // Nothing under the prefix holds assets yet, so the choice falls through to the last
    // candidate. The steps below add places of rising priority, and each must win over those
    // before it.
    EXPECT_EQ(Chosen(), sourceTree) << "a build folder finds the source tree";

    MakeAssets(prefix / "share" / "huetubes");
    EXPECT_EQ(Chosen(), prefix / "share" / "huetubes") << "the install prefix comes before the source tree";

    MakeAssets(bin() / "assets");
    EXPECT_EQ(Chosen(), bin() / "assets") << "beside the executable comes first";

    TempFolder other;
    MakeAssets(other.path());
    ::setenv(AssetRoot::kEnvironmentVariable, other.path().c_str(), 1);
    EXPECT_EQ(Chosen(), other.path());
    EXPECT_EQ(Chosen((prefix / "share" / "huetubes").string()), prefix / "share" / "huetubes") << "the option wins";
}

TEST_F(AssetRootTest, ANamedFolderWithoutTheAssetsIsAnErrorNotAFallback) {
    MakeAssets(bin() / "assets");
    // The assets beside the executable would have been accepted, so an empty result shows that
    // there was no fallback.
    EXPECT_EQ(Chosen((prefix / "nothing").string()), fs::path());
    EXPECT_TRUE(platform::Log::RecordedContains((prefix / "nothing").string()));
    ::setenv(AssetRoot::kEnvironmentVariable, prefix.path().c_str(), 1);
    EXPECT_EQ(Chosen(), fs::path());
    EXPECT_TRUE(platform::Log::RecordedContains(AssetRoot::kEnvironmentVariable));
}
