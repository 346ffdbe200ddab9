#pragma once
// Small pictures shared by the pick-ups and the UI: gems, the bomb, the special weapons'
// pictograms and a few block letters.
#include <string_view>

#include "content/art/Canvas.h"

namespace content::art {

// A cut gem, `r` pixels from its centre to its widest point.
void drawGem(Canvas& c, Vec2 centre, float r, Color body);
void drawBombGlyph(Canvas& c, Vec2 centre, float r);
// The pictogram of special weapon 1..13 in `ink`, fitting a circle of radius r.
void drawWeaponGlyph(Canvas& c, int weapon, Vec2 centre, float r, Color ink);
// The colour that stands for special weapon 1..13 (0: a neutral grey).
Color weaponColour(int weapon);
// A raised round badge: outline, bevelled body in `body`, a lighter rim.
void drawBadge(Canvas& c, Vec2 centre, float r, Color body);
// Block capitals, digits and "! + -" for the few words drawn into pictures (lower case is drawn
// as capitals); `height` is the cap height in pixels, the text is centred on `centre`. Any other
// character leaves a gap.
void drawWord(Canvas& c, std::string_view word, Vec2 centre, float height, Color fill, Color edge);

}  // namespace content::art
