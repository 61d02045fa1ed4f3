#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/2d/Particle.h"
#include "platform/engine/Component.h"

namespace platform {

// A particle effect that emits one burst at the start of each cycle of `duration` seconds
// (one cycle unless it loops); each burst's particles fly out evenly around the object at
// `startSpeed` and live `startLifetime` seconds. It runs on game time while its object is
// active, so it stands still while the time scale is 0.
//
// A playing effect stops by itself once a non-looping cycle is over and its last particles
// are gone; from then on isStopped() is true until the next Play(). Particles move with the
// object and scale with its world x scale.
class ParticleSystem : public Component {
public:
    static constexpr float kMinDuration = 0.05f;

    // Starts from the beginning; a playing effect goes on undisturbed.
    void Play();
    // Stops emitting and removes every particle at once.
    void Stop();
    // Removes the particles alive now; a playing effect goes on emitting.
    void Clear();

    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Seconds since the effect was played.
    float time() const { return static_cast<float>(elapsed_); }

    float duration() const { return duration_; }
    void set_duration(float seconds);
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    int burstCount() const { return burstCount_; }
    void set_burstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    float startLifetime() const { return startLifetime_; }
    void set_startLifetime(float seconds) { startLifetime_ = seconds; }
    float startSpeed() const { return startSpeed_; }
    void set_startSpeed(float unitsPerSecond) { startSpeed_ = unitsPerSecond; }
    float startSize() const { return startSize_; }
    void set_startSize(float size) { startSize_ = size; }
    Color startColor() const { return startColor_; }
    void set_startColor(Color color) { startColor_ = color; }
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(std::string name) { spriteName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    std::vector<Particle> LiveParticles() const;

    void Update() override;

private:
    int64_t BurstsEmitted() const;
    bool IsBurstAlive(int64_t burst) const;
    int64_t OldestBurstToCheck() const;
    bool HasLiveParticles() const;
    void Advance(double seconds);

    bool playing_ = false;
    double elapsed_ = 0;
    int64_t firstLiveBurst_ = 0;  // bursts before this one were cleared

    float duration_ = 1;
    bool loop_ = false;
    int burstCount_ = 10;
    float startLifetime_ = 1;
    float startSpeed_ = 1;
    float startSize_ = 0.1f;
    Color startColor_ = Color::White();
    std::string spriteName_;
    int sortingOrder_ = 0;
};

}  // namespace platform
