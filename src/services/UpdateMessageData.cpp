/*
 * Reads update-message text into a default-built record, which is how absent keys keep their
 * defaults.
 */
#include "services/UpdateMessageData.h"

#include "platform/core/Log.h"
#include "platform/save/OutsideJsonText.h"

std::optional<UpdateMessageData> UpdateMessageData::Parse(std::string_view text) {
    UpdateMessageData data;
    // On an error the partly filled record is dropped, never returned.
    if (auto error = platform::OutsideJsonText::ReadRecord(text, data, {.maxBytes = kMaxTextBytes, .maxDepth = 2})) {
        platform::Log::Warning(platform::Cat("update message refused (", error->Message(), "); nothing is shown"));
        return std::nullopt;
    }
    return data;
}
