// The engine's templates and copies: prototype trees built on first use, and instantiate().
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// ---------------------------------------------------------------- templates

void Engine::registerTemplate(std::string name, TemplateBuilder builder) {
    if (templates_.count(name)) log::warn(str("template '", name, "' registered again; the first build stays"));
    templateBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::hasTemplate(std::string_view name) const { return templateBuilders_.find(name) != templateBuilders_.end(); }

std::vector<std::string> Engine::templateNames() const { return namesOf(templateBuilders_); }

ObjRef Engine::getTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    auto b = templateBuilders_.find(name);
    if (b == templateBuilders_.end()) {
        log::once(str("template:", name), LogLevel::Error, str("unknown template '", name, "'"));
        return {};
    }
    ++buildingTemplate_;
    GameObject* root = createObject(std::string(name));
    b->second(*root);
    --buildingTemplate_;
    ObjRef ref(root);
    templates_.emplace(std::string(name), ref);
    return ref;
}

// ---------------------------------------------------------------- copies

void Engine::cloneInto(const GameObject& src, GameObject* parent, RefRemap& remap, std::vector<GameObject*>& made) {
    GameObject* copy = createObject(src.name_, nullptr);
    copy->tag_ = src.tag_;
    copy->activeSelf_ = src.activeSelf_;
    copy->activeInHierarchy_ = false;  // hooks run once the whole tree exists
    if (copy->prototype_) copy->activeInHierarchy_ = copy->activeSelf_;
    copy->transform_.localPos_ = src.transform_.localPos_;
    copy->transform_.localRot_ = src.transform_.localRot_;
    copy->transform_.localScale_ = src.transform_.localScale_;
    copy->transform_.z_ = src.transform_.z_;
    if (parent) copy->transform_.link(parent);
    remap.pairs_.emplace_back(&src, copy);
    made.push_back(copy);
    // One allocation for the list instead of one each time it doubles: shots are copied by the hundred.
    copy->components_.reserve(src.components_.size());
    for (const auto& c : src.components_) {
        if (c->destroyPending_) continue;
        // Attached without hooks: they run once the whole tree exists.
        Component* raw = objects_.attach(*copy, c->clone());
        remap.compPairs_.emplace_back(c.get(), raw);
    }
    for (GameObject* ch : src.transform_.children_) cloneInto(*ch, copy, remap, made);
}

GameObject* Engine::cloneTree(ObjRef source, GameObject* parent) {
    GameObject* src = source.get();
    if (!src) {
        log::error("instantiate: the source object is gone or was never set");
        return nullptr;
    }
    // Inside a template builder, or under a template, a copy is part of that template.
    int savedTemplate = buildingTemplate_;
    if (parent && parent->prototype_) ++buildingTemplate_;
    RefRemap remap;
    std::vector<GameObject*> made;
    cloneInto(*src, nullptr, remap, made);
    buildingTemplate_ = savedTemplate;
    GameObject* root = made.front();
    for (GameObject* o : made)
        for (auto& c : o->components_) c->remapRefs(remap);
    if (parent) root->transform_.link(parent);
    return root;
}

GameObject* Engine::instantiate(ObjRef source, GameObject* parent) {
    GameObject* src = source.get();
    GameObject* root = cloneTree(source, parent);
    if (!root) return nullptr;
    // A copy of a live child keeps the source's world placement.
    if (!src->prototype_ && src->transform_.parent_) {
        root->transform_.setPosition(src->transform_.position());
        root->transform_.setRotation(src->transform_.rotationRaw());
    }
    // Now the tree exists: mark activity and run the create hooks of the active components.
    root->refreshHierarchyActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

GameObject* Engine::instantiate(ObjRef source, Vec2 pos, float rotation, GameObject* parent) {
    GameObject* root = cloneTree(source, parent);
    if (!root) return nullptr;
    // The placement is in force before the create hooks run.
    root->transform_.setPosition(pos);
    root->transform_.setRotation(rotation);
    root->refreshHierarchyActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

}  // namespace eng
