/*
 * Turns an animation name and a frame number into a picture in two steps: PoseOf maps the frame's
 * time, 0 to 1, to scales and offsets, and Paint draws the box in that pose. Animations is the one
 * table of names, frame counts and durations, and both Pictures and AnimationsJson walk it and
 * build paths with FramePath, so the listed paths match the painted files.
 */
#include "tools/art/_GiftBoxPainter.h"

#include <cmath>
#include <cstdio>

using S = _ArtShapes;

namespace {
constexpr float kPi = 3.14159265358979f;

// Eases from 0 at t = 0 to 1 at t = 1, overshooting to about 1.1 near t = 0.58 before it settles.
float OutBack(float t) {
    const float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// Squash on landing, stretch in the air: a hop of height h at phase p (0..1 of one hop).
void Hop(float p, float height, float& hop, float& scaleX, float& scaleY) {
    hop = height * std::sin(kPi * p);
    // The squared cosine is 1 at both ends of a hop and 0 at its top. On the ground the box is
    // 1.12 wide and 0.88 high; at the top it is 1 wide and 1.05 high.
    const float squash = 0.12f * std::cos(kPi * p) * std::cos(kPi * p) * (height > 0 ? 1.0f : 0.0f);
    scaleY = 1 - squash + 0.05f * std::sin(kPi * p);
    scaleX = 1 + squash;
}
}  // namespace

std::vector<_GiftBoxPainter::Animation> _GiftBoxPainter::Animations() {
    return {{"gift_box_0", 6, 0.5f}, {"gift_box_bounce3", 8, 0.68f}, {"gift_box_bounce2", 10, 1.0f}};
}

std::string _GiftBoxPainter::FramePath(const std::string& animation, int frame) {
    char number[16];
    // Two digits with a leading zero: frame 3 of gift_box_0 becomes Art/Gift/gift_box_0_03.png.
    std::snprintf(number, sizeof number, "%02d", frame);
    return "Art/Gift/" + animation + "_" + number + ".png";
}

// A name other than the first two falls through to the two-hop animation, so Frame checks the name
// against the table before it calls this.
_GiftBoxPainter::Pose _GiftBoxPainter::PoseOf(const std::string& animation, float t) {
    Pose pose;
    if (animation == "gift_box_0") {
        const float s = 0.3f + 0.7f * OutBack(t);
        pose.scaleX = pose.scaleY = s;
    } else if (animation == "gift_box_bounce3") {
        // Three hops share the time, each p running from 0 to 1. At t = 1 the remainder wraps to
        // 0, which has the same ground height as the end of a hop. The peak height shrinks from 18
        // towards 10.8 pixels.
        const float p = std::fmod(t * 3, 1.0f);
        Hop(p, 18 * (1 - 0.4f * t), pose.hop, pose.scaleX, pose.scaleY);
    } else if (t < 0.5f) {
        Hop(std::fmod(t * 4, 1.0f), 34, pose.hop, pose.scaleX, pose.scaleY);
    } else {
        // The second half restarts at u = 0, so lid and glow grow from rest: frame 5 of 10 has t =
        // 0.556 and u = 0.111.
        const float u = (t - 0.5f) / 0.5f;
        pose.lidLift = 70 * u;
        pose.lidTurn = -25 * u;
        pose.glow = u;
    }
    return pose;
}

_ArtCanvas _GiftBoxPainter::Paint(const Pose& pose) {
    _ArtCanvas canvas(kSize, kSize);
    const float groundY = 236, cx = kSize * 0.5f;
    const _ArtColor red = _ArtColor::Hex(0xE2434B), gold = _ArtColor::Hex(0xF6C343);
    // The light goes down before the box so that the box covers the middle of the rays. Its
    // centre, y = 120, is also the lid's centre at rest.
    if (pose.glow > 0) {
        for (int ray = 0; ray < 8; ++ray) {
            const float a = ray * kPi / 4, len = 40 + 80 * pose.glow;
            canvas.Fill(S::Capsule(cx, 120, cx + len * std::cos(a), 120 + len * std::sin(a), 6 + 6 * pose.glow),
                        _ArtColor{1, 0.95f, 0.6f, 0.55f * pose.glow});
        }
        canvas.Fill(S::Circle(cx, 120, 30 + 30 * pose.glow), _ArtColor{1, 1, 0.85f, 0.6f * pose.glow});
    }
    // Body: half sizes scaled about the bottom centre.
    const float bodyHw = 70 * pose.scaleX, bodyHh = 52 * pose.scaleY;
    // Derived from the bottom edge, so scaling never sinks the box into the ground or lifts it
    // off. At rest the centre is 236 - 52 = 184 and the top 132.
    const float bodyCy = groundY - pose.hop - bodyHh;
    // The shadow leaves out the hop, so it stays on the ground while the box rises.
    canvas.Fill(S::Ellipse(cx, groundY + 4, 70 * pose.scaleX, 8), _ArtColor{0, 0, 0, 0.18f});
    canvas.Fill(S::RoundedBox(cx, bodyCy, bodyHw, bodyHh, 8), [=](float, float y) {
        return _ArtColor::Mix(red.Lighter(0.15f), red.Darker(0.2f), (y - (bodyCy - bodyHh)) / (2 * bodyHh));
    });
    canvas.Fill(S::RoundedBox(cx, bodyCy, 12 * pose.scaleX, bodyHh, 2), gold);
    // Lid with its ribbon and bow, lifted and turned about its centre.
    const float lidHw = 80 * pose.scaleX, lidHh = 16 * pose.scaleY;
    // The 4 makes the closed lid overlap the body by four pixels: at rest the lid spans 104 to 136
    // and the body starts at 132.
    const float lidCy = bodyCy - bodyHh - lidHh + 4 - pose.lidLift;
    // Every lid part turns about the same point, which keeps ribbon and bow attached to the lid.
    auto lid = [&](const S::Sdf& shape) { return S::Rotated(shape, cx, lidCy, pose.lidTurn); };
    canvas.Fill(lid(S::RoundedBox(cx, lidCy, lidHw, lidHh, 6)), red.Lighter(0.1f));
    canvas.Fill(lid(S::RoundedBox(cx, lidCy, 13 * pose.scaleX, lidHh, 2)), gold);
    const float bowY = lidCy - lidHh - 12 * pose.scaleY;
    canvas.Fill(lid(S::Ellipse(cx - 22 * pose.scaleX, bowY, 22 * pose.scaleX, 13 * pose.scaleY)), gold.Darker(0.05f));
    canvas.Fill(lid(S::Ellipse(cx + 22 * pose.scaleX, bowY, 22 * pose.scaleX, 13 * pose.scaleY)), gold.Darker(0.05f));
    canvas.Fill(lid(S::Circle(cx, bowY + 2, 9 * pose.scaleX)), gold.Darker(0.2f));
    return canvas;
}

_ArtCanvas _GiftBoxPainter::Frame(const std::string& animation, int frame) {
    // Dividing by frames - 1 puts the first frame at t = 0 and the last at t = 1; a single-frame
    // animation would divide by zero, so it takes t = 0. An unknown name yields a blank canvas.
    for (const Animation& a : Animations())
        if (a.name == animation) return Paint(PoseOf(animation, a.frames > 1 ? float(frame) / (a.frames - 1) : 0));
    return _ArtCanvas(kSize, kSize);
}

std::vector<std::pair<std::string, _ArtCanvas>> _GiftBoxPainter::Pictures() {
    std::vector<std::pair<std::string, _ArtCanvas>> pictures;
    for (const Animation& a : Animations())
        for (int f = 0; f < a.frames; ++f) pictures.emplace_back(FramePath(a.name, f), Frame(a.name, f));
    return pictures;
}

std::string _GiftBoxPainter::AnimationsJson() {
    std::string json = "{\n  \"size\": {\"x\": " + std::to_string(kSize) + ", \"y\": " + std::to_string(kSize) +
                       "},\n  \"animations\": [\n";
    const auto animations = Animations();
    for (size_t i = 0; i < animations.size(); ++i) {
        const Animation& a = animations[i];
        char duration[32];
        std::snprintf(duration, sizeof duration, "%g", a.duration);
        // Names and paths go in unescaped, so they must hold no quotes or backslashes.
        json += "    {\"name\": \"" + a.name + "\", \"duration\": " + duration + ", \"frames\": [";
        for (int f = 0; f < a.frames; ++f) json += (f ? ", \"" : "\"") + FramePath(a.name, f) + "\"";
        json += std::string("]}") + (i + 1 < animations.size() ? ",\n" : "\n");
    }
    return json + "  ]\n}\n";
}
