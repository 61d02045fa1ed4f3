/*
 * Keeps a record per ad and leaves all progress to the test: nothing loads, fails or completes
 * until Emit or CompleteInitialize is called. Load hands out rising ids and stores the listener
 * apart from the record. Destroy drops the listener but only marks the record, so a test can still
 * inspect the ad afterwards.
 */
#include "platform/sdk/TestAdNetwork.h"

#include <utility>

namespace platform {

void TestAdNetwork::Initialize(std::function<void()> onInitialized) {
    ++initializeCount;
    pendingInit_ = std::move(onInitialized);
}

AdNetworkPort::AdId TestAdNetwork::Load(AdFormat format, const std::string& unitId, Listener listener) {
    AdId id = nextAd_++;
    ads.push_back({id, format, unitId});
    listeners_[id] = std::move(listener);
    return id;
}

bool TestAdNetwork::IsLoaded(AdId ad) const {
    const AdRecord* record = Find(ad);
    return record && !record->destroyed && record->loaded;
}

void TestAdNetwork::Show(AdId ad) {
    // Recorded before the lookup, so showing an unknown or unloaded ad is seen by the test as
    // well.
    shows.push_back(ad);
    AdRecord* record = FindMutable(ad);
    if (!record) return;
    if (record->format == AdFormat::Banner)
        record->hidden = false;
    else
        record->loaded = false;  // a full-screen ad is spent by showing
}

void TestAdNetwork::Hide(AdId ad) {
    if (AdRecord* record = FindMutable(ad)) record->hidden = true;
}

void TestAdNetwork::Destroy(AdId ad) {
    if (AdRecord* record = FindMutable(ad)) record->destroyed = true;
    listeners_.erase(ad);
}

bool TestAdNetwork::CompleteInitialize() {
    // The slot is emptied before the call, so the callback may call Initialize again and each
    // completion runs once.
    std::function<void()> callback = std::exchange(pendingInit_, nullptr);
    if (!callback) return false;
    callback();
    return true;
}

bool TestAdNetwork::Emit(AdId ad, AdEvent::Type type, const std::string& message) {
    AdRecord* record = FindMutable(ad);
    if (!record || record->destroyed) return false;
    // Set before the listener runs, so IsLoaded already gives the new answer inside it.
    if (type == AdEvent::Type::Loaded) record->loaded = true;
    if (type == AdEvent::Type::FailedToLoad) record->loaded = false;
    // Holds its own copies, because a Load inside the listener can grow ads and leave record
    // dangling.
    AdEvent event{ad, record->format, record->unitId, type, message};
    Listener listener = listeners_[ad];  // a copy: the listener may load or destroy ads
    if (listener) listener(event);
    return true;
}

std::optional<AdNetworkPort::AdId> TestAdNetwork::Latest(AdFormat format, const std::string& unitId) const {
    // Walks from the newest back. Destroyed ads still count, and an empty unitId matches every
    // unit.
    for (auto it = ads.rbegin(); it != ads.rend(); ++it)
        if (it->format == format && (unitId.empty() || it->unitId == unitId)) return it->id;
    return std::nullopt;
}

const TestAdNetwork::AdRecord* TestAdNetwork::Find(AdId ad) const {
    for (const AdRecord& record : ads)
        if (record.id == ad) return &record;
    return nullptr;
}

TestAdNetwork::AdRecord* TestAdNetwork::FindMutable(AdId ad) {
    // Casting const away is valid because this object is not const here. The pointer holds only
    // until the next Load, which may move the records.
    return const_cast<AdRecord*>(std::as_const(*this).Find(ad));
}

}  // namespace platform
