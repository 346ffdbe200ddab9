#pragma once
// What the ad services have done, as one JSON object for the runner's printed state: the first ad
// unit's state and the counts of both services. No key or ad unit id is ever part of it.
#include <string>

namespace eng {
class Engine;
}

namespace eng::ads {

std::string adsReportJson(const Engine& engine);

}  // namespace eng::ads
