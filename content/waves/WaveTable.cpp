// The hundred waves, five variants each, thirty tokens a script (index wave * 5 + variant).
// Written by tool_gen_waves (tools/gen_waves.cpp, seed 20240611).
// Change the generator and run it again rather than editing scripts by hand: the table
// test in tests/tools checks every rule the scripts must keep.
#include "content/waves/WaveTable.h"

namespace content {
namespace {

using T = game::WaveToken;
// Short names keep a script on one line: W wait, SET set, MID mid, BOSS boss, BIG bigboss,
// sN small_N, spN specail_N.
constexpr T W = T::wait, SET = T::set, MID = T::mid, BOSS = T::boss, BIG = T::bigboss;
// The aliases are constexpr because kScripts is: an initializer of a constexpr array must be a
// constant expression, so a plain variable here would stop the whole table from compiling. They
// sit in the unnamed namespace, so names as short as s0 or W cannot clash with those of another
// source file. Each alias names its enumerator rather than a number, so the rows keep their
// meaning if the enum is reordered. All four on this line are already used in wave 0.
constexpr T s0 = T::small_0, s1 = T::small_1, s2 = T::small_2, s3 = T::small_3;
// Keep the two numbers of each pair equal. A script naming an alias that does not exist fails to
// compile, but a wrong pairing such as s4 = T::small_5 compiles and silently changes every row
// that uses s4. s4, s5 and s6 are in use from wave 0; s7 first appears in wave 1, variant 0, which
// is index 1 * 5 + 0 = 5.
constexpr T s4 = T::small_4, s5 = T::small_5, s6 = T::small_6, s7 = T::small_7;
// From here on, the number in a name says little about when the token first turns up. s8 is
// already in wave 0, variant 4 (index 4), and s9 in wave 1, variant 2 (index 1 * 5 + 2 = 7), while
// s10 and s11 start in wave 2, at indices 11 and 14.
constexpr T s8 = T::small_8, s9 = T::small_9, s10 = T::small_10, s11 = T::small_11;
// s12, s13 and s14 all enter in wave 2, in variants 0, 2 and 3 (indices 10, 12 and 13), so which
// of them a wave brings depends on the variant as well as on the wave number. s15 follows in wave
// 6, variant 1, at index 6 * 5 + 1 = 31.
constexpr T s12 = T::small_12, s13 = T::small_13, s14 = T::small_14, s15 = T::small_15;
// This group shows that the numbers are not an order of appearance: s19 and s18 are used in wave 1
// (indices 7 and 8), before s10 is used at all, while s16 and s17 wait until wave 6 (indices 30
// and 32). Don't take a high number in an early wave for a slip.
constexpr T s16 = T::small_16, s17 = T::small_17, s18 = T::small_18, s19 = T::small_19;
// These four enter one after another: s20 in wave 15 (index 75), s21 in wave 16 (index 80), s22 in
// wave 17, variant 1 (index 17 * 5 + 1 = 86), and s23 in wave 22, variant 2 (index 22 * 5 + 2 =
// 112).
constexpr T s20 = T::small_20, s21 = T::small_21, s22 = T::small_22, s23 = T::small_23;
// The last of the small tokens, 28 in all counting from 0. s24 starts in wave 23, s25 in wave 30,
// s26 in wave 31 and s27 in boss wave 34, whose variant 0 is index 34 * 5 = 170; s27 is used again
// in boss wave 84, from index 420. A further small token needs an enumerator in game::WaveToken
// first, then an alias here, before a script can name it.
constexpr T s24 = T::small_24, s25 = T::small_25, s26 = T::small_26, s27 = T::small_27;
// The right-hand names must be spelled exactly as game::WaveToken declares them, so a rename has
// to be made in the enum and in these three lines together, or the file no longer compiles. The
// scripts use only the short names and stay untouched by it. The numbers again give no order: sp1
// is in wave 0, sp0 starts in wave 5, sp2 in wave 26 and sp3 in wave 27.
constexpr T sp0 = T::specail_0, sp1 = T::specail_1, sp2 = T::specail_2, sp3 = T::specail_3;
// sp5, sp6 and sp7 come in with wave 5, whose five scripts hold nothing but sp tokens and W before
// the closing SET, whereas sp4 is first used in wave 27. The sp aliases are separate from the s
// ones: sp5 and s5 are different enumerators, and a dropped p in a row still compiles as another
// valid token.
constexpr T sp4 = T::specail_4, sp5 = T::specail_5, sp6 = T::specail_6, sp7 = T::specail_7;
// sp8 is used from wave 5. sp9 has a much smaller part: it enters in wave 31, variant 2 (index 31
// * 5 + 2 = 157), mixed with s26, and the same mix returns in wave 81, variant 2 (index 407). With
// sp9 the group has ten tokens, numbered 0 to 9.
constexpr T sp8 = T::specail_8, sp9 = T::specail_9;

// Position alone says which wave a row belongs to; the wave comments are only markers. Wave 49,
// variant 2 is index 247, and the last row is 99 * 5 + 4 = 499. Leaving out a row of wave 10 would
// make index 55, wave 11's variant 0, read its variant 1. Each script opens with W and closes with
// W, SET. Every fifth wave from wave 4 has BOSS at token 27, counting from 0, but waves 49 and 99
// have BOSS at 15 and BIG at 27. Variants may repeat: indices 245 and 247 are equal.
constexpr game::WaveScript kScripts[game::kWaveCount * game::kVariantCount] = {
    // wave 0
    {W, s0, s1, W, s0, W, sp1, W, W, s0, W, s2, W, s2, W, s2, W, s0, W, s3, W, s0, W, s2, W, s3, W, s3, W, SET},
    {W, s2, W, s2, s1, W, W, sp1, W, W, s2, W, s0, W, s2, W, W, s3, W, W, s2, W, s3, W, s3, W, s3, s6, W, SET},
    {W, s0, s2, W, s0, s1, s2, W, s0, s2, W, s1, W, sp1, W, W, W, s1, s5, s4, W, s0, W, W, s5, s4, W, s2, W, SET},
    {W, s0, W, s1, W, W, sp1, W, W, W, s0, s2, W, W, W, W, s2, s3, W, s4, W, s3, s4, W, s6, W, s5, W, W, SET},
    {W, s0, s8, s1, s0, W, sp1, W, W, W, s1, s0, s1, s8, s8, W, s2, W, W, s8, W, W, s8, s2, W, s8, s3, W, W, SET},
    // wave 1
    {W, s2, W, W, W, s7, W, s7, W, s7, s7, s7, W, W, s2, W, W, W, s7, W, s2, W, W, W, s7, s7, W, s2, W, SET},
    {W, W, s1, W, W, s4, s4, W, W, W, s4, s1, s4, W, s5, s0, sp1, W, W, W, s1, s1, W, W, s1, s1, s4, s4, W, SET},
    {W, s2, W, sp1, W, s9, W, s9, s3, s3, W, W, s2, W, s2, W, s3, W, W, W, W, s2, s19, W, s2, s2, s3, s9, W, SET},
    {W, s3, s3, s5, s18, s5, s5, W, W, s5, W, W, W, W, s7, s5, W, W, s5, s3, W, s7, W, W, s5, s5, s7, s5, W, SET},
    {W, W, s4, s3, W, s3, W, W, s6, W, W, s8, s3, W, s3, s8, W, s4, W, s3, s6, W, W, W, s6, s4, s6, s4, W, SET},
    // wave 2
    {W, s3, W, s2, W, s3, s2, s2, W, W, sp1, W, s2, W, W, W, W, W, s12, sp1, s12, W, W, s12, s12, s12, s2, MID, W, SET},
    {W, s10, MID, W, W, s6, W, W, W, sp1, s6, W, s10, s0, s10, s10, W, s0, s6, s0, W, W, W, s10, s10, W, W, s10, W, SET},
    {W, s1, W, W, s9, s1, s1, W, s1, W, MID, W, s8, s13, s1, s8, s8, W, W, W, s13, s1, W, W, W, sp1, W, W, W, SET},
    {W, W, s13, W, s13, W, s13, s13, s2, W, s2, W, W, W, s2, s14, W, W, W, MID, s14, s14, s13, s14, s19, s14, s13, W, W, SET},
    {W, s2, s1, W, s1, W, W, sp1, W, s11, s1, W, W, s11, s11, MID, W, W, W, s1, s2, s11, sp1, s1, W, s11, W, s1, W, SET},
    // wave 3
    {W, s2, s10, s11, W, W, s11, s11, s2, s10, W, s11, W, W, s10, W, s2, s10, s10, s2, W, W, s10, s10, W, W, s10, s2, W, SET},
    {W, s5, s4, s3, s5, W, s4, s5, s5, W, s3, W, s5, W, s5, s3, W, s5, s8, s4, s8, W, W, s8, W, W, W, s3, W, SET},
    {W, s14, W, W, s7, s13, W, s13, s7, s7, W, s13, W, s13, s7, W, s11, s11, s14, W, W, s14, W, s13, s14, s7, s11, W, W, SET},
    {W, s9, s9, W, W, s4, s9, s4, s4, s9, s9, s9, s8, s4, W, W, W, s9, W, s4, W, W, s8, W, W, s9, s8, s9, W, SET},
    {W, W, s10, s4, s5, W, s5, W, W, W, s10, W, s10, W, W, s4, s5, s12, s10, s10, s5, W, s12, s5, s10, W, s10, s12, W, SET},
    // wave 4, boss
    {W, s10, s3, s10, W, s2, s3, s10, s3, s2, s10, s12, s3, s3, s10, W, s12, s12, s3, s3, s12, s10, W, s2, W, s3, W, BOSS, W, SET},
    {W, s0, s1, s2, s2, W, s0, s1, s2, s2, W, s0, s1, s2, s3, W, s0, s1, s2, s3, W, s0, s1, s2, s2, s1, W, BOSS, W, SET},
    {W, s0, s3, sp1, s0, s8, W, s3, W, s3, W, s8, W, s9, s3, s0, s0, s0, s8, s3, s0, W, s9, s3, s0, s0, W, BOSS, W, SET},
    {W, s12, s11, s11, s1, s3, s12, s11, s1, s11, s12, W, s1, s11, s12, s11, s12, s3, s1, s1, s3, W, s1, sp1, s11, s3, W, BOSS, W, SET},
    {W, W, s11, s11, W, W, s11, s12, s12, s11, s9, s9, s9, W, s12, s1, W, s1, W, s1, sp1, s11, s1, s12, s11, s12, W, BOSS, W, SET},
    // wave 5
    {W, sp5, W, W, sp5, W, W, sp5, sp5, W, sp5, W, sp5, W, sp5, sp5, sp5, W, sp6, sp5, W, W, W, W, sp5, sp6, W, W, W, SET},
    {W, sp6, sp6, sp6, W, sp5, sp6, W, sp5, W, sp5, W, sp6, W, W, W, W, sp6, W, W, sp5, sp5, W, W, W, sp6, W, W, W, SET},
    {W, sp6, W, W, sp7, W, sp6, sp7, W, W, sp7, W, W, sp7, sp7, sp7, sp6, W, sp6, sp7, W, sp6, W, W, W, sp6, W, W, W, SET},
    {W, W, sp8, W, W, W, sp8, sp7, W, sp7, sp8, W, sp8, W, W, W, sp7, sp7, W, sp8, W, W, W, W, W, sp8, sp7, W, W, SET},
    {W, sp6, W, sp6, sp6, sp6, W, W, W, W, sp6, sp6, W, W, sp0, sp5, sp5, sp0, W, sp0, W, W, W, sp6, W, sp0, W, W, W, SET},
    // wave 6
    {W, s13, s12, s19, s12, s2, W, s9, s13, W, W, W, s13, W, s16, s13, s2, s12, W, s13, s2, s9, W, sp1, s7, s13, W, s12, W, SET},
    {W, W, s4, W, s1, W, s1, s4, s4, W, s5, s15, s15, W, s5, s4, s1, s15, s3, W, s1, s1, s5, W, s1, W, s4, s1, W, SET},
    {W, s5, W, s17, W, s0, W, s17, s17, s5, s5, W, W, s17, s0, W, W, s0, W, s17, W, W, W, s0, s16, s3, s0, s16, W, SET},
    {W, s17, W, s11, W, s11, W, s13, W, s4, W, s4, s17, s4, s11, s4, W, s13, W, W, s13, s11, s17, s11, W, s17, s11, W, W, SET},
    {W, s9, s3, s3, s1, s14, sp1, W, s9, s9, s9, s9, s14, s1, s1, s9, W, s1, W, s1, s14, s1, W, s14, s14, s3, W, W, W, SET},
    // wave 7
    {W, s9, W, s0, s4, s9, W, s9, W, W, s16, s16, W, W, s16, s9, s9, s9, s11, s16, s11, s16, W, s11, s9, s9, W, s4, W, SET},
    {W, s5, s10, s11, W, s10, s11, W, s10, s3, s10, W, s3, s11, s5, W, W, W, W, s10, s11, s3, s3, W, s3, s3, s3, W, W, SET},
    {W, W, W, s7, W, W, s7, s6, s6, s6, W, s7, s7, s7, s7, s7, s7, s7, s6, s7, W, s11, s7, s7, s7, s11, W, s6, W, SET},
    {W, s6, W, s6, s5, s5, W, s5, W, s5, s5, s6, s16, s16, s6, s6, W, W, W, s6, s6, s16, s16, s5, W, s5, W, s5, W, SET},
    {W, s16, s17, W, s3, s17, W, W, s12, s17, s17, s3, s3, s16, s9, W, s12, s16, W, s17, s3, s3, s12, s17, s12, s16, s5, s9, W, SET},
    // wave 8
    {W, sp7, s7, s12, s12, W, W, s7, s12, s10, sp7, s10, s12, s12, sp7, s12, W, s7, W, W, W, s10, W, s7, W, W, W, W, W, SET},
    {W, s12, W, sp7, W, s15, s12, s15, s15, s12, s15, s13, s13, W, s12, s12, W, s13, s12, s13, W, s13, W, s12, s13, s12, W, W, W, SET},
    {W, s7, sp8, s13, s14, s11, s7, W, s14, s14, s14, s11, W, s11, s13, W, s14, s7, s14, s14, W, s14, W, s14, sp7, W, s14, s11, W, SET},
    {W, s10, s12, s13, sp7, W, s10, s12, s12, W, s13, sp8, s13, sp8, W, s10, sp8, sp7, s13, W, W, s12, s10, s13, sp7, sp7, sp7, sp7, W, SET},
    {W, s7, sp7, s10, s10, s10, W, s10, W, s10, s7, s11, sp7, sp7, s11, s10, W, W, s7, s13, s10, s10, W, s7, sp7, s10, W, s11, W, SET},
    // wave 9, boss
    {W, s0, s1, W, W, s0, s0, W, s1, s16, s15, W, s0, s15, s16, W, s0, s0, s1, W, W, s1, W, MID, sp7, s15, W, BOSS, W, SET},
    {W, sp8, W, sp8, s0, W, W, W, sp8, sp8, W, s17, sp8, sp1, s0, MID, s0, W, W, W, s17, W, s0, W, sp8, W, W, BOSS, W, SET},
    {W, W, s0, MID, s14, s0, s16, W, W, s0, W, W, W, s14, s13, s14, s13, W, s0, s16, s16, W, sp1, s13, W, s16, W, BOSS, W, SET},
    {W, W, MID, W, s16, W, W, W, s16, s14, s16, sp1, s16, s16, s14, s16, s14, W, s16, s16, s14, s14, s14, W, s14, s16, W, BOSS, W, SET},
    {W, W, s15, s15, W, s15, sp0, sp0, s15, W, s15, W, MID, s15, W, sp8, s15, s15, W, sp8, W, s15, W, s15, s15, sp8, W, BOSS, W, SET},
    // wave 10
    {W, s0, W, W, sp8, W, s0, sp8, W, sp6, W, sp6, W, sp8, s0, sp6, s0, sp8, W, s0, sp6, s0, sp8, W, W, s0, sp8, sp6, W, SET},
    {W, W, sp0, sp6, sp8, sp5, W, sp5, sp0, sp5, W, sp8, sp5, sp0, sp5, sp5, W, W, sp8, sp5, sp5, sp5, W, sp8, sp0, sp6, sp0, W, W, SET},
    {W, sp5, s0, s0, W, W, s0, sp5, W, s0, s0, W, sp7, sp7, sp7, W, s0, W, W, sp7, s0, s0, s0, s0, sp5, W, W, sp5, W, SET},
    {W, s0, W, W, sp6, sp6, W, W, W, sp6, W, W, W, W, W, sp6, sp6, s0, s0, sp6, s0, s0, sp6, W, W, W, W, sp6, W, SET},
    {W, sp7, sp8, sp0, W, sp0, sp5, sp8, sp5, W, sp8, s0, s0, W, W, sp5, sp0, sp5, sp7, sp7, sp7, W, s0, sp7, sp7, W, sp7, sp0, W, SET},
    // wave 11
    {W, s8, s4, s13, W, s4, s13, s4, W, s13, W, s8, s7, s4, sp1, s4, s8, s13, s4, W, s8, s4, s13, s7, s13, s4, s4, s7, W, SET},
    {W, s6, W, s8, s9, W, W, s9, W, W, s6, W, s6, s8, s6, W, s6, s8, s9, s8, s6, s9, s8, W, s9, s8, s8, W, W, SET},
    {W, s18, W, s5, s5, s11, s5, s5, W, s12, s7, W, s11, s12, s18, W, W, s17, s17, s5, s17, s11, s11, s17, s7, s17, W, s17, W, SET},
    {W, W, s9, s9, s9, s6, W, s3, s17, s7, s7, W, s3, s6, s7, s17, s17, W, s3, s6, s3, s6, W, s17, s17, s3, s3, s3, W, SET},
    {W, W, s12, s12, s12, s15, W, s6, s12, s8, s6, s15, W, s12, s12, s6, s17, s12, s12, s6, s6, W, s17, s6, s12, s6, W, s15, W, SET},
    // wave 12
    {W, s3, s14, W, s14, W, s14, W, s6, s14, s6, W, W, s14, s6, s14, s6, s3, s14, W, s6, s14, s3, s3, s14, s3, s3, W, W, SET},
    {W, W, s11, W, W, s11, s11, s2, s9, s2, s0, W, W, s10, s0, s11, W, s10, s9, s0, s10, s10, s11, s2, s11, s2, W, s10, W, SET},
    {W, W, sp7, s14, W, s2, sp7, s2, s5, s2, sp1, s5, W, s5, s2, s14, s2, s14, s14, s2, W, sp1, W, s5, s14, W, s5, W, W, SET},
    {W, s4, s3, s6, W, s14, W, W, s6, s6, s3, s14, s3, W, W, s4, s4, s14, s14, W, s6, W, s14, s6, s4, s14, s4, s6, W, SET},
    {W, s10, s19, s5, s5, W, s17, s5, s10, s8, s8, W, sp8, W, W, sp8, s17, s17, s10, s19, W, s19, s8, s18, W, s17, s18, s19, W, SET},
    // wave 13
    {W, W, sp7, sp8, s14, sp8, sp8, sp8, sp8, W, s14, s14, MID, s16, sp8, s16, sp7, W, MID, s16, sp7, s14, sp7, W, s16, s16, sp7, W, W, SET},
    {W, sp0, W, sp5, sp0, s11, W, sp5, sp5, MID, W, sp6, sp0, W, sp0, W, W, sp5, MID, sp5, sp5, sp6, W, sp6, sp6, W, sp5, W, W, SET},
    {W, s3, s3, W, s6, s3, W, MID, MID, s13, s3, s13, s13, W, s6, W, W, W, W, s6, s11, W, s13, s6, s6, W, W, W, W, SET},
    {W, W, s7, s12, s8, W, s7, sp5, s10, s10, W, s10, MID, W, W, MID, W, W, s12, sp5, s10, W, s12, s7, sp5, s8, s10, s10, W, SET},
    {W, s7, W, sp1, W, s7, W, W, s7, s9, s7, s12, W, s12, W, W, s14, s12, s14, s12, s14, W, MID, s9, MID, s14, W, s12, W, SET},
    // wave 14, boss
    {W, s0, s0, sp7, W, s18, sp0, s0, sp0, s18, s18, W, sp7, s18, sp7, W, sp7, s0, sp7, s18, sp0, s0, s18, s18, s18, s0, W, BOSS, W, SET},
    {W, s9, W, s18, s9, sp0, s18, W, sp6, W, sp6, W, s18, W, W, sp6, s9, sp0, sp1, sp6, s9, s9, sp0, s18, s18, sp6, W, BOSS, W, SET},
    {W, W, sp5, sp5, s18, s1, s2, s1, sp5, s1, W, s18, W, W, W, s2, s2, sp1, W, s1, W, s2, s18, s18, s1, s2, s18, BOSS, W, SET},
    {W, W, s18, W, s0, s19, s19, W, W, s0, s18, W, s19, W, W, s18, s0, s0, W, s18, s0, s19, s18, s19, W, W, sp1, BOSS, W, SET},
    {W, W, sp8, s0, s1, s0, sp8, W, W, s0, s1, sp8, sp8, sp8, s1, s1, W, sp8, s1, s0, W, s1, sp8, sp8, W, W, s0, BOSS, W, SET},
    // wave 15
    {W, s20, W, s20, s12, MID, W, s20, s2, s2, s20, W, s20, MID, s12, s20, W, s2, s20, s12, W, s20, W, s20, MID, s12, s20, s20, W, SET},
    {W, s14, s11, MID, s14, s14, s11, s11, s14, sp1, s14, W, W, MID, W, s11, s14, s14, s11, W, s14, s11, s14, s14, W, s11, W, MID, W, SET},
    {W, s12, s12, s10, s12, W, W, s10, s12, s12, W, W, MID, W, s13, s10, MID, s13, s10, s10, MID, s12, W, W, s10, s12, s13, s12, W, SET},
    {W, W, s12, s15, MID, s12, W, s14, s14, s14, s14, MID, W, W, s12, s15, s12, s12, s12, s15, s15, s15, W, W, s15, s12, W, s12, W, SET},
    {W, W, s2, s10, s10, W, s20, MID, W, s20, s20, s10, s20, s20, W, s10, s10, s2, s20, sp1, MID, MID, s20, W, s2, W, s20, s20, W, SET},
    // wave 16
    {W, s21, s7, s7, s21, s20, sp7, sp7, s7, sp0, sp0, s21, s7, s7, s15, sp0, s15, s7, s7, s20, s7, s20, s21, s21, W, s15, W, sp0, W, SET},
    {W, sp8, s21, s21, s15, W, sp8, s21, sp8, s21, W, W, W, s15, W, W, W, s21, W, s21, W, W, s15, W, s15, s15, W, s21, W, SET},
    {W, W, s12, W, W, sp7, s12, s20, sp7, s12, W, W, W, s12, s12, s20, sp1, s12, s21, s12, s20, sp7, W, W, s12, s20, s21, s20, W, SET},
    {W, s20, s12, s12, s12, s12, s12, s12, s20, sp8, s21, s21, sp8, s21, s20, W, s21, s21, sp8, s20, s20, sp8, s12, sp1, W, s20, s12, s12, W, SET},
    {W, W, s20, W, s13, s13, s20, W, s20, s13, s13, W, s15, s15, s20, W, W, s20, sp0, s15, W, sp7, sp0, W, s13, s13, s15, W, W, SET},
    // wave 17
    {W, W, s19, s17, W, s19, s21, s21, s18, s18, s19, s18, s21, s17, s19, W, W, s18, s17, s18, W, s18, s17, W, s18, MID, s17, W, W, SET},
    {W, W, MID, s15, sp1, s17, s22, s22, s18, s15, s22, s18, W, W, s22, s18, W, s17, s15, W, s15, s15, s17, s18, s22, s22, W, s17, W, SET},
    {W, W, s19, s22, s17, W, s22, s19, W, s22, s17, W, W, W, s22, W, s17, s15, s19, MID, s22, s15, W, W, s15, s17, s19, s15, W, SET},
    {W, s21, s17, s22, W, s21, s21, s18, W, W, s21, s21, W, s21, MID, s22, s21, W, W, W, s21, s22, s21, s18, s17, s21, s21, W, W, SET},
    {W, s15, s15, s15, s19, s19, W, s15, W, s22, W, W, s15, s20, s15, W, s15, s19, MID, s21, W, s20, s20, s20, s21, W, W, s20, W, SET},
    // wave 18
    {W, s0, sp1, s11, W, s0, s0, s22, s22, s11, s1, s22, s22, s22, s22, s11, s1, s0, s1, s0, s11, W, s1, s0, s11, s0, s1, s22, W, SET},
    {W, s8, W, s5, s8, s1, s3, s3, s3, s5, s1, s1, s3, s8, s1, s5, s3, s8, s8, s5, s1, s3, s5, s3, s5, s3, W, s3, W, SET},
    {W, W, s8, s4, s4, s0, s4, s0, s4, sp1, s3, s4, s2, s4, s2, s3, s0, s8, s3, s0, s3, s3, s3, s8, s0, s3, s8, s0, W, SET},
    {W, s1, s0, s0, s9, s9, s9, s9, s8, s9, s9, s1, s0, s8, s0, s1, s0, s0, s0, s1, s9, W, s9, W, s9, s0, s9, s0, W, SET},
    {W, sp5, s3, s5, sp5, W, s3, s3, s0, s2, s11, s3, sp5, s3, s0, s11, s11, s11, s0, s3, W, sp5, s5, s3, sp1, s5, s3, s11, W, SET},
    // wave 19, boss
    {W, s17, s21, s21, s17, s21, W, s9, s9, s17, s7, s3, s17, s3, s21, s9, s7, s17, s7, s7, s3, s9, s21, s7, s9, s3, W, BOSS, W, SET},
    {W, W, W, s19, s17, s18, s19, s19, s18, s19, s18, s17, s19, s9, s19, s19, s7, s19, s9, s9, s18, s17, s18, s9, s19, s9, W, BOSS, W, SET},
    {W, s7, s14, s14, s14, s7, s20, s7, s20, s14, s14, s7, W, s7, s7, s14, s20, s14, s7, s7, s14, s14, s20, s7, s7, s14, W, BOSS, W, SET},
    {W, s21, s20, s18, s18, s14, s18, s18, s18, s7, s14, s20, s21, s21, s20, s18, s7, s21, s21, s20, s20, s18, s18, s21, s20, sp1, W, BOSS, W, SET},
    {W, sp0, s21, s17, s3, s21, s17, s3, s3, s21, s3, s17, s21, s20, s21, s20, s17, s17, s17, s3, s17, s17, s21, sp0, s20, s3, W, BOSS, W, SET},
    // wave 20
    {W, sp7, s0, s0, W, s10, s0, W, s10, sp7, sp1, s0, s0, s10, W, s0, s10, W, sp7, W, W, sp7, s0, sp7, s10, s0, s10, W, W, SET},
    {W, W, sp5, s10, s10, W, sp8, sp5, sp8, sp8, W, W, sp8, W, sp8, sp5, sp5, W, sp5, W, sp8, W, sp5, sp5, W, s10, sp8, W, W, SET},
    {W, sp1, sp5, s0, s10, W, W, sp5, W, W, s10, W, s10, W, W, W, s10, W, sp5, sp5, W, W, sp5, W, s10, W, sp5, s10, W, SET},
    {W, W, s0, s10, sp5, W, sp6, sp6, s10, s0, sp6, W, s0, s10, s10, s10, sp6, sp5, W, W, sp5, sp5, sp6, sp6, W, W, s0, sp5, W, SET},
    {W, s10, sp7, s10, sp7, s0, s10, sp0, sp0, sp7, s10, s0, sp1, sp7, sp7, s10, sp7, s0, s0, s10, s0, s10, s0, sp7, s10, sp7, sp0, sp7, W, SET},
    // wave 21
    {W, W, W, s11, s18, s11, s18, s11, s11, s18, s10, s11, s21, s18, s21, s10, s10, W, s18, s21, s21, W, s11, s21, s10, s11, s11, s11, W, SET},
    {W, s12, W, s11, s18, s12, W, s12, s11, s18, s11, s18, s12, W, s18, s11, s18, W, s19, s12, s18, s19, s19, s11, s18, s12, W, s11, W, SET},
    {W, s18, s21, s11, s11, s18, s11, s18, s18, s10, W, s21, s11, s21, W, s18, s18, s21, s10, W, s10, s10, W, s18, s21, s18, s11, s18, W, SET},
    {W, s21, s11, W, s11, s11, s11, W, s13, s11, W, s11, s13, W, s18, s18, s11, s13, s18, s18, s18, s11, s13, s13, s13, s13, s13, s18, W, SET},
    {W, s13, s12, s12, s13, s13, s14, s14, s12, s13, W, s13, s13, W, s13, s14, W, s12, s14, s12, s14, W, s14, s13, s14, s13, s13, s14, W, SET},
    // wave 22
    {W, s7, s7, W, s18, s18, s21, s0, s0, s21, s7, s21, s18, s0, s0, W, W, W, s21, s18, s18, s18, s7, s7, s21, s18, W, W, W, SET},
    {W, s15, s9, W, s21, W, W, s15, s15, s21, s15, s21, W, s15, s21, s21, s15, W, W, s9, W, sp1, s21, s15, s21, s15, s15, s21, W, SET},
    {W, s9, W, s9, s19, s17, W, s19, s19, W, s9, W, s23, s23, s9, s19, s19, s17, s17, s23, s9, s19, s17, s9, s17, s9, s9, W, W, SET},
    {W, W, W, s20, s0, s22, s22, s22, W, s0, s20, W, s17, W, s20, s22, s22, s20, s22, s0, W, s17, s22, s20, s20, W, s20, s22, W, SET},
    {W, W, s23, s18, s18, W, W, s18, s18, s23, s23, s16, s15, s20, s18, s23, W, s15, s15, s18, s16, s16, s20, W, s20, s16, W, s18, W, SET},
    // wave 23
    {W, s2, s4, s4, s9, s9, W, s2, s2, s4, s4, s9, s4, s9, W, s9, W, s2, s9, s4, W, W, s9, W, W, W, s4, s9, W, SET},
    {W, s2, s24, s3, W, s3, s3, s20, s24, s20, s24, W, s3, W, s2, W, s3, s20, s2, W, s20, W, s3, s24, W, s3, s3, s20, W, SET},
    {W, s24, s6, W, W, W, s6, W, W, s6, s24, s6, W, s6, s6, s24, s6, W, s24, W, W, W, s24, W, W, s6, s6, s24, W, SET},
    {W, s23, s3, W, s20, W, W, s24, s3, s20, s20, W, s20, s24, s3, s23, W, s3, s23, s24, s3, s23, W, s23, s20, s23, s24, W, W, SET},
    {W, W, s20, W, s12, s12, W, W, W, s20, W, W, s22, s22, s22, s12, s20, s22, s12, s20, s22, W, s20, W, s20, W, W, s12, W, SET},
    // wave 24, boss
    {W, s13, s12, sp8, MID, sp8, s12, W, s13, W, sp8, s13, s12, sp8, s13, sp1, sp8, sp8, s12, s12, sp8, s13, s12, sp8, W, s13, W, BOSS, W, SET},
    {W, s13, W, s13, s13, sp8, sp7, sp8, sp8, W, W, MID, s13, sp7, sp8, s12, sp7, s12, sp7, sp8, s12, sp7, W, W, s12, s13, s13, BOSS, W, SET},
    {W, s12, W, sp7, s12, s13, s13, sp7, s13, s12, s12, s13, s13, sp7, sp7, s12, s13, W, sp7, sp7, W, MID, W, sp7, s12, s13, W, BOSS, W, SET},
    {W, sp8, W, sp7, s13, sp7, sp8, s12, MID, sp7, sp7, W, W, sp8, s13, sp7, W, s13, sp8, s13, sp7, s13, sp8, W, sp7, s12, s13, BOSS, W, SET},
    {W, W, s12, sp7, sp7, s12, W, sp7, s12, sp7, W, W, sp7, s13, s12, s13, sp1, W, sp7, s12, s13, sp7, s13, MID, s12, s13, sp7, BOSS, W, SET},
    // wave 25
    {W, sp6, sp8, sp5, sp7, sp5, sp7, sp5, sp7, sp6, sp7, sp7, sp5, sp5, sp7, sp5, sp5, sp5, sp5, sp7, sp6, s0, sp6, sp7, s0, sp6, sp8, sp5, W, SET},
    {W, sp6, sp6, sp6, W, W, W, W, sp7, sp6, sp7, sp7, sp6, W, sp6, sp7, sp6, W, sp7, sp7, sp1, W, s0, sp7, sp7, sp6, sp6, W, W, SET},
    {W, sp5, sp5, sp0, sp0, sp0, sp6, sp6, s11, sp0, sp5, sp0, s11, sp5, sp5, sp5, sp6, sp6, s11, s11, sp1, sp0, sp1, sp6, s11, sp6, s11, s11, W, SET},
    {W, W, sp6, W, W, W, sp6, W, W, W, sp6, W, W, W, sp6, sp6, sp6, W, W, sp6, sp6, sp6, W, sp1, W, W, sp6, s0, W, SET},
    {W, sp1, sp0, sp0, sp7, sp6, sp0, sp0, W, sp6, W, sp6, sp6, W, W, sp0, sp7, sp7, W, sp7, sp6, sp7, W, sp7, sp0, sp7, sp6, sp0, W, SET},
    // wave 26
    {W, s20, s20, W, s19, s12, s12, s12, sp2, sp2, s20, s12, sp2, MID, s19, s20, W, s20, W, W, s20, s20, s12, s19, MID, sp1, s12, sp2, W, SET},
    {W, s15, sp2, W, s15, s15, sp2, s15, s9, W, s9, MID, s15, s17, W, s9, W, s17, s15, s19, s15, W, MID, s19, s17, s9, s15, sp2, W, SET},
    {W, s12, s17, W, s17, s17, s12, s17, s13, s17, s12, s17, s12, s12, s12, s12, MID, s17, s13, W, sp1, s13, s17, s17, s12, MID, W, W, W, SET},
    {W, W, s20, s20, s17, W, sp1, s15, W, s15, MID, s17, s15, W, s20, s20, s17, W, s20, s20, s20, s17, s20, s20, sp2, MID, sp2, s15, W, SET},
    {W, s13, s13, s13, s14, W, s14, W, MID, W, s13, s13, s20, s14, W, s13, s20, MID, sp2, W, sp2, W, s14, s14, s14, s14, s14, s20, W, SET},
    // wave 27
    {W, s15, W, sp4, sp2, s15, sp4, sp3, s0, s4, sp3, sp4, sp3, W, sp2, s4, sp4, sp4, sp3, W, s0, sp3, sp2, sp2, sp4, sp4, s15, sp3, W, SET},
    {W, s2, sp3, sp2, s8, sp3, W, s2, sp3, W, sp3, sp2, sp3, W, sp2, s8, sp2, sp3, s8, sp3, sp3, s2, sp3, s8, sp3, sp3, sp3, s2, W, SET},
    {W, W, s10, s5, sp3, sp3, s10, s10, W, sp3, s10, W, s8, s5, W, s5, sp4, s10, W, W, s10, W, sp3, sp3, s10, W, s5, sp3, W, SET},
    {W, sp3, s10, s10, W, sp3, s4, sp3, W, s10, sp2, sp3, s4, s3, s4, s3, sp2, sp2, s10, sp2, s4, s0, sp2, s3, s10, sp2, W, sp2, W, SET},
    {W, W, sp3, W, s0, W, sp3, s0, s4, sp3, s0, s6, W, s4, s6, s4, s0, s4, W, W, sp3, s0, sp3, s6, s6, s0, W, s6, W, SET},
    // wave 28
    {W, s21, W, s23, s24, s21, s23, s24, s24, s23, s23, W, sp4, s23, s21, W, s24, s24, s23, W, s24, W, s21, sp4, s21, W, s23, s23, W, SET},
    {W, W, s22, sp4, s20, s16, s16, sp2, s20, s22, s20, s20, s20, sp2, s22, sp2, sp4, sp4, sp2, sp2, W, sp2, sp4, sp2, sp4, s20, s16, s20, W, SET},
    {W, sp2, W, sp4, s21, W, s21, W, sp4, W, s21, W, W, sp4, s21, W, s21, sp1, s21, W, sp2, W, sp4, W, s21, W, sp2, s21, W, SET},
    {W, W, s20, s24, s20, sp4, s23, sp2, s20, s24, s23, s23, s24, s20, sp4, s20, s24, sp2, s23, W, sp2, s24, s23, s24, s20, s24, s24, s20, W, SET},
    {W, sp4, sp4, sp4, s13, sp2, s22, sp2, s16, sp4, s16, s22, sp4, sp2, sp4, s22, sp4, s16, s22, sp4, s22, s22, s13, s22, sp4, s20, sp4, sp4, W, SET},
    // wave 29, boss
    {W, sp5, s0, s0, sp8, W, W, MID, W, sp8, sp8, W, s0, s0, sp8, W, W, W, W, sp8, W, sp8, sp8, MID, sp5, sp8, W, BOSS, W, SET},
    {W, W, sp0, sp0, MID, sp0, sp0, s1, sp0, sp0, sp0, sp0, W, MID, W, W, W, W, sp0, W, s1, W, s1, W, W, sp0, W, BOSS, W, SET},
    {W, sp5, W, MID, W, sp5, s1, sp5, W, sp5, W, s1, sp7, W, W, W, s0, sp5, W, s0, s1, sp5, W, W, s0, sp7, MID, BOSS, W, SET},
    {W, sp7, sp8, MID, sp8, sp8, s1, MID, sp7, sp8, W, sp8, sp7, W, W, W, sp8, sp8, W, s1, W, sp7, W, W, sp7, W, sp7, BOSS, W, SET},
    {W, sp7, W, s1, sp7, sp7, sp7, W, MID, W, sp7, sp7, W, W, sp7, W, sp7, s1, MID, W, W, sp7, sp7, s1, sp7, sp7, W, BOSS, W, SET},
    // wave 30
    {W, s19, W, W, W, s19, W, s6, s7, s19, s7, s7, W, s6, W, W, s7, s6, s19, s6, s19, W, W, W, W, s6, s7, s7, W, SET},
    {W, W, s14, W, s8, s7, s7, W, s14, s14, s14, s9, W, s7, s8, s7, s9, s8, s9, s7, s9, W, s14, W, W, s9, s7, s9, W, SET},
    {W, W, s25, s8, s25, W, s8, s8, W, W, W, s25, s8, s25, s8, s25, s25, s25, W, W, s8, W, W, W, W, s25, s25, W, W, SET},
    {W, s19, W, s20, s20, s14, s20, s19, s19, W, s14, s14, W, s20, s20, s19, W, s19, W, s19, W, W, s20, W, s20, s14, W, s19, W, SET},
    {W, s25, W, W, s14, W, s14, s19, s14, s14, s14, s14, s25, s19, s25, s14, W, W, W, W, W, s14, s25, s25, s14, W, W, s25, W, SET},
    // wave 31
    {W, W, s10, s10, sp2, s26, s26, s10, s10, s12, W, W, s10, sp2, s10, s26, s12, sp2, W, s12, s26, s10, s12, W, s12, s10, W, s12, W, SET},
    {W, s11, s11, s11, s10, s12, s12, sp2, s10, s10, s11, s12, W, sp2, W, sp2, sp2, s10, W, W, s12, s11, s10, s11, s12, s10, s11, s11, W, SET},
    {W, sp9, W, sp9, s26, sp9, s26, sp9, s26, sp9, W, s26, W, s26, s26, s26, sp9, s26, W, sp9, s26, sp9, s26, sp9, sp9, sp9, sp9, s26, W, SET},
    {W, s11, s12, s11, s11, s26, sp8, W, W, s11, s12, s12, s12, s11, sp8, sp8, s26, W, s11, W, s26, sp8, s11, s26, W, s26, s12, s12, W, SET},
    {W, sp2, s11, W, sp8, s10, sp8, sp8, s11, sp7, sp8, sp7, sp7, s10, s11, sp2, s10, sp2, s12, sp8, sp2, sp2, sp8, s11, s12, W, sp2, s10, W, SET},
    // wave 32
    {W, W, s20, W, s20, s3, s3, s3, s26, s26, s20, W, s3, W, W, W, s26, s20, W, s20, s26, W, s3, s26, s26, s3, W, s26, W, SET},
    {W, s24, s2, s3, s2, s2, W, W, s24, s24, s13, s24, W, s24, s2, s2, s24, s13, s13, W, s24, s3, W, s13, s3, W, W, W, W, SET},
    {W, W, s26, s12, s3, s20, s12, s12, W, s20, s20, W, s20, W, s3, s3, s20, W, W, sp1, s12, s12, W, s12, s20, s12, s3, s26, W, SET},
    {W, W, s12, s2, s9, s12, s2, s9, W, s2, s12, s13, s13, s2, W, s9, s9, s13, s2, W, s9, s12, W, s9, s12, W, s12, s12, W, SET},
    {W, W, s25, W, W, s25, s12, W, s12, s25, s2, s25, s25, s25, s2, s25, s12, s2, s12, s2, s2, W, s2, s2, s12, s25, W, W, W, SET},
    // wave 33
    {W, s2, W, s10, s2, W, W, W, sp5, W, W, s10, W, W, s24, s10, W, s10, W, s10, s2, s10, s10, W, W, W, s10, s24, W, SET},
    {W, s1, s1, s1, s1, s3, W, W, s1, W, s3, s3, s3, s3, W, W, W, W, s3, s3, W, W, s3, s3, W, s1, s1, W, W, SET},
    {W, W, s1, s10, s3, W, s1, s1, W, s3, s1, W, s1, s10, s1, W, W, s3, W, W, W, W, W, s10, W, s1, s3, s10, W, SET},
    {W, W, s10, W, W, W, W, s10, s3, W, s10, W, W, W, s10, W, s10, s10, W, W, W, s3, s3, W, W, s10, s10, s10, W, SET},
    {W, s0, W, W, s24, s0, s0, s2, s24, W, W, s0, s2, s2, s24, s24, s0, s0, W, W, W, s0, W, s0, W, s2, W, W, W, SET},
    // wave 34, boss
    {W, s27, W, W, W, s18, s18, s19, MID, s0, s18, W, s27, s19, s27, s19, W, s0, W, W, s18, W, s19, s19, s18, s19, W, BOSS, W, SET},
    {W, W, s23, s1, W, MID, W, W, s23, s27, W, W, W, s27, W, W, s1, s23, s1, s1, s23, W, s27, W, W, s23, W, BOSS, W, SET},
    {W, W, W, s0, s27, s0, W, W, W, s0, s27, s27, W, s0, s27, W, W, s0, W, W, s0, s0, W, MID, s27, W, W, BOSS, W, SET},
    {W, s27, s26, s26, s26, W, W, s26, s27, W, MID, W, s26, W, s27, s26, W, W, s26, W, sp1, W, s26, W, s26, W, W, BOSS, W, SET},
    {W, s17, W, W, s9, s17, W, W, s27, W, W, s9, MID, s17, s27, s17, s17, s9, W, s17, W, s17, W, s9, W, s27, W, BOSS, W, SET},
    // wave 35
    {W, sp7, sp3, s0, sp7, sp3, sp6, sp5, sp6, sp3, sp5, s0, sp7, sp3, s0, s0, sp3, sp7, sp3, sp6, sp7, sp5, sp7, sp5, sp3, sp1, sp7, sp6, W, SET},
    {W, sp4, s0, sp8, s1, sp4, sp5, s0, sp4, sp5, sp4, sp5, sp4, s1, sp5, sp4, sp4, sp8, sp8, s1, s0, sp8, sp5, s0, sp4, sp8, s0, sp4, W, SET},
    {W, W, sp3, W, sp4, W, s1, s1, sp3, W, W, sp3, W, sp4, sp3, W, sp4, sp4, sp4, W, sp4, sp3, W, sp4, sp4, sp4, s1, sp4, W, SET},
    {W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, W, W, sp0, W, W, W, sp0, sp0, W, W, W, SET},
    {W, sp8, sp8, sp7, sp2, sp5, sp2, sp7, sp7, sp8, sp5, sp2, sp8, sp2, sp7, sp8, sp8, sp7, sp5, sp2, sp7, sp2, sp2, sp7, sp5, sp1, sp8, sp7, W, SET},
    // wave 36
    {W, s9, s12, sp7, s12, s12, s9, s12, sp7, W, sp7, s13, s13, s13, sp7, W, s13, sp7, s9, s12, s13, W, s13, sp7, W, s12, s12, s13, W, SET},
    {W, W, s10, s6, s12, s10, s6, W, s10, s6, sp8, s12, sp7, s10, s10, sp7, sp8, s6, sp8, sp7, s6, sp7, sp8, s6, s12, s10, s12, s6, W, SET},
    {W, s11, s14, s10, s10, s10, s10, s10, s12, s6, s14, s12, s10, s14, W, s11, s14, s10, s10, s12, W, s6, W, s14, s6, s10, s11, s14, W, SET},
    {W, s11, s11, s6, sp7, s12, s12, s11, W, W, sp7, s11, sp1, sp7, W, s6, s11, s6, sp7, s6, s6, s6, s12, s6, s6, W, s6, sp1, W, SET},
    {W, W, s12, s12, s14, s12, s14, s12, s14, s12, s12, sp8, W, s12, s14, sp8, sp7, sp8, sp7, sp8, W, s14, sp8, s14, sp8, s12, s12, sp8, W, SET},
    // wave 37
    {W, sp2, s19, s16, s16, sp2, sp3, sp2, s16, s16, sp3, s16, s16, s16, s19, sp2, s19, s19, s19, sp3, s19, s16, sp2, s19, s19, sp2, sp3, sp3, W, SET},
    {W, sp3, s23, sp3, s23, s23, sp3, s23, s16, sp3, s23, sp3, s15, s23, sp3, s15, s16, s16, s16, s16, s23, s15, sp3, s15, s15, s15, s16, s16, W, SET},
    {W, sp3, sp3, sp3, s15, s15, sp3, sp2, s15, sp2, sp3, s18, sp2, sp2, s15, sp3, sp3, sp2, sp2, s15, sp3, sp2, sp2, s15, s18, sp2, sp2, s18, W, SET},
    {W, sp2, s23, sp2, s23, s23, sp3, s16, sp2, sp3, sp3, s16, s23, sp3, sp3, sp3, sp2, s23, s17, sp2, s16, sp3, sp3, s17, s17, s17, sp3, sp3, W, SET},
    {W, sp2, s23, sp2, sp2, sp2, sp3, s23, sp2, s23, sp2, sp3, s23, s16, s23, s16, s23, sp2, sp2, sp3, sp3, sp2, sp2, s23, s16, sp2, sp3, sp2, W, SET},
    // wave 38
    {W, s19, W, W, s19, s26, W, s26, W, W, s19, s19, s19, W, s19, s26, s26, s19, W, s19, s19, W, W, W, s26, W, sp1, W, W, SET},
    {W, s25, W, W, s25, W, s18, W, s18, W, s26, s25, s26, s25, s26, s18, s26, W, W, s18, W, s25, s18, W, W, s18, W, W, W, SET},
    {W, W, W, s26, s26, W, W, W, s26, W, s26, W, s26, W, s18, W, W, s18, W, W, W, W, s26, W, s26, W, W, s26, W, SET},
    {W, s18, s25, s24, s25, s18, W, W, s24, W, W, s25, W, s24, W, s25, s18, s18, W, s18, s24, s24, s25, s25, s18, s24, s18, W, W, SET},
    {W, W, s19, s25, s19, W, W, s25, s18, s19, s18, s19, s19, s19, s25, s18, s19, s18, s25, s18, W, s19, s19, W, s19, W, W, W, W, SET},
    // wave 39, boss
    {W, s22, sp7, s9, sp8, sp7, s22, s22, s9, sp7, W, sp7, sp7, sp8, s22, sp8, sp7, s9, sp8, s9, sp7, s22, s22, sp7, sp8, sp7, W, BOSS, W, SET},
    {W, s21, s21, sp3, s22, s21, s9, s22, W, s21, s22, sp3, s22, s9, s21, s9, sp3, W, s21, s21, s9, s22, s22, s22, s22, s9, W, BOSS, W, SET},
    {W, s22, s9, s22, sp3, sp3, s9, s21, sp7, s21, sp3, s9, s22, s22, sp7, W, s22, s21, sp3, s21, W, s9, s9, s9, s22, s21, W, BOSS, W, SET},
    {W, sp7, sp7, sp7, s22, s22, s22, s9, s9, sp7, sp7, sp7, W, sp7, s9, W, s9, s9, s22, s22, s22, sp7, W, s9, W, s9, W, BOSS, W, SET},
    {W, s9, s9, s9, s9, s21, s9, sp8, s9, sp8, s9, s21, s21, s9, sp8, sp8, s21, sp1, sp8, s9, s21, s9, sp8, s9, s9, W, W, BOSS, W, SET},
    // wave 40
    {W, sp7, sp3, s0, sp7, sp3, sp6, sp5, sp6, sp3, sp5, s0, sp7, sp3, s0, s0, sp3, sp7, sp3, sp6, sp7, sp5, sp7, sp5, sp3, sp1, sp7, sp6, W, SET},
    {W, sp4, s0, sp8, s1, sp4, sp5, s0, sp4, sp5, sp4, sp5, sp4, s1, sp5, sp4, sp4, sp8, sp8, s1, s0, sp8, sp5, s0, sp4, sp8, s0, sp4, W, SET},
    {W, W, sp3, W, sp4, W, s1, s1, sp3, W, W, sp3, W, sp4, sp3, W, sp4, sp4, sp4, W, sp4, sp3, W, sp4, sp4, sp4, s1, sp4, W, SET},
    {W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, W, W, sp0, W, W, sp1, sp0, sp0, W, W, W, SET},
    {W, sp8, sp8, sp7, sp2, sp5, sp2, sp7, sp7, sp8, sp5, sp2, sp8, sp2, sp7, sp8, sp8, sp7, sp5, sp2, sp7, sp2, sp2, sp7, sp5, sp1, sp8, sp7, W, SET},
    // wave 41
    {W, W, s8, MID, W, W, W, W, W, MID, s8, s8, W, MID, s8, s8, s8, s8, W, s8, W, sp4, sp4, sp4, W, s8, W, MID, W, SET},
    {W, sp8, s4, s6, sp3, sp3, s5, sp4, MID, W, s5, MID, s6, sp3, MID, sp8, sp3, sp3, MID, W, s6, sp4, s4, s5, s5, s5, s4, s5, W, SET},
    {W, sp7, s6, W, sp3, MID, sp3, s3, s6, W, sp3, W, s4, sp7, sp3, s6, s3, sp7, MID, s4, W, s6, MID, sp7, sp3, s3, W, MID, W, SET},
    {W, s5, MID, s6, W, sp4, sp4, s6, MID, s6, MID, W, W, sp4, sp4, W, MID, s6, W, s5, s5, W, W, s5, W, W, W, W, W, SET},
    {W, sp3, W, sp3, sp8, W, W, sp3, sp3, sp3, sp3, sp3, sp3, sp8, MID, W, W, sp3, W, MID, sp3, sp8, W, MID, sp1, sp3, W, MID, W, SET},
    // wave 42
    {W, sp7, W, sp7, sp8, W, s19, W, sp7, s25, s19, sp8, s25, sp7, W, s19, sp7, s25, s25, W, W, sp8, s25, s19, sp8, s25, W, sp8, W, SET},
    {W, s19, sp7, s19, s26, sp8, W, W, W, sp7, sp7, s26, s19, sp7, W, s26, s26, W, s19, sp8, s19, W, s26, s19, sp7, sp8, s19, W, W, SET},
    {W, sp7, sp8, sp7, sp7, sp7, sp7, sp7, sp8, sp7, sp7, W, sp7, sp8, s25, s24, sp8, sp8, s25, s24, sp8, sp8, sp8, W, sp8, sp8, sp8, s25, W, SET},
    {W, sp7, sp8, s19, s19, sp8, s19, s19, sp8, s18, sp7, sp7, s18, s19, sp8, sp7, sp8, s18, s19, sp8, W, W, sp8, s19, sp7, sp8, W, s19, W, SET},
    {W, sp7, s19, s18, s19, sp8, sp8, sp8, s25, s25, s18, s25, s25, s25, s19, s25, s18, sp8, s18, sp8, sp7, s19, s25, W, sp8, s25, sp8, s25, W, SET},
    // wave 43
    {W, sp4, sp5, sp5, sp3, s8, sp3, sp5, sp3, sp4, sp4, sp4, sp3, sp5, s8, sp3, sp5, s8, s7, sp5, s7, sp5, MID, sp5, s8, sp4, s7, s8, W, SET},
    {W, sp3, sp5, sp2, sp3, W, s8, s8, sp3, sp2, sp5, sp2, sp2, sp2, s2, sp5, s2, sp3, sp2, sp3, sp3, s8, s8, sp2, s2, MID, sp2, s2, W, SET},
    {W, s22, s3, sp3, sp3, s6, s9, W, s3, s6, sp3, MID, sp3, s3, s3, sp4, s3, sp3, sp4, s6, s22, s9, s3, s6, s22, sp3, sp4, sp4, W, SET},
    {W, sp5, s4, sp2, sp2, s5, s4, s6, s4, sp5, s5, s6, MID, s4, s8, s8, sp2, sp2, W, s5, s6, s5, s5, s8, s4, s4, sp2, s4, W, SET},
    {W, sp5, sp3, s7, sp3, W, sp5, s9, sp2, sp5, sp3, sp5, sp2, MID, sp2, sp3, s7, s7, sp2, s9, sp5, sp5, sp2, sp5, sp3, s9, s9, W, W, SET},
    // wave 44, boss
    {W, s26, s26, s26, s21, s21, s26, s21, s26, s21, s26, s21, s26, s21, s21, s26, s26, W, s26, s26, s21, s21, s26, s26, s26, s26, W, BOSS, W, SET},
    {W, s26, s21, s26, s26, s21, s26, s21, W, s21, s26, s21, s26, s21, s26, s21, s21, s26, s21, s21, s21, s26, s26, s26, s21, s26, W, BOSS, W, SET},
    {W, s21, s21, s21, s26, s21, s21, s21, s21, s26, s21, s21, s26, s21, s26, W, s21, s21, s26, s26, s26, s21, s21, s21, s21, s26, W, BOSS, W, SET},
    {W, s21, s26, s26, s26, s21, s26, s21, s21, s26, s21, s21, W, s26, s21, s26, s26, s26, s26, s26, s26, s21, s21, s21, s21, s26, W, BOSS, W, SET},
    {W, W, s26, s26, s21, s21, s26, s26, s26, s21, s26, s26, s26, s21, s26, s21, s26, s21, s21, s26, s26, s21, s26, s26, s21, s21, W, BOSS, W, SET},
    // wave 45
    {W, sp5, sp5, sp7, sp5, sp5, sp6, sp5, sp5, sp6, sp5, sp5, sp7, sp5, sp5, sp6, sp8, sp5, sp5, sp6, sp6, sp7, sp5, sp5, sp5, sp6, sp8, sp6, W, SET},
    {W, sp5, sp6, sp5, sp6, sp7, sp5, sp5, sp5, sp7, sp7, sp5, sp6, sp5, sp5, sp5, sp5, sp5, sp7, sp7, sp6, sp6, sp6, sp7, sp6, sp6, sp7, sp7, W, SET},
    {W, sp8, sp6, sp6, sp7, sp8, sp6, sp5, sp6, sp8, sp5, sp6, sp6, sp8, sp5, sp7, sp6, sp7, sp7, sp8, sp8, sp8, sp6, sp5, sp8, sp7, sp7, sp6, W, SET},
    {W, sp7, sp5, sp5, sp7, sp5, sp7, sp6, sp5, sp6, sp6, sp7, sp5, sp6, sp6, sp7, sp6, sp6, sp7, sp5, sp7, sp5, sp5, sp7, sp7, sp5, sp7, sp7, W, SET},
    {W, sp8, sp5, sp5, sp6, sp7, sp6, sp8, sp8, sp5, sp5, sp6, sp5, sp8, sp8, sp5, sp7, sp6, sp7, sp5, sp7, sp5, sp5, sp6, sp5, sp8, sp5, sp7, W, SET},
    // wave 46
    {W, W, s7, W, s10, W, s10, W, W, MID, W, s21, s21, s15, s8, s15, W, s8, s21, MID, s8, s8, s10, s15, s7, s7, W, s15, W, SET},
    {W, s14, W, W, s7, s14, s7, W, W, s7, s7, s7, W, MID, s7, s14, W, s8, s15, s8, s15, s7, s15, W, s14, MID, s14, W, W, SET},
    {W, s11, s10, MID, s10, s14, W, s14, W, s14, W, W, W, MID, s10, W, s14, s11, W, s10, s14, sp1, W, s10, s11, s10, W, s14, W, SET},
    {W, W, W, s11, s7, W, s7, W, s7, s8, s7, s7, W, W, W, s7, s7, s11, s8, MID, MID, W, W, s11, s7, s8, s7, s11, W, SET},
    {W, s8, W, s14, s14, s8, W, s8, W, W, MID, W, s8, s14, s8, W, W, s14, s8, W, W, s8, s8, MID, s8, s8, s14, s14, W, SET},
    // wave 47
    {W, s19, s19, s2, s25, W, s18, W, W, s18, s2, s19, W, W, s19, W, W, W, W, s19, W, s19, s2, W, W, s18, s2, s25, W, SET},
    {W, W, W, s2, s3, W, s23, s23, s15, W, W, s15, s2, W, s3, W, s2, s23, W, s23, s2, W, W, W, s2, s23, s23, s23, W, SET},
    {W, s19, W, W, s2, W, s2, W, W, s2, s19, s2, s2, s19, s2, W, s19, s2, s19, W, W, s2, W, W, s19, s19, W, s2, W, SET},
    {W, W, s17, s22, s17, s17, s9, s22, W, s9, W, s17, sp1, s17, W, s9, W, s17, W, s22, W, W, W, W, s17, s17, s9, s9, W, SET},
    {W, s19, s25, s25, s19, s25, W, s18, s3, W, s3, s25, W, W, s25, s18, s3, s3, W, s18, s3, W, s25, s18, s18, s25, s19, s25, W, SET},
    // wave 48
    {W, s14, s14, s26, s25, s26, s26, s26, sp5, s26, W, s14, s26, s14, s26, s14, W, sp5, sp5, s25, sp5, s14, sp5, W, s14, W, MID, MID, W, SET},
    {W, sp5, sp5, MID, sp5, W, sp5, s6, MID, sp5, sp5, sp5, sp5, W, sp5, W, W, W, s6, sp5, W, s6, sp5, sp5, sp5, s6, sp5, sp5, W, SET},
    {W, s6, W, s25, W, W, MID, MID, W, s25, s6, s25, s25, W, s13, W, s13, s6, W, s25, s25, s25, s6, s13, W, s6, W, s13, W, SET},
    {W, W, s6, s6, W, W, W, s6, W, W, s6, s6, s24, s14, MID, W, s14, MID, s6, W, W, s24, s6, s14, W, sp1, s6, W, W, SET},
    {W, s26, W, W, W, s12, W, s12, W, W, s12, s12, s13, MID, W, W, s26, W, s13, W, W, s12, s26, s13, W, W, MID, s13, W, SET},
    // wave 49, big boss
    {W, sp0, s21, s0, s21, sp7, s21, sp0, s21, sp7, s21, sp1, s21, W, W, BOSS, sp4, sp4, sp4, sp4, sp4, sp4, sp4, sp4, W, W, W, BIG, W, SET},
    {W, s21, W, sp8, s0, W, s21, sp8, s21, sp1, W, sp8, s0, s0, s21, BOSS, sp8, s21, s0, sp8, W, s21, s0, s0, s21, sp1, W, BIG, W, SET},
    {W, sp0, s21, s0, s21, sp7, s21, sp0, s21, sp7, s21, sp1, s21, W, W, BOSS, sp4, sp4, sp4, sp4, sp4, sp4, sp4, sp4, W, W, W, BIG, W, SET},
    {W, sp4, W, s0, s0, sp7, sp4, sp8, sp7, sp7, s0, sp4, sp7, sp7, sp1, BOSS, sp8, sp4, sp8, W, sp4, sp7, sp1, sp8, sp4, W, W, BIG, W, SET},
    {W, sp4, sp7, sp7, sp4, s21, sp4, sp4, s21, s21, W, sp1, W, s21, sp7, BOSS, W, s21, s0, W, sp1, s0, sp7, sp7, s0, s0, W, BIG, W, SET},
    // wave 50
    {W, s0, s1, s0, s0, s5, W, s5, s3, s0, s5, s2, s0, s2, s2, s2, W, s0, s2, s3, s1, s0, W, s2, s4, s3, s4, s3, W, SET},
    {W, s2, s0, s2, s1, s0, s6, s6, s3, W, s2, s4, s0, s1, s2, s3, s4, s3, s1, s1, s2, W, s3, s6, s3, W, s3, s6, W, SET},
    {W, s0, s2, s5, s0, s1, s2, s5, s0, s2, s6, s1, s2, sp1, s0, s4, s5, s1, s5, s4, W, s0, s2, s0, s5, s1, s1, s2, W, SET},
    {W, s0, W, s1, s2, s0, sp1, s1, s4, s2, s0, s2, W, W, s0, s4, s2, s3, s4, s4, s5, s3, s4, W, s6, s1, s5, s1, W, SET},
    {W, s0, s8, s1, s0, s8, sp1, W, s1, s0, s1, s0, s1, s8, s8, s3, s2, s4, s2, s8, s0, W, s8, s2, s2, s8, s3, s0, W, SET},
    // wave 51
    {W, s2, s7, s1, s1, s7, s9, s7, W, s7, s7, s7, s7, s2, s2, s9, s1, W, s7, s1, s2, s2, s7, s1, s7, s7, s9, s2, W, SET},
    {W, s0, s1, s2, s4, s4, s4, s4, s4, s4, s4, s1, s4, s0, s5, s0, s3, W, s3, s4, s1, s1, s5, s5, s1, s1, s4, s4, W, SET},
    {W, s2, s9, sp1, s2, s9, s9, s9, s3, s3, s7, s7, s2, s3, s2, s2, s3, s3, s9, s9, W, s2, s2, s3, s2, s2, s3, s9, W, SET},
    {W, s3, s3, s5, s2, s5, s5, s6, s7, s5, s5, W, s2, s3, s7, s5, s0, s7, s5, s3, s0, s7, s6, s3, s5, s5, s7, s5, W, SET},
    {W, s6, s4, s3, s3, s3, s6, s4, s6, s4, s6, s8, s3, s6, s3, s8, W, s4, s6, s3, s6, s3, s6, s8, s6, s4, s6, s4, W, SET},
    // wave 52
    {W, s3, s3, s2, W, s3, s2, s2, s1, s12, s1, W, s2, s1, s2, s12, s6, s13, s12, s3, s12, s3, s1, s12, s12, s12, s2, s3, W, SET},
    {W, s10, s11, s6, s6, s6, s0, W, s0, s3, s6, W, s10, s0, s10, s10, s6, s0, s6, s0, s3, s6, s11, s10, s10, s7, s11, s10, W, SET},
    {W, s1, s9, s6, s9, s1, s1, s8, s1, s9, s8, s6, s8, s13, s1, s8, s8, W, s6, s8, s13, s1, s13, s13, s6, s9, s1, s8, W, SET},
    {W, s3, s13, W, s13, W, s13, s13, s2, s14, s2, s13, s3, s13, s2, s14, s13, W, s13, s13, s14, s14, s13, s14, s14, s14, s13, s3, W, SET},
    {W, s2, s1, s1, s1, s0, s0, s11, s1, s11, s1, s0, s9, s11, s11, s1, s2, s11, W, s1, s2, s11, s0, s1, W, s11, s9, s1, W, SET},
    // wave 53
    {W, s2, s10, s11, s11, W, s11, s11, s2, s10, s10, s11, s13, s10, s10, s11, s2, s10, s10, s2, s10, s10, s10, s10, s10, s13, s10, s2, W, SET},
    {W, s5, s4, s3, s5, s3, s4, s5, s5, s4, s3, s2, s5, s4, s5, s3, W, s5, s8, s4, s8, s4, s5, s8, s8, s2, s3, s3, W, SET},
    {W, s14, s14, s11, s7, s13, s10, s13, s7, s7, s13, s13, s11, s13, s7, s13, s11, s11, s14, s13, s11, s14, W, s13, s14, s7, s11, s11, W, SET},
    {W, s9, s9, s7, s14, s4, s9, s4, s4, s9, s9, s9, s8, s4, s8, W, s11, s9, s11, s4, s4, s8, s8, s11, s4, s9, s8, s9, W, SET},
    {W, s4, s10, s4, s5, s5, s5, s11, s7, W, s10, s14, s10, s9, s4, s4, s5, s12, s10, s10, s5, s9, s12, s5, s10, s7, s10, s12, W, SET},
    // wave 54, boss
    {W, s10, s3, s10, W, s2, s3, s10, s3, s2, s10, s12, s3, s3, s10, W, s12, s12, s3, s3, s12, s10, W, s2, W, s3, W, BOSS, W, SET},
    {W, s0, s1, s2, s2, W, s0, s1, s2, s2, W, s0, s1, s2, s3, W, s0, s1, s2, s3, W, s0, s1, s2, s2, s1, W, BOSS, W, SET},
    {W, s0, s3, sp1, s0, s8, W, s3, W, s3, W, s8, W, s9, s3, s0, s0, s0, s8, s3, s0, W, s9, s3, s0, s0, W, BOSS, W, SET},
    {W, s12, s11, s11, s1, s3, s12, s11, s1, s11, s12, W, s1, s11, s12, s11, s12, s3, s1, s1, s3, W, s1, sp1, s11, s3, W, BOSS, W, SET},
    {W, W, s11, s11, W, W, s11, s12, s12, s11, s9, s9, s9, W, s12, s1, W, s1, W, s1, sp1, s11, s1, s12, s11, s12, W, BOSS, W, SET},
    // wave 55
    {W, sp5, W, W, sp5, W, W, sp5, sp5, W, sp5, W, sp5, W, sp5, sp5, sp5, W, sp6, sp5, W, W, W, sp1, sp5, sp6, W, W, W, SET},
    {W, sp6, sp6, sp6, W, sp5, sp6, W, sp5, W, sp5, W, sp6, W, W, W, W, sp6, W, W, sp5, sp5, W, W, W, sp6, W, W, W, SET},
    {W, sp6, W, W, sp7, W, sp6, sp7, W, W, sp7, W, W, sp7, sp7, sp7, sp6, W, sp6, sp7, W, sp6, W, W, W, sp6, W, W, W, SET},
    {W, W, sp8, W, W, W, sp8, sp7, W, sp7, sp8, W, sp8, W, W, W, sp7, sp7, W, sp8, W, W, W, W, W, sp8, sp7, W, W, SET},
    {W, sp6, W, sp6, sp6, sp6, W, W, W, W, sp6, sp6, W, W, sp0, sp5, sp5, sp0, W, sp0, W, W, W, sp6, W, sp0, W, W, W, SET},
    // wave 56
    {W, s13, s12, s7, s12, s2, W, s9, s13, s13, s9, s9, s13, W, s13, s13, s2, s12, s13, s13, s2, s9, s7, sp1, s7, s13, s13, s12, W, SET},
    {W, s1, s4, s15, s1, W, s1, s4, s4, s5, s5, s15, s15, s4, s5, s4, s1, s15, s3, s3, s15, s1, s5, s5, s1, s15, s4, s1, W, SET},
    {W, s5, s17, s17, s17, s0, W, s17, s17, s5, s5, W, W, s0, s0, s13, W, s0, s13, s17, s5, W, W, s0, s16, s3, s0, s16, W, SET},
    {W, s17, s11, s11, s11, s11, s11, s13, s11, s4, s5, s4, s17, s4, s11, s4, s11, s13, W, s11, s13, s11, s17, s11, W, s17, s11, W, W, SET},
    {W, s9, s3, s3, s1, s14, s9, s11, s9, s9, s9, s9, s14, s1, s1, s9, W, s1, s3, s1, s14, s1, s14, s14, s14, s3, s14, W, W, SET},
    // wave 57
    {W, s9, s11, s0, s4, s9, s4, s9, s9, s11, s16, s16, s11, s9, s16, s9, s9, s9, s11, s16, s11, s16, s16, s11, s9, s9, s11, s4, W, SET},
    {W, s5, s10, s11, s10, s10, s11, s3, s10, s3, s10, s10, s3, s11, s5, s10, W, s5, W, s10, s11, s3, s3, W, s3, s3, s3, s10, W, SET},
    {W, s6, W, s7, s11, s7, s7, s6, s6, s6, s7, s7, s7, s7, s7, s7, s7, s7, s6, s7, s7, s11, s7, s7, s7, s11, W, s6, W, SET},
    {W, s6, s6, s6, s5, s5, s6, s5, W, s5, s5, s6, s16, s16, s6, s6, W, s5, s16, s6, s6, s16, s16, s5, W, s5, sp1, s5, W, SET},
    {W, s16, s17, s12, s3, s17, s12, s3, s12, s17, s17, s3, s3, s16, s9, s12, s12, s16, s5, s17, s3, s3, s12, s17, s12, s16, s5, s9, W, SET},
    // wave 58
    {W, sp7, s7, s12, s12, W, W, s7, s12, s10, sp7, s10, s12, s12, sp7, s12, W, s7, W, W, W, s10, W, s7, s10, s10, s7, W, W, SET},
    {W, s12, s12, sp7, s15, s15, s12, s15, s15, s12, s15, s13, s13, W, s12, s12, W, s13, s12, s13, s12, s13, W, s12, s13, s12, W, W, W, SET},
    {W, s7, sp8, s13, s14, s11, s7, s14, s14, s14, s14, s11, W, s11, s13, s7, s14, s7, s14, s14, sp1, s14, W, s14, sp7, W, s14, s11, W, SET},
    {W, s10, s12, s13, sp7, s12, s10, s12, s12, s12, s13, sp8, s13, sp8, s13, s10, sp8, sp7, s13, s10, W, s12, s10, s13, sp7, sp7, sp7, sp7, W, SET},
    {W, s7, sp7, s10, s10, s10, W, s10, s7, s10, s7, s11, sp7, sp7, s11, s10, W, W, s7, s11, s10, s10, s10, s7, sp7, s10, s11, s11, W, SET},
    // wave 59, boss
    {W, s0, s1, s13, sp1, s0, s0, W, s1, s16, s15, W, s0, s15, s16, W, s0, s0, s1, s0, W, s1, s14, MID, sp7, s15, W, BOSS, W, SET},
    {W, sp8, s0, sp8, s0, W, s0, W, sp8, sp8, s17, s17, sp8, W, s0, MID, s0, W, W, s17, s17, W, s0, W, sp8, s0, W, BOSS, W, SET},
    {W, s0, s0, MID, s14, s0, s16, W, W, s0, W, s0, W, s14, s13, s14, s13, W, s0, s16, s16, s14, sp1, s13, W, s16, s0, BOSS, W, SET},
    {W, s14, MID, W, s16, s16, W, W, s16, s14, s16, sp1, s16, s16, s14, s16, s14, s16, s16, s16, s14, s14, s14, s16, s14, s16, W, BOSS, W, SET},
    {W, W, s15, s15, s15, s15, sp0, sp0, s15, sp1, s15, W, MID, s15, s15, sp8, s15, s15, W, sp8, W, s15, s15, s15, s15, sp8, s15, BOSS, W, SET},
    // wave 60
    {W, s0, W, W, sp8, W, s0, sp8, W, sp6, W, sp6, W, sp8, s0, sp6, s0, sp8, W, s0, sp6, s0, sp8, W, W, s0, sp8, sp6, W, SET},
    {W, W, sp0, sp6, sp8, sp5, W, sp5, sp0, sp5, W, sp8, sp5, sp0, sp5, sp5, W, W, sp8, sp5, sp5, sp5, W, sp8, sp0, sp6, sp0, W, W, SET},
    {W, sp5, s0, s0, W, W, s0, sp5, W, s0, s0, W, sp7, sp7, sp7, W, s0, W, W, sp7, s0, s0, s0, s0, sp5, W, W, sp5, W, SET},
    {W, s0, W, W, sp6, sp6, W, W, W, sp6, W, W, W, W, W, sp6, sp6, s0, s0, sp6, s0, s0, sp6, W, W, W, W, sp6, W, SET},
    {W, sp7, sp8, sp0, W, sp0, sp5, sp8, sp5, W, sp8, s0, s0, W, W, sp5, sp0, sp5, sp7, sp7, sp7, W, s0, sp7, sp7, W, sp7, sp0, W, SET},
    // wave 61
    {W, s8, s4, s13, s8, s4, s13, s4, s13, s13, s4, s8, s7, s4, s4, s4, s8, s13, s4, s9, s8, s4, s13, s7, s13, s4, s4, s7, W, SET},
    {W, s6, W, s8, s9, s9, W, s9, s9, W, s6, s6, s6, s8, s6, s9, s6, s8, s9, s8, s6, s9, s8, W, s9, s8, s8, s6, W, SET},
    {W, s18, s11, s5, s5, s11, s5, s5, s12, s12, s7, s12, s11, s12, s18, s11, W, s17, s17, s5, s17, s11, s11, s17, s7, s17, s12, s17, W, SET},
    {W, s6, s9, s9, s9, s6, s6, s3, s17, s7, s7, s15, s3, s6, s7, s17, s17, s6, s3, s6, s3, s6, s7, s17, s17, s3, s3, s3, W, SET},
    {W, s6, s12, s12, s12, s15, s15, s6, s12, s7, s6, s15, s12, s12, s12, s6, s17, s12, s12, s6, s6, s12, s17, s6, s12, s6, s7, s15, W, SET},
    // wave 62
    {W, s3, s14, s14, s14, s3, s14, s14, s6, s14, s6, s3, s14, s14, s6, s14, s6, s3, s14, s3, s6, s14, s3, s3, s14, s3, s3, W, W, SET},
    {W, s4, s11, W, s11, s11, s11, s2, s9, s2, s0, s2, s2, s10, s0, s11, W, s10, s9, s0, s10, s10, s11, s2, s11, s2, s4, s9, W, SET},
    {W, s4, sp7, s14, W, s2, sp7, s2, s5, s2, s5, s5, s5, s5, s2, s2, s2, s14, s14, s2, s2, s14, s2, s5, s14, s2, s5, sp7, W, SET},
    {W, s4, s3, s6, s14, s14, s14, s6, s6, s6, s3, s14, s3, s6, s6, s4, s4, s14, s14, s4, s6, W, s14, s6, s4, s14, s4, s6, W, SET},
    {W, s10, s19, s5, s5, sp8, s17, s5, s10, s8, s8, s17, sp8, s5, s8, sp8, s17, s17, s10, s19, s10, s19, s8, s18, s19, s17, s18, s19, W, SET},
    // wave 63
    {W, s16, sp7, sp8, s14, sp8, sp8, sp8, sp8, W, s14, s14, MID, s16, sp8, s16, sp7, s16, MID, s16, sp7, s14, sp7, W, s16, s16, sp7, sp8, W, SET},
    {W, sp0, sp5, sp5, sp0, s11, sp6, sp5, sp5, MID, s11, sp6, sp0, W, sp0, W, W, sp5, MID, sp5, sp5, sp6, s11, sp6, sp6, s11, sp5, W, W, SET},
    {W, s3, s3, W, s6, s3, W, MID, MID, s13, s3, s13, s13, W, s6, W, s12, s3, s13, s6, s6, s13, s13, s6, s6, s6, W, W, W, SET},
    {W, s12, s7, s12, s8, s8, s7, sp5, s10, s10, s7, s10, MID, W, W, MID, s7, W, s12, sp5, s10, W, s12, s7, sp5, s8, s10, s10, W, SET},
    {W, s7, s7, s14, W, s7, W, s9, s7, s9, s7, s12, W, s12, W, sp6, s14, s12, s14, s12, s14, s14, MID, s9, MID, s14, s12, s12, W, SET},
    // wave 64, boss
    {W, s0, s0, sp7, W, s18, sp0, s0, sp0, s18, s18, sp1, sp7, s18, sp7, sp7, sp7, s0, sp7, s18, sp0, s0, s18, s18, s18, s0, W, BOSS, W, SET},
    {W, s9, W, s18, s9, sp0, s18, W, sp6, W, sp6, W, s18, W, W, sp6, s9, sp0, sp1, sp6, s9, s9, sp0, s18, s18, sp6, W, BOSS, W, SET},
    {W, W, sp5, sp5, s18, s1, s2, s1, sp5, s1, W, s18, W, W, W, s2, s2, sp1, W, s1, W, s2, s18, s18, s1, s2, s18, BOSS, W, SET},
    {W, W, s18, W, s0, s19, s19, W, W, s0, s18, W, s19, W, W, s18, s0, s0, W, s18, s0, s19, s18, s19, W, W, W, BOSS, W, SET},
    {W, W, sp8, s0, s1, s0, sp8, W, W, s0, s1, sp8, sp8, sp8, s1, s1, W, sp8, s1, s0, W, s1, sp8, sp8, W, W, s0, BOSS, W, SET},
    // wave 65
    {W, s20, s2, s20, s12, MID, s12, s20, s2, s2, s20, s20, s20, MID, s12, s20, s2, s2, s20, s12, s12, s20, s12, s20, MID, s12, s20, s20, W, SET},
    {W, s14, s11, MID, s14, s14, s11, s11, s14, s11, s14, s14, s14, MID, s11, s11, s14, s14, s11, s11, s14, s11, s14, s14, s12, s11, s12, MID, W, SET},
    {W, s12, s12, s10, s12, s10, s14, s10, s12, s12, W, s12, MID, s13, s13, s10, MID, s13, s10, s10, MID, s12, s13, s10, s10, s12, s13, s12, W, SET},
    {W, s2, s12, s15, MID, s12, s15, s14, s14, s14, s14, MID, s2, s15, s12, s15, s12, s12, s12, s15, s15, s15, s12, W, s15, s12, s10, s12, W, SET},
    {W, s20, s2, s10, s10, W, s20, MID, s10, s20, s20, s10, s20, s20, s13, s10, s10, s2, s20, s20, MID, MID, s20, s2, s2, s20, s20, s20, W, SET},
    // wave 66
    {W, s21, s7, s7, s21, s20, sp7, sp7, s7, sp0, sp0, s21, s7, s7, s15, sp0, s15, s7, s7, s20, s7, s20, s21, s21, s15, s15, W, sp0, W, SET},
    {W, sp8, s21, s21, s15, W, sp8, s21, sp8, s21, W, W, W, s15, W, s15, W, s21, W, s21, s21, W, s15, W, s15, s15, W, s21, W, SET},
    {W, s20, s12, W, W, sp7, s12, s20, sp7, s12, W, W, s12, s12, s12, s20, s12, s12, s21, s12, s20, sp7, W, W, s12, s20, s21, s20, W, SET},
    {W, s20, s12, s12, s12, s12, s12, s12, s20, sp8, s21, s21, sp8, s21, s20, s20, s21, s21, sp8, s20, s20, sp8, s12, s20, s12, s20, s12, s12, W, SET},
    {W, W, s20, W, s13, s13, s20, W, s20, s13, s13, W, s15, s15, s20, s13, W, s20, sp0, s15, W, sp7, sp0, W, s13, s13, s15, W, W, SET},
    // wave 67
    {W, s21, s19, s17, s17, s19, s21, s21, s18, s18, s19, s18, s21, s17, s19, s18, s21, s18, s17, s18, s21, s18, s17, s19, s18, MID, s17, s21, W, SET},
    {W, s17, MID, s15, s22, s17, s22, s22, s18, s15, s22, s18, s22, s17, s22, s18, s17, s17, s15, s15, s15, s15, s17, s18, s22, s22, s17, s17, W, SET},
    {W, s17, s19, s22, s17, W, s22, s19, s22, s22, s17, s15, W, s19, s22, s17, s17, s15, s19, MID, s22, s15, s22, s19, s15, s17, s19, s15, W, SET},
    {W, s21, s17, s22, s18, s21, s21, s18, W, s22, s21, s21, s21, s21, MID, s22, s21, s17, s21, s20, s21, s22, s21, s18, s17, s21, s21, s20, W, SET},
    {W, s15, s15, s15, s19, s19, s22, s15, s21, s22, s19, s15, s15, s20, s15, s22, s15, s19, MID, s21, W, s20, s20, s20, s21, s21, s15, s20, W, SET},
    // wave 68
    {W, s0, s22, s11, s0, s0, s0, s22, s22, s11, s1, s22, s22, s22, s22, s11, s1, s0, s1, s0, s11, s0, s1, s0, s11, s0, s1, s22, W, SET},
    {W, s8, s8, s5, s8, s1, s3, s3, s3, s1, s1, s1, s3, s8, s1, s5, s3, s8, s8, s5, s1, s3, s5, s3, s5, s3, s8, s3, W, SET},
    {W, s3, s8, s4, s4, s0, s4, s0, s4, s4, s3, s4, s2, s4, s2, s3, s0, s8, s3, s0, s3, s3, s3, s8, s0, s3, s8, s0, W, SET},
    {W, s1, s0, s0, s9, s9, s9, s9, s8, s9, s9, s1, s0, s8, s0, s1, s0, s0, s0, s1, s9, s0, s9, s0, s9, s0, s9, s0, W, SET},
    {W, sp5, s3, s5, sp5, s3, s3, s3, s0, s2, s11, s3, sp5, s3, s0, s11, s11, s11, s0, s3, s5, sp5, s5, s3, s11, s5, s3, s11, W, SET},
    // wave 69, boss
    {W, s17, s21, s21, s17, s21, W, s9, s9, s17, s7, s3, s17, s3, s21, s9, s7, s17, s7, s7, s3, s9, s21, s7, s9, s3, W, BOSS, W, SET},
    {W, W, W, s19, s17, s18, s19, s19, s18, s19, s18, s17, s19, s9, s19, s19, s7, s19, s9, s9, s18, s17, s18, s9, s19, s9, W, BOSS, W, SET},
    {W, s7, s14, s14, s14, s7, s20, s7, s20, s14, s14, s7, W, s7, s7, s14, s20, s14, s7, s7, s14, s14, s20, s7, s7, s14, W, BOSS, W, SET},
    {W, s21, s20, s18, s18, s14, s18, s18, s18, s7, s14, s20, s21, s21, s20, s18, s7, s21, s21, s20, s20, s18, s18, s21, s20, W, W, BOSS, W, SET},
    {W, sp0, s21, s17, s3, s21, s17, s3, s3, s21, s3, s17, s21, s20, s21, s20, s17, s17, s17, s3, s17, s17, s21, sp0, s20, s3, W, BOSS, W, SET},
    // wave 70
    {W, sp7, s0, s0, W, s10, s0, W, s10, sp7, sp1, s0, s0, s10, W, s0, s10, W, sp7, W, W, sp7, s0, sp7, s10, s0, s10, W, W, SET},
    {W, W, sp5, s10, s10, W, sp8, sp5, sp8, sp8, W, W, sp8, W, sp8, sp5, sp5, W, sp5, W, sp8, W, sp5, sp5, W, s10, sp8, W, W, SET},
    {W, sp1, sp5, s0, s10, W, W, sp5, W, W, s10, W, s10, W, W, W, s10, W, sp5, sp5, W, W, sp5, W, s10, W, sp5, s10, W, SET},
    {W, W, s0, s10, sp5, W, sp6, sp6, s10, s0, sp6, W, s0, s10, s10, s10, sp6, sp5, W, W, sp5, sp5, sp6, sp6, W, W, s0, sp5, W, SET},
    {W, s10, sp7, s10, sp7, s0, s10, sp0, sp0, sp7, s10, s0, s10, sp7, sp7, s10, sp7, s0, s0, s10, s0, s10, s0, sp7, s10, sp7, sp0, sp7, W, SET},
    // wave 71
    {W, s18, s21, s11, s18, s11, s18, s11, s11, s18, s10, s11, s21, s18, s21, s10, s10, s18, s18, s21, s21, s18, s11, s21, s10, s11, s11, s11, W, SET},
    {W, s12, s19, s11, s18, s12, W, s12, s11, s18, s11, s18, s12, s18, s18, s11, s18, s12, s19, s12, s18, s19, s19, s11, s18, s12, s12, s11, W, SET},
    {W, s18, s21, s11, s11, s18, s11, s18, s18, s10, s10, s21, s11, s21, s21, s18, s18, s21, s10, s21, s10, s10, s18, s18, s21, s18, s11, s18, W, SET},
    {W, s21, s11, s13, s11, s11, s11, s21, s13, s11, s13, s11, s13, s18, s18, s18, s11, s13, s18, s18, s18, s11, s13, s13, s13, s13, s13, s18, W, SET},
    {W, s13, s12, s12, s13, s13, s14, s14, s12, s13, s14, s13, s13, s12, s13, s14, s12, s12, s14, s12, s14, s12, s14, s13, s14, s13, s13, s14, W, SET},
    // wave 72
    {W, s7, s7, W, s18, s18, s21, s21, s0, s21, s7, s21, s18, s0, s0, s21, s18, W, s21, s18, s18, s18, s7, s7, s21, s18, W, s7, W, SET},
    {W, s15, s9, s21, s21, W, W, s15, s15, s21, s15, s21, W, s15, s21, s21, s15, W, s21, s9, s15, s23, s21, s15, s21, s15, s15, s21, W, SET},
    {W, s9, W, s9, s19, s17, W, s9, s19, W, s9, s19, s23, s23, s9, s19, s19, s17, s17, s23, s9, s19, s17, s9, s17, s9, s9, s23, W, SET},
    {W, s17, W, s20, s0, s22, s22, s22, W, s0, s20, s0, s17, W, s20, s22, s22, s20, s22, s0, s22, s17, s22, s20, s17, W, s20, s22, W, SET},
    {W, s16, s23, s18, s18, s20, W, s18, s18, s23, s23, s16, s15, s20, s18, s23, s23, s15, s15, s18, s16, s16, s20, W, s20, s16, W, s18, W, SET},
    // wave 73
    {W, s2, s4, s4, s9, s9, W, s2, s2, s4, s4, s9, s4, s9, W, s9, W, s2, s9, s4, W, W, s9, W, s2, W, s4, s9, W, SET},
    {W, s2, s24, s3, s24, s3, s3, s20, s24, s20, s24, W, s3, W, s2, W, s3, s20, s2, W, s20, W, s3, s24, W, s3, s3, s20, W, SET},
    {W, s24, s6, W, W, s6, s6, W, W, s6, s24, s6, W, s6, s6, s24, s6, W, s24, W, W, W, s24, W, W, s6, s6, s24, W, SET},
    {W, s23, s3, s20, s20, W, W, s24, s3, s20, s20, W, s20, s24, s3, s23, W, s3, s23, s24, s3, s23, W, s23, s20, s23, s24, W, W, SET},
    {W, W, s20, W, s12, s12, W, W, W, s20, W, s22, s22, s22, s22, s12, s20, s22, s12, s20, s22, W, s20, W, s20, W, W, s12, W, SET},
    // wave 74, boss
    {W, s13, s12, sp8, MID, sp8, s12, s12, s13, sp8, sp8, s13, s12, sp8, s13, W, sp8, sp8, s12, s12, sp8, s13, s12, sp8, s13, s13, W, BOSS, W, SET},
    {W, s13, sp7, s13, s13, sp8, sp7, sp8, sp8, W, W, MID, s13, sp7, sp8, s12, sp7, s12, sp7, sp8, s12, sp7, W, s13, s12, s13, s13, BOSS, W, SET},
    {W, s12, W, sp7, s12, s13, s13, sp7, s13, s12, s12, s13, s13, sp7, sp7, s12, s13, s13, sp7, sp7, s12, MID, W, sp7, s12, s13, W, BOSS, W, SET},
    {W, sp8, W, sp7, s13, sp7, sp8, s12, MID, sp7, sp7, W, W, sp8, s13, sp7, W, s13, sp8, s13, sp7, s13, sp8, s13, sp7, s12, s13, BOSS, W, SET},
    {W, W, s12, sp7, sp7, s12, W, sp7, s12, sp7, s12, W, sp7, s13, s12, s13, s13, s12, sp7, s12, s13, sp7, s13, MID, s12, s13, sp7, BOSS, W, SET},
    // wave 75
    {W, sp6, sp8, sp5, sp7, sp5, sp7, sp5, sp7, sp6, sp7, sp7, sp5, sp5, sp7, sp5, sp5, sp5, sp5, sp7, sp6, s0, sp6, sp7, s0, sp6, sp8, sp5, W, SET},
    {W, sp6, sp6, sp6, W, W, W, W, sp7, sp6, sp7, sp7, sp6, W, sp6, sp7, sp6, W, sp7, sp7, sp1, W, s0, sp7, sp7, sp6, sp6, W, W, SET},
    {W, sp5, sp5, sp0, sp0, sp0, sp6, sp6, s11, sp0, sp5, sp0, s11, sp5, sp5, sp5, sp6, sp6, s11, s11, sp1, sp0, sp1, sp6, s11, sp6, s11, s11, W, SET},
    {W, W, sp6, W, W, W, sp6, W, W, W, sp6, W, W, W, sp6, sp6, sp6, W, W, sp6, sp6, sp6, W, sp1, W, W, sp6, s0, W, SET},
    {W, sp1, sp0, sp0, sp7, sp6, sp0, sp0, W, sp6, W, sp6, sp6, W, W, sp0, sp7, sp7, W, sp7, sp6, sp7, W, sp7, sp0, sp7, sp6, sp0, W, SET},
    // wave 76
    {W, s20, s20, sp2, s19, s12, s12, s12, sp2, sp2, s20, s12, sp2, MID, s19, s20, s20, s20, sp2, s19, s20, s20, s12, s19, MID, s19, s12, sp2, W, SET},
    {W, s15, sp2, W, s15, s15, sp2, s15, s9, s19, s9, MID, s15, s17, sp2, s9, s9, s17, s15, s19, s15, sp2, MID, s19, s17, s9, s15, sp2, W, SET},
    {W, s12, s17, s17, s17, s17, s12, s17, s13, s17, s12, s17, s12, s12, s12, s12, MID, s17, s13, s12, s12, s13, s17, s17, s12, MID, s13, s17, W, SET},
    {W, sp2, s20, s20, s17, W, s19, s15, s17, s15, MID, s17, s15, W, s20, s20, s17, s19, s20, s20, s20, s17, s20, s20, sp2, MID, sp2, s15, W, SET},
    {W, s13, s13, s13, s14, sp2, s14, s15, MID, W, s13, s13, s20, s14, s13, s13, s20, MID, sp2, s9, sp2, W, s14, s14, s14, s14, s14, s20, W, SET},
    // wave 77
    {W, s15, sp3, sp4, sp2, s15, sp4, sp3, s0, s4, sp3, sp4, sp3, sp2, sp2, s4, sp4, sp4, sp3, sp2, s0, sp3, sp2, sp2, sp4, sp4, s15, sp3, W, SET},
    {W, s2, sp3, sp2, s8, sp3, sp3, s2, sp3, sp3, sp3, sp2, sp3, sp2, sp2, s8, sp2, sp3, s8, sp3, sp3, s2, sp3, s8, sp3, sp3, sp3, s2, W, SET},
    {W, W, s10, s5, sp3, sp3, s10, s10, W, sp3, s10, s5, s8, s5, sp4, s5, sp4, s10, W, sp3, s10, W, sp3, sp3, s10, W, s5, sp3, W, SET},
    {W, sp3, s10, s10, s0, sp3, s4, sp3, s3, s10, sp2, sp3, s4, s3, s4, s3, sp2, sp2, s10, sp2, s4, s0, sp2, s3, s10, sp2, sp2, sp2, W, SET},
    {W, s6, sp3, W, s0, s4, sp3, s0, s4, sp3, s0, s6, W, s4, s6, s4, s0, s4, W, W, sp3, s0, sp3, s6, s6, s0, s0, s6, W, SET},
    // wave 78
    {W, s21, W, s23, s24, s21, s23, s24, s24, s23, s23, W, sp4, s23, s21, W, s24, s24, s23, W, s24, W, s21, sp4, s21, W, s23, s23, W, SET},
    {W, W, s22, sp4, s20, s16, s16, sp2, s20, s22, s20, s20, s20, sp2, s22, sp2, sp4, sp4, sp2, sp2, W, sp2, sp4, sp2, sp4, s20, s16, s20, W, SET},
    {W, sp2, W, sp4, s21, W, s21, W, sp4, W, s21, W, W, sp4, s21, W, s21, W, s21, W, sp2, W, sp4, W, s21, W, sp2, s21, W, SET},
    {W, W, s20, s24, s20, sp4, s23, sp2, s20, s24, s23, s23, s24, s20, sp4, s20, s24, sp2, s23, W, sp2, s24, s23, s24, s20, s24, s24, s20, W, SET},
    {W, sp4, sp4, sp4, s13, sp2, s22, sp2, s16, sp4, s16, s22, sp4, sp2, sp4, s22, sp4, s16, s22, sp4, s22, s22, s13, s22, sp4, s20, sp4, sp4, W, SET},
    // wave 79, boss
    {W, sp5, s0, s0, sp8, W, W, MID, W, sp8, sp8, W, s0, s0, sp8, W, W, W, W, sp8, W, sp8, sp8, MID, sp5, sp8, W, BOSS, W, SET},
    {W, W, sp0, sp0, MID, sp0, sp0, s1, sp0, sp0, sp0, sp0, W, MID, W, W, W, W, sp0, W, s1, W, s1, W, W, sp0, W, BOSS, W, SET},
    {W, sp5, W, MID, W, sp5, s1, sp5, W, sp5, W, s1, sp7, W, W, W, s0, sp5, W, s0, s1, sp5, W, W, s0, sp7, MID, BOSS, W, SET},
    {W, sp7, sp8, MID, sp8, sp8, s1, MID, sp7, sp8, W, sp8, sp7, W, W, W, sp8, sp8, W, s1, W, sp7, W, W, sp7, W, sp7, BOSS, W, SET},
    {W, sp7, W, s1, sp7, sp7, sp7, W, MID, W, sp7, sp7, W, W, sp7, W, sp7, s1, MID, W, W, sp7, sp7, s1, sp7, sp7, W, BOSS, W, SET},
    // wave 80
    {W, s19, W, W, W, s19, W, s6, s7, s19, s7, s7, W, s6, W, W, s7, s6, s19, s6, s19, W, W, W, W, s6, s7, s7, W, SET},
    {W, W, s14, W, s8, s7, s7, W, s14, s14, s14, s9, W, s7, s8, s7, s9, s8, s9, s7, s9, W, s14, W, W, s9, s7, s9, W, SET},
    {W, W, s25, s8, s25, W, s8, s8, W, W, W, s25, s8, s25, s8, s25, s25, s25, W, W, s8, W, W, W, W, s25, s25, W, W, SET},
    {W, s19, W, s20, s20, s14, s20, s19, s19, W, s14, s14, W, s20, s20, s19, W, s19, W, s19, W, W, s20, W, s20, s14, W, s19, W, SET},
    {W, s25, W, W, s14, W, s14, s19, s14, s14, s14, s14, s25, s19, s25, s14, W, W, W, W, W, s14, s25, s25, s14, W, W, s25, W, SET},
    // wave 81
    {W, W, s10, s10, sp2, s26, s26, s10, s10, s12, W, W, s10, sp2, s10, s26, s12, sp2, W, s12, s26, s10, s12, W, s12, s10, W, s12, W, SET},
    {W, s11, s11, s11, s10, s12, s12, sp2, s10, s10, s11, s12, W, sp2, W, sp2, sp2, s10, W, W, s12, s11, s10, s11, s12, s10, s11, s11, W, SET},
    {W, sp9, W, sp9, s26, sp9, s26, sp9, s26, sp9, W, s26, W, s26, s26, s26, sp9, s26, W, sp9, s26, sp9, s26, sp9, sp9, sp9, sp9, s26, W, SET},
    {W, s11, s12, s11, s11, s26, sp8, W, W, s11, s12, s12, s12, s11, sp8, sp8, s26, W, s11, W, s26, sp8, s11, s26, W, s26, s12, s12, W, SET},
    {W, sp2, s11, W, sp8, s10, sp8, sp8, s11, sp7, sp8, sp7, sp7, s10, s11, sp2, s10, sp2, s12, sp8, sp2, sp2, sp8, s11, s12, W, sp2, s10, W, SET},
    // wave 82
    {W, W, s20, W, s20, s3, s3, s3, s26, s26, s20, W, s3, W, W, W, s26, s20, W, s20, s26, W, s3, s26, s26, s3, W, s26, W, SET},
    {W, s24, s2, s3, s2, s2, W, W, s24, s24, s13, s24, W, s24, s2, s2, s24, s13, s13, W, s24, s3, W, s13, s3, W, W, W, W, SET},
    {W, W, s26, s12, s3, s20, s12, s12, W, s20, s20, W, s20, W, s3, s3, s20, W, W, W, s12, s12, W, s12, s20, s12, s3, s26, W, SET},
    {W, W, s12, s2, s9, s12, s2, s9, W, s2, s12, s13, s13, s2, W, s9, s9, s13, s2, W, s9, s12, W, s9, s12, W, s12, s12, W, SET},
    {W, W, s25, W, W, s25, s12, W, s12, s25, s2, s25, s25, s25, s2, s25, s12, s2, s12, s2, s2, W, s2, s2, s12, s25, W, W, W, SET},
    // wave 83
    {W, s2, W, s10, s2, W, W, W, sp5, W, W, s10, W, W, s24, s10, W, s10, W, s10, s2, s10, s10, W, W, W, s10, s24, W, SET},
    {W, s1, s1, s1, s1, s3, W, W, s1, W, s3, s3, s3, s3, W, W, W, W, s3, s3, W, W, s3, s3, W, s1, s1, W, W, SET},
    {W, W, s1, s10, s3, W, s1, s1, W, s3, s1, W, s1, s10, s1, W, W, s3, W, W, W, W, W, s10, W, s1, s3, s10, W, SET},
    {W, W, s10, W, W, W, W, s10, s3, W, s10, W, W, W, s10, W, s10, s10, W, W, W, s3, s3, W, W, s10, s10, s10, W, SET},
    {W, s0, W, W, s24, s0, s0, s2, s24, W, W, s0, s2, s2, s24, s24, s0, s0, W, W, W, s0, W, s0, W, s2, W, W, W, SET},
    // wave 84, boss
    {W, s27, W, W, W, s18, s18, s19, MID, s0, s18, W, s27, s19, s27, s19, W, s0, W, W, s18, W, s19, s19, s18, s19, W, BOSS, W, SET},
    {W, W, s23, s1, W, MID, W, W, s23, s27, W, W, W, s27, W, W, s1, s23, s1, s1, s23, W, s27, W, W, s23, W, BOSS, W, SET},
    {W, W, W, s0, s27, s0, W, W, W, s0, s27, s27, W, s0, s27, W, W, s0, W, W, s0, s0, W, MID, s27, W, W, BOSS, W, SET},
    {W, s27, s26, s26, s26, W, W, s26, s27, W, MID, W, s26, W, s27, s26, W, W, s26, W, W, W, s26, W, s26, W, W, BOSS, W, SET},
    {W, s17, W, W, s9, s17, W, W, s27, W, W, s9, MID, s17, s27, s17, s17, s9, W, s17, W, s17, W, s9, W, s27, W, BOSS, W, SET},
    // wave 85
    {W, sp7, sp3, s0, sp7, sp3, sp6, sp5, sp6, sp3, sp5, s0, sp7, sp3, s0, s0, sp3, sp7, sp3, sp6, sp7, sp5, sp7, sp5, sp3, sp1, sp7, sp6, W, SET},
    {W, sp4, s0, sp8, s1, sp4, sp5, s0, sp4, sp5, sp4, sp5, sp4, s1, sp5, sp4, sp4, sp8, sp8, s1, s0, sp8, sp5, s0, sp4, sp8, s0, sp4, W, SET},
    {W, W, sp3, W, sp4, W, s1, s1, sp3, W, W, sp3, W, sp4, sp3, W, sp4, sp4, sp4, W, sp4, sp3, W, sp4, sp4, sp4, s1, sp4, W, SET},
    {W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, W, W, sp0, W, W, W, sp0, sp0, W, W, W, SET},
    {W, sp8, sp8, sp7, sp2, sp5, sp2, sp7, sp7, sp8, sp5, sp2, sp8, sp2, sp7, sp8, sp8, sp7, sp5, sp2, sp7, sp2, sp2, sp7, sp5, sp1, sp8, sp7, W, SET},
    // wave 86
    {W, s9, s12, sp7, s12, s12, s9, s12, sp7, W, sp7, s13, s13, s13, sp7, W, s13, sp7, s9, s12, s13, W, s13, sp7, W, s12, s12, s13, W, SET},
    {W, W, s10, s6, s12, s10, s6, W, s10, s6, sp8, s12, sp7, s10, s10, sp7, sp8, s6, sp8, sp7, s6, sp7, sp8, s6, s12, s10, s12, s6, W, SET},
    {W, s11, s14, s10, s10, s10, s10, s10, s12, s6, s14, s12, s10, s14, W, s11, s14, s10, s10, s12, W, s6, W, s14, s6, s10, s11, s14, W, SET},
    {W, s11, s11, s6, sp7, s12, s12, s11, W, W, sp7, s11, sp7, sp7, W, s6, s11, s6, sp7, s6, s6, s6, s12, s6, s6, W, s6, W, W, SET},
    {W, W, s12, s12, s14, s12, s14, s12, s14, s12, s12, sp8, W, s12, s14, sp8, sp7, sp8, sp7, sp8, W, s14, sp8, s14, sp8, s12, s12, sp8, W, SET},
    // wave 87
    {W, sp2, s19, s16, s16, sp2, sp3, sp2, s16, s16, sp3, s16, s16, s16, s19, sp2, s19, s19, s19, sp3, s19, s16, sp2, s19, s19, sp2, sp3, sp3, W, SET},
    {W, sp3, s23, sp3, s23, s23, sp3, s23, s16, sp3, s23, sp3, s15, s23, sp3, s15, s16, s16, s16, s16, s23, s15, sp3, s15, s15, s15, s16, s16, W, SET},
    {W, sp3, sp3, sp3, s15, s15, sp3, sp2, s15, sp2, sp3, s18, sp2, sp2, s15, sp3, sp3, sp2, sp2, s15, sp3, sp2, sp2, s15, s18, sp2, sp2, s18, W, SET},
    {W, sp2, s23, sp2, s23, s23, sp3, s16, sp2, sp3, sp3, s16, s23, sp3, sp3, sp3, sp2, s23, s17, sp2, s16, sp3, sp3, s17, s17, s17, sp3, sp3, W, SET},
    {W, sp2, s23, sp2, sp2, sp2, sp3, s23, sp2, s23, sp2, sp3, s23, s16, s23, s16, s23, sp2, sp2, sp3, sp3, sp2, sp2, s23, s16, sp2, sp3, sp2, W, SET},
    // wave 88
    {W, s19, W, W, s19, s26, W, s26, W, W, s19, s19, s19, W, s19, s26, s26, s19, W, s19, s19, W, W, W, s26, W, W, W, W, SET},
    {W, s25, W, W, s25, W, s18, W, s18, W, s26, s25, s26, s25, s26, s18, s26, W, W, s18, W, s25, s18, W, W, s18, W, W, W, SET},
    {W, W, W, s26, s26, W, W, W, s26, W, s26, W, s26, W, s18, W, W, s18, W, W, W, W, s26, W, s26, W, W, s26, W, SET},
    {W, s18, s25, s24, s25, s18, W, W, s24, W, W, s25, W, s24, W, s25, s18, s18, W, s18, s24, s24, s25, s25, s18, s24, s18, W, W, SET},
    {W, W, s19, s25, s19, W, W, s25, s18, s19, s18, s19, s19, s19, s25, s18, s19, s18, s25, s18, W, s19, s19, W, s19, W, W, W, W, SET},
    // wave 89, boss
    {W, s22, sp7, s9, sp8, sp7, s22, s22, s9, sp7, W, sp7, sp7, sp8, s22, sp8, sp7, s9, sp8, s9, sp7, s22, s22, sp7, sp8, sp7, W, BOSS, W, SET},
    {W, s21, s21, sp3, s22, s21, s9, s22, W, s21, s22, sp3, s22, s9, s21, s9, sp3, W, s21, s21, s9, s22, s22, s22, s22, s9, W, BOSS, W, SET},
    {W, s22, s9, s22, sp3, sp3, s9, s21, sp7, s21, sp3, s9, s22, s22, sp7, W, s22, s21, sp3, s21, W, s9, s9, s9, s22, s21, W, BOSS, W, SET},
    {W, sp7, sp7, sp7, s22, s22, s22, s9, s9, sp7, sp7, sp7, W, sp7, s9, W, s9, s9, s22, s22, s22, sp7, W, s9, W, s9, W, BOSS, W, SET},
    {W, s9, s9, s9, s9, s21, s9, sp8, s9, sp8, s9, s21, s21, s9, sp8, sp8, s21, W, sp8, s9, s21, s9, sp8, s9, s9, W, W, BOSS, W, SET},
    // wave 90
    {W, sp7, sp3, s0, sp7, sp3, sp6, sp5, sp6, sp3, sp5, s0, sp7, sp3, s0, s0, sp3, sp7, sp3, sp6, sp7, sp5, sp7, sp5, sp3, sp1, sp7, sp6, W, SET},
    {W, sp4, s0, sp8, s1, sp4, sp5, s0, sp4, sp5, sp4, sp5, sp4, s1, sp5, sp4, sp4, sp8, sp8, s1, s0, sp8, sp5, s0, sp4, sp8, s0, sp4, W, SET},
    {W, W, sp3, W, sp4, W, s1, s1, sp3, W, W, sp3, W, sp4, sp3, W, sp4, sp4, sp4, W, sp4, sp3, W, sp4, sp4, sp4, s1, sp4, W, SET},
    {W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, sp0, W, W, W, W, W, sp0, W, W, W, sp0, sp0, W, W, W, SET},
    {W, sp8, sp8, sp7, sp2, sp5, sp2, sp7, sp7, sp8, sp5, sp2, sp8, sp2, sp7, sp8, sp8, sp7, sp5, sp2, sp7, sp2, sp2, sp7, sp5, sp1, sp8, sp7, W, SET},
    // wave 91
    {W, W, s8, MID, W, W, W, W, W, MID, s8, s8, W, MID, s8, s8, s8, s8, W, s8, W, sp4, sp4, sp4, W, s8, W, MID, W, SET},
    {W, sp8, s4, s6, sp3, sp3, s5, sp4, MID, W, s5, MID, s6, sp3, MID, sp8, sp3, sp3, MID, W, s6, sp4, s4, s5, s5, s5, s4, s5, W, SET},
    {W, sp7, s6, W, sp3, MID, sp3, s3, s6, W, sp3, W, s4, sp7, sp3, s6, s3, sp7, MID, s4, W, s6, MID, sp7, sp3, s3, W, MID, W, SET},
    {W, s5, MID, s6, W, sp4, sp4, s6, MID, s6, MID, W, W, sp4, sp4, W, MID, s6, W, s5, s5, W, W, s5, W, W, W, W, W, SET},
    {W, sp3, W, sp3, sp8, W, W, sp3, sp3, sp3, sp3, sp3, sp3, sp8, MID, W, W, sp3, W, MID, sp3, sp8, W, MID, W, sp3, W, MID, W, SET},
    // wave 92
    {W, sp7, W, sp7, sp8, W, s19, W, sp7, s25, s19, sp8, s25, sp7, W, s19, sp7, s25, s25, W, W, sp8, s25, s19, sp8, s25, W, sp8, W, SET},
    {W, s19, sp7, s19, s26, sp8, W, W, W, sp7, sp7, s26, s19, sp7, W, s26, s26, W, s19, sp8, s19, W, s26, s19, sp7, sp8, s19, W, W, SET},
    {W, sp7, sp8, sp7, sp7, sp7, sp7, sp7, sp8, sp7, sp7, W, sp7, sp8, s25, s24, sp8, sp8, s25, s24, sp8, sp8, sp8, W, sp8, sp8, sp8, s25, W, SET},
    {W, sp7, sp8, s19, s19, sp8, s19, s19, sp8, s18, sp7, sp7, s18, s19, sp8, sp7, sp8, s18, s19, sp8, W, W, sp8, s19, sp7, sp8, W, s19, W, SET},
    {W, sp7, s19, s18, s19, sp8, sp8, sp8, s25, s25, s18, s25, s25, s25, s19, s25, s18, sp8, s18, sp8, sp7, s19, s25, W, sp8, s25, sp8, s25, W, SET},
    // wave 93
    {W, sp4, sp5, sp5, sp3, s8, sp3, sp5, sp3, sp4, sp4, sp4, sp3, sp5, s8, sp3, sp5, s8, s7, sp5, s7, sp5, MID, sp5, s8, sp4, s7, s8, W, SET},
    {W, sp3, sp5, sp2, sp3, W, s8, s8, sp3, sp2, sp5, sp2, sp2, sp2, s2, sp5, s2, sp3, sp2, sp3, sp3, s8, s8, sp2, s2, MID, sp2, s2, W, SET},
    {W, s22, s3, sp3, sp3, s6, s9, W, s3, s6, sp3, MID, sp3, s3, s3, sp4, s3, sp3, sp4, s6, s22, s9, s3, s6, s22, sp3, sp4, sp4, W, SET},
    {W, sp5, s4, sp2, sp2, s5, s4, s6, s4, sp5, s5, s6, MID, s4, s8, s8, sp2, sp2, W, s5, s6, s5, s5, s8, s4, s4, sp2, s4, W, SET},
    {W, sp5, sp3, s7, sp3, W, sp5, s9, sp2, sp5, sp3, sp5, sp2, MID, sp2, sp3, s7, s7, sp2, s9, sp5, sp5, sp2, sp5, sp3, s9, s9, W, W, SET},
    // wave 94, boss
    {W, s26, s26, s26, s21, s21, s26, s21, s26, s21, s26, s21, s26, s21, s21, s26, s26, W, s26, s26, s21, s21, s26, s26, s26, s26, W, BOSS, W, SET},
    {W, s26, s21, s26, s26, s21, s26, s21, W, s21, s26, s21, s26, s21, s26, s21, s21, s26, s21, s21, s21, s26, s26, s26, s21, s26, W, BOSS, W, SET},
    {W, s21, s21, s21, s26, s21, s21, s21, s21, s26, s21, s21, s26, s21, s26, W, s21, s21, s26, s26, s26, s21, s21, s21, s21, s26, W, BOSS, W, SET},
    {W, s21, s26, s26, s26, s21, s26, s21, s21, s26, s21, s21, W, s26, s21, s26, s26, s26, s26, s26, s26, s21, s21, s21, s21, s26, W, BOSS, W, SET},
    {W, W, s26, s26, s21, s21, s26, s26, s26, s21, s26, s26, s26, s21, s26, s21, s26, s21, s21, s26, s26, s21, s26, s26, s21, s21, W, BOSS, W, SET},
    // wave 95
    {W, sp5, sp5, sp7, sp5, sp5, sp6, sp5, sp5, sp6, sp5, sp5, sp7, sp5, sp5, sp6, sp8, sp5, sp5, sp6, sp6, sp7, sp5, sp5, sp5, sp6, sp8, sp6, W, SET},
    {W, sp5, sp6, sp5, sp6, sp7, sp5, sp5, sp5, sp7, sp7, sp5, sp6, sp5, sp5, sp5, sp5, sp5, sp7, sp7, sp6, sp6, sp6, sp7, sp6, sp6, sp7, sp7, W, SET},
    {W, sp8, sp6, sp6, sp7, sp8, sp6, sp5, sp6, sp8, sp5, sp6, sp6, sp8, sp5, sp7, sp6, sp7, sp7, sp8, sp8, sp8, sp6, sp5, sp8, sp7, sp7, sp6, W, SET},
    {W, sp7, sp5, sp5, sp7, sp5, sp7, sp6, sp5, sp6, sp6, sp7, sp5, sp6, sp6, sp7, sp6, sp6, sp7, sp5, sp7, sp5, sp5, sp7, sp7, sp5, sp7, sp7, W, SET},
    {W, sp8, sp5, sp5, sp6, sp7, sp6, sp8, sp8, sp5, sp5, sp6, sp5, sp8, sp8, sp5, sp7, sp6, sp7, sp5, sp7, sp5, sp5, sp6, sp5, sp8, sp5, sp7, W, SET},
    // wave 96
    {W, W, s7, W, s10, W, s10, W, W, MID, W, s21, s21, s15, s8, s15, W, s8, s21, MID, s8, s8, s10, s15, s7, s7, W, s15, W, SET},
    {W, s14, W, W, s7, s14, s7, W, W, s7, s7, s7, W, MID, s7, s14, W, s8, s15, s8, s15, s7, s15, W, s14, MID, s14, W, W, SET},
    {W, s11, s10, MID, s10, s14, W, s14, W, s14, W, W, W, MID, s10, W, s14, s11, W, s10, s14, W, W, s10, s11, s10, W, s14, W, SET},
    {W, W, W, s11, s7, W, s7, W, s7, s8, s7, s7, W, W, W, s7, s7, s11, s8, MID, MID, W, W, s11, s7, s8, s7, s11, W, SET},
    {W, s8, W, s14, s14, s8, W, s8, W, W, MID, W, s8, s14, s8, W, W, s14, s8, W, W, s8, s8, MID, s8, s8, s14, s14, W, SET},
    // wave 97
    {W, s19, s19, s2, s25, W, s18, W, W, s18, s2, s19, W, W, s19, W, W, W, W, s19, W, s19, s2, W, W, s18, s2, s25, W, SET},
    {W, W, W, s2, s3, W, s23, s23, s15, W, W, s15, s2, W, s3, W, s2, s23, W, s23, s2, W, W, W, s2, s23, s23, s23, W, SET},
    {W, s19, W, W, s2, W, s2, W, W, s2, s19, s2, s2, s19, s2, W, s19, s2, s19, W, W, s2, W, W, s19, s19, W, s2, W, SET},
    {W, W, s17, s22, s17, s17, s9, s22, W, s9, W, s17, W, s17, W, s9, W, s17, W, s22, W, W, W, W, s17, s17, s9, s9, W, SET},
    {W, s19, s25, s25, s19, s25, W, s18, s3, W, s3, s25, W, W, s25, s18, s3, s3, W, s18, s3, W, s25, s18, s18, s25, s19, s25, W, SET},
    // wave 98
    {W, s14, s14, s26, s25, s26, s26, s26, sp5, s26, W, s14, s26, s14, s26, s14, W, sp5, sp5, s25, sp5, s14, sp5, W, s14, W, MID, MID, W, SET},
    {W, sp5, sp5, MID, sp5, W, sp5, s6, MID, sp5, sp5, sp5, sp5, W, sp5, W, W, W, s6, sp5, W, s6, sp5, sp5, sp5, s6, sp5, sp5, W, SET},
    {W, s6, W, s25, W, W, MID, MID, W, s25, s6, s25, s25, W, s13, W, s13, s6, W, s25, s25, s25, s6, s13, W, s6, W, s13, W, SET},
    {W, W, s6, s6, W, W, W, s6, W, W, s6, s6, s24, s14, MID, W, s14, MID, s6, W, W, s24, s6, s14, W, W, s6, W, W, SET},
    {W, s26, W, W, W, s12, W, s12, W, W, s12, s12, s13, MID, W, W, s26, W, s13, W, W, s12, s26, s13, W, W, MID, s13, W, SET},
    // wave 99, big boss
    {W, sp0, s21, s0, s21, sp7, s21, sp0, s21, sp7, s21, sp1, s21, W, W, BOSS, sp4, sp4, sp4, sp4, sp4, sp4, sp4, sp4, W, W, W, BIG, W, SET},
    {W, s21, W, sp8, s0, W, s21, sp8, s21, sp1, W, sp8, s0, s0, s21, BOSS, sp8, s21, s0, sp8, W, s21, s0, s0, s21, sp1, W, BIG, W, SET},
    {W, sp0, s21, s0, s21, sp7, s21, sp0, s21, sp7, s21, sp1, s21, W, W, BOSS, sp4, sp4, sp4, sp4, sp4, sp4, sp4, sp4, W, W, W, BIG, W, SET},
    {W, sp4, W, s0, s0, sp7, sp4, sp8, sp7, sp7, s0, sp4, sp7, sp7, W, BOSS, sp8, sp4, sp8, W, sp4, sp7, sp1, sp8, sp4, W, W, BIG, W, SET},
    {W, sp4, sp7, sp7, sp4, s21, sp4, sp4, s21, s21, W, sp1, W, s21, sp7, BOSS, W, s21, s0, W, sp1, s0, sp7, sp7, s0, s0, W, BIG, W, SET},
};

}  // namespace

// This is how the rest of the program reaches the scripts: kScripts is in the unnamed namespace
// and cannot be named from another source file, while this function has external linkage. The
// array has static storage duration and is constexpr, so it needs no setup call, exists for the
// whole run and cannot be changed by a caller. The function takes no wave or variant, so the
// caller works out the index: wave * 5 + variant, with wave in 0..99 and variant in 0..4. A
// variant of 5 would not fail by itself; for wave 3 it gives 20, which is wave 4's first script.
game::WaveTable waveTable() { return kScripts; }

}  // namespace content
