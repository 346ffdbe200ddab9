// The enemy templates: one for every enemy token, each a unit that can be hit, flies, fires
// bullets that hurt the ship and dies with its drops; the wave director's lists filled so that
// every spawn row finds its template; and the first waves played with them, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/ItemTemplates.h"
#include "content/waves/WaveTable.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/behaviours/BoundaryDestory.h"
#include "game/behaviours/MusicController.h"
#include "game/enemies/EnemyBulletProperty.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/enemies/EnemyShoot.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CharacterStateProperty.h"
#include "game/state/G_V_C.h"
#include "game/waves/Shuaguai.h"
#include "game/waves/SpawnTable.h"
#include "tests/content/Libraries.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace {

using game::G_V_C;
using game::UnitStateProperty;

// Warnings and errors of the developer log; the info lines (wave counts, boss draws) are kept out.
class Complaints {
public:
    // The sink captures this object's address, so the object must stay where it was built for as
    // long as messages can arrive.
    Complaints() {
        eng::log::setSink([this](eng::LogLevel level, std::string_view line) {
            if (level != eng::LogLevel::Info) lines.emplace_back(line);
        });
    }
    // Tests compare this text with "", so a failing test prints the messages themselves and not
    // just their number.
    std::string all() const {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
    std::vector<std::string> lines;
};

// Takes names from the same functions that content uses, in rank order from small to boss, so a
// raised template count is covered without editing the tests.
std::vector<std::string> everyEnemyName() {
    std::vector<std::string> out;
    for (int i = 0; i < content::kSmallEnemyTemplates; ++i) out.push_back(content::smallEnemyTemplateName(i));
    for (int i = 0; i < content::kSpecialEnemyTemplates; ++i) out.push_back(content::specialEnemyTemplateName(i));
    for (int i = 0; i < content::kMidBossTemplates; ++i) out.push_back(content::midBossTemplateName(i));
    for (int i = 0; i < content::kBossTemplates; ++i) out.push_back(content::bossTemplateName(i));
    return out;
}

class EnemyTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content_test::registerArtAndSoundOnce(); }
    // G_V_C is static state that outlives an engine, hence the reset here and again in the
    // destructor. The audio module gets a recording backend, so no sound device is involved.
    EnemyTemplatesTest() {
        G_V_C::resetToDefaults();
        engine.addModule<eng::Physics>();
        engine.addModule<eng::Tweens>();
        engine.addModule<eng::Audio>(std::make_unique<eng::RecordingAudioBackend>());
        content::registerItemTemplates(engine);
        content::registerEnemyTemplates(engine);
    }
    ~EnemyTemplatesTest() override { G_V_C::resetToDefaults(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // The pattern is written after the copy is made but before the next step, so the enemy's first
    // frame already sees it. Pattern -1 keeps it at its spawn point. The template needs
    // EnemyMoveAI on its root object, as the pointer is used unchecked.
    eng::GameObject* spawn(const std::string& name, int pattern) {
        eng::GameObject* e = engine.instantiate(engine.getTemplate(name), {0.0f, 6.0f}, 0.0f);
        e->getComponent<game::EnemyMoveAI>()->movingAI = pattern;
        return e;
    }
    // The level must be set before the spawn, because the unit takes it into account in its first
    // frame; hp read any earlier would still be the template's. The last frame lets the
    // destruction run before the next enemy is made.
    float startedHp(const std::string& name, int level) {
        G_V_C::enemyLevel = level;
        eng::GameObject* e = spawn(name, -1);
        frames(1);
        float hp = e->getComponent<UnitStateProperty>()->hp;
        eng::destroy(e);
        frames(1);
        return hp;
    }

    // Members are destroyed in reverse order: the engine goes first, while the list behind the log
    // sink still exists. Keep engine last.
    testing_support::LogCapture quiet;
    Complaints complaints;
    eng::Engine engine;
};

void expectBulletHurtsTheShip(const eng::ObjRef& bullet, const std::string& enemy) {
    // An ASSERT in a helper leaves only the helper. The calling test goes on with its next gun,
    // and the enemy name in the message tells which one failed.
    ASSERT_TRUE(bullet.alive()) << enemy;
    std::vector<game::EnemyBulletProperty*> parts = bullet->getComponentsInChildren<game::EnemyBulletProperty>(true);
    // Without this check a bullet with no damaging part would pass, since the loop below would
    // have nothing to look at.
    ASSERT_FALSE(parts.empty()) << enemy;
    for (game::EnemyBulletProperty* p : parts) {
        EXPECT_EQ(p->gameObject().tag(), game::tag::EnemyBullets) << enemy;
        EXPECT_EQ(p->targetTag_One, "Player") << enemy;
        EXPECT_TRUE(p->baozhaObj.alive()) << enemy;
        EXPECT_TRUE(p->getComponent<eng::CircleCollider>()) << enemy;
    }
}

TEST_F(EnemyTemplatesTest, EveryEnemyTokenHasAUnitThatCanBeHitFliesFiresAndGoes) {
    int guns = 0;
    for (const std::string& name : everyEnemyName()) {
        SCOPED_TRACE(name);
        eng::ObjRef t = engine.getTemplate(name);
        ASSERT_TRUE(t.alive());
        // The unit is the enemy itself, or the rock that a meteor's carrier flies.
        auto* unit = t->getComponentInChildren<UnitStateProperty>();
        // Fatal, because the lines below use the pointer. The same holds for the other ASSERT
        // checks in this loop.
        ASSERT_NE(unit, nullptr);
        eng::GameObject& hit = unit->gameObject();
        EXPECT_EQ(hit.tag(), game::tag::Enemys);
        EXPECT_GT(unit->hp, 0.0f);
        EXPECT_GT(unit->score, 0);
        EXPECT_TRUE(unit->siwangBaozhaObj.alive());
        EXPECT_TRUE(unit->gas.alive() && unit->gas5.alive() && unit->gas20.alive());
        EXPECT_TRUE(unit->dropP.alive() && unit->dropB.alive());
        ASSERT_FALSE(unit->dropItemsId.empty());
        for (const eng::ObjRef& item : unit->dropItemsId) EXPECT_TRUE(item.alive());
        EXPECT_NE(t->getComponent<game::EnemyMoveAI>(), nullptr);
        EXPECT_NE(t->getComponent<game::BoundaryDestory>(), nullptr);
        EXPECT_TRUE(hit.getComponent<eng::CircleCollider>() || hit.getComponent<eng::BoxCollider>());
        auto* look = t->getComponentInChildren<eng::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_NE(look->sprite, nullptr);
        for (game::EnemyShoot* g : t->getComponentsInChildren<game::EnemyShoot>(true)) {
            ++guns;
            // Exactly one bullet is required, which also makes the index 0 on the next line valid.
            ASSERT_EQ(g->enemyBullets.size(), 1u);
            expectBulletHurtsTheShip(g->enemyBullets[0], name);
            // The yupandeng object is demanded only of guns with isYupan set; other guns may leave
            // it empty.
            if (g->isYupan) {
                EXPECT_TRUE(g->yupandeng.alive());
            }
        }
        // Templates are inspected above, but a copy has to work too. The copies stay in the
        // engine, so the frames after the loop run all of them together.
        eng::GameObject* copy = engine.instantiate(t, {0.0f, 0.0f}, 0.0f);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->getComponentInChildren<UnitStateProperty>(), nullptr);
    }
    // No single enemy is required to have a gun. The total guards against the gun checks being
    // skipped because no guns were found.
    EXPECT_GT(guns, content::kSmallEnemyTemplates);
    frames(2);
    EXPECT_EQ(complaints.all(), "");
}

TEST_F(EnemyTemplatesTest, OnlyTheBossesHoldTheScriptAndBreakUpWithACleanUp) {
    for (const std::string& name : everyEnemyName()) {
        auto* unit = engine.getTemplate(name)->getComponentInChildren<UnitStateProperty>();
        // rfind with position 0 is a prefix test: "boss_3" matches, while "bigboss" does not and
        // is named separately.
        bool boss = name.rfind("boss", 0) == 0 || name == "bigboss";
        EXPECT_EQ(unit->isBoss, boss) << name;
        // For the lower ranks only the cleared isBoss flag matters; the clean-up, second death and
        // debris checks below are for bosses.
        if (!boss) continue;
        EXPECT_TRUE(unit->deadCleanObj.alive()) << name;
        EXPECT_TRUE(unit->isDeadTwice && unit->siwangObj.alive()) << name;
        EXPECT_TRUE(unit->isCreatSuipian && unit->suipian.alive()) << name;
        EXPECT_TRUE(unit->isPorB) << name;
    }
    EXPECT_EQ(content::bossTemplateName(game::kBigBoss), "bigboss");
    EXPECT_EQ(content::smallEnemyTemplateName(28), "small_0");  // logged, never out of range
}

TEST_F(EnemyTemplatesTest, ObstaclesAreTheOnlyEnemiesThatTakeObstacleDamage) {
    for (int i = 0; i < content::kSmallEnemyTemplates; ++i) {
        eng::ObjRef t = engine.getTemplate(content::smallEnemyTemplateName(i));
        auto* unit = t->getComponentInChildren<UnitStateProperty>();
        // Obstacles are small enemies 10 to 13. The comparison works both ways: an obstacle
        // without the style fails, and so does any other small enemy that has it.
        bool obstacle = i >= 10 && i <= 13;
        EXPECT_EQ(unit->enemyStyle == UnitStateProperty::EnemyStyle::obstacle, obstacle) << i;
    }
}

// Level 1 keeps the template's hit points; each level above adds a fifth of them.
TEST_F(EnemyTemplatesTest, HitPointsGrowWithTheEnemyLevelAndKeepTheRanksApart) {
    struct Case {
        const char* name;
        float minAt1, maxAt1;
    };
    // Ordered from the weakest rank to the strongest, which the comparison with previousAt34
    // relies on. The ranges leave room for tuning within a rank.
    const Case cases[] = {
        {"small_0", 5.0f, 20.0f},    // a swarm member falls to a touch in the first wave
        {"specail_1", 150.0f, 500.0f},
        {"mid_0", 1500.0f, 4000.0f},
        {"boss_0", 4000.0f, 10000.0f},
        {"bigboss", 10000.0f, 40000.0f},
    };
    float previousAt34 = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float at1 = startedHp(c.name, 1);
        float at34 = startedHp(c.name, 34);
        EXPECT_GE(at1, c.minAt1);
        EXPECT_LE(at1, c.maxAt1);
        // Level 34 is 33 levels above the first, so the factor is 1 + 33 * 0.2 = 7.6: 10 hit
        // points become 76. The tolerance scales with the value, because a fixed one would be too
        // tight for a float in the tens of thousands.
        EXPECT_NEAR(at34, at1 * 7.6f, at1 * 1e-5f);
        EXPECT_GT(at34, previousAt34);
        previousAt34 = at34;
    }
    EXPECT_EQ(complaints.all(), "");
}

TEST_F(EnemyTemplatesTest, TheEarlyGunsStaySilentThatFireInTheLastWaves) {
    // Reads the chance after one frame, once the gun has applied the enemy level to it, and
    // removes the enemy so that the two calls do not influence each other.
    auto chanceAt = [&](int level) {
        G_V_C::enemyLevel = level;
        eng::GameObject* e = spawn("small_0", -1);
        frames(1);
        int chance = e->getComponent<game::EnemyShoot>()->gailvFashe;
        eng::destroy(e);
        frames(1);
        return chance;
    };
    EXPECT_LT(chanceAt(1), 0);    // wave 1, difficulty 0: never fires
    EXPECT_GT(chanceAt(34), 20);  // wave 100, difficulty 3
}

TEST_F(EnemyTemplatesTest, AnAimedBulletCostsTheShipOneHitPoint) {
    G_V_C::enemyLevel = 1;
    eng::GameObject* ship = engine.createObject("ship");
    ship->setTag(game::tag::Player);
    // The ship stands to the side: its circle covers x 0.7 to 1.3, while a shot straight down from
    // the enemy would stay at x 0. The bullet has to be aimed to arrive.
    ship->transform().setPosition({1.0f, -2.0f});
    ship->addComponent<eng::CircleCollider>()->radius = 0.3f;
    ship->addComponent<game::CharacterStateProperty>()->isGetHurt = true;
    G_V_C::gameObjCharacter = ship;
    // Starting at 2 separates the outcomes: 2 would mean no hit, 0 two hits or a double loss.
    G_V_C::CharacterHp = 2;
    eng::GameObject* e = spawn("small_6", -1);  // stays where it was made: (0, 6)
    // Written before the first frame, so the gun starts with this chance and does not depend on a
    // lucky draw within the 300 frames below.
    e->getComponentInChildren<game::EnemyShoot>()->gailvFashe = 1000;
    frames(60 * 5);
    EXPECT_EQ(G_V_C::CharacterHp, 1);
}

TEST_F(EnemyTemplatesTest, TheDirectorsListsHoldATemplateForEverySpawnRow) {
    game::Shuaguai director;
    content::wireWaveDirector(director, engine);
    EXPECT_TRUE(director.warningObj.alive());
    ASSERT_EQ(director.enemyBoss.size(), 11u);
    EXPECT_GE(director.enemyMid.size(), 3u);  // the mid routine's three rules need three
    for (const game::SpawnRow& row : game::kSpawnTable) {
        SCOPED_TRACE(std::string(row.token));
        const std::vector<eng::ObjRef>* list = nullptr;
        switch (row.routine) {
            case game::SpawnRoutine::small: list = &director.enemySmall; break;
            case game::SpawnRoutine::specail: list = &director.enemySpecail; break;
            case game::SpawnRoutine::mid: list = &director.enemyMid; break;
            case game::SpawnRoutine::boss: list = &director.enemyBoss; break;
        }
        // The cast turns a negative enemyID into a huge number, so this one comparison rejects
        // both ends of the range before the list is indexed.
        ASSERT_LT(static_cast<size_t>(row.enemyID), list->size());
        const eng::ObjRef& t = (*list)[static_cast<size_t>(row.enemyID)];
        ASSERT_TRUE(t.alive());
        // Small and specail rows must find the template named like their token. For mid and boss
        // rows it is enough that the entry exists.
        if (row.routine == game::SpawnRoutine::small || row.routine == game::SpawnRoutine::specail) {
            EXPECT_EQ(t->name(), row.token);
        }
    }
    // Goes through the whole lists, so entries that no spawn row points at are checked too.
    for (const auto* list : {&director.enemySmall, &director.enemySpecail, &director.enemyMid, &director.enemyBoss})
        for (const eng::ObjRef& t : *list) EXPECT_TRUE(t.alive() && t->getComponent<game::EnemyMoveAI>());
}

// The battle scene's parts that the director and the enemies look for, the real wave table, and
// a ship that cannot be hit but whose guns shoot down every enemy on the screen every two seconds.
class WaveRunTest : public EnemyTemplatesTest {
protected:
    // Preferences are global, so the test puts its own store in place and keeps the previous one.
    // The destructor body hands that back before the store member is destroyed.
    WaveRunTest() { previousStore = eng::Prefs::install(&store); }
    ~WaveRunTest() override { eng::Prefs::install(previousStore); }

    // Call it once per test, before the first step: the director needs its table and its lists
    // when it starts. The engine owns the objects, so the returned pointer is valid only as long
    // as the director's object lives.
    game::Shuaguai* buildBattle() {
        engine.registerTemplate("StandInShip", [](eng::GameObject&) {});
        engine.createObject("Main Camera")->setTag(game::tag::MainCamera);
        eng::GameObject* gc = engine.createObject("GameController");
        gc->setTag(game::tag::GameController);
        auto* battle = gc->addComponent<game::GameController>();
        battle->character = engine.getTemplate("StandInShip");
        battle->hud.waveText = gc->addComponent<eng::ui::Text>();
        eng::GameObject* music = engine.createObject("Music");
        music->setTag(game::tag::Music);
        music->addComponent<eng::AudioSource>();
        // The order counts: entry 0 is the wave music, entry 1 the boss music.
        music->addComponent<game::MusicController>()->bgm = {
            eng::AudioLibrary::global().find(content::sound::kWaveMusic),
            eng::AudioLibrary::global().find(content::sound::kBossMusic)};
        eng::GameObject* d = engine.createObject("Shuaguai");
        d->transform().setPosition({0.0f, 6.0f});
        auto* director = d->addComponent<game::Shuaguai>();
        director->waveTable = content::waveTable();
        content::wireWaveDirector(*director, engine);
        return director;
    }
    void shootDownEveryEnemy() {
        // Lowers hp instead of destroying the object, so the enemy dies by its own rules, with
        // score and drops. 1e7 is far more than the toughest unit has: 40000 * 7.6 = 304000 at
        // level 34. Units already dying are left alone.
        for (eng::GameObject* e : engine.findAllWithTag(game::tag::Enemys))
            if (auto* u = e->getComponent<UnitStateProperty>(); u && !u->isDead) u->hp -= 1e7f;
    }

    // The most enemy bullets on the screen at once during the first 50 s of a wave (enough for the
    // last wave's first boss to come), with nobody shooting back.
    int peakBullets(int wave, int difficulty) {
        G_V_C::Level = difficulty;
        game::Shuaguai* director = buildBattle();
        director->wa = wave;
        size_t peak = 0;
        // Measures from engine time 0, so it suits one call per test; a second call on the same
        // engine would find the time used up and return 0.
        while (engine.time() < 50.0) {
            engine.step();
            peak = std::max(peak, engine.findAllWithTag(game::tag::EnemyBullets).size());
        }
        return static_cast<int>(peak);
    }

    eng::SettingsStore store;
    eng::SettingsStore* previousStore = nullptr;
};

TEST_F(WaveRunTest, TheFirstFiveWavesAndTheirBossPlayWithoutAComplaint) {
    G_V_C::Level = 0;
    game::Shuaguai* director = buildBattle();
    size_t most = 0;
    bool bossSeen = false;
    // 28800 frames, or eight minutes at 60 frames a second. The bound turns a stuck director into
    // a failed test instead of an endless loop.
    const int limit = 60 * 60 * 8;
    int frame = 0;
    for (; frame < limit && G_V_C::waveCount < 6; ++frame) {
        engine.step();
        // Frame 0 counts as well, then each 120th. In between, enemies live long enough to fly,
        // fire and add up in most.
        if (frame % 120 == 0) shootDownEveryEnemy();
        most = std::max(most, engine.findAllWithTag(game::tag::Enemys).size());
        // Remembered across frames, because the boss is dead and its reference empty by the time
        // the loop ends.
        bossSeen = bossSeen || director->bossObj.alive();
    }
    EXPECT_LT(frame, limit);
    EXPECT_EQ(G_V_C::waveCount, 6);
    EXPECT_TRUE(bossSeen);
    EXPECT_GE(most, 5u);
    EXPECT_GT(G_V_C::surScore, 0);
    EXPECT_EQ(complaints.all(), "");
}

TEST_F(WaveRunTest, TheFirstWaveAtTheEasiestDifficultyBarelyShoots) {
    // Index 0 at difficulty 0 gives enemy level 0 / 5 + 1 + 0 = 1, the level at which the small_0
    // gun's chance is below zero.
    int first = peakBullets(0, 0);
    EXPECT_LE(first, 6);
    EXPECT_EQ(complaints.all(), "");
}

TEST_F(WaveRunTest, TheHundredthWaveAtTheHardestDifficultyFillsTheScreenWithBullets) {
    // Wave indices start at 0, so the hundredth wave is 99. Its enemy level is 99 / 5 + 1 + 14 =
    // 34, the highest that enemyLevelOf gives for a wave in the table.
    int last = peakBullets(99, 3);
    EXPECT_GE(last, 60);
    EXPECT_EQ(complaints.all(), "");
}

}  // namespace
