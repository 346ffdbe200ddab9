/*
 * Gathers one frame from the live objects, the registered passes and the overlay, and hands it to
 * the backend as a FrameDesc. draw() asks the backend first whether it wants frames; buildFrame()
 * then fills in the camera, the world, the ui items and the labels in turn. World items are
 * collected with their z beside them, sorted, and stripped of it again. Texts are held as pointers
 * to live components, so they become items before the frame is finished.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace eng {

namespace {
struct Sortable {
    DrawItem item;
    float z;
};

DrawItem itemOf(const SpriteRenderer& r) {
    const Transform& t = r.transform();
    DrawItem d;
    d.sprite = r.sprite;
    d.position = t.position();
    d.rotation = t.rotation();
    d.scale = t.lossyScale();
    d.color = r.color;
    d.flat = r.flat();
    d.flipX = r.flipX;
    d.flipY = r.flipY;
    d.order = r.sortingOrder;
    return d;
}

// A particle's size is its width in world units, whatever the sprite's own size.
void appendParticles(const ParticleEmitter& e, float z, std::vector<Sortable>& out) {
    // Size divided by this width is the scale: a size of 0.5 on a sprite 2 units wide gives 0.25
    // on both axes, which keeps the picture's shape. Without a sprite the size itself is the
    // scale, and the item is still added, unlike that of a SpriteRenderer without one.
    float spriteWidth = e.sprite ? e.sprite->worldSize().x : 1.0f;
    for (const Particle& p : e.particles()) {
        DrawItem d;
        d.sprite = e.sprite;
        d.position = p.position;
        float s = p.size / spriteWidth;
        d.scale = {s, s};
        d.color = ParticleEmitter::colorOf(p);
        d.order = e.sortingOrder;
        out.push_back({std::move(d), z});
    }
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) { setBackend(std::move(backend)); }

Renderer* Renderer::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Renderer>() : nullptr;
}

// Null is replaced here so that backend_ always holds an object: backend() and draw() use it
// without a check.
void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

int Renderer::addUiPass(UiPass pass, int layer) {
    int id = nextPassId_++;
    // Inserting before the first higher layer keeps the list sorted and puts a newcomer last in
    // its own layer: with layers 0, 0, 1, another 0 goes third.
    auto above = std::find_if(uiPasses_.begin(), uiPasses_.end(), [layer](const PassEntry& p) { return p.layer > layer; });
    uiPasses_.insert(above, PassEntry{id, layer, std::move(pass)});
    return id;
}

// Ids are not handed out twice, so an id already removed matches nothing and the call does no
// harm.
void Renderer::removeUiPass(int id) {
    std::erase_if(uiPasses_, [id](const PassEntry& p) { return p.id == id; });
}

// One walk over the live objects finds the world's sprites, particles and texts alike.
void Renderer::collectWorld(Engine& engine, std::vector<DrawItem>& out, std::vector<const WorldText*>& texts) const {
    std::vector<Sortable> items;
    for (GameObject* o : engine.liveObjects()) {
        if (!o->activeInHierarchy()) continue;
        float z = o->transform().z();
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* sr = componentAs<SpriteRenderer>(c.get())) {
                if (sr->sprite) items.push_back({itemOf(*sr), z});
            } else if (auto* pe = componentAs<ParticleEmitter>(c.get())) {
                appendParticles(*pe, z, items);
            } else if (auto* t = componentAs<WorldText>(c.get())) {
                if (!t->text.empty()) texts.push_back(t);
            }
        }
    }
    // Creation order is not compared: ties stay in the order of the walk because the sort is
    // stable. std::sort could swap them.
    std::stable_sort(items.begin(), items.end(), [](const Sortable& a, const Sortable& b) {
        if (a.item.order != b.item.order) return a.item.order < b.item.order;
        return a.z > b.z;
    });
    out.reserve(items.size());
    for (auto& s : items) out.push_back(std::move(s.item));
}

// In sorting order, then in creation order, as the world's sprites are.
void Renderer::appendWorldTexts(std::vector<const WorldText*>& texts, const Camera& cam, Vec2 screenSize,
                                std::vector<UiDrawItem>& out) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const WorldText* a, const WorldText* b) { return a->sortingOrder < b->sortingOrder; });
    for (const WorldText* t : texts) out.push_back(t->itemFor(cam, screenSize));
}

FrameDesc Renderer::buildFrame(Engine& engine) const {
    FrameDesc f;
    f.frame = engine.frameCount();
    f.screenSize = Screen::size();
    f.outputSize = Screen::outputSize();
    f.screenArea = Screen::area();
    const Camera* cam = Camera::main(&engine);
    // Without a camera the frame keeps its default view and the texts are dropped, but the world's
    // items are still collected.
    if (cam) f.camera = CameraView{cam->position(), cam->orthographicSize, cam->viewport, cam->backgroundColor};
    std::vector<const WorldText*> texts;
    collectWorld(engine, f.world, texts);
    // The world's texts first, so that every canvas draws over them.
    if (cam) appendWorldTexts(texts, *cam, f.screenSize, f.ui);
    // A pass must not add or remove passes while it runs, as that would change the list being
    // walked.
    for (const PassEntry& p : uiPasses_) p.pass(f.ui, f.screenSize);
    f.labels = overlay_.labels();
    return f;
}

void Renderer::draw(Engine& engine) {
    if (!backend_->wantsFrames()) {
        overlay_.take();
        return;
    }
    FrameDesc f = buildFrame(engine);
    // Only after the build, which reads the labels: taken sooner, the frame would have none.
    overlay_.take();
    backend_->drawFrame(f);
}

}  // namespace eng
