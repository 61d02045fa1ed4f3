#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioPort.h"
#include "platform/sdk/LocalAdNetwork.h"

namespace platform {

class Engine;

// Installs the desktop stand-in of every service port for as long as it lives. Create it
// after the engine and let it go before the engine.
class DesktopServices {
public:
    struct Options {
        std::filesystem::path dataFolder;                 // analytics.jsonl, remote_config.json
        std::map<std::string, std::string> intentExtras;  // from IntentExtraParser
        std::chrono::milliseconds remoteFetchTime{300};
        LocalAdNetwork::Options ads;
        std::unique_ptr<AudioPort> audio;  // the window's backend; none: a RecordingAudioSink
    };

    DesktopServices(Engine& engine, Options options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
};

}  // namespace platform
