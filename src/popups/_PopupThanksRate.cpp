#include "popups/_PopupThanksRate.h"

#include "platform/engine/GameObject.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

void _PopupThanksRate::OnEnable() {
    // Shown again before it hid: the time starts over.
    platform::StopSequence(_waitHide);
    _waitHide = platform::RunSequence(WaitHide());
}

platform::Sequence _PopupThanksRate::WaitHide() {
    co_await platform::WaitForSeconds(kTimeShow);
    gameObject().SetActive(false);
}
