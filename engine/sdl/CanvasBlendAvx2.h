#pragma once
// The canvas's blends eight pixels at a time, built for processors with AVX2: call them only
// where the processor has it (CanvasBlend.cpp asks).
#include "engine/sdl/CanvasBlend.h"

namespace eng::canvas::avx2 {

void seeThroughRows(ConstPixels source, Pixels canvas, int w, int h);
void sameOrderRows(ConstPixels source, Pixels canvas, int w, int h);
void tintedRows(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint);

}  // namespace eng::canvas::avx2
