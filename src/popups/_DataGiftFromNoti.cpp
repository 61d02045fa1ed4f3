/*
 * Reads the launch gift from JSON text; a refused text yields no record at all, not a partly
 * filled one.
 */
#include "popups/_DataGiftFromNoti.h"

#include "platform/core/Log.h"
#include "platform/save/OutsideJsonText.h"

std::optional<_DataGiftFromNoti> _DataGiftFromNoti::Parse(std::string_view text) {
    _DataGiftFromNoti record;
    const auto error = platform::OutsideJsonText::ReadRecord(text, record, {.maxBytes = kMaxTextBytes, .maxDepth = 2});
    if (error) {
        platform::Log::Warning(platform::Cat("launch gift refused (", error->Message(), "); no gift is given"));
        return std::nullopt;
    }
    return record;
}

std::int32_t _DataGiftFromNoti::CoinInstead() const {
    // A key missing from the text leaves 0, so it too gives 500.
    return numCoinInstead > 0 ? numCoinInstead : kDefaultNumCoinInstead;
}
