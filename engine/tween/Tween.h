#pragma once
// Tweens of an object's transform, of a renderer's or UI element's colour, of a UI rectangle's
// anchored position and of a number through a setter. Each call captures the target's current
// value as its start and returns a weak handle for the options (see TweenHandle.h); the timing
// rules are in Tweens.h. A missing target, or an engine without the Tweens module, is logged and
// gives an inactive handle.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace eng {

class GameObject;
class Component;
class SpriteRenderer;
namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui

namespace tween {

// World position, or one world axis (the other is left to whoever moves it).
TweenHandle moveTo(GameObject* obj, Vec2 to, float duration);
TweenHandle moveX(GameObject* obj, float to, float duration);
TweenHandle moveY(GameObject* obj, float to, float duration);
// Position in the parent's space.
TweenHandle localMoveTo(GameObject* obj, Vec2 to, float duration);
TweenHandle localMoveX(GameObject* obj, float to, float duration);
TweenHandle localMoveY(GameObject* obj, float to, float duration);
// Local z rotation in degrees, the shorter way round (a target of 485 from 0 turns by +125).
TweenHandle rotateTo(GameObject* obj, float degrees, float duration);
// Local scale; a float is a uniform scale.
TweenHandle scaleTo(GameObject* obj, Vec2 to, float duration);
TweenHandle scaleTo(GameObject* obj, float to, float duration);
TweenHandle scaleX(GameObject* obj, float to, float duration);
TweenHandle scaleY(GameObject* obj, float to, float duration);
// Colour (all four channels) and alpha alone of a sprite renderer or of a UI image or text;
// the tween dies with the component.
TweenHandle colorTo(SpriteRenderer* renderer, Color to, float duration);
TweenHandle fadeTo(SpriteRenderer* renderer, float alpha, float duration);
TweenHandle colorTo(ui::Graphic* graphic, Color to, float duration);
TweenHandle fadeTo(ui::Graphic* graphic, float alpha, float duration);
// A UI rectangle's anchored position (its offset from its anchors); pair it with onUpdate to
// follow every step, as a knob springing home does.
TweenHandle anchorTo(ui::RectTransform* rect, Vec2 to, float duration);
// A number from a value to another, handed to set on every step. The tween dies with its owner,
// so a setter may safely reach into the owner.
TweenHandle number(GameObject* owner, float from, float to, float duration, std::function<void(float)> set);
TweenHandle number(Component* owner, float from, float to, float duration, std::function<void(float)> set);

bool isActive(TweenHandle handle);
// Without complete the target stays where the tween left it and on-complete is not called.
void kill(TweenHandle handle, bool complete = false);
// Every tween on obj (its transform, its renderers, its UI, numbers it owns); returns how many.
int killAll(const GameObject* obj, bool complete = false);

}  // namespace tween
}  // namespace eng
