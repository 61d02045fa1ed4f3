/*
 * Lists the ad formats and gives each a lowercase word for log lines, "?" standing for a value
 * outside the enum.
 */
#pragma once

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

inline const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

}  // namespace platform
