// libFuzzer program for the update-message reader: any text as the remote message must give a
// message or a refusal, never a crash, and a message that reads must read back the same.
#include <cstddef>
#include <cstdint>

#include "OutsideTextFuzz.h"
#include "services/UpdateMessageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto same = [](const UpdateMessageData& a, const UpdateMessageData& b) {
        return a.messageId == b.messageId && a.allowToClose == b.allowToClose && a.targetVersion == b.targetVersion &&
               a.textTitle == b.textTitle && a.textMessage == b.textMessage;
    };
    (void)OutsideTextFuzz::ParseAndReadBack<UpdateMessageData>(data, size, same);
    return 0;
}
