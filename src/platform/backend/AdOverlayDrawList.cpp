/*
 * Turns the state of the ad overlay into fill and text commands at the end of a draw list. Since
 * commands are drawn in order, each box is added before the text on it, and the whole overlay
 * covers what the list already holds. A full-screen ad replaces the banner instead of covering it.
 */
#include "platform/backend/AdOverlayDrawList.h"

#include <cmath>

#include "platform/engine/Screen.h"

namespace platform {
namespace {

void Box(Rect rect, Rgba8 color, DrawList& out) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.x = rect.x, c.y = rect.y, c.width = rect.width, c.height = rect.height;
    c.color = color;
    out.commands.push_back(c);
}

void CentredText(const std::string& text, float fontSize, Vec2 centre, const AdOverlayDrawList::MeasureText& measure,
                 DrawList& out) {
    // The text is measured first because a command takes its top-left corner: a run 100 wide
    // centred on 400 starts at 350.
    const Vec2 size = measure(text, fontSize);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.fontSize = fontSize;
    c.x = centre.x - size.x / 2, c.y = centre.y - size.y / 2, c.width = size.x, c.height = size.y;
    c.color = {255, 255, 255, 255};
    out.commands.push_back(c);
}

}  // namespace

void AdOverlayDrawList::Append(const AdOverlayState& overlay, const MeasureText& measure, DrawList& out) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (overlay.bannerVisible && !overlay.fullScreenShown) {
        const float bannerHeight = std::round(h * AdOverlayState::kBannerHeightFraction);
        Box({0, h - bannerHeight, w, bannerHeight}, {40, 40, 48, 235}, out);
        CentredText("Banner ad", bannerHeight * 0.4f, {w / 2, h - bannerHeight / 2}, measure, out);
    }
    if (!overlay.fullScreenShown) return;
    Box({0, 0, w, h}, {12, 12, 18, 245}, out);
    const bool rewarded = overlay.format == AdFormat::Rewarded;
    CentredText(rewarded ? "Rewarded video" : "Advertisement", h * 0.045f, {w / 2, h * 0.45f}, measure, out);
    // Rounded up, so 0 appears only once the time is over: 4.2 shows as 5, 0.3 as 1, and a
    // negative rest as 0.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0, overlay.secondsLeft)));
    CentredText(std::to_string(secondsLeft) + " s", h * 0.035f, {w / 2, h * 0.53f}, measure, out);
    if (overlay.closeShown) {
        const Rect close = AdOverlayState::CloseControlRect(w, h);
        Box(close, {70, 70, 82, 255}, out);
        CentredText("X", close.height * 0.6f, {close.x + close.width / 2, close.y + close.height / 2}, measure, out);
    }
}

}  // namespace platform
