#include "tools/intent/_Test.h"

#include "platform/sdk/Services.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

void _Test::Start() { _sequence = platform::RunSequence(LoadSceneFromFCM()); }

// A failure of the launch-intent port ends the sequence in the scheduler, which logs it; the
// label then keeps what it showed.
platform::Sequence _Test::LoadSceneFromFCM() {
    co_await platform::WaitForSeconds(kDelaySeconds);
    const std::optional<std::string> extra = platform::Services::activity().GetIntentStringExtra(kExtraKey);
    if (!text) co_return;
    text->set_richText(false);
    text->set_text(extra.value_or(std::string()));
}
