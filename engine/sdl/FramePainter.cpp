#include "engine/sdl/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/sdl/CanvasBlend.h"
#include "engine/sdl/PixelFormats.h"
#include "engine/ui/TextLayout.h"

namespace eng {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
}

SpriteTextures::Tint levelsOf(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The smallest whole-pixel box that covers a box.
SDL_Rect coverOf(float x0, float y0, float x1, float y1) {
    int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    int right = static_cast<int>(std::ceil(x1)), bottom = static_cast<int>(std::ceil(y1));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

float alignFactor(TextAlign a) { return a == TextAlign::Left ? 0.0f : (a == TextAlign::Center ? 0.5f : 1.0f); }
float alignFactor(TextVAlign a) { return a == TextVAlign::Top ? 0.0f : (a == TextVAlign::Middle ? 0.5f : 1.0f); }

// Where the copies of a line under it go, in units of the effect's distance (y down).
constexpr Vec2 kShadowOffsets[] = {{1.0f, 1.0f}};
constexpr Vec2 kOutlineOffsets[] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f},
                                    {1.0f, 0.0f},   {-1.0f, 1.0f}, {0.0f, 1.0f},  {1.0f, 1.0f}};

std::span<const Vec2> effectOffsets(TextEffect e) {
    if (e == TextEffect::Shadow) return kShadowOffsets;
    if (e == TextEffect::Outline) return kOutlineOffsets;
    return {};
}

}  // namespace

// The camera's view on this screen: world units to screen pixels (top-left origin, y down).
struct FramePainter::WorldView {
    Vec2 screen;
    float left = 0, bottom = 0, width = 0, height = 0;  // the viewport, bottom measured from below
    Vec2 centre;
    Vec2 half;
    float pixelsPerUnit = 0;

    WorldView(const CameraView& c, Vec2 screenSize) : screen(screenSize), centre(c.position) {
        left = c.viewport.x * screen.x;
        bottom = c.viewport.y * screen.y;
        width = c.viewport.width * screen.x;
        height = c.viewport.height * screen.y;
        float aspect = height > 0.0f ? width / height : 1.0f;
        half = {c.orthographicSize * aspect, c.orthographicSize};
        pixelsPerUnit = half.y > 0.0f ? height / (2.0f * half.y) : 0.0f;
    }
    bool valid() const { return width > 0.0f && height > 0.0f && half.x > 0.0f && half.y > 0.0f; }
    Vec2 toScreen(Vec2 world) const {
        Vec2 d = world - centre;
        float u = d.x / (2.0f * half.x) + 0.5f;
        float w = d.y / (2.0f * half.y) + 0.5f;
        return {left + u * width, screen.y - (bottom + w * height)};
    }
    // The viewport on screen, cut to the screen's edges.
    SDL_Rect clip() const {
        float top = screen.y - (bottom + height);
        return coverOf(std::max(0.0f, left), std::max(0.0f, top), std::min(screen.x, left + width),
                       std::min(screen.y, screen.y - bottom));
    }
};

// Coloured runs laid out in a box, turned about the box's centre.
struct FramePainter::TextBlock {
    std::string_view text;
    bool richText = false;
    Color color;
    Rect box;
    int pixelSize = 0;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float rotation = 0.0f;
    TextEffect effect = TextEffect::None;
    Color effectColor;
    float effectDistance = 0.0f;
};

FramePainter::FramePainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* canvas)
    : renderer_(renderer),
      canvas_(canvas),
      fonts_(std::move(fonts)),
      measurer_(fonts_ ? std::make_unique<SdlTextMeasurer>(fonts_) : nullptr),
      sprites_(renderer),
      texts_(renderer, fonts_) {
    SDL_RendererInfo info{};
    softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool FramePainter::blitStretched(const SpritePtr& sprite, bool silhouette, const SDL_FRect& dst, bool mirrorX,
                                 bool mirrorY, Color color) {
    if (!blitsOnCpu_) return false;
    // Whole pixels as SDL's own queue truncates them, so the blit lands where the stretch would.
    SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    // A flat box is the same colour everywhere, so only its visible part is drawn: a fade drawn
    // far past the screen's edges would otherwise stretch a copy the size of the whole box.
    if (!sprite) {
        SDL_Rect visible{0, 0, 0, 0};
        SDL_RenderGetViewport(renderer_, &visible);
        visible.x = visible.y = 0;  // the box is placed relative to the viewport
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&visible, &clip, &visible)) return true;
        if (!SDL_IntersectRect(&at, &visible, &at)) return true;
    }
    if (at.w < 1 || at.h < 1) return false;
    const SpriteTextures::Tint wanted = levelsOf(color);
    const SpriteTextures::Copy copy = sprites_.stretched(sprite, silhouette, at.w, at.h, mirrorX, mirrorY, wanted);
    if (!copy.picture) return false;
    blitOntoCanvas(*copy.picture, at, copy.tinted ? SpriteTextures::Tint{} : wanted,
                   copy.opaque && (copy.tinted || wanted.a == 255));
    return true;
}

// Moves a box drawn at `at` in the viewport to where it lies on the canvas, and gives the part of
// it that the software renderer would draw: what the viewport, the clip and the canvas leave.
SDL_Rect FramePainter::onCanvas(SDL_Rect& at) const {
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    at.x += viewport.x;
    at.y += viewport.y;
    SDL_Rect region{0, 0, target_->w, target_->h};
    SDL_Rect cut{0, 0, 0, 0};
    if (!SDL_IntersectRect(&region, &viewport, &region)) return cut;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&region, &clip, &region)) return cut;
    }
    if (!SDL_IntersectRect(&at, &region, &cut)) return SDL_Rect{0, 0, 0, 0};
    return cut;
}

void FramePainter::blitOntoCanvas(SDL_Surface& picture, SDL_Rect at, SpriteTextures::Tint tint, bool opaque) {
    if (!ownBlends_) {
        drawAsTexture(picture, at, tint, opaque);
        return;
    }
    // What the renderer still holds goes first, so that the picture lands over it.
    SDL_RenderFlush(renderer_);
    SDL_Rect cut = onCanvas(at);
    if (cut.w <= 0 || cut.h <= 0) return;
    SDL_Rect from{cut.x - at.x, cut.y - at.y, cut.w, cut.h};
    const bool otherOrder = picture.format->format == pixels::kSeeThrough;
    const bool canvasOrder = picture.format->format == pixels::kCanvas;
    if (!opaque && target_->format->format == pixels::kCanvas && (otherOrder || canvasOrder)) {
        const canvas::ConstPixels source{static_cast<const uint8_t*>(picture.pixels) +
                                             static_cast<ptrdiff_t>(from.y) * picture.pitch + from.x * 4,
                                         picture.pitch};
        const canvas::Pixels onto{static_cast<uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(cut.y) * target_->pitch +
                                      cut.x * 4,
                                  target_->pitch};
        if (tint.plain() && otherOrder) canvas::blendSeeThrough(source, onto, cut.w, cut.h);
        else if (tint.plain()) canvas::blendSameOrder(source, onto, cut.w, cut.h);
        else canvas::blendTinted(source, otherOrder, onto, cut.w, cut.h, Rgba8{tint.r, tint.g, tint.b, tint.a});
        return;
    }
    // Blending a fully opaque pixel gives the pixel itself: copying it skips the blend's arithmetic.
    SDL_SetSurfaceBlendMode(&picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(&picture, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(&picture, tint.a);
    SDL_LowerBlit(&picture, &from, target_, &cut);
}

// The copy as SDL's renderer draws a texture of it: what the canvas's own blits must match.
void FramePainter::drawAsTexture(SDL_Surface& picture, SDL_Rect at, SpriteTextures::Tint tint, bool opaque) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, picture.format->format, SDL_TEXTUREACCESS_STATIC, picture.w, picture.h);
    if (!t) return;
    if (SDL_UpdateTexture(t, nullptr, picture.pixels, picture.pitch) == 0) {
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
        SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, t, nullptr, &at);
    }
    SDL_DestroyTexture(t);
}

bool FramePainter::setClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    SDL_Rect r = coverOf(clip->x, clip->y, clip->x + clip->width, clip->y + clip->height);
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

void FramePainter::paint(const FrameDesc& frame) {
    if (++painted_ % kSweepInterval == 0) sprites_.sweep();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    sprites_.fitScreen(outW, outH);
    const Vec2 output = frame.outputPixels();
    if (output.x > 0.0f && output.y > 0.0f)
        SDL_RenderSetScale(renderer_, static_cast<float>(outW) / output.x, static_cast<float>(outH) / output.y);
    // Everything is drawn in the screen's part of the output, which the viewport (in the output's
    // own units) holds; the clear below still covers the whole output, so the bars stay black.
    const Rect area = frame.areaInOutput();
    const bool barred = area.x > 0.0f || area.y > 0.0f || area.width < output.x || area.height < output.y;
    const SDL_Rect viewport{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                            static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_RenderSetViewport(renderer_, barred ? &viewport : nullptr);
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    target_ = nullptr;
    if (softwareRenderer_) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        target_ = canvas_ ? canvas_ : (window ? SDL_GetWindowSurface(window) : nullptr);
    }
    blitsOnCpu_ = target_ && scaleX == 1.0f && scaleY == 1.0f;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A full-screen background picture overwrites every pixel: clearing under it first would
    // cost a pass over the whole screen for nothing.
    const bool covered = !barred && coveredByBottomSprites(frame);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!covered) SDL_RenderClear(renderer_);
    paintWorld(frame, covered);
    for (const UiDrawItem& item : frame.ui) {
        if (!setClip(item.clip)) continue;
        if (item.kind == UiDrawItem::Kind::Image) drawImage(item);
        else drawText(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const OverlayLabel& label : frame.labels) drawLabel(label);
    sprites_.endFrame();
    // The layouts of the texts this frame showed are kept for the next; the rest go.
    std::erase_if(layouts_, [this](const auto& kept) { return kept.second.paint != painted_; });
}

struct FramePainter::Placed {
    SDL_FRect dst;
    SDL_FPoint centre;  // the pivot in the drawn box
    bool mirrorX = false, mirrorY = false;
};

std::optional<FramePainter::Placed> FramePainter::place(const DrawItem& item, const WorldView& view) const {
    Vec2 size = item.size() * view.pixelsPerUnit;
    if (!(size.x > 0.0f && size.y > 0.0f) || channel(item.color.a) == 0) return std::nullopt;
    Vec2 at = view.toScreen(item.position);
    // Whatever the turn, no pixel of the sprite lies further from its pivot than its diagonal.
    float reach = size.x + size.y;
    if (at.x + reach < 0.0f || at.y + reach < 0.0f || at.x - reach > view.screen.x || at.y - reach > view.screen.y)
        return std::nullopt;
    Placed p;
    p.mirrorX = item.flipX != (item.scale.x < 0.0f);
    p.mirrorY = item.flipY != (item.scale.y < 0.0f);
    Vec2 pivot = item.pivot();
    // The pivot in the drawn box, from its top-left corner; a mirror moves it to the other side.
    p.centre = {(p.mirrorX ? 1.0f - pivot.x : pivot.x) * size.x, (p.mirrorY ? pivot.y : 1.0f - pivot.y) * size.y};
    p.dst = {at.x - p.centre.x, at.y - p.centre.y, size.x, size.y};
    return p;
}

namespace {

// Whether boxes together cover the whole of a w x h screen: every cell of the grid that their
// edges cut the screen into lies in one of them.
bool coverTogether(std::span<const SDL_Rect> boxes, int w, int h) {
    std::vector<int> xs{0, w}, ys{0, h};
    for (const SDL_Rect& b : boxes) {
        xs.insert(xs.end(), {std::clamp(b.x, 0, w), std::clamp(b.x + b.w, 0, w)});
        ys.insert(ys.end(), {std::clamp(b.y, 0, h), std::clamp(b.y + b.h, 0, h)});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            const bool inOne = std::ranges::any_of(boxes, [&](const SDL_Rect& b) {
                return b.x <= xs[i] && xs[i + 1] <= b.x + b.w && b.y <= ys[j] && ys[j + 1] <= b.y + b.h;
            });
            if (!inOne) return false;
        }
    return true;
}

}  // namespace

bool FramePainter::coveredByBottomSprites(const FrameDesc& frame) {
    if (!blitsOnCpu_ || !frame.camera || frame.world.empty()) return false;
    WorldView view(*frame.camera, frame.screenSize);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect clip = view.clip();
    if (!view.valid() || clip.x > 0 || clip.y > 0 || clip.x + clip.w < outW || clip.y + clip.h < outH) return false;
    std::vector<SDL_Rect> boxes;
    for (const DrawItem& item : frame.world) {
        if (boxes.size() == kMostCoveringSprites) break;
        std::optional<Placed> p = place(item, view);
        if (!p) continue;  // drawn nowhere: it hides nothing and shows nothing
        if (!item.sprite || item.flat || item.rotation != 0.0f || channel(item.color.a) != 255) break;
        // Whole pixels as blitStretched places them.
        SDL_Rect at{static_cast<int>(p->dst.x), static_cast<int>(p->dst.y), static_cast<int>(p->dst.w),
                    static_cast<int>(p->dst.h)};
        bool opaque = false;
        if (at.w < 1 || at.h < 1) break;
        if (!sprites_.stretched(item.sprite, false, at.w, at.h, p->mirrorX, p->mirrorY, &opaque) || !opaque) break;
        boxes.push_back(at);
        if (coverTogether(boxes, outW, outH)) return true;
    }
    return false;
}

void FramePainter::paintWorld(const FrameDesc& frame, bool covered) {
    if (!frame.camera) return;
    WorldView view(*frame.camera, frame.screenSize);
    SDL_Rect clip = view.clip();
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    setDrawColor(renderer_, frame.camera->background);
    // An opaque background blends to itself: filling it plainly skips the per-pixel blend.
    bool opaque = channel(frame.camera->background.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!covered) SDL_RenderFillRect(renderer_, &clip);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (view.valid())
        for (const DrawItem& item : frame.world) drawWorldItem(item, view);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FramePainter::drawWorldItem(const DrawItem& item, const WorldView& view) {
    std::optional<Placed> placed = place(item, view);
    if (!placed) return;
    const auto& [dst, centre, mirrorX, mirrorY] = *placed;
    if (item.rotation == 0.0f && blitStretched(item.sprite, item.flat, dst, mirrorX, mirrorY, item.color)) return;
    if (item.rotation != 0.0f && blitTurned(item, *placed)) return;
    SDL_Texture* tex = sprites_.get(item.sprite, item.flat);
    if (!tex) return;
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    tint(tex, item.color);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -item.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

bool FramePainter::blitTurned(const DrawItem& item, const Placed& placed) {
    // A turn that is not a number has no nearest degree: it goes the general way.
    if (!blitsOnCpu_ || !std::isfinite(item.rotation)) return false;
    const SDL_FRect& dst = placed.dst;
    // Whole pixels as SDL's own queue truncates them, so the copy lands where the turn would.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w < 1 || h < 1) return false;
    const SDL_FPoint centre{placed.centre.x * static_cast<float>(w) / dst.w, placed.centre.y * static_cast<float>(h) / dst.h};
    // SDL turns clockwise on the screen; the item's rotation is counter-clockwise.
    const int degrees = static_cast<int>(std::lround(std::fmod(-static_cast<double>(item.rotation), 360.0)));
    std::optional<SpriteTextures::Turned> t =
        sprites_.turned(item.sprite, item.flat, w, h, centre, placed.mirrorX, placed.mirrorY, degrees);
    if (!t) return false;
    const SDL_Rect at{static_cast<int>(dst.x) - t->left, static_cast<int>(dst.y) - t->top, t->w, t->h};
    blitOntoCanvas(*t->picture, at, levelsOf(item.color), false);
    return true;
}

void FramePainter::drawImage(const UiDrawItem& item) {
    // Blending a fully transparent tint leaves every pixel as it was (a faded-out screen cover).
    if (!(item.rect.width > 0.0f && item.rect.height > 0.0f) || channel(item.color.a) == 0) return;
    SDL_FRect dst{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    if (item.rotation == 0.0f && blitStretched(item.sprite, false, dst, false, false, item.color)) return;
    SDL_Texture* tex = sprites_.get(item.sprite, false);
    if (!tex) return;
    tint(tex, item.color);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -item.rotation, nullptr, SDL_FLIP_NONE);
}

void FramePainter::drawText(const UiDrawItem& item) {
    if (item.text.empty()) return;
    TextBlock block;
    block.text = item.text;
    block.richText = item.richText;
    block.color = item.color;
    block.box = item.rect;
    block.pixelSize = FontLibrary::pixelSizeOf(item.fontSize);
    block.align = item.align;
    block.valign = item.valign;
    block.rotation = item.rotation;
    block.effect = item.effect;
    block.effectColor = item.effectColor;
    block.effectDistance = item.effectDistance;
    drawTextBlock(block);
}

void FramePainter::drawLabel(const OverlayLabel& label) {
    SDL_FRect box{label.rect.x, label.rect.y, label.rect.width, label.rect.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
    SDL_RenderFillRectF(renderer_, &box);
    TextBlock block;
    block.text = label.text;
    block.color = Color::white();
    block.box = {label.rect.x + 2.0f, label.rect.y + 1.0f, label.rect.width - 4.0f, label.rect.height - 2.0f};
    block.pixelSize = kLabelFontSize;
    drawTextBlock(block);
}

namespace {

// Far enough past any screen that no pixel of a line there is drawn, near enough that its whole
// pixels are ints.
constexpr float kFarthestPlace = 1.0e6f;

std::optional<int> wholePixel(float v) {
    if (!(std::fabs(v) < kFarthestPlace)) return std::nullopt;
    return static_cast<int>(v);  // towards zero, as the renderer's queue does
}

}  // namespace

// An unturned line at its own size, blended onto the canvas where the software renderer would put
// it: its position truncated, as the renderer's queue does.
bool FramePainter::blitLine(const TextCache::Line& line, const SDL_FRect& dst, Color color) {
    if (!blitsOnCpu_ || !ownBlends_ || !line.pixels) return false;
    if (static_cast<int>(dst.w) != line.pixels->w || static_cast<int>(dst.h) != line.pixels->h) return false;
    const std::optional<int> x = wholePixel(dst.x), y = wholePixel(dst.y);
    if (!x || !y) return false;
    blitOntoCanvas(*line.pixels, {*x, *y, line.pixels->w, line.pixels->h}, levelsOf(color), false);
    return true;
}

bool FramePainter::blitPreparedOutline(const std::string& text, const TextBlock& b, const SDL_FRect& dst) {
    if (!blitsOnCpu_ || !preparedEdges_) return false;
    const float d = std::max(1.0f, b.effectDistance);
    const std::optional<int> x = wholePixel(dst.x), y = wholePixel(dst.y);
    if (!x || !y || !(d <= kFarthestEdge)) return false;
    // Each copy lands where the renderer would put it alone: its own position truncated, so the
    // copies' offsets from the line depend on the fraction of its position as well as the distance.
    TextCache::EdgeCopies copies;
    for (Vec2 o : kOutlineOffsets) {
        const std::optional<int> cx = wholePixel(dst.x + o.x * d), cy = wholePixel(dst.y + o.y * d);
        if (!cx || !cy) return false;
        copies.dx[copies.count] = *cx - *x;
        copies.dy[copies.count] = *cy - *y;
        ++copies.count;
    }
    copies.color = {channel(b.effectColor.r), channel(b.effectColor.g), channel(b.effectColor.b),
                    channel(b.effectColor.a)};
    const TextCache::Edge* edge = texts_.edge(text, b.pixelSize, copies);
    if (!edge) return false;
    if (edge->texture) {
        // The edge is in its colour already: drawn untinted, it is a plain blend.
        const SDL_Rect at{*x + edge->left, *y + edge->top, edge->width, edge->height};
        if (ownBlends_ && edge->pixels) {
            blitOntoCanvas(*edge->pixels, at, SpriteTextures::Tint{}, false);
        } else {
            tint(edge->texture, Color::white());
            SDL_RenderCopy(renderer_, edge->texture, nullptr, &at);
        }
    }
    return true;
}

const ui::TextLayout& FramePainter::layoutOf(const TextBlock& b) {
    const ui::TextLayoutInputs in{.text = b.text,
                                  .richText = b.richText,
                                  .color = b.color,
                                  .fontSize = b.pixelSize,
                                  .wrapWidth = b.box.width,
                                  .measurer = measurer_.get(),
                                  .revision = measurer_->revision()};
    // Two blocks whose inputs share a hash take turns in one place: each still gets its own
    // layout, only laid out again.
    KeptLayout& kept = layouts_[ui::hashOf(in)];
    kept.paint = painted_;
    const uint64_t before = kept.layout.made();
    const ui::TextLayout& layout = kept.layout.get(in);
    layoutsMade_ += kept.layout.made() - before;
    return layout;
}

void FramePainter::drawTextBlock(const TextBlock& b) {
    if (!measurer_ || !fonts_->available()) return;
    const ui::TextLayout& layout = layoutOf(b);
    float top = b.box.y + (b.box.height - layout.height()) * alignFactor(b.valign);
    Vec2 pivot{b.box.x + b.box.width * 0.5f, b.box.y + b.box.height * 0.5f};
    float rad = b.rotation * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const ui::TextLine& line = layout.lines[i];
        float lineTop = top + layout.lineHeight * static_cast<float>(i);
        float lineX = b.box.x + (b.box.width - line.width) * alignFactor(b.align);
        for (const ui::LineRun& run : line.runs) {
            const TextCache::Line* drawn = texts_.line(run.text, b.pixelSize);
            if (!drawn || !drawn->texture) continue;
            float w = static_cast<float>(drawn->width), h = static_cast<float>(drawn->height);
            // The run's centre, turned about the box's centre (counter-clockwise as seen, y down).
            Vec2 d = Vec2{lineX + run.x + w * 0.5f, lineTop + (layout.lineHeight - h) * 0.5f + h * 0.5f} - pivot;
            Vec2 c = pivot + Vec2{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
            auto blit = [&](SDL_FRect at, const TextCache::Line& picture, Color color) {
                if (b.rotation == 0.0f && blitLine(picture, at, color)) return;
                tint(picture.texture, color);
                // Unturned, a line is a plain blit; a turn makes the software renderer copy it first.
                if (b.rotation == 0.0f) SDL_RenderCopyF(renderer_, picture.texture, nullptr, &at);
                else SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &at, -b.rotation, nullptr, SDL_FLIP_NONE);
            };
            const bool prepared =
                b.effect == TextEffect::Outline && b.rotation == 0.0f && blitPreparedOutline(run.text, b, dst);
            if (b.effect != TextEffect::None && !prepared) {
                // The same white line tinted in the edge's colour, under the glyphs; at least a
                // pixel away, or a small screen would hide it under them.
                const float d = std::max(1.0f, b.effectDistance);
                for (Vec2 o : effectOffsets(b.effect))
                    blit({dst.x + o.x * d, dst.y + o.y * d, w, h}, *drawn, b.effectColor);
            }
            // A label that keeps its colour is drawn from a copy in that colour. Making the copy
            // may push the line found above out of the cache; no copy made, it is still there.
            const Rgba8 colour{channel(run.color.r), channel(run.color.g), channel(run.color.b), channel(run.color.a)};
            if (const TextCache::Line* held =
                    colour == Rgba8{255, 255, 255, 255} ? nullptr : texts_.tinted(run.text, b.pixelSize, colour))
                blit(dst, *held, Color::white());
            else
                blit(dst, *drawn, run.color);
        }
    }
}

}  // namespace eng
