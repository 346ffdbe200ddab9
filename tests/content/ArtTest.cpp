/*
 * Checks the picture set as a whole: names, registration, sizes and pixels. The fixture shares one
 * SpriteLibrary between its tests, and the helpers reduce pictures to numbers: a hash for "same
 * pixels", a count of covered pixels for "not blank", and difference measures for outlines and
 * seams. Tests ask content::art for a name, look it up in the library and, where pixels matter,
 * fetch the picture through image(), which keeps it for later tests. The log test swaps the global
 * sink for a while, and the letter test draws on its own canvases without the library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/Glyphs.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace art = content::art;

namespace {

// Every picture is drawn once for the whole program: drawing them all is the slow part.
class ArtTest : public ::testing::Test {
protected:
    // Runs before the first test of the suite. The library cannot be a per-test member, because
    // GoogleTest builds a new fixture object for each test.
    static void SetUpTestSuite() {
        library_ = new eng::SpriteLibrary;
        content::registerArt(*library_);
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }

    // The function-local map outlives single tests, so a picture is fetched once however many
    // tests use it. The returned reference stays valid when more names are added, which lets a
    // caller hold two pictures at once.
    static const eng::Image& image(const std::string& name) {
        static std::map<std::string, std::shared_ptr<const eng::Image>> drawn;
        auto& slot = drawn[name];
        if (!slot) {
            auto sprite = library_->find(name);
            // An unregistered name yields a default image instead of a null dereference, so the
            // failure shows up in the caller's expectations.
            slot = sprite ? sprite->image() : std::make_shared<const eng::Image>();
        }
        return *slot;
    }

    static eng::SpriteLibrary* library_;
};

eng::SpriteLibrary* ArtTest::library_ = nullptr;

// Folds the bytes in order, so the same bytes in other places normally give another value. The
// multiplication wraps modulo 2^64, which is well defined for unsigned integers. Width and height
// are not mixed in.
uint64_t pixelHash(const eng::Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : img.bytes()) h = (h ^ b) * 1099511628211ull;
    return h;
}

int coveredPixels(const eng::Image& img) {
    int n = 0;
    // Alpha runs from 0 to 255, and only values above 24 count, so a picture made of nothing but a
    // very faint haze still counts as blank.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y).a > 24 ? 1 : 0;
    return n;
}

// The share of the two pictures' covered pixels that only one of them covers.
double silhouetteDifference(const eng::Image& a, const eng::Image& b) {
    int onlyOne = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool inA = a.pixel(x, y).a > 128, inB = b.pixel(x, y).a > 128;
            onlyOne += inA != inB ? 1 : 0;
            either += (inA || inB) ? 1 : 0;
        }
    // With 200 pixels covered by at least one picture and 30 of them by just one, the result is
    // 0.15. Two blank pictures give 0 rather than a division by zero, and so count as identical.
    return either ? double(onlyOne) / either : 0.0;
}

// Mean colour difference of two lines of pixels: rows when `rows`, else columns.
double lineDifference(const eng::Image& img, bool rows, int a, int b) {
    // The line's length is the other dimension: a row has width() pixels, a column height().
    // Dividing by three channels times n gives a mean step on the 0..255 scale; lines that differ
    // only by 6 in red score 2.0.
    int n = rows ? img.width() : img.height();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        eng::Rgba8 p = rows ? img.pixel(i, a) : img.pixel(a, i), q = rows ? img.pixel(i, b) : img.pixel(b, i);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * n);
}

std::vector<std::string> shipNames() {
    std::vector<std::string> out;
    // Ship ids have gaps, so shipExists decides which of them count. The second form has no id in
    // this loop and is appended by its own name.
    for (int id = 0; id < art::kShipIdCount; ++id)
        if (art::shipExists(id)) out.push_back(art::shipSprite(id));
    out.push_back(art::shipSecondFormSprite());
    return out;
}

}  // namespace

TEST_F(ArtTest, RegisteringDrawsNothingUntilAPictureIsAskedFor) {
    // A library of its own is needed here: the shared one may already hold drawn pictures from
    // tests that ran earlier.
    eng::SpriteLibrary fresh;
    content::registerArt(fresh);
    for (const std::string& name : art::spriteNames()) {
        auto sprite = fresh.find(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_FALSE(sprite->imageReady()) << name;
    }
}

TEST_F(ArtTest, EveryListedSpriteIsRegisteredOnceAndDrawsAVisiblePictureOfItsSize) {
    const auto& names = art::spriteNames();
    // A set drops duplicates, so a smaller set means a repeated name. The next check compares
    // totals, so a registered sprite missing from the list is noticed as well.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name is listed twice";
    EXPECT_EQ(library_->names().size(), names.size());
    for (const std::string& name : names) {
        auto sprite = library_->find(name);
        ASSERT_TRUE(sprite) << name;
        const eng::Image& img = image(name);
        // The sprite states its size separately from the picture, so the two are compared after
        // drawing.
        EXPECT_EQ(img.width(), sprite->width()) << name;
        EXPECT_EQ(img.height(), sprite->height()) << name;
        EXPECT_GE(img.width(), 1) << name;
        EXPECT_LE(img.width(), 1024) << name;
        EXPECT_LE(img.height(), 1024) << name;
        EXPECT_GT(coveredPixels(img), 0) << name << " is blank";
    }
}

TEST_F(ArtTest, EveryShipAndTheSecondFormHaveTheirOwnPixelsAndSilhouette) {
    std::vector<std::string> ships = shipNames();
    ASSERT_EQ(ships.size(), 22u);  // 21 ships and ship 21's second form
    std::set<uint64_t> hashes;
    for (const std::string& s : ships) hashes.insert(pixelHash(image(s)));
    // Equal pictures share a hash and shrink the set. The loop below is stricter: a mere
    // recolouring passes here but fails there, since it leaves the outline unchanged. Starting j
    // at i + 1 visits each pair once, 231 pairs for 22 ships.
    EXPECT_EQ(hashes.size(), ships.size());
    for (size_t i = 0; i < ships.size(); ++i)
        for (size_t j = i + 1; j < ships.size(); ++j)
            EXPECT_GT(silhouetteDifference(image(ships[i]), image(ships[j])), 0.08)
                << ships[i] << " and " << ships[j] << " have nearly the same outline";
}

TEST_F(ArtTest, ShipsAreAboutOneWorldUnitTall) {
    for (const std::string& s : shipNames()) {
        auto sprite = library_->find(s);
        ASSERT_TRUE(sprite);
        EXPECT_NEAR(sprite->worldSize().y, 1.0f, 0.1f) << s;
    }
}

TEST_F(ArtTest, EveryEnemyKindLooksDifferentFromEveryOther) {
    std::vector<std::string> enemies;
    for (int i = 0; i < art::kSmallEnemyCount; ++i) enemies.push_back(art::smallEnemySprite(i));
    for (int i = 0; i < art::kSpecialEnemyCount; ++i) enemies.push_back(art::specialEnemySprite(i));
    for (int i = 0; i < art::kMidBossCount; ++i) enemies.push_back(art::midBossSprite(i));
    for (int i = 0; i < art::kBossCount; ++i) enemies.push_back(art::bossSprite(i));
    for (int i = 0; i < art::kObstacleCount; ++i) enemies.push_back(art::obstacleSprite(i));
    // One set for all five groups, so a boss that repeats an obstacle's picture is caught just
    // like two equal small enemies.
    std::set<uint64_t> hashes;
    for (const std::string& e : enemies) hashes.insert(pixelHash(image(e)));
    EXPECT_EQ(hashes.size(), enemies.size());
}

TEST_F(ArtTest, EveryWaveTokenNamesARegisteredEnemy) {
    std::vector<std::string> tokens{"mid", "boss", "bigboss"};
    for (int i = 0; i < art::kSmallEnemyCount; ++i) tokens.push_back("small_" + std::to_string(i));
    for (int i = 0; i < art::kSpecialEnemyCount; ++i) tokens.push_back("specail_" + std::to_string(i));
    for (const std::string& t : tokens) EXPECT_TRUE(library_->contains(art::enemySpriteForToken(t))) << t;
    // Pins the ends of the numbering. "bigboss" carries no number of its own and shares the boss
    // pictures, at index 10.
    EXPECT_EQ(art::enemySpriteForToken("small_27"), art::smallEnemySprite(27));
    EXPECT_EQ(art::enemySpriteForToken("specail_9"), art::specialEnemySprite(9));
    EXPECT_EQ(art::enemySpriteForToken("bigboss"), art::bossSprite(10));
}

TEST_F(ArtTest, EveryItemStyleAndWeaponIdHasItsOwnRegisteredPicture) {
    std::set<std::string> items, icons;
    for (int s = 0; s < art::kItemStyleCount; ++s) items.insert(art::itemSprite(s));
    // The bound is inclusive: icon 0 exists besides the special weapons, which is why the expected
    // count below is one higher.
    for (int w = 0; w <= art::kSpecialWeaponCount; ++w) icons.insert(art::weaponIconSprite(w));
    EXPECT_EQ(items.size(), size_t(art::kItemStyleCount));
    EXPECT_EQ(icons.size(), size_t(art::kSpecialWeaponCount + 1));
    for (const std::string& n : items) EXPECT_TRUE(library_->contains(n)) << n;
    for (const std::string& n : icons) EXPECT_TRUE(library_->contains(n)) << n;
}

TEST_F(ArtTest, NamesOutOfRangeFallBackToARegisteredPictureAndSaySo) {
    std::vector<std::string> lines;
    // Forgets which once-only messages were already given, so that an earlier test cannot have
    // used up the warnings expected here.
    eng::log::resetOnce();
    eng::log::setSink([&](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    struct Case {
        std::string got, fallback;
    };
    // The names are computed while this list is built, so it has to stand between the two setSink
    // calls for the warnings to reach lines.
    std::vector<Case> cases{
        {art::shipSprite(19), art::shipSprite(0)},
        {art::shipSprite(22), art::shipSprite(0)},
        {art::shipSprite(-1), art::shipSprite(0)},
        {art::smallEnemySprite(28), art::smallEnemySprite(0)},
        {art::bossSprite(11), art::bossSprite(0)},
        {art::itemSprite(19), art::itemSprite(0)},
        {art::itemSprite(-3), art::itemSprite(0)},
        {art::weaponIconSprite(14), art::weaponIconSprite(0)},
        {art::explosionSprite(art::Blast::Fire, 8), art::explosionSprite(art::Blast::Fire, 0)},
        {art::backdropSprite(5), art::backdropSprite(0)},
        {art::trailSprite(0), art::trailSprite(1)},
        {art::playerShotSprite(art::ShotStyle(9), art::Tint::Red), art::playerShotSprite(art::ShotStyle::Bolt, art::Tint::Red)},
        {art::laserSprite(art::Tint(42)), art::laserSprite(art::Tint::White)},
        {art::enemySpriteForToken("small_28"), art::smallEnemySprite(0)},
        {art::enemySpriteForToken("wait"), art::smallEnemySprite(0)},
        {art::enemySpriteForToken("small_x"), art::smallEnemySprite(0)},
    };
    // The sink holds a reference to the local lines, so it must be removed before the test
    // returns.
    eng::log::setSink({});
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.fallback);
        EXPECT_TRUE(library_->contains(c.got)) << c.got;
    }
    // Asks for at least one message in total, not one for each case.
    EXPECT_FALSE(lines.empty());
    eng::log::resetOnce();
}

TEST_F(ArtTest, EveryShipHasARegisteredShotForEachPowerLevelAndAGlow) {
    for (int id = 0; id < art::kShipIdCount; ++id) {
        if (!art::shipExists(id)) continue;
        EXPECT_TRUE(library_->contains(art::shipLightSprite(id))) << id;
        for (int lv = 1; lv <= 5; ++lv) EXPECT_TRUE(library_->contains(art::shipShotSprite(id, lv))) << id << " " << lv;
    }
}

TEST_F(ArtTest, BackdropsTileTopToBottomAndSideToSide) {
    for (int i = 0; i < art::kBackdropCount; ++i) {
        const eng::Image& img = image(art::backdropSprite(i));
        int h = img.height(), w = img.width();
        double neighbours = 0;
        for (int y = 1; y < h; ++y) neighbours += lineDifference(img, true, y - 1, y);
        // The mean step between adjacent rows is the yardstick for a seam. With a mean of 1.5 the
        // limit is 3 * 1.5 + 2 = 6.5; the constant 2 leaves some room for almost flat pictures,
        // whose mean is near 0.
        neighbours /= (h - 1);
        double seam = lineDifference(img, true, h - 1, 0);
        EXPECT_LT(seam, 3.0 * neighbours + 2.0) << "backdrop " << i << ": the bottom row does not run into the top";
        double side = lineDifference(img, false, w - 1, 0);
        EXPECT_LT(side, 3.0 * neighbours + 2.0) << "backdrop " << i << ": the right edge does not run into the left";
        // Samples a coarse grid instead of reading each pixel, and stops at the first one that is
        // not fully opaque.
        for (int y = 0; y < h; y += 37)
            for (int x = 0; x < w; x += 41) ASSERT_EQ(img.pixel(x, y).a, 255) << "backdrop " << i << " has a hole";
    }
}

TEST_F(ArtTest, ExplosionFramesChangeFromFrameToFrame) {
    for (int k = 0; k < art::kBlastCount; ++k) {
        std::set<uint64_t> frames;
        // Frames are compared within one kind only; two kinds may share a frame.
        for (int f = 0; f < art::kExplosionFrames; ++f) frames.insert(pixelHash(image(art::explosionSprite(art::Blast(k), f))));
        EXPECT_EQ(frames.size(), size_t(art::kExplosionFrames)) << "kind " << k;
    }
}

TEST_F(ArtTest, LasersAndBeamsReachTheLengthsTheirStretchFactorsPromise) {
    for (int t = 0; t < art::kTintCount; ++t) {
        auto laser = library_->find(art::laserSprite(art::Tint(t)));
        auto beam = library_->find(art::beamSprite(art::Tint(t)));
        ASSERT_TRUE(laser && beam);
        EXPECT_NEAR(laser->worldSize().y * 1000.0f, 10.0f, 1e-3f);  // a laser at y scale 1000
        EXPECT_NEAR(beam->worldSize().y * 102.0f, 1.0f, 1e-4f);     // a beam at 102 per unit
        // Scaling leaves the pivot in place. With the pivot at y 0 a stretched laser or beam grows
        // away from its origin instead of to both sides of it.
        EXPECT_EQ(laser->pivot().y, 0.0f);
        EXPECT_EQ(beam->pivot().y, 0.0f);
    }
}

TEST(ArtLetters, EveryPromisedCharacterDrawsItsOwnShapeAndOthersLeaveAGap) {
    std::set<uint64_t> shapes;
    const std::string promised = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!+-";
    for (char ch : promised) {
        // Each character gets a fresh canvas of the same size and is drawn at the same centre and
        // height, so a different hash comes from the glyph itself.
        art::Canvas c(48, 56);
        art::drawWord(c, std::string(1, ch), c.centre(), 36.0f, art::hex(0xffffff), art::hex(0x000000));
        eng::Image img = c.toImage();
        EXPECT_GT(coveredPixels(img), 20) << ch;
        shapes.insert(pixelHash(img));
        if (ch >= 'A' && ch <= 'Z') {
            art::Canvas lower(48, 56);
            art::drawWord(lower, std::string(1, char(ch - 'A' + 'a')), lower.centre(), 36.0f, art::hex(0xffffff),
                          art::hex(0x000000));
            EXPECT_EQ(pixelHash(lower.toImage()), pixelHash(img)) << "lower case " << ch;
        }
    }
    // The string has 26 letters, 10 digits and 3 signs, so 39 distinct hashes are expected. Lower
    // case adds none, as it has to match the capital.
    EXPECT_EQ(shapes.size(), promised.size());
    art::Canvas gap(48, 56);
    art::drawWord(gap, "#", gap.centre(), 36.0f, art::hex(0xffffff), art::hex(0x000000));
    EXPECT_EQ(coveredPixels(gap.toImage()), 0);
}
