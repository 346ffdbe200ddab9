#include "app/PrintedState.h"
#include "engine/ads/AdsReport.h"

namespace app {

// The video's state and the services' counts; never a key or the ad unit.
std::string adsSection(eng::Engine& engine) { return eng::ads::adsReportJson(engine); }

}  // namespace app
