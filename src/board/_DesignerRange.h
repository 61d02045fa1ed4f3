#pragma once
#include <filesystem>

#include "platform/core/Log.h"

// Range checks of designer values read from an asset file: a value outside its range is logged,
// naming the file and the field, and takes the built-in value.
class _DesignerRange {
public:
    template <class T>
    static void Check(const std::filesystem::path& file, const char* field, T& value, T builtIn, T min, T max) {
        if (value >= min && value <= max) return;  // false for NaN too
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", field, " is ", value,
                                           ", not from ", min, " to ", max, "; its built-in value is used"));
        value = builtIn;
    }
};
