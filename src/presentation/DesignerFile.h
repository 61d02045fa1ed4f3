#pragma once
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"

// Range checks of this area's designer data, after platform::JsonAssetFile has read a file.
class DesignerFile {
public:
    // For a member that was read but is out of its range: logs naming file and member, and puts
    // the default back.
    template <class T>
    static void Reject(const std::filesystem::path& file, std::string_view member, std::string_view expected,
                       T& value, const T& fallback) {
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is not ", expected,
                                           "; its default is used"));
        value = fallback;
    }
};
