/*
 * Each asynchronous request raises its counter and parks its callback in a slot of its own, where
 * it stays until the matching Complete call takes it out and runs it. GetValue reads the values
 * map alone, so completing a fetch or an activation does not change what it returns: the test
 * edits the map itself. In the same way CheckDependencies keeps returning the dependencies field,
 * whatever status CompleteFix passes on.
 */
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdk/RemoteConfigPort.h"

namespace platform {

// Test double: the test chooses the answers and completes each pending step when it likes;
// completions run inside the Complete call, on the test's (main) thread.
class TestRemoteConfig : public RemoteConfigPort {
public:
    DependencyStatus CheckDependencies() override { return dependencies; }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
        ++fixCount;
        pendingFix_ = std::move(onChecked);
    }
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onFetched) override {
        ++fetchCount;
        lastCacheExpiration = cacheExpiration;
        // A second Fetch before CompleteFetch replaces the first callback, which then never runs,
        // though fetchCount reads 2.
        pendingFetch_ = std::move(onFetched);
    }
    void Activate(std::function<void(bool changed)> onActivated) override {
        ++activateCount;
        pendingActivate_ = std::move(onActivated);
    }
    std::optional<std::string> GetValue(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }

    bool HasPendingFix() const { return static_cast<bool>(pendingFix_); }
    bool HasPendingFetch() const { return static_cast<bool>(pendingFetch_); }
    bool HasPendingActivate() const { return static_cast<bool>(pendingActivate_); }
    void CompleteFix(DependencyStatus status) { Complete(pendingFix_, status); }
    void CompleteFetch(FetchOutcome outcome) { Complete(pendingFetch_, outcome); }
    void CompleteActivate(bool changed = true) { Complete(pendingActivate_, changed); }

    DependencyStatus dependencies = DependencyStatus::Available;  // the synchronous answer
    std::map<std::string, std::string> values;                    // the active values
    int fixCount = 0;
    int fetchCount = 0;
    int activateCount = 0;
    // Empty until the first Fetch, so no fetch differs from one with an expiration of 0.
    std::optional<std::chrono::seconds> lastCacheExpiration;

private:
    template <class Callback, class Result>
    static void Complete(Callback& pending, Result result) {
        // The slot is emptied before the call, so a callback that makes the same request again
        // leaves its new callback pending.
        Callback callback = std::exchange(pending, nullptr);
        if (callback) callback(result);
    }

    std::function<void(DependencyStatus)> pendingFix_;
    std::function<void(FetchOutcome)> pendingFetch_;
    std::function<void(bool)> pendingActivate_;
};

}  // namespace platform
