#pragma once
// The hangar's timed gift, the parts that need no screen: when the refresh runs, whether the gift
// is ready by the stored moment of the last one, the waiting text and the ad gift's amount.
//
// "giftTime" holds the local moment of the last paid ad gift in the one form
// "YYYY-MM-DD HH:MM:SS". A stored text that does not read as a moment in that form (damaged, or
// written by some other build) counts as a gift long past: the gift is ready, and paying it
// writes a good moment again.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game::hangar_gift {

// The refresh timer sums scaled frame times in single precision: timergiftUn, the seconds since
// the hangar started (from 0), and rte, the sum at which the next refresh runs (from 5). A
// refresh runs on the first frame at which the sum reaches rte, and the next one 1 s after the
// sum at that frame, so the small excess of the frame that ran a refresh carries over.
// Adds one frame; true when a refresh runs in it.
bool stepRefreshTimer(float& timergiftUn, float& rte, float deltaTime);

// Minutes left until the gift: 1..timeJg, or 0 when the gift is ready.
struct GiftWait {
    bool ready = true;
    int32_t minutesLeft = 0;
};

// The wait by the stored moment and now. The distance counts either way, so a moment in the
// future (a clock set back) is as far away as one in the past; whole minutes passed are taken
// off timeJg, so the text reads timeJg in the first minute and 1 in the last.
GiftWait giftWait(std::string_view storedGiftTime, const eng::DateTime& now, int32_t timeJg);

// "{h}h {m}m", no leading zeros: 5 gives "0h 5m", 80 gives "1h 20m".
std::string waitText(int32_t minutes);

// The stored form of a moment; it reads back as the same moment to the second.
std::string giftTimeText(const eng::DateTime& t);

// The ad gift: half the best gem count of one battle, computed in single precision and cut
// toward zero, plus 1000.
int32_t adGiftAmount(int32_t bestSingleGems);

}  // namespace game::hangar_gift
