/*
 * Decides whether an update message is due and puts it on screen. Text from the remote settings,
 * or handed straight to CheckUpdate, is parsed into a record, its target version is compared with
 * the running one, and a popup is made from the template. Closable messages also pass through an
 * id kept in the preferences, which is what stops a repeat after a restart. Inject has to run
 * before Start, and the template has to be set before a message is due.
 */
#include "services/CheckUpdateController.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/GameObject.h"
#include "platform/save/Preferences.h"
#include "platform/sdk/Application.h"
#include "services/UpdateMessageController.h"
#include "services/_FirebaseRemoteConfig.h"

namespace {
// Returns a narrower view of the same characters, so the caller's text must outlive the result.
std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

void CheckUpdateController::Inject(platform::Container& container) {
    // The remote settings are optional: without a binding the pointer stays null and Start checks
    // nothing.
    if (container.HasBinding<_FirebaseRemoteConfig>()) _firebaseRemoteConfig = &container.Resolve<_FirebaseRemoteConfig>();
}

void CheckUpdateController::Awake() {
    if (!_instance) _instance = platform::Handle<CheckUpdateController>(this);
}

void CheckUpdateController::Start() {
    if (_firebaseRemoteConfig) CheckUpdateFromRemote();
}

platform::Task<> CheckUpdateController::CheckUpdateFromRemote() {
    const std::optional<std::string> message = co_await _firebaseRemoteConfig->GetValueConfigVersion();
    // The string lives in this coroutine while CheckUpdate reads it through a view.
    if (message) CheckUpdate(*message);
}

void CheckUpdateController::CheckUpdate(std::string_view json) {
    // Empty text counts as no message and returns before Parse could log a warning.
    if (json.empty()) return;
    if (const std::optional<UpdateMessageData> data = UpdateMessageData::Parse(json)) CheckAvailableToShowUpdate(*data);
}

void CheckUpdateController::CheckAvailableToShowUpdate(const UpdateMessageData& data) {
    // A message that cannot be closed neither reads nor stores the id.
    if (!data.allowToClose) {
        if (AvailableToShowUpdate(data)) ShowPopupMessage(data);
        return;
    }
    // Ids are compared for equality, not order, so a smaller id than the stored one still counts
    // as new.
    if (data.messageId == GetLastUpdateMessageId() || !AvailableToShowUpdate(data)) return;
    ShowPopupMessage(data);
    SetLastUpdateMessageId(data.messageId);
}

bool CheckUpdateController::AvailableToShowUpdate(const UpdateMessageData& data) {
    return IsVersionLower(platform::Application::version(), data.targetVersion);
}

std::optional<std::vector<std::int32_t>> CheckUpdateController::ParseVersionToNumber(std::string_view version) {
    version = Trimmed(version);
    std::vector<std::int32_t> parts;
    while (true) {
        // Without a further dot, find gives npos, which min turns into the end of the text,
        // marking the last part.
        const size_t dot = std::min(version.find('.'), version.size());
        const std::string_view part = version.substr(0, dot);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // Digits only: no sign, no empty part, nothing after the number.
        if (part.empty() || part.front() == '-' || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        parts.push_back(number);
        if (dot == version.size()) return parts;
        // After a trailing dot, as in "1.", the next pass sees an empty part and refuses the text.
        version.remove_prefix(dot + 1);
    }
}

// A version that does not parse gives false, so a malformed target shows nothing. "1.9" is lower
// than "1.10" because 9 < 10 as numbers, and "1.2" is lower than "1.2.1" because its absent third
// part counts as 0.
bool CheckUpdateController::IsVersionLower(std::string_view running, std::string_view target) {
    const auto runningParts = ParseVersionToNumber(running);
    const auto targetParts = ParseVersionToNumber(target);
    if (!runningParts || !targetParts) return false;
    const size_t count = std::max(runningParts->size(), targetParts->size());
    for (size_t i = 0; i < count; ++i) {
        const std::int32_t a = i < runningParts->size() ? (*runningParts)[i] : 0;
        const std::int32_t b = i < targetParts->size() ? (*targetParts)[i] : 0;
        if (a != b) return a < b;
    }
    return false;
}

void CheckUpdateController::ShowPopupMessage(const UpdateMessageData& data) {
    if (!_prefabMessageContent) {
        platform::Log::Error("update message: no message template to show it with");
        return;
    }
    platform::GameObject* message = platform::ObjectCreation::Instantiate(*_prefabMessageContent, &gameObject());
    if (!message) return;
    message->SetActive(true);
    if (auto* controller = message->GetComponent<UpdateMessageController>()) controller->UpdateData(data);
}

// With nothing stored the answer is 0, so a closable message with id 0 counts as already shown.
std::int32_t CheckUpdateController::GetLastUpdateMessageId() {
    return platform::Preferences::Default().GetInt(KEYNAME_LAST_MESSAGE_ID, 0);
}

void CheckUpdateController::SetLastUpdateMessageId(std::int32_t id) {
    platform::Preferences::Default().SetInt(KEYNAME_LAST_MESSAGE_ID, id);
}
