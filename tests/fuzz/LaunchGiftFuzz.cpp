// libFuzzer program for the launch-intent gift reader: any text as the intent's gift extra must
// give a gift or a refusal, never a crash, and a gift that reads must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "OutsideTextFuzz.h"
#include "popups/_DataGiftFromNoti.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto same = [](const _DataGiftFromNoti& a, const _DataGiftFromNoti& b) {
        return a.indexTypeGift == b.indexTypeGift && a.valueGift == b.valueGift && a.numCoinInstead == b.numCoinInstead;
    };
    const std::optional<_DataGiftFromNoti> gift = OutsideTextFuzz::ParseAndReadBack<_DataGiftFromNoti>(data, size, same);
    if (gift && gift->CoinInstead() <= 0) std::abort();
    return 0;
}
