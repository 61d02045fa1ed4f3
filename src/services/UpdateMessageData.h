#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An update message, as JSON whose keys are the field names; a key the text leaves out keeps
// its default.
struct UpdateMessageData {
    // A message is a few short texts; anything far longer is not one.
    static constexpr std::size_t kMaxTextBytes = 16 * 1024;

    // A closable message is shown once per id.
    std::int32_t messageId = 0;
    // The message has a close button and is shown only once per id.
    bool allowToClose = true;
    // Shown while the running version is lower than this one.
    std::string targetVersion = "1.0.1";
    std::string textTitle = "NEW VERSION";
    std::string textMessage = "Have new version";

    // The message in the text; none (logged) when the text is too long, is not one JSON object,
    // or holds a key whose value is not of the key's type.
    static std::optional<UpdateMessageData> Parse(std::string_view text);

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("messageId", messageId);
        v.Field("allowToClose", allowToClose);
        v.Field("targetVersion", targetVersion);
        v.Field("textTitle", textTitle);
        v.Field("textMessage", textMessage);
    }
};
