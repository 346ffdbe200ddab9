/*
 * Gives each picture a name and hands the library the means to draw it. The name functions turn an
 * index or enum value into a string: they check the range first, log a bad value and swap in a
 * default, then join a prefix with a padded number or a word from the tables. allSpriteDefs builds
 * the one list of definitions on first use; registerArt, spriteNames and the drawing callbacks all
 * read that list. A name built here has to equal a definition's name exactly, digits included, or
 * a lookup by it finds nothing.
 */
#include "content/art/Art.h"

#include <array>
#include <charconv>

#include "content/art/SpriteDef.h"
#include "engine/core/Log.h"

namespace content {

void registerArt(eng::SpriteLibrary& library) {
    for (const art::SpriteDef& def : art::allSpriteDefs()) {
        const art::SpriteDef* d = &def;  // the list lives for the whole process
        // The callback keeps a bare pointer into the vector, so the list must be complete before
        // this loop and never change or reallocate afterwards.
        library.add(def.name, def.width, def.height, [d] { return art::drawSprite(*d); }, def.pivot,
                    def.pixelsPerUnit);
    }
}

}  // namespace content

namespace content::art {

namespace {

// Pads with zeros on the left up to width and never cuts a longer number: ("ship_", 7, 2) gives
// "ship_07", while ("missile_", 2, 1) gives "missile_2".
std::string numbered(std::string_view prefix, int i, int width) {
    std::string digits = std::to_string(i);
    while (int(digits.size()) < width) digits.insert(digits.begin(), '0');
    return std::string(prefix) + digits;
}

// An index outside 0..count-1 is logged once per kind and index, and replaced by 0.
int checked(std::string_view kind, int index, int count) {
    // Callers index the name tables with the result, so this test has to come before their cast to
    // size_t, which would turn a negative into a huge index.
    if (index >= 0 && index < count) return index;
    eng::log::fallbackOnce("art", "", eng::str("no ", kind, " ", index, " (0..", count - 1, ")"), eng::str(kind, " 0"));
    return 0;
}

// An enum class can hold a value outside its enumerators after a cast, so the tint is tested as a
// number. The fallback is White, the last entry, not entry 0 as in checked().
Tint checkedTint(Tint t) {
    int i = int(t);
    if (i >= 0 && i < kTintCount) return t;
    eng::log::fallbackOnce("art", "", eng::str("no tint ", i), "white");
    return Tint::White;
}

// One ship's row: main is fired below power 3 and heavy from 3 on, both in the same tint, which
// shipTint also returns.
struct ShipShots {
    ShotStyle main;
    ShotStyle heavy;
    Tint tint;
};

// By ship id; entry 19 is never used.
constexpr std::array<ShipShots, kShipIdCount> kShipShots{{
    {ShotStyle::Bolt, ShotStyle::Orb, Tint::Blue},          // 0
    {ShotStyle::Bolt, ShotStyle::Shard, Tint::Red},         // 1
    {ShotStyle::Needle, ShotStyle::Bolt, Tint::Green},      // 2
    {ShotStyle::Bolt, ShotStyle::Orb, Tint::Yellow},        // 3
    {ShotStyle::Orb, ShotStyle::Crescent, Tint::Purple},    // 4
    {ShotStyle::Needle, ShotStyle::Shard, Tint::Cyan},      // 5
    {ShotStyle::Orb, ShotStyle::Orb, Tint::Orange},         // 6
    {ShotStyle::Needle, ShotStyle::Needle, Tint::Pink},     // 7
    {ShotStyle::Crescent, ShotStyle::Crescent, Tint::Cyan}, // 8
    {ShotStyle::Shard, ShotStyle::Crescent, Tint::Purple},  // 9
    {ShotStyle::Bolt, ShotStyle::Shard, Tint::Yellow},      // 10
    {ShotStyle::Orb, ShotStyle::Crescent, Tint::Cyan},      // 11
    {ShotStyle::Shard, ShotStyle::Orb, Tint::Green},        // 12
    {ShotStyle::Crescent, ShotStyle::Orb, Tint::Blue},      // 13
    {ShotStyle::Shard, ShotStyle::Shard, Tint::Orange},     // 14
    {ShotStyle::Orb, ShotStyle::Crescent, Tint::Red},       // 15
    {ShotStyle::Crescent, ShotStyle::Orb, Tint::Orange},    // 16
    {ShotStyle::Shard, ShotStyle::Needle, Tint::White},     // 17
    {ShotStyle::Needle, ShotStyle::Bolt, Tint::Green},      // 18
    {ShotStyle::Bolt, ShotStyle::Bolt, Tint::White},        // 19 (no ship)
    {ShotStyle::Orb, ShotStyle::Shard, Tint::Yellow},       // 20
    {ShotStyle::Bolt, ShotStyle::Orb, Tint::Red},           // 21
}};

// Indexed by the Tint value, so the order must follow the enum. A missing entry would still
// compile and leave an empty word in the sprite name.
constexpr std::array<std::string_view, kTintCount> kTintNames{"blue", "cyan",  "green", "yellow", "orange",
                                                              "red",  "pink", "purple", "white"};
// This table and the next two follow the order of ShotStyle, EnemyBullet and Blast in the same
// way.
constexpr std::array<std::string_view, kShotStyleCount> kShotNames{"bolt", "needle", "orb", "crescent", "shard"};
constexpr std::array<std::string_view, kEnemyBulletCount> kBulletNames{"round", "needle", "orb", "rice"};
constexpr std::array<std::string_view, kBlastCount> kBlastNames{"fire", "plasma", "toxic", "violet"};
// Holds 19 - 13 = 6 names, for item styles 0..5; the styles after them are special weapons and get
// numbered names in itemSprite.
constexpr std::array<std::string_view, kItemStyleCount - kSpecialWeaponCount> kItemNames{
    "item_power", "item_gem_1", "item_gem_5", "item_gem_20", "item_bomb", "item_random"};

// Accepts text only if all of it is a number: "12x" stops before the end, and empty or overflowing
// text sets an error, so each gives -1. A minus sign is parsed, so "-3" gives -3 and callers must
// test for any negative.
int parseIndex(std::string_view digits) {
    int v = -1;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return (ec == std::errc() && p == digits.data() + digits.size()) ? v : -1;
}

}  // namespace

// Same order as allSpriteDefs. content::registerAll takes the first name as its sign that the art
// is already in the library, so the list must not be empty.
const std::vector<std::string>& spriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SpriteDef& d : allSpriteDefs()) out.push_back(d.name);
        return out;
    }();
    return names;
}

std::string_view tintName(Tint t) { return kTintNames[size_t(checkedTint(t))]; }

bool shipExists(int id) { return id >= 0 && id < kShipIdCount && id != 19; }

// checked() knows only a plain range; ships also have a gap at 19, so ids go through here before
// they reach a name or kShipShots.
static int checkedShip(int id) {
    if (shipExists(id)) return id;
    eng::log::fallbackOnce("art", "", eng::str("no ship ", id, " (0..21 without 19)"), "ship 0");
    return 0;
}

std::string shipSprite(int id) { return numbered("ship_", checkedShip(id), 2); }
std::string shipSecondFormSprite() { return "ship_21_form2"; }
std::string shipLightSprite(int id) { return numbered("ship_light_", checkedShip(id), 2); }
std::string shipPortraitSprite(int id) { return numbered("ship_portrait_", checkedShip(id), 2); }

// Ship 5 gives "shot_needle_cyan" at power 2 and "shot_shard_cyan" at power 3. The power has no
// range check: 0 or less counts as main, anything above 3 as heavy.
std::string shipShotSprite(int id, int powerLevel) {
    const ShipShots& s = kShipShots[size_t(checkedShip(id))];
    return playerShotSprite(powerLevel >= 3 ? s.heavy : s.main, s.tint);
}

Tint shipTint(int id) { return kShipShots[size_t(checkedShip(id))].tint; }

// Kinds with more than ten pictures use two digits, the others one.
std::string smallEnemySprite(int i) { return numbered("enemy_small_", checked("small enemy", i, kSmallEnemyCount), 2); }
std::string specialEnemySprite(int i) {
    return numbered("enemy_special_", checked("special enemy", i, kSpecialEnemyCount), 1);
}
std::string midBossSprite(int i) { return numbered("enemy_mid_", checked("mid-boss", i, kMidBossCount), 1); }
std::string bossSprite(int i) { return numbered("enemy_boss_", checked("boss", i, kBossCount), 2); }
std::string obstacleSprite(int i) { return numbered("obstacle_", checked("obstacle", i, kObstacleCount), 1); }
std::string mineFrameSprite(int f) { return numbered("obstacle_mine_", checked("mine frame", f, kMineFrames), 1); }

std::string enemySpriteForToken(std::string_view token) {
    auto index = [&](std::string_view prefix, int count) {
        // substr clamps to the token's length, so a token shorter than the prefix just compares
        // unequal.
        if (token.substr(0, prefix.size()) != prefix) return -1;
        int v = parseIndex(token.substr(prefix.size()));
        // Only the upper bound is tested here; negatives pass through and fail the i >= 0 tests
        // below. "small_27" gives 27, but "small_28" gives -1 and ends at the logged fallback.
        return v < count ? v : -1;
    };
    if (int i = index("small_", kSmallEnemyCount); i >= 0) return smallEnemySprite(i);
    if (int i = index("specail_", kSpecialEnemyCount); i >= 0) return specialEnemySprite(i);
    // These words must match whole: "mid_1" is not a mid-boss and falls through to small enemy 0.
    if (token == "mid") return midBossSprite(0);
    if (token == "boss") return bossSprite(0);
    if (token == "bigboss") return bossSprite(kBossCount - 1);
    eng::log::fallbackOnce("art", "", eng::str("no enemy for token \"", token, "\""), "small enemy 0");
    return smallEnemySprite(0);
}

std::string playerShotSprite(ShotStyle style, Tint tint) {
    int s = checked("shot style", int(style), kShotStyleCount);
    return eng::str("shot_", kShotNames[size_t(s)], "_", tintName(tint));
}

std::string missileSprite(int i) { return numbered("missile_", checked("missile", i, kMissileCount), 1); }
std::string laserSprite(Tint tint) { return eng::str("laser_", tintName(tint)); }
std::string beamSprite(Tint tint) { return eng::str("beam_", tintName(tint)); }
std::string muzzleSprite(Tint tint) { return eng::str("muzzle_", tintName(tint)); }

std::string boltSprite(Tint tint, int variant) {
    return eng::str("bolt_", tintName(tint), "_", checked("bolt variant", variant, kBoltVariants));
}

std::string enemyBulletSprite(EnemyBullet kind, Tint tint) {
    int k = checked("enemy bullet", int(kind), kEnemyBulletCount);
    return eng::str("ebullet_", kBulletNames[size_t(k)], "_", tintName(tint));
}

std::string itemSprite(int style) {
    style = checked("item style", style, kItemStyleCount);
    if (style < int(kItemNames.size())) return std::string(kItemNames[size_t(style)]);
    // Weapon pick-ups are numbered from 1: style 6 gives 6 - 6 + 1, "item_weapon_01", and style 18
    // gives "item_weapon_13".
    return numbered("item_weapon_", style - int(kItemNames.size()) + 1, 2);
}

std::string weaponIconSprite(int id) {
    // The count is one more than the number of weapons because id 0, no weapon, has an icon too;
    // valid ids are 0..13.
    return numbered("icon_weapon_", checked("special weapon", id, kSpecialWeaponCount + 1), 2);
}

std::string explosionSprite(Blast kind, int frame) {
    int k = checked("explosion kind", int(kind), kBlastCount);
    return eng::str("fx_explosion_", kBlastNames[size_t(k)], "_", checked("explosion frame", frame, kExplosionFrames));
}

std::string debrisSprite(int i) { return numbered("fx_debris_", checked("debris", i, kDebrisCount), 1); }
std::string sparkSprite(Tint tint) { return eng::str("fx_spark_", tintName(tint)); }
std::string flameSprite(int frame) { return numbered("fx_flame_", checked("flame frame", frame, kFlameFrames), 1); }

std::string trailSprite(int level) {
    // Levels start at 1, so checked() would not do: it accepts 0 and falls back to 0.
    if (level < 1 || level > 5) {
        eng::log::fallbackOnce("art", "", eng::str("no trail for power level ", level, " (1..5)"), "level 1");
        level = 1;
    }
    return numbered("fx_trail_", level, 1);
}

std::string backdropSprite(int i) { return numbered("bg_", checked("backdrop", i, kBackdropCount), 1); }
std::string backdropDecorSprite(int i) { return numbered("bg_decor_", checked("backdrop", i, kBackdropCount), 1); }

std::string controlModeIcon(int i) {
    return numbered("ui_icon_control_", checked("control mode", i, kControlModeCount), 1);
}

std::string difficultySprite(int level) {
    return numbered("ui_difficulty_", checked("difficulty", level, kDifficultyCount), 1);
}
std::string spinnerSprite(int f) { return numbered("ui_spinner_", checked("spinner frame", f, kSpinnerFrames), 1); }

const SpriteDefs& allSpriteDefs() {
    // Built once, on the first call. The order of the add calls sets the order of registration and
    // of spriteNames.
    static const SpriteDefs defs = [] {
        SpriteDefs out;
        addShipArt(out);
        addEnemyArt(out);
        addShotArt(out);
        addItemArt(out);
        addEffectArt(out);
        addBackdropArt(out);
        addUiArt(out);
        return out;
    }();
    return defs;
}

eng::Image drawSprite(const SpriteDef& def) {
    // Each call starts from a fresh, fully transparent canvas, and Canvas raises a width or height
    // below 1 to 1. A definition without a draw function therefore yields a blank picture rather
    // than a call through an empty function.
    Canvas canvas(def.width, def.height);
    if (def.draw) def.draw(canvas);
    return canvas.toImage();
}

}  // namespace content::art
