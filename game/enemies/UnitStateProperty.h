#pragma once
// The hit points of an enemy or boss, its hit flash and its death.
//
// Player weapons subtract their damage from hp at any time (it may go far below 0), set
// isGaoliang to flash the sprite, and read enemyStyle by name; that is the whole contract.
// When the unit starts it scales its values by the enemy level of that moment, so a unit keeps
// its hit points and chances when a later wave raises the level.
//
// The death runs once, in the first frame with hp at or below 0: explosion, gems, item, power-up
// (or bomb), score, combo, and removal deathTime seconds later. Until then the unit lives on: its
// collider still absorbs shots and rams, it still moves and fires, and its flash still runs.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class UnitStateProperty : public eng::ComponentOf<UnitStateProperty> {
public:
    // Weapons compare the names, so they are part of the contract.
    enum class EnemyStyle : int { normal = 0, obstacle = 1 };
    static std::string_view styleName(EnemyStyle s);

    EnemyStyle enemyStyle = EnemyStyle::normal;
    int level = 1;  // overwritten with the enemy level at start
    float hp = 100.0f;
    int score = 10;  // before the score factor
    float dropGoldsPr = 0.0f;    // chance in percent of dropping gems at all
    float dropGoldsPr5 = 0.0f;   // per-gem threshold of a 5-gem pick-up
    float dropGoldsPr20 = 0.0f;  // per-gem threshold of a 20-gem pick-up
    float dropGoldsLvUp = 0.0f;  // added to the gem chances per enemy level
    int dropN = 1;               // gems dropped
    eng::ObjRef gas;
    eng::ObjRef gas5;
    eng::ObjRef gas20;
    float dropItemsPr = 0.0f;  // chance in percent of an item; 0 never
    bool isItemDropDouble = false;  // a second item while the double-drop boost is bought
    std::vector<eng::ObjRef> dropItemsId;
    eng::ObjRef siwangBaozhaObj;  // explosion at death
    bool isDeadTwice = false;     // a second stage follows the death
    eng::ObjRef siwangObj;
    bool isCreatSuipian = false;
    int suipianN = 1;
    eng::ObjRef suipian;
    eng::Shader shaderDefault = eng::Shaders::normal();
    // Draws the sprite's shape filled with its tint, so a flash after death shows red.
    eng::Shader shaderGaoliang = eng::Shaders::flatColour();
    eng::Ref<eng::SpriteRenderer> material;  // the renderer whose own material the flash switches
    bool isGaoliang = false;
    float gaoliangTimer = 0.0f;
    float gaoliangTime = 0.05f;
    float deathTime = 1.0f;  // death to removal, and the due time of the second stage
    float timer = 0.0f;      // since the death
    eng::Ref<eng::SpriteRenderer> spreteRenderer;
    bool isDead = false;
    int rollDropG = 0;  // 0..99, drawn at start
    int rollDropI = 0;
    bool isBoss = false;
    eng::ObjRef deadCleanObj;  // created at the origin when a boss dies
    eng::ObjRef gamecontroller;
    bool isPorB = false;  // drops a power-up, or a bomb at full power with the shield
    eng::ObjRef dropP;
    eng::ObjRef dropB;

    void IsGaoliang() { isGaoliang = true; }
    void SetLevel(int setLv) { level = setLv; }

    void start() override;
    void update() override;

    // The score a kill adds: the truncated single-precision product with the score factor.
    static int killScore(int score, int scoreLv);

private:
    void scaleByLevel();
    void die();
    void secondStage();
    void flash();
    void dropGems();
    void dropItems();
    void dropPowerOrBomb();
    void create(const eng::ObjRef& tmpl, eng::Vec2 at, std::string_view what);
};

}  // namespace game
