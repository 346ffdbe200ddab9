#pragma once
// The building blocks of the scenes' screen layouts: boxes at an anchor of their parent in
// reference pixels (1080 x 1920, y up), pictures, labels, buttons and canvases.
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui_kit {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::TextAnchor;

// A box at an anchor of its parent, in reference pixels, y up.
struct Box {
    Vec2 anchor;
    Vec2 size;
    Vec2 pos{};
    Vec2 pivot{0.5f, 0.5f};
};

inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.72f};
// The ground of a panel that takes the whole screen with its own controls: opaque, so that
// neither the battle's HUD nor a panel or tip underneath reads through between them.
inline constexpr Color kCover{0.03f, 0.04f, 0.07f, 1.0f};

GameObject* node(GameObject* parent, const char* name, const Box& b);
// Stretched over its parent, inset on every side.
GameObject* filling(GameObject* parent, const char* name, float inset = 0.0f);
// Pictures let presses through unless they belong to a button or toggle.
eng::ui::Image* picture(GameObject* o, std::string_view sprite, bool takesPresses = false);
eng::ui::Text* label(GameObject* o, int fontSize, TextAnchor align, Color colour = kWhite);
// Rings a label that stands on a coloured button with an opaque black outline and gives it back.
// White reads at under 3:1 on the green buttons and at 4:1 on the blue ones, and the game
// recolours some of these labels (prices in yellow, lime or red, owned in grey); against the
// outline around its glyphs any light colour reads at 4.5:1 or better.
eng::ui::Text* onButton(eng::ui::Text* t);
eng::ui::Button* button(GameObject* o, std::string_view sprite);
// A round button with an icon in the middle.
eng::ui::Button* iconButton(GameObject* parent, const char* name, const Box& b, std::string_view icon);
// A wide button with a label on it.
eng::ui::Button* textButton(GameObject* parent, const char* name, const Box& b, std::string_view text);
GameObject* buildCanvas(eng::Engine& e, const char* name, int order);

// The panel that every gem payout outside the battle shows, on a shade over the whole of `area`.
// Neither takes presses, so the screen under it goes on working while it shows.
struct GiftPanel {
    eng::ui::Image* image;
    eng::ui::Text* amount;
};
GiftPanel giftPanel(GameObject* area, Vec2 at);
// What every screen outside the battle starts with: the camera and the global state.
void buildScreenBase(eng::Engine& e);

// A click calls fn on the component while it lives.
template <class T>
void onClick(eng::ui::Button* b, T& target, void (T::*fn)()) {
    eng::Ref<T> ref(&target);
    b->onClick.add([ref, fn] {
        if (T* t = ref.get()) (t->*fn)();
    });
}

// A click calls fn with the binding's argument on the component while it lives.
template <class T, class A>
void onClick(eng::ui::Button* b, T& target, void (T::*fn)(A), A arg) {
    eng::Ref<T> ref(&target);
    b->onClick.add([ref, fn, arg] {
        if (T* t = ref.get()) (t->*fn)(arg);
    });
}

}  // namespace content::ui_kit
