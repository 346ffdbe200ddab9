#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the world in screen pixels.
//
// A root canvas (no canvas above it) covers the whole screen. Its rectangle is the screen size
// divided by the scale factor and its Transform is scaled by the factor, so a layout made for the
// reference resolution fills any screen while world positions stay screen pixels.
//
// Sorting: canvases are drawn, and hit first from the top, by sorting order (higher on top);
// equal orders keep the order the canvases were made in (later on top). A canvas inside another
// is part of its parent's picture unless it overrides the sorting, in which case it is drawn (and
// tested) as a canvas of its own with its own sorting order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng::ui {

class LayoutState;

class Canvas : public ComponentOf<Canvas> {
public:
    enum class ScaleMode {
        ConstantPixelSize,  // scaleFactor as set
        ScaleWithScreenSize,  // from the screen against referenceResolution
    };

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vec2 referenceResolution{640.0f, 1136.0f};
    // 0: the factor follows the screen's width, 1: its height; between, a blend (in log space,
    // so that halving one side and doubling the other cancels out).
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The factor for a screen of this size (pixels); never 0 or negative (such inputs give 1,
    // logged), so that nothing divides by it.
    static float scaleFactorFor(Vec2 screenSize, Vec2 reference, float match);

    bool isRootCanvas() const;
    // This canvas if it is a root, else the root above it.
    Canvas* rootCanvas();
    // Draws and is hit-tested as a layer of its own: a root, or a nested canvas that overrides.
    bool isLayer() const;
    // The sorting order in effect: its own for a layer, else that of the layer it belongs to.
    int effectiveSortingOrder() const;
    // The factor in effect on the current screen (the root's for a nested canvas).
    float currentScaleFactor() const;
    // The root canvas's rectangle size: the screen divided by the factor.
    Vec2 canvasSize() const;
    // Places a root canvas's Transform over the screen.
    void placeOnScreen();

    // What the layout pass reads of it (see LayoutState.h).
    void describeLayout(LayoutState& s) const;

    void awake() override;
    void onEnable() override;
};

}  // namespace eng::ui
