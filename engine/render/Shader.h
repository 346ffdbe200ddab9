#pragma once
// Shaders and materials. There are two ways to draw a sprite: normally (its pixels times its
// colour) and flat (its shape filled with its colour, alpha taken from the pixels): the white
// silhouette of a hit flash. Game code looks them up by name and switches a material's shader.
#include <string_view>

namespace eng {

enum class ShaderKind : unsigned char { None, Normal, FlatColour };

struct Shader {
    ShaderKind kind = ShaderKind::None;
    bool valid() const { return kind != ShaderKind::None; }
    // The name it is found by ("" for None).
    std::string_view name() const;
    constexpr bool operator==(const Shader&) const = default;
};

struct Shaders {
    static constexpr std::string_view kNormalName = "Sprite/Normal";
    static constexpr std::string_view kFlatColourName = "Sprite/FlatColour";

    // An unknown name is logged once and gives the invalid shader.
    static Shader find(std::string_view name);
    static constexpr Shader normal() { return {ShaderKind::Normal}; }
    static constexpr Shader flatColour() { return {ShaderKind::FlatColour}; }
};

// Each renderer holds its own material, so switching the shader of one object flashes that object
// only; a template copy gets a copy of the template's material.
struct Material {
    Shader shader = Shaders::normal();

    // An invalid shader is logged and leaves the material as it was.
    void setShader(Shader s);
    void setShader(std::string_view name) { setShader(Shaders::find(name)); }
    bool flat() const { return shader.kind == ShaderKind::FlatColour; }
};

}  // namespace eng
