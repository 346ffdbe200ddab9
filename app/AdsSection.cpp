#include "app/PrintedState.h"

namespace app {

// Nothing to show while the rewarded video is a stand-in that never has a video.
std::string adsSection(eng::Engine&) { return "{}"; }

}  // namespace app
