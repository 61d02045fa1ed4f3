/*
 * Loads the flying-coin values from JSON through a private file shape, then checks them. The shape
 * starts out holding the defaults, so a member the reader leaves untouched keeps its default; the
 * values are then copied over, and each one out of range is put back on its own.
 */
#include "presentation/_DataPosEffectCoin.h"

#include <cmath>
#include <vector>

#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "presentation/DesignerFile.h"

namespace {
constexpr std::int32_t kMaxCoins = 100;
constexpr float kMaxSeconds = 10;

struct Point {
    float x = 0;
    float y = 0;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

// The file's shape: the points as {"x": .., "y": ..} objects.
struct CoinFile {
    // The numbers here have no initial values, so a CoinFile must be created with all of them
    // given, as Load does.
    std::int32_t numEffectCoin;
    std::vector<Point> posEffectCoins;
    float durationMoveFly;
    float durationMoveToEnd;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numEffectCoin", numEffectCoin);
        v.Field("posEffectCoins", posEffectCoins);
        v.Field("durationMoveFly", durationMoveFly);
        v.Field("durationMoveToEnd", durationMoveToEnd);
    }
};

bool IsDuration(float seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds; }
}  // namespace

_DataPosEffectCoin _DataPosEffectCoin::Load(const std::filesystem::path& file) {
    const _DataPosEffectCoin defaults;
    // The values follow the order in which CoinFile declares its members; the point list starts
    // empty.
    CoinFile read{defaults.numEffectCoin, {}, defaults.durationMoveFly, defaults.durationMoveToEnd};
    platform::JsonAssetFile::Read(file, read);

    _DataPosEffectCoin data;
    data.numEffectCoin = read.numEffectCoin;
    data.durationMoveFly = read.durationMoveFly;
    data.durationMoveToEnd = read.durationMoveToEnd;
    // The number of points may differ from numEffectCoin; _EffectCoin then makes as many coins as
    // the smaller of the two.
    for (const Point& point : read.posEffectCoins) data.posEffectCoins.emplace_back(point.x, point.y);

    // A count of 150, for example, is logged and becomes the default 10, while the durations read
    // from the same file are kept.
    if (data.numEffectCoin < 0 || data.numEffectCoin > kMaxCoins)
        DesignerFile::Reject(file, "numEffectCoin", "a coin count from 0 to 100", data.numEffectCoin,
                             defaults.numEffectCoin);
    if (!IsDuration(data.durationMoveFly))
        DesignerFile::Reject(file, "durationMoveFly", "a number of seconds from 0 to 10", data.durationMoveFly,
                             defaults.durationMoveFly);
    if (!IsDuration(data.durationMoveToEnd))
        DesignerFile::Reject(file, "durationMoveToEnd", "a number of seconds from 0 to 10", data.durationMoveToEnd,
                             defaults.durationMoveToEnd);
    return data;
}

std::filesystem::path _DataPosEffectCoin::AssetPath() {
    return platform::AssetRoot::DataFile("DataPosEffectCoin.json");
}
