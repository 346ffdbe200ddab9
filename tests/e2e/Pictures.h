#pragma once
// How much a drawn picture shows: the number of distinct colours and the share of the screen the
// commonest one covers (a blank or flat screen has few colours and one covering nearly all).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/Image.h"

namespace e2e {

struct ColourSpread {
    size_t colours = 0;
    double commonestShare = 1.0;
};

inline ColourSpread colourSpread(const eng::Image& image) {
    std::unordered_map<uint32_t, size_t> colours;
    const auto& bytes = image.bytes();
    for (size_t k = 0; k + 3 < bytes.size(); k += 4)
        ++colours[static_cast<uint32_t>(bytes[k]) << 16 | static_cast<uint32_t>(bytes[k + 1]) << 8 | bytes[k + 2]];
    size_t commonest = 0;
    for (const auto& [c, n] : colours) commonest = std::max(commonest, n);
    const double pixels = static_cast<double>(image.width()) * static_cast<double>(image.height());
    return {colours.size(), pixels > 0 ? static_cast<double>(commonest) / pixels : 1.0};
}

}  // namespace e2e
