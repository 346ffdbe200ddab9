/*
 * Maps shader names to kinds and back through one table, and guards a material against taking an
 * invalid shader.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
struct ShaderName {
    std::string_view name;
    ShaderKind kind;
};
// Both name() and find() search this table, so a new kind needs a row here to be found or named.
constexpr ShaderName kShaderNames[] = {
    {Shaders::kNormalName, ShaderKind::Normal},
    {Shaders::kFlatColourName, ShaderKind::FlatColour},
};
}  // namespace

std::string_view Shader::name() const {
    for (const auto& s : kShaderNames)
        if (s.kind == kind) return s.name;
    return {};
}

Shader Shaders::find(std::string_view name) {
    for (const auto& s : kShaderNames)
        if (s.name == name) return {s.kind};
    log::once(str("shader:", name), LogLevel::Error, str("unknown shader '", name, "'"));
    return {};
}

void Material::setShader(Shader s) {
    // An unknown name given to the other overload arrives here as find()'s invalid shader.
    if (!s.valid()) {
        log::once("material:invalid-shader", LogLevel::Error, "Material::setShader: no such shader; the material keeps its own");
        return;
    }
    shader = s;
}

}  // namespace eng
