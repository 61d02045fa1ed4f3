#pragma once
#include <exception>

namespace platform {

void LogGuardFailure(const char* what, const char* message);

// Runs one game callback; an exception is logged and the frame goes on, so one fault
// never ends the game.
template <class Step>
void RunGuarded(const char* what, Step&& step) noexcept {
    try {
        step();
    } catch (const std::exception& e) {
        LogGuardFailure(what, e.what());
    } catch (...) {
        LogGuardFailure(what, "unknown exception");
    }
}

}  // namespace platform
