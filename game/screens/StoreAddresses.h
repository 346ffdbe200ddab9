#pragma once
// The addresses that the hangar's follow button opens: the app's page in the phone platform's
// store. Hosts and ids are deployment settings, read when the button is pressed; the defaults are
// placeholders that a deployment replaces. Only http and https addresses are ever opened.
#include <optional>
#include <string>
#include <string_view>

namespace game::store_addresses {

// Deployment settings and their placeholder values.
inline constexpr std::string_view kAndroidHostKey = "deploy.storeHost.android";
inline constexpr std::string_view kAndroidHost = "https://play.example.com";
inline constexpr std::string_view kPackageIdKey = "deploy.packageId.android";
inline constexpr std::string_view kPackageId = "com.example.corvane";
inline constexpr std::string_view kIPhoneHostKey = "deploy.storeHost.iphone";
inline constexpr std::string_view kIPhoneHost = "https://apps.example.com";
inline constexpr std::string_view kStoreIdKey = "deploy.storeId.iphone";
inline constexpr std::string_view kStoreId = "1000000000";
// The simplified Chinese Android page, which the hangar's layout puts into tiaozhuanUrl.
inline constexpr std::string_view kChinaPageKey = "deploy.storeUrl.zh_CN";
inline constexpr std::string_view kChinaPage = "https://store.example.cn/app/corvane";

// The review page's path and query after the host; "{0}" takes the store id.
inline constexpr std::string_view kReviewFormat = "/cn/app/id{0}?mt=8&action=write-review";

// The store's details page of the app on Android.
std::string androidDetailsPage();
// The page for writing a review on the other phone platform.
std::string iPhoneReviewPage();
// The address of the simplified Chinese Android page, for the layout.
std::string chinaPage();

// By the platform flag (0 Android, 1 the other phone platform) and the language index: Android
// in simplified Chinese opens the layout's page, every other Android language the details page,
// the other platform the review page; any other flag opens nothing.
std::optional<std::string> followAddress(int pingTai, int languageNum, std::string_view tiaozhuanUrl);

}  // namespace game::store_addresses
