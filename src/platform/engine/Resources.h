#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Template.h"

namespace platform {

// The game's packaged resources: files under a root folder, read by relative path, and the
// templates registered under their resource paths.
class Resources {
public:
    // Rooted at the asset root's "Resources" (see AssetRoot).
    Resources();
    explicit Resources(std::filesystem::path root);

    // The process-wide resources the game loads from.
    static Resources& Default();

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // Nothing (with a log line) when the path is unsafe or the file cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relativePath) const;
    std::optional<std::string> ReadText(std::string_view relativePath) const;

    // A relative path that stays inside the root: not empty, not absolute, no "..", no
    // backslash and no NUL.
    static bool IsSafeRelativePath(std::string_view path);

    // A second template under the same path replaces the first.
    void RegisterTemplate(const std::string& path, std::function<GameObject*(Scene&, GameObject*)> build);
    // nullptr when nothing is registered under the path.
    const Template* LoadTemplate(std::string_view path) const;

private:
    std::optional<std::filesystem::path> Locate(std::string_view relativePath) const;

    std::filesystem::path root_;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace platform
