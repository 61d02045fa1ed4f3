/*
 * Loads the shop's prices and video reward, repairs negative values and picks the price for a
 * page. Load starts from the built-in values, lets the file overwrite them, then checks each
 * number on its own.
 */
#include "popups/shop/_DataCostRandomGiftInShop.h"

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

std::int32_t _DataCostRandomGiftInShop::CostOf(_TypeTabButtonShop page) const {
    switch (page) {
        case _TypeTabButtonShop::Ball: return costBall;
        case _TypeTabButtonShop::Tube: return costTube;
        case _TypeTabButtonShop::Theme: break;
    }
    return costTheme;
}

_DataCostRandomGiftInShop _DataCostRandomGiftInShop::Load(const std::filesystem::path& file) {
    _DataCostRandomGiftInShop data;
    // A failed read may have filled some fields, so a fresh object is returned.
    if (!_DesignerDataFile::Read(file, data)) return _DataCostRandomGiftInShop{};
    const _DataCostRandomGiftInShop builtIn;
    struct Member {
        const char* name;
        std::int32_t* value;
        std::int32_t fallback;
    };
    // Each row points into data, so a repair through value changes the returned object.
    const Member members[] = {{"costBall", &data.costBall, builtIn.costBall},
                              {"costTube", &data.costTube, builtIn.costTube},
                              {"costTheme", &data.costTheme, builtIn.costTheme},
                              {"valuePlusCoinWatchVideo", &data.valuePlusCoinWatchVideo, builtIn.valuePlusCoinWatchVideo}};
    for (const Member& m : members) {
        // Zero is accepted as a price; a costBall of -5 becomes 500 while the other fields keep
        // their file values.
        if (*m.value >= 0) continue;
        _DesignerDataFile::LogMemberFallback(file, m.name, "0 or more");
        *m.value = m.fallback;
    }
    return data;
}

std::filesystem::path _DataCostRandomGiftInShop::AssetPath() {
    return platform::AssetRoot::DataFile("DataCostRandomGiftInShop.json");
}
