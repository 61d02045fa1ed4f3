/*
 * Computes a burst effect from its elapsed time alone; no particle is stored between frames.
 * Update adds the frame's time, and LiveParticles works out each position from the age of its
 * burst. Bursts are numbered from 0, and firstLiveBurst_ hides those that were cleared.
 */
#include "platform/engine/2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace platform {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    firstLiveBurst_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    elapsed_ = 0;
    firstLiveBurst_ = 0;
}

void ParticleSystem::Clear() {
    // The next burst to come has this number, so every burst emitted so far falls below the limit.
    if (playing_) firstLiveBurst_ = BurstsEmitted();
}

// The lower bound keeps zero and negative durations out of the divisions by duration_.
void ParticleSystem::set_duration(float seconds) { duration_ = std::max(seconds, kMinDuration); }

void ParticleSystem::Update() {
    if (playing_) Advance(Engine::Current().time().deltaTime());
}

void ParticleSystem::Advance(double seconds) {
    elapsed_ += seconds;
    // With duration 1 and lifetime 3, a single burst keeps the effect playing until 3 seconds, not
    // 1.
    if (!loop_ && elapsed_ >= duration_ && !HasLiveParticles()) Stop();
}

// One burst at the start of every cycle reached so far.
int64_t ParticleSystem::BurstsEmitted() const {
    if (!playing_) return 0;
    if (!loop_) return 1;
    // With duration 1 and 2.5 seconds elapsed, bursts 0, 1 and 2 have started: floor(2.5) + 1 = 3.
    return static_cast<int64_t>(std::floor(elapsed_ / duration_)) + 1;
}

bool ParticleSystem::IsBurstAlive(int64_t burst) const {
    const double age = elapsed_ - static_cast<double>(burst) * duration_;
    return burst >= firstLiveBurst_ && age >= 0 && age < startLifetime_;
}

// Bursts older than a lifetime are gone, so a looping effect looks at only the last few.
int64_t ParticleSystem::OldestBurstToCheck() const {
    const double oldestStart = elapsed_ - startLifetime_;
    // Rounding down may include an expired burst: at 2.5 seconds with duration and lifetime 1 it
    // gives burst 1, aged 1.5, which IsBurstAlive then rejects.
    const int64_t oldest = oldestStart <= 0 ? 0 : static_cast<int64_t>(std::floor(oldestStart / duration_));
    return std::max(oldest, firstLiveBurst_);
}

bool ParticleSystem::HasLiveParticles() const {
    if (burstCount_ == 0) return false;
    for (int64_t burst = OldestBurstToCheck(); burst < BurstsEmitted(); ++burst)
        if (IsBurstAlive(burst)) return true;
    return false;
}

std::vector<Particle> ParticleSystem::LiveParticles() const {
    std::vector<Particle> live;
    if (!playing_ || burstCount_ == 0) return live;
    const Vec3 origin = transform().position();
    const float scale = std::fabs(transform().lossyScale().x);
    const int64_t emitted = BurstsEmitted();
    for (int64_t burst = OldestBurstToCheck(); burst < emitted; ++burst) {
        if (!IsBurstAlive(burst)) continue;
        const float age = static_cast<float>(elapsed_ - static_cast<double>(burst) * duration_);
        for (int i = 0; i < burstCount_; ++i) {
            const float angle = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(burstCount_);
            const float distance = startSpeed_ * age * scale;
            live.push_back({origin + Vec3(std::cos(angle) * distance, std::sin(angle) * distance, 0),
                            startSize_ * scale, startColor_});
        }
    }
    return live;
}

}  // namespace platform
