/*
 * Turns a JSON file of sound paths into audio clips. One table ties each JSON name to its path in
 * SoundFile and its clip in _DataSoundInGame; reading the file and making the clips both loop over
 * that table.
 */
#include "presentation/_DataSoundInGame.h"

#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Resources.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// The file's shape: a resource path per sound; an empty text leaves that sound silent.
struct SoundFile {
    std::string choosingBall, dropBall, tubeBall, completeLevel, processingBox, effectCoin, openRewardGift;

    template <class Visitor>
    void Fields(Visitor& v);
};

struct SoundMember {
    const char* name;
    std::string SoundFile::*path;
    _DataSoundInGame::Clip _DataSoundInGame::*clip;
};

// A new sound needs a member in both structs and a row here. Without the row its path is not read
// and its clip stays empty.
constexpr SoundMember kSoundMembers[] = {
    {"choosingBall", &SoundFile::choosingBall, &_DataSoundInGame::choosingBall},
    {"dropBall", &SoundFile::dropBall, &_DataSoundInGame::dropBall},
    {"tubeBall", &SoundFile::tubeBall, &_DataSoundInGame::tubeBall},
    {"completeLevel", &SoundFile::completeLevel, &_DataSoundInGame::completeLevel},
    {"processingBox", &SoundFile::processingBox, &_DataSoundInGame::processingBox},
    {"effectCoin", &SoundFile::effectCoin, &_DataSoundInGame::effectCoin},
    {"openRewardGift", &SoundFile::openRewardGift, &_DataSoundInGame::openRewardGift},
};

template <class Visitor>
void SoundFile::Fields(Visitor& v) {
    // Defined after the table because it loops over it, while the table itself needs SoundFile's
    // members declared.
    for (const SoundMember& member : kSoundMembers) v.Field(member.name, this->*member.path);
}

// A clip named after its file, or none (logged) when the path names no file among the resources.
_DataSoundInGame::Clip MakeClip(const std::filesystem::path& file, const platform::Resources& resources,
                                const char* member, const std::string& path) {
    // An empty path is a valid way to silence a sound, so it is not logged.
    if (path.empty()) return nullptr;
    std::error_code error;
    // The path check comes first, so a refused path is never looked up on disk. With the error
    // code, a failed lookup counts as no file instead of throwing.
    if (!platform::Resources::IsSafeRelativePath(path) || !std::filesystem::is_regular_file(resources.root() / path, error)) {
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " \"", path,
                                           "\" names no sound file among the resources; that sound is silent"));
        return nullptr;
    }
    auto clip = std::make_shared<platform::AudioClip>();
    // A path such as "sounds/drop.ogg" gives the name "drop"; the clip's path stays relative to
    // the resources.
    clip->name = std::filesystem::path(path).stem().string();
    clip->path = path;
    return clip;
}
}  // namespace

_DataSoundInGame _DataSoundInGame::Load(const std::filesystem::path& file, const platform::Resources& resources) {
    SoundFile paths;
    platform::JsonAssetFile::Read(file, paths);
    _DataSoundInGame data;
    for (const SoundMember& member : kSoundMembers)
        data.*member.clip = MakeClip(file, resources, member.name, paths.*member.path);
    return data;
}

std::filesystem::path _DataSoundInGame::AssetPath() {
    return platform::AssetRoot::DataFile("DataSoundInGame.json");
}
