#pragma once
// What the ad services have done, as one JSON object for the runner's printed state: the first ad
// unit's state and the counts of both services. No key or ad unit id is ever part of it.
#include <string>

#include "engine/core/Json.h"

namespace eng {
class Engine;
}

namespace eng::ads {

json::Value adsReport(const Engine& engine);
std::string adsReportJson(const Engine& engine);

}  // namespace eng::ads
