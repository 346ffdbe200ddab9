#pragma once
// Work started beside the frames. A machine that has no thread to give (std::thread reports it by
// throwing) goes on without one: the work is then done where it is first needed.
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

// fn on a thread of its own, or an empty (not joinable) thread and a log line naming `what`.
template <class F>
std::thread threadOrNone(F&& fn, std::string_view what) {
    try {
        return std::thread(std::forward<F>(fn));
    } catch (const std::system_error& e) {
        log::warn(str("no thread for ", what, " (", e.what(), "); it is done when first needed"));
        return {};
    }
}

}  // namespace eng
