#pragma once
// Glyph metrics for laying text out. The window's backend measures with the real font; headless
// runs and tests use the fixed-advance measurer, so layouts are the same on every machine.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>

namespace eng::ui {

// Fonts are drawn at whole pixel sizes within these limits.
inline constexpr int kMinPixelSize = 1;
inline constexpr int kMaxPixelSize = 512;

// The pixel size a text of this size on the screen is drawn at: rounded, and kept within the limits.
inline int drawnPixelSize(float size) {
    if (!(size >= static_cast<float>(kMinPixelSize))) return kMinPixelSize;  // also NaN
    if (size >= static_cast<float>(kMaxPixelSize)) return kMaxPixelSize;
    return static_cast<int>(std::lround(size));
}

class TextMeasurer {
public:
    TextMeasurer() = default;
    // A copy measures on its own from then on, so it has a revision of its own.
    TextMeasurer(const TextMeasurer&) {}
    TextMeasurer& operator=(const TextMeasurer&) {
        changed();
        return *this;
    }
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one code point at a font size, in canvas units.
    virtual float advance(char32_t codePoint, int fontSize) const = 0;
    // Distance from one baseline to the next.
    virtual float lineHeight(int fontSize) const = 0;

    // What this measurer measures now: no two measurers of the program ever share a revision, and
    // a measurer takes a new one whenever a measurement could change (a font loaded or swapped,
    // a metric set). A layout made at a revision stays right for as long as the revision does,
    // which is what lets a text keep its layout from frame to frame.
    virtual uint64_t revision() const { return revision_; }

protected:
    // A revision no measurer has had yet.
    static uint64_t freshRevision() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    // For a measurer whose metrics change: called after each change (also as the revision is
    // read, by a measurer that notices a change of its own only then).
    void changed() const { revision_ = freshRevision(); }

private:
    mutable uint64_t revision_ = freshRevision();
};

// Every glyph advances by the same fraction of the font size.
class FixedAdvanceMeasurer : public TextMeasurer {
public:
    float advanceFactor = 0.5f;
    float lineFactor = 1.25f;

    float advance(char32_t, int fontSize) const override { return advanceFactor * static_cast<float>(fontSize); }
    float lineHeight(int fontSize) const override { return lineFactor * static_cast<float>(fontSize); }
    // The factors are plain fields, so a change to them is noticed when the revision is read.
    uint64_t revision() const override {
        if (const uint64_t now = factors(); now != factors_) {
            factors_ = now;
            changed();
        }
        return TextMeasurer::revision();
    }

private:
    uint64_t factors() const {
        return (uint64_t{std::bit_cast<uint32_t>(advanceFactor)} << 32) | std::bit_cast<uint32_t>(lineFactor);
    }
    mutable uint64_t factors_ = factors();  // those of the revision
};

}  // namespace eng::ui
