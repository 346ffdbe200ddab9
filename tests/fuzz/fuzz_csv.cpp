// Feeds arbitrary bytes to the table loader as a file, then reads cells inside, at the edges of
// and outside the table, as text and as numbers. Any crash, hang or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/state/CSV.h"

namespace {

// One scratch folder per process, removed when the process ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fuzz_csv_" + std::to_string(::getpid()));
    ScratchFolder() {
        std::filesystem::create_directories(path);
        eng::log::setQuiet(true);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

void readAround(const game::CSV& table) {
    const int rows = static_cast<int>(table.m_ArrayData.size());
    for (int r = -1; r <= rows; ++r) {
        const int cols = r >= 0 && r < rows ? static_cast<int>(table.m_ArrayData[static_cast<size_t>(r)].size()) : 1;
        for (int c = -1; c <= cols; ++c) {
            const auto s = table.getString(r, c);
            if (s.has_value() != (r >= 0 && r < rows && c >= 0 && c < cols)) std::abort();
            (void)table.getInt(r, c);
            (void)table.getFloat(r, c);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = scratchFolder();
    {
        std::ofstream out(folder / "input.csv", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    game::CSV& table = game::CSV::GetInstance();
    table.loadFile(folder.string(), "input.csv");
    // Every byte of the input is a cell byte, a comma or a line end: the table can never hold more.
    size_t cellBytes = 0;
    for (const auto& row : table.m_ArrayData)
        for (const auto& cell : row) cellBytes += cell.size();
    if (cellBytes > size) std::abort();
    readAround(table);
    return 0;
}
