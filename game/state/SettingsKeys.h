#pragma once
// Every key the game keeps in the settings store, with the type of its value.
//
// A key's type is fixed: an IntKey is only ever read and written as an int, and so on, so a key can
// not be written as one type and read back as another by mistake. Reading a key that was never
// written gives the default the reader passes (0, 0.0 or the empty text when it passes none). A
// write returns false when the store could not keep the value.
//
// Most keys mirror a field of the global state; the owner of each key copies between the two at
// the moments it chooses. Nothing loads or saves the keys as a group.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

template <class T>
struct SettingKey {
    std::string_view name;

    T read(const T& def = T{}) const;
    bool write(const T& value) const;
};

using IntKey = SettingKey<int32_t>;
using FloatKey = SettingKey<float>;
using StringKey = SettingKey<std::string>;

extern template struct SettingKey<int32_t>;
extern template struct SettingKey<float>;
extern template struct SettingKey<std::string>;

namespace keys {

// ---- the battle
inline constexpr IntKey gas{"gas"};              // the gem bank, gasV
inline constexpr IntKey bestScore{"bestScore"};  // written only when surScore beats topScore
// Battles started. The battle reads it with 0 and stores one more; the hangar's statistics page
// reads it with 1, so a fresh install never divides by zero.
inline constexpr IntKey data_games{"data_games"};
inline constexpr IntKey showads{"showads"};  // nothing writes it: the return always goes through "EndAds"

// ---- the hangar
inline constexpr IntKey boom{"boom"};  // nothing writes it: the hangar always loads 0 bombs
inline constexpr IntKey numfh{"numfh"};  // uses left of bonus ship 15
inline constexpr IntKey numzf{"numzf"};  // uses left of bonus ship 16
inline constexpr IntKey numfc{"numfc"};  // uses left of bonus ship 17
inline constexpr FloatKey weizhi{"weizhi"};  // carousel position; 0 counts as unset
inline constexpr IntKey nandu{"nandu"};      // difficulty 0..3
inline constexpr IntKey upgrade119{"upgrade119"};  // 1 once the news panel has been shown
inline constexpr IntKey guanzhu10W{"guanzhu10W"};  // 1 once the follow reward has been paid
inline constexpr StringKey giftTime{"giftTime"};   // local date and time of the last ad gift
// Written when a red envelope is taken; nothing reads them.
inline constexpr IntKey hongbao20201{"hongbao20201"};
inline constexpr IntKey hongbao20202{"hongbao20202"};
inline constexpr IntKey hongbao20203{"hongbao20203"};

// ---- the run statistics, written by the results screen
inline constexpr IntKey data_singlegem{"data_singlegem"};
inline constexpr IntKey data_totalgem{"data_totalgem"};
inline constexpr IntKey data_wavetop{"data_wavetop"};
inline constexpr IntKey data_wavetotal{"data_wavetotal"};
inline constexpr IntKey data_kills{"data_kills"};  // best score
inline constexpr IntKey data_killstotal{"data_killstotal"};
inline constexpr IntKey data_deathtotal{"data_deathtotal"};
inline constexpr IntKey data_timemax{"data_timemax"};
inline constexpr IntKey data_timetotal{"data_timetotal"};

// ---- start-up screens and options
inline constexpr IntKey pp{"pp"};        // 1 once the privacy consent has been given
inline constexpr IntKey guide{"guide"};  // 1 once the beginner's guide has run
inline constexpr FloatKey caozuolingmingdu{"caozuolingmingdu"};  // control mode; 0 counts as unset
inline constexpr IntKey sounds{"sounds"};  // 1 = sound off, 0 = sound on

// ---- the developer scratch component: read and logged, never written
inline constexpr FloatKey a{"a"};
inline constexpr IntKey b{"b"};
inline constexpr StringKey c{"c"};

}  // namespace keys

// "locker" followed by the ship id in decimal: 1 = that ship is owned. Ship 19 has no key, nor has
// an id outside 0..21: for those the name is empty and the reason is logged.
std::string lockerKeyName(int shipId);
// Reading a ship without a key gives def; writing one stores nothing and returns false.
int32_t readLocker(int shipId, int32_t def = 0);
bool writeLocker(int shipId, int32_t value);

}  // namespace game
