/*
 * Turns UI objects into paths of names, finds them again by such a path, and lists their values as
 * JSON. Building a path climbs the parents and reverses the names, while matching compares from
 * the object upwards, so the last names of a path are enough. The search and the listing both walk
 * the engine's live objects in the same order, which is what gives "#N" its meaning.
 */
#include "app/UiPaths.h"

#include <charconv>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/ui/AxisControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace app {

namespace {

// Whether the names of o and its parents, read upwards, end with path.
bool endsWithPath(const eng::GameObject& o, std::string_view path) {
    const eng::Transform* t = &o.transform();
    for (; t && !path.empty(); t = t->parent()) {
        const size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject().name() != name) return false;
        // Drops the name just matched: "Pause panel/Continue" leaves "Pause panel" for the parent,
        // and a path without a slash becomes empty, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    }
    // Names left over here mean the root was passed first, so a path longer than the object's own
    // chain of parents does not match.
    return path.empty();
}

bool underCanvas(const eng::GameObject& o) { return o.getComponentInParent<eng::ui::Canvas>() != nullptr; }

eng::json::Value numbers(std::initializer_list<float> values) {
    eng::json::Value out = eng::json::Value::array();
    for (float v : values) out.push_back(eng::json::number(v));
    return out;
}

void pair(eng::json::Value& out, const char* a, const char* b, eng::Vec2 v) {
    out[a] = eng::json::number(v.x);
    out[b] = eng::json::number(v.y);
}

eng::json::Value objectValues(const eng::GameObject& o) {
    eng::json::Value out = eng::json::Value::object();
    out["on"] = o.activeInHierarchy();
    const auto* text = o.getComponent<eng::ui::Text>();
    const auto* image = o.getComponent<eng::ui::Image>();
    if (text) {
        out["text"] = text->text;
        out["fontSize"] = text->fontSize;
    }
    // On an object with both a text and an image, the colour reported is the text's.
    if (const eng::ui::Graphic* g = text ? static_cast<const eng::ui::Graphic*>(text) : image) {
        const eng::Color c = g->color;
        out["color"] = numbers({c.r, c.g, c.b, c.a});
    }
    if (image) out["sprite"] = image->sprite ? image->sprite->name() : std::string();
    if (const auto* s = o.getComponent<eng::ui::Selectable>()) out["interactable"] = s->interactable;
    if (const auto* a = o.getComponent<eng::ui::AxisControl>()) out["value"] = eng::json::number(a->value());
    const eng::Transform& t = o.transform();
    pair(out, "x", "y", t.localPosition());
    pair(out, "wx", "wy", t.position());
    pair(out, "sx", "sy", t.localScale());
    return out;
}

}  // namespace

std::string uiPath(const eng::GameObject& obj) {
    std::vector<const std::string*> names;
    for (const eng::Transform* t = &obj.transform(); t; t = t->parent()) names.push_back(&t->gameObject().name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return out;
}

eng::ui::RectTransform* findUiObject(const eng::Engine& engine, std::string_view path) {
    int nth = 1;
    // "Store/Boost#2" gives nth 2 and the path "Store/Boost". Whatever follows the last '#' must
    // be a whole number of at least 1, so "Boost#", "Boost#0" and "Boost#2x" all find nothing.
    if (const size_t hash = path.rfind('#'); hash != std::string_view::npos) {
        const std::string_view digits = path.substr(hash + 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
        if (ec != std::errc() || end != digits.data() + digits.size() || nth < 1) return nullptr;
        path = path.substr(0, hash);
    }
    if (path.empty()) return nullptr;
    // The rectangle is tested before nth is lowered, so a matching object without one does not use
    // up a number.
    for (eng::GameObject* o : engine.liveObjects())
        if (endsWithPath(*o, path))
            if (auto* rt = o->getComponent<eng::ui::RectTransform>(); rt && --nth == 0) return rt;
    return nullptr;
}

eng::json::Value uiValues(eng::Engine& engine) {
    if (eng::ui::UI* ui = eng::ui::UI::of(engine)) ui->layout();
    std::map<std::string, int> seen;
    eng::json::Value out = eng::json::Value::object();
    for (const eng::GameObject* o : engine.liveObjects()) {
        if (!underCanvas(*o)) continue;
        std::string key = uiPath(*o);
        // The count is kept under the bare path, before the suffix is added: the first object sees
        // 1 and keeps its plain key, the second sees 2 and gets "#2".
        if (const int n = ++seen[key]; n > 1) key += "#" + std::to_string(n);
        out[key] = objectValues(*o);
    }
    return out;
}

}  // namespace app
