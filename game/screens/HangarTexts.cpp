/*
 * Holds the hangar's wording as constant tables and joins it with figures that the caller passes
 * in. Ship names are found by id and captions by enum position, while the condition texts and the
 * statistics block are assembled from label pieces with numbers between them. The language index
 * picks the entry for each piece, so a joined text stays in one language column. The pieces carry
 * their own colour tags, blanks and line feeds, and the joining code adds none.
 */
#include "game/screens/HangarTexts.h"


namespace game::hangar_texts {

namespace {

// The id is kept in the row because the rows follow the carousel and not the ids: ship 0 is the
// fifth row. A row can therefore be moved without touching the lookup.
struct ShipNames {
    int shipId;
    Texts5 names;
};

// In carousel order, slot 4 first. The middle dot of ship 5 is U+00B7.
constexpr ShipNames kShipNames[] = {
    {.shipId = 17, .names = {"Emerald", "翡翠", "翡翠", "エメラルド", "에메랄드"}},
    {.shipId = 20, .names = {"Red lotus", "红莲式", "紅蓮式", "赤い蓮", "빨간 연꽃"}},
    {.shipId = 16, .names = {"Mobula", "蝠鲼", "蝠鲼", "モブラ", "Mobula"}},
    {.shipId = 15, .names = {"Phoenix", "凤凰", "鳳凰", "フェニックス", "피닉스"}},
    {.shipId = 0, .names = {"Charge", "冲锋号", "衝鋒號", "衝鋒", "요금"}},
    {.shipId = 1, .names = {"Warrior", "勇士号", "勇士號", "戦士", "전사"}},
    {.shipId = 2, .names = {"Songbird", "鸣鸟号", "鳴鳥號", "ソングバード", "우는 새"}},
    {.shipId = 3, .names = {"Coldsword", "冷锋号", "冷鋒號", "コールドワード", "냉담"}},
    {.shipId = 4, .names = {"Moonblade", "月刃", "月刃", "ムーンブレイド", "문 블레이드"}},
    {.shipId = 5, .names = {"Ting·Ghost", "汀·闪灵", "汀·闪灵", "汀·輝く", "Ting·빛나는"}},
    {.shipId = 6, .names = {"Firescar", "火痕", "火痕", "ファイアカー", "파이어 카"}},
    {.shipId = 7, .names = {"Light2016", "光2016", "光2016", "光2016", "빛2016"}},
    {.shipId = 8, .names = {"Pirate", "海盗", "海盜", "海賊", "해적"}},
    {.shipId = 9, .names = {"Viking", "维京", "維京", "バイキング", "바이킹"}},
    {.shipId = 10, .names = {"Prism", "棱镜", "棱鏡", "プリズム", "프리즘"}},
    {.shipId = 11, .names = {"Breaker", "折跃者", "折躍者", "ブレーカ", "파쇄기"}},
    {.shipId = 12, .names = {"Sickle", "镰刀", "鐮刀", "鎌", "낫"}},
    {.shipId = 13, .names = {"Ninja", "忍者", "忍者", "忍者", "닌자"}},
    {.shipId = 14, .names = {"Bumblebee", "熊蜂", "熊蜂", "バンブルビー", "땅벌"}},
    {.shipId = 18, .names = {"Sweet Candy", "甜果", "甜果", "甘いキャンディ", "달콤한 사탕"}},
    {.shipId = 21, .names = {"Valkyrja", "女武神", "女武神", "ヴァルキリー", "발키리"}},
};

// Ship 17: A, ships bought, B, uses left, C.
constexpr Texts5 kEmeraldA = {
    "2 conditions are fulfilled: \nTotal purchase of 15 airships unlock.( <color=#00FF00FF>",
    "同时达成以下2个条件：\n累计购入15个飞船（ <color=#00FF00FF>",
    "同時達成以下2個條件：\n累計購入15個飛船（ <color=#00FF00FF>",
    "同時に、次の2つの条件が満たされます\n合計15個の飛行船の購入。（ <color=#00FF00FF>",
    "동시에 다음 두 가지 조건이 충족됩니다\n총 15 개의 비행선 구매가.（ <color=#00FF00FF>",
};
// Closes the colour tag that the piece before it left open around the ships bought, then opens a
// new one for the uses left. The pieces work only in the order A, B, C; a tag dropped in one
// language breaks the colouring of that language alone.
constexpr Texts5 kEmeraldB = {
    "</color>/15)\n Over <color=#00FF00FF>",
    "</color>/15）\n剩余 <color=#00FF00FF>",
    "</color>/15）\n剩餘 <color=#00FF00FF>",
    "</color>/15）\n 残っている<color=#00FF00FF>",
    "</color>/15）\n 남은<color=#00FF00FF>",
};
// The 5000 is plain text in all five entries. The results screen grants the use by its own minGems
// for ship 17, so the two must change together.
constexpr Texts5 kEmeraldC = {
    "</color> times,Each breakthrough<color=#FFFF00FF> 5000 </color>score add 1 times",
    "</color> 次,突破<color=#FFFF00FF> 5000 </color>分使用次数+1",
    "</color> 次,突破<color=#FFFF00FF> 5000 </color>分使用次数+1",
    "</color> 回,各画期的な<color=#FFFF00FF> 5000 </color>のスコアは1回加算されます",
    "</color> 타임스,각 획기적인 <color=#FFFF00FF> 5000 </color> 점수가 1 번 추가됩니다.",
};

// Ship 20: A, ships bought, B.
constexpr Texts5 kLotusA = {
    "Total purchase of 10 airships unlock.( <color=#00FF00FF>",
    "累计购入10个飞船解锁（ <color=#00FF00FF>",
    "累計購入10個飛船解鎖（ <color=#00FF00FF>",
    "合計10個の飛行船の購入が解除されます。（ <color=#00FF00FF>",
    "총 10 개의 비행선 구매가 가능합니다.（ <color=#00FF00FF>",
};
// Closes the tag around the count; the 10 here repeats the one in the first piece, so a new limit
// has to be written in both.
constexpr Texts5 kLotusB = {"</color>/10)", "</color>/10）", "</color>/10）", "</color>/10）", "</color>/10）"};

// Ships 16 and 15: A, the ship's uses left, the ship's B.
constexpr Texts5 kUsesA = {
    "You can now use <color=#00FF00FF>",
    "当前可以使用 <color=#00FF00FF>",
    "當前可以使用 <color=#00FF00FF>",
    "今すぐ使用できます <color=#00FF00FF>",
    "이제 사용할 수 있습니다 <color=#00FF00FF>",
};
// Differs from the piece for ship 15 only in its number, 4000, which matches the results screen's
// minGems for ship 16.
constexpr Texts5 kMobulaB = {
    "</color> times.\nEach breakthrough<color=#FFFF00FF> 4000 </color>score add 1 times ",
    "</color> 次\n突破<color=#FFFF00FF> 4000 </color>分使用次数+1",
    "</color> 次\n突破<color=#FFFF00FF> 4000 </color>分使用次数+1",
    "</color> 回\n各画期的な<color=#FFFF00FF> 4000 </color>のスコアは1回加算されます",
    "</color> 타임스\n각 획기적인 <color=#FFFF00FF> 4000 </color> 점수가 1 번 추가됩니다.",
};
// The 2000 likewise matches minGems for ship 15.
constexpr Texts5 kPhoenixB = {
    "</color> times.\nEach breakthrough<color=#FFFF00FF> 2000 </color>score add 1 times ",
    "</color> 次\n突破<color=#FFFF00FF> 2000 </color>分使用次数+1",
    "</color> 次\n突破<color=#FFFF00FF> 2000 </color>分使用次数+1",
    "</color> 回\n各画期的な<color=#FFFF00FF> 2000 </color>のスコアは1回加算されます",
    "</color> 타임스\n각 획기적인 <color=#FFFF00FF> 2000 </color> 점수가 1 번 추가됩니다.",
};

// The block of averages and totals.
constexpr Texts5 kAverageFirst = {"\n\nAverage: ", "\n\n平均: ", "\n\n平均: ", "\n\n平均: ", "\n\n평균: "};
constexpr Texts5 kAverage = {"\n\n\nAverage: ", "\n\n\n平均: ", "\n\n\n平均: ", "\n\n\n平均: ", "\n\n\n평균: "};
constexpr Texts5 kAverageTime = {"\n\n\n\n\n\n\n\nAverage: ", "\n\n\n\n\n\n\n\n平均: ", "\n\n\n\n\n\n\n\n平均: ",
                                 "\n\n\n\n\n\n\n\n平均: ", "\n\n\n\n\n\n\n\n平均: "};
// The single line feed sets a total directly under its average.
constexpr Texts5 kTotal = {"\nTotal: ", "\n总共: ", "\n總共: ", "\n合計: ", "\n합계: "};

// The rows stand in the order of Caption, whose value is the index. An enumerator inserted without
// its row at the same place would give every later caption its neighbour's text.
constexpr std::array<Texts5, kCaptionCount> kCaptions = {{
    {"START", "出 击", "出 擊", "出撃", "출격"},
    {"DATA", "数 据", "數 據", "データ", "기록"},
    {"OPTIONS", "设 置", "設 置", "設定", "설정"},
    {"QUIT", "退 出", "退 出", "終了", "종료"},
    {"NEWS", "公 告", "公 告", "お知らせ", "소식"},
    {"STORY", "故 事", "故 事", "ストーリー", "이야기"},
    {"FREE GEMS", "免费水晶", "免費水晶", "無料ジェム", "무료 보석"},
    {"ATTACK", "攻击", "攻擊", "攻撃", "공격"},
    {"SPEED", "速度", "速度", "スピード", "속도"},
    {"ENERGY", "能量", "能量", "エネルギー", "에너지"},
}};

}  // namespace

std::string_view shipName(int shipId, int languageNum) {
    for (const ShipNames& row : kShipNames)
        if (row.shipId == shipId) return pick(row.names, languageNum);
    // An id without a row, such as 19, ends the search here.
    return {};
}

// Puts each count between two pieces of the ship's text. In English, ship 20 with 3 ships bought
// ends in "( <color=#00FF00FF>3</color>/10)".
std::string conditionText(int shipId, int languageNum, const ConditionCounts& counts) {
    // Made a std::string so that + can join the pieces with the numbers.
    auto piece = [languageNum](const Texts5& t) { return std::string(pick(t, languageNum)); };
    switch (shipId) {
        case 17:
            // This ship alone shows two counts, the ships bought and its own uses left.
            return piece(kEmeraldA) + std::to_string(counts.payNum) + piece(kEmeraldB) + std::to_string(counts.numFc) +
                   piece(kEmeraldC);
        case 20:
            return piece(kLotusA) + std::to_string(counts.payNum) + piece(kLotusB);
        case 16:
            return piece(kUsesA) + std::to_string(counts.numZf) + piece(kMobulaB);
        case 15:
            return piece(kUsesA) + std::to_string(counts.numFh) + piece(kPhoenixB);
        default:
            return {};
    }
}

// Only lays the figures out: averages are not computed here, and both times arrive as finished
// text. The order of the pieces is fixed by the line feeds they begin with.
std::string statsBlock(int languageNum, const StatsFigures& f) {
    auto label = [languageNum](const Texts5& t) { return std::string(pick(t, languageNum)); };
    const std::string total = label(kTotal);
    return label(kAverageFirst) + std::to_string(f.averageGems) + total + std::to_string(f.totalGems) +
           label(kAverage) + std::to_string(f.averageWaves) + total + std::to_string(f.totalWaves) + label(kAverage) +
           std::to_string(f.averageScore) + total + std::to_string(f.totalScore) + label(kAverageTime) +
           f.averageTime + total + f.totalTime;
}

std::string_view caption(Caption c, int languageNum) {
    auto i = static_cast<size_t>(c);
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends; Count itself, 10, also gives the empty text.
    return i < kCaptions.size() ? pick(kCaptions[i], languageNum) : std::string_view{};
}

}  // namespace game::hangar_texts
