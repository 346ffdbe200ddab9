/*
 * Draws the rewarded video's modal panel and turns pointer presses on it into calls to the video
 * service. Each frame, beginFrame asks the service for the current showing, captures or frees the
 * pointer to match, and hit-tests presses; the UI pass set up in attached calls appendItems, which
 * asks the service again and draws. Both use layoutFor, so what is drawn and what can be clicked
 * stay in step.
 */
#include "engine/ads/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng::ads {

namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.78f};
constexpr Color kPanel{0.09f, 0.1f, 0.14f, 1.0f};
constexpr Color kVideo{0.18f, 0.24f, 0.36f, 1.0f};
constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBarBack{0.28f, 0.28f, 0.32f, 1.0f};
constexpr Color kBarFill{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kButton{0.9f, 0.9f, 0.92f, 1.0f};
constexpr Color kButtonText{0.08f, 0.08f, 0.1f, 1.0f};

// Laid out for a 1080-wide portrait screen and scaled to the one in use.
float unitFor(Vec2 screen) { return std::min(screen.x, screen.y * 9.0f / 16.0f) / 1080.0f; }

UiDrawItem box(Rect r, Color c) {
    UiDrawItem it;
    it.kind = UiDrawItem::Kind::Image;
    it.rect = r;
    it.color = c;
    return it;
}

UiDrawItem label(Rect r, std::string text, float size, Color c) {
    UiDrawItem it;
    it.kind = UiDrawItem::Kind::Text;
    it.rect = r;
    it.text = std::move(text);
    it.fontSize = size;
    it.color = c;
    it.align = TextAlign::Center;
    it.valign = TextVAlign::Middle;
    return it;
}

}  // namespace

// On a 1080 by 1920 screen the unit is 1: the panel is 920 by 900 at (80, 510), the video starts
// at y 660, the bar at 1170 and the button at (350, 1270). A 1920 by 1080 screen gives min(1920,
// 607.5) / 1080 = 0.5625, so height sets the scale.
RewardedVideoOverlay::Layout RewardedVideoOverlay::layoutFor(Vec2 screen) {
    const float u = unitFor(screen);
    Layout l;
    const float w = 920.0f * u, h = 900.0f * u;
    l.panel = {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
    const float left = l.panel.x + 40.0f * u, inner = w - 80.0f * u;
    l.title = {left, l.panel.y + 30.0f * u, inner, 100.0f * u};
    l.video = {left, l.panel.y + 150.0f * u, inner, 480.0f * u};
    l.countdown = l.video;
    l.bar = {left, l.video.y + l.video.height + 30.0f * u, inner, 26.0f * u};
    const float bw = 380.0f * u, bh = 110.0f * u;
    l.button = {l.panel.x + (w - bw) * 0.5f, l.panel.y + h - bh - 30.0f * u, bw, bh};
    return l;
}

void RewardedVideoOverlay::attached(Engine& engine) {
    engine_ = &engine;
    auto* video = engine.module<RewardedVideoService>();
    (video ? *video : *engine.addModule<RewardedVideoService>()).setInteractive(true);
    // The pass captures this, so the overlay must outlive the renderer's calls to it.
    if (Renderer* r = engine.module<Renderer>())
        pass_ = r->addUiPass([this](std::vector<UiDrawItem>& out, Vec2 size) { appendItems(out, size); },
                             Renderer::kModalLayer);
}

// After the input step of the frame, so the pointer is this frame's; a video that started in the
// last frame takes the pointer before the UI can read it.
void RewardedVideoOverlay::beginFrame(Engine& engine) {
    auto* video = engine.module<RewardedVideoService>();
    Input* input = engine.module<Input>();
    std::optional<ShowingView> s = video ? video->currentShowing() : std::nullopt;
    showing_ = s.has_value();
    // Set on every frame, so the capture also ends on the first frame without a showing.
    if (input) input->setCaptured(showing_);
    if (!showing_ || !input) {
        // Forgets a half-made click, so a press from one showing cannot complete in the next.
        pressedOnButton_ = pressedOnVideo_ = false;
        return;
    }
    const PointerState& p = input->rawPointer();
    const Layout l = layoutFor(Screen::size());
    // A click needs press and release in the same area; testing the press first lets both arrive
    // in one frame.
    if (p.pressed) {
        pressedOnButton_ = l.button.contains(p.position);
        pressedOnVideo_ = l.video.contains(p.position);
    }
    if (p.released) {
        // Skip and Close are one button: the service pays only once the video has run out.
        if (pressedOnButton_ && l.button.contains(p.position)) video->closeShowing();
        else if (pressedOnVideo_ && l.video.contains(p.position)) video->clickShowing();
        pressedOnButton_ = pressedOnVideo_ = false;
    }
}

void RewardedVideoOverlay::appendItems(std::vector<UiDrawItem>& out, Vec2 screen) const {
    const auto* video = engine_ ? engine_->module<RewardedVideoService>() : nullptr;
    std::optional<ShowingView> s = video ? video->currentShowing() : std::nullopt;
    if (!s) return;
    const float u = unitFor(screen);
    const Layout l = layoutFor(screen);
    // With 12.5 of 30 seconds played, 17.5 are left: the countdown rounds up to 18 and the bar
    // fills to about 0.42. Rounding up keeps 0 from showing before the video has run out.
    const double left = std::max(0.0, s->length - s->elapsed);
    // A zero length counts as fully played, which avoids dividing by zero.
    const float played = s->length > 0.0 ? clamp01(static_cast<float>(s->elapsed / s->length)) : 1.0f;
    const Texts words = texts_ ? texts_() : Texts{};
    // Items go in back to front, the dimming first and each label after its box.
    out.push_back(box({0.0f, 0.0f, screen.x, screen.y}, kDim));
    out.push_back(box(l.panel, kPanel));
    out.push_back(label(l.title, words.title, 60.0f * u, kText));
    out.push_back(box(l.video, kVideo));
    out.push_back(label(l.countdown, std::to_string(static_cast<int>(std::ceil(left))), 150.0f * u, kText));
    out.push_back(box(l.bar, kBarBack));
    out.push_back(box({l.bar.x, l.bar.y, l.bar.width * played, l.bar.height}, kBarFill));
    out.push_back(box(l.button, kButton));
    out.push_back(label(l.button, s->runOut() ? words.close : words.skip, 54.0f * u, kButtonText));
}

}  // namespace eng::ads
