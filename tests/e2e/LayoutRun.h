#pragma once
// A headless game for the layout tests: started on a screen of the given size with the real
// font's measurer, so texts are laid out as the window draws them, and checked moment by moment
// with the layout check (and drawn to BRAK_LAYOUT_SHOTS when that names a folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/LayoutCheck.h"

namespace e2e {

// The windows every layout test looks at: the default one, short and square ones, a larger phone,
// a landscape window, the tallest phone the layout takes without bars and the smallest window the
// game opens.
struct LayoutSize {
    int width;
    int height;
};
inline constexpr LayoutSize kLayoutSizes[] = {{540, 960},  {540, 700},  {540, 800},  {540, 540},
                                              {720, 1280}, {1280, 720}, {540, 1080}, {300, 540}};
inline constexpr int kLayoutLanguages = 5;

inline std::string sizeName(LayoutSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// One font for every run of a test program: opening it is the slow part of a start.
inline std::shared_ptr<eng::FontLibrary> layoutFonts() {
    static std::shared_ptr<eng::FontLibrary> fonts = std::make_shared<eng::FontLibrary>();
    return fonts;
}

class LayoutRun {
public:
    // `name` prefixes every moment's trace and picture.
    LayoutRun(app::Options o, std::string name, int width, int height) : name_(std::move(name)) {
        std::string error;
        game_ = startHeadless(std::move(o), error, width, height);
        EXPECT_TRUE(game_) << error;
        if (game_) eng::installTextMeasurer(engine(), layoutFonts());
    }
    explicit operator bool() const { return game_ != nullptr; }
    eng::Engine& engine() { return game_->engine(); }
    const std::string& name() const { return name_; }
    void run(uint64_t frames) { engine().run(frames); }

    // No finding and no error logged at this moment.
    void check(const std::string& moment) {
        SCOPED_TRACE(name_ + " " + moment);
        expectNoFindings(engine(), name_ + "_" + moment, layoutFonts());
        EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
    }

private:
    std::string name_;
    LogCapture log_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace e2e
