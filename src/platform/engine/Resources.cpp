/*
 * Reads resource files below a root folder and keeps a table of templates by path. Both read
 * methods go through Locate, which checks the relative path before joining it to the root;
 * failures are logged and come back as nullopt.
 */
#include "platform/engine/Resources.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/RegularFile.h"

namespace platform {

Resources::Resources() : root_(AssetRoot::ResourcesFolder()) {}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// Built on the first call, so the asset root is looked up then and not at program start.
Resources& Resources::Default() {
    static Resources instance;
    return instance;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments between slashes: "a/../b" is refused, while "a..b" passes. The <=
    // lets a path ending in a slash yield one last empty segment; start then moves past the size
    // and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view relativePath) const {
    if (!IsSafeRelativePath(relativePath)) {
        Log::Error(Cat("resources: refused unsafe path \"", relativePath, "\""));
        return std::nullopt;
    }
    return root_ / std::filesystem::path(std::string(relativePath));
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view relativePath) const {
    std::optional<std::string> text = ReadText(relativePath);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) const {
    std::optional<std::filesystem::path> path = Locate(relativePath);
    if (!path) return std::nullopt;
    RegularFile::Result read = RegularFile::Read(*path);
    if (!read.text) Log::Error(Cat("resources: ", path->string(), " ", read.problem));
    return std::move(read.text);
}

void Resources::RegisterTemplate(const std::string& path, std::function<GameObject*(Scene&, GameObject*)> build) {
    // Inserts an empty entry for a new path, so a build function already present means a repeated
    // registration. The entry is then overwritten in place, and pointers from LoadTemplate see the
    // new builder.
    Template& entry = templates_[path];
    if (entry.build) Log::Warning(Cat("resources: template \"", path, "\" registered again; the new one replaces it"));
    entry.path = path;
    entry.build = std::move(build);
}

const Template* Resources::LoadTemplate(std::string_view path) const {
    auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace platform
