#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"
#include "services/UpdateMessageData.h"

namespace platform {
struct Template;
}
class _FirebaseRemoteConfig;
class UpdateMessageController;

// Shows an update message when the running version is older than the message's target: a
// closable message once per id, a message that cannot be closed on every check. At start it
// checks the message the remote settings carry under "latest_version_code", if any.
class CheckUpdateController : public platform::Component {
public:
    static constexpr const char* KEYNAME_LAST_MESSAGE_ID = "last_message_update_id";

    static CheckUpdateController* instance() { return _instance.get(); }

    // The message template, set where the scene is built.
    void set_prefabMessageContent(const platform::Template* prefab) { _prefabMessageContent = prefab; }

    void Inject(platform::Container& container) override;
    void Awake() override;
    void Start() override;

    // Shows the message described by the JSON text when it is due; bad text shows nothing.
    void CheckUpdate(std::string_view json);

    // The version's parts as numbers ("1.10.2" is 1, 10, 2); none unless it is digits separated
    // by single dots, each part fitting 32 bits (white space around it allowed).
    static std::optional<std::vector<std::int32_t>> ParseVersionToNumber(std::string_view version);
    // True when both versions parse and running is lower, part by part (missing parts are 0).
    static bool IsVersionLower(std::string_view running, std::string_view target);

private:
    platform::Task<> CheckUpdateFromRemote();
    void CheckAvailableToShowUpdate(const UpdateMessageData& data);
    static bool AvailableToShowUpdate(const UpdateMessageData& data);
    void ShowPopupMessage(const UpdateMessageData& data);
    static std::int32_t GetLastUpdateMessageId();
    static void SetLastUpdateMessageId(std::int32_t id);

    static inline platform::Handle<CheckUpdateController> _instance;
    const platform::Template* _prefabMessageContent = nullptr;
    _FirebaseRemoteConfig* _firebaseRemoteConfig = nullptr;
};
