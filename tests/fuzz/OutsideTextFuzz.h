#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/save/JsonWriter.h"

// For the fuzz programs of the readers of outside JSON text (Record::Parse): the input is the
// text, and a record that reads must read back the same once written out as JSON again.
class OutsideTextFuzz {
public:
    template <class Record, class Same>
    static std::optional<Record> ParseAndReadBack(const std::uint8_t* data, std::size_t size, Same same) {
        static const bool quiet = (platform::Log::SetEchoToStderr(false), true);
        (void)quiet;
        const std::optional<Record> record = Record::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!record) return record;
        Record copy = *record;
        const std::optional<Record> again = Record::Parse(platform::JsonWriter::ToJson(copy).dump());
        if (!again || !same(*again, *record)) std::abort();
        return record;
    }
};
