/*
 * Finds the folder of the running executable, loads the unit table from below it and logs a few
 * sample cells. The data path is worked out on the first call of dataPath and then kept, so
 * setDataPath has to run before start to affect the load.
 */
#include "game/state/FileController.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/CSV.h"

namespace game {
namespace {

std::string executableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current working directory stands in.
    if (ec || exe.empty()) return ".";
    return exe.parent_path().string();
}

// Empty until the path is first asked for or set; both dataPath and setDataPath work on this one
// value.
std::optional<std::string>& dataPathOverride() {
    static std::optional<std::string> path;
    return path;
}

struct LoggedCell {
    const char* label;
    int row;
    int col;
};
// Row 1 is the first row under the header line.
constexpr LoggedCell kLoggedCells[] = {
    {.label = "读取名称：", .row = 1, .col = 1},
    {.label = "读取整型：", .row = 1, .col = 2},
    {.label = "读取浮点数：", .row = 1, .col = 8},
};

}  // namespace

const std::string& dataPath() {
    std::optional<std::string>& path = dataPathOverride();
    if (!path) path = executableFolder();
    return *path;
}

void setDataPath(std::string path) { dataPathOverride() = std::move(path); }

void FileController::start() {
    // loadFile returns no result. After a failed load the table is empty, so the first lookup
    // below finds no cell and ends the report.
    CSV& table = CSV::GetInstance();
    table.loadFile(dataPath() + "/Res", "Units.csv");
    // A missing cell ends the report there: the lines after it would describe a table that isn't.
    for (const LoggedCell& c : kLoggedCells) {
        const std::optional<std::string> cell = table.getString(c.row, c.col);
        if (!cell) {
            eng::log::skipOnce("FileController", gameObject().name(),
                               eng::str("Units.csv has no cell at row ", c.row, ", column ", c.col));
            return;
        }
        eng::log::info(eng::str(c.label, *cell));
    }
}

}  // namespace game
