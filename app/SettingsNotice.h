#pragma once
// The settings' step at the start of each frame. First the writes that found the store locked by
// another program are tried again, every half second of real time, so that a lock held for long
// costs a frame its few tens of milliseconds of waiting only now and then. Then the
// one line that tells the player the settings are not being saved: the store logs why on stderr,
// which nobody at a window reads. It shows once, for a few seconds of real time, in the player's
// language, from the first frame when the store could not be opened for writing, or else from the
// first failed write; the game goes on from memory.
#include <string_view>

#include "engine/core/Module.h"

namespace eng {
class SettingsStore;
}

namespace app {

class SettingsNotice : public eng::Module {
public:
    // The line in the language of that index.
    static std::string_view text(int languageNum);
    static constexpr double kShownFor = 6.0;
    static constexpr double kRetryEvery = 0.5;

    explicit SettingsNotice(eng::SettingsStore& store) : store_(store) {}
    void beginFrame(eng::Engine& engine) override;

private:
    eng::SettingsStore& store_;
    double shownSince_ = -1.0;  // real time the notice came up; below 0 while not yet shown
    double triedAt_ = -1.0e9;   // real time of the last try of the waiting writes
};

}  // namespace app
