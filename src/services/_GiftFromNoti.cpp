/*
 * Wraps one intent read in a coroutine, so errors travel in the task.
 */
#include "services/_GiftFromNoti.h"

#include "platform/sdk/Services.h"

platform::Task<std::optional<std::string>> _GiftFromNoti::GetDataGiftFromNotif() {
    co_return platform::Services::activity().GetIntentStringExtra(kKeyExtra);
}
