/*
 * Gives presentation tests a running engine whose sound and vibration calls can be read back.
 * SetUp points process-wide state, meaning the data folder, the save file and the services, at
 * objects of the test, and TearDown resets the services and puts the folder and screen back. A
 * derived fixture must call the base SetUp first, since the ports and player data are null until
 * then. Tests move time forward with Step.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/_DataInGame.h"
#include "platform/core/Math.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/RecordingAudioSink.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/TestVibration.h"

// The recording sink, counting every call the game makes to the audio backend.
class CountingAudioSink : public platform::RecordingAudioSink {
public:
    using RecordingAudioSink::RecordingAudioSink;
    // Each override counts and then forwards, so the base sink still records as usual. A test can
    // set the counter to zero and later see whether the backend was touched at all.
    VoiceId Play(const platform::AudioClip& clip, float volume, bool loop) override {
        ++calls;
        return RecordingAudioSink::Play(clip, volume, loop);
    }
    void Stop(VoiceId voice) override {
        ++calls;
        RecordingAudioSink::Stop(voice);
    }
    void SetVolume(VoiceId voice, float volume) override {
        ++calls;
        RecordingAudioSink::SetVolume(voice, volume);
    }
    bool IsPlaying(VoiceId voice) const override {
        ++calls;
        return RecordingAudioSink::IsPlaying(voice);
    }
    // Mutable because IsPlaying is const and yet counts as a call.
    mutable int calls = 0;
};

// An engine with recording audio and vibration ports, player data in a fresh data folder bound in
// a container, and the screen put back as it was afterwards.
class PresentationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before Use replaces it, or TearDown would have nothing to go back to.
        previousFolder_ = platform::DataFolder::Current();
        platform::DataFolder::Use(folder.path());
        platform::SaveFile::Default().Open(folder.path() / platform::SaveFile::kFileName);
        // The sink is given the engine's time, so clips run on with Step and not with the real
        // clock. The services own both ports, and the fixture keeps plain pointers for use until
        // TearDown.
        audio = &platform::Services::Install(std::make_unique<CountingAudioSink>(engine.time()));
        vibration = &platform::Services::Install(std::make_unique<platform::TestVibration>());
        dataInGame = std::make_unique<_DataInGame>(_DataInitGame{});
        container.Bind<_DataInGame>().FromInstance(*dataInGame);
    }
    void TearDown() override {
        // Done while the engine still exists, as the sink was built on its time.
        platform::Services::Reset();
        platform::DataFolder::Use(previousFolder_);
        platform::Screen::SetSize(savedWidth_, savedHeight_);
        platform::Screen::SetSafeArea(savedSafeArea_);
    }

    void Step(int frames, float seconds = 0.01f) {
        for (int i = 0; i < frames; ++i) engine.Step(seconds);
    }

    platform::Engine engine;
    // The order of these members matters: the scene comes out of the engine and the container
    // takes the scene's address, so the engine must be built first.
    platform::Scene& scene = engine.scene();
    platform::Container container{&scene};
    TempFolder folder;
    CountingAudioSink* audio = nullptr;
    platform::TestVibration* vibration = nullptr;
    std::unique_ptr<_DataInGame> dataInGame;

private:
    std::filesystem::path previousFolder_;
    // Read when the fixture is constructed, before SetUp or a test can change the screen.
    int savedWidth_ = platform::Screen::width();
    int savedHeight_ = platform::Screen::height();
    platform::Rect savedSafeArea_ = platform::Screen::safeArea();
};
