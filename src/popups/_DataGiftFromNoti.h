#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The gift a notification hands over in the launch intent, as JSON:
//   {"indexTypeGift": 1, "valueGift": 4, "numCoinInstead": 300}
// Kinds: 0 ball theme, 1 tube theme, 2 background theme, 3 coins (its own numbering, not
// _TypeGift's). A missing key reads as 0; other keys are ignored.
struct _DataGiftFromNoti {
    static constexpr std::int32_t kIndexTypeBall = 0;
    static constexpr std::int32_t kIndexTypeTube = 1;
    static constexpr std::int32_t kIndexTypeBackGround = 2;
    static constexpr std::int32_t kIndexTypeCoin = 3;
    // Coins given in place of a theme when numCoinInstead is 0 or less.
    static constexpr std::int32_t kDefaultNumCoinInstead = 500;
    // A gift is a few dozen characters; anything far longer is not one.
    static constexpr std::size_t kMaxTextBytes = 4096;

    std::int32_t indexTypeGift = 0;
    // Theme kinds: the theme's index in its catalogue; the coin kind: the number of coins.
    std::int32_t valueGift = 0;
    std::int32_t numCoinInstead = 0;

    // The record in the text; none (logged) when the text is too long, is not one JSON object,
    // or holds a key whose value is not a 32-bit integer.
    static std::optional<_DataGiftFromNoti> Parse(std::string_view text);

    // The coins given in place of a theme: numCoinInstead, or the default when it is 0 or less.
    std::int32_t CoinInstead() const;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("indexTypeGift", indexTypeGift);
        v.Field("valueGift", valueGift);
        v.Field("numCoinInstead", numCoinInstead);
    }
};
