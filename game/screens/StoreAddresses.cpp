/*
 * Builds each address from deployment settings read through eng::Prefs on every call, with the
 * header's constants as fallbacks; followAddress() picks which one applies.
 */
#include "game/screens/StoreAddresses.h"

#include "engine/settings/Prefs.h"

namespace game::store_addresses {

std::string androidDetailsPage() {
    return eng::Prefs::getString(kAndroidHostKey, kAndroidHost) + "/store/apps/details?id=" +
           eng::Prefs::getString(kPackageIdKey, kPackageId);
}

std::string iPhoneReviewPage() {
    std::string path(kReviewFormat);
    constexpr std::string_view kSlot = "{0}";
    // The format must contain the slot: without it find() returns npos and replace() throws
    // std::out_of_range. With store id 42, "id{0}" becomes "id42".
    path.replace(path.find(kSlot), kSlot.size(), eng::Prefs::getString(kStoreIdKey, kStoreId));
    return eng::Prefs::getString(kIPhoneHostKey, kIPhoneHost) + path;
}

std::string chinaPage() { return eng::Prefs::getString(kChinaPageKey, kChinaPage); }

std::optional<std::string> followAddress(int pingTai, int languageNum, std::string_view tiaozhuanUrl) {
    if (pingTai == 0) return languageNum == 1 ? std::string(tiaozhuanUrl) : androidDetailsPage();
    if (pingTai == 1) return iPhoneReviewPage();
    return std::nullopt;
}

}  // namespace game::store_addresses
