/*
 * Works out the timed gift's refresh moments, wait, texts and amount from the arguments alone; the
 * caller keeps the two timer floats between frames.
 */
#include "game/screens/HangarGift.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"

namespace game::hangar_gift {

bool stepRefreshTimer(float& timergiftUn, float& rte, float deltaTime) {
    timergiftUn += deltaTime;
    if (timergiftUn < rte) return false;
    // Counted from the sum reached: a refresh at 5.02 sets the next to 6.02, and one long frame
    // runs a single refresh.
    rte = timergiftUn + 1.0f;
    return true;
}

GiftWait giftWait(std::string_view storedGiftTime, const eng::DateTime& now, int32_t timeJg) {
    std::optional<eng::DateTime> given = eng::parseDateTime(storedGiftTime);
    if (!given) {
        // Said once whatever the text: a damaged store would otherwise repeat it at every refresh.
        eng::log::fallbackOnce("MenuController", "",
                               "the stored giftTime is not a date and time", "a gift that is ready");
        return {};
    }
    double minutes = std::fabs(eng::minutesBetween(*given, now));
    if (minutes >= static_cast<double>(timeJg)) return {};
    // With timeJg 80 and 12.7 minutes passed, 12 come off and 68 remain.
    return {.ready = false, .minutesLeft = timeJg - static_cast<int32_t>(std::trunc(minutes))};
}

std::string waitText(int32_t minutes) {
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

std::string giftTimeText(const eng::DateTime& t) { return eng::formatDateTime(t); }

int32_t adGiftAmount(int32_t bestSingleGems) {
    // A best of 375 gives 187.5, cut to 187, so 1187.
    return static_cast<int32_t>(static_cast<float>(bestSingleGems) * 0.5f) + 1000;
}

}  // namespace game::hangar_gift
