#pragma once
// The game's name as the player and the desktop see it: the window's title, the program, its data
// folder and the log file in it.
#include <filesystem>
#include <string_view>

namespace app {

inline constexpr std::string_view kGameName = "Corvane";
inline constexpr std::string_view kProgram = "corvane";  // the executable, the data folder, the log's stem
// The data folder that earlier builds kept under the same data home, before the game had its name.
inline constexpr std::string_view kFormerFolder = "brakmoor";

// The game's data folder under a data home ($XDG_DATA_HOME or ~/.local/share). A folder of the
// former name, with no folder of the new one beside it, is renamed at the first start, so its
// settings, statistics and log come along; with both there, the new one is used and the former is
// left as it is. Should the rename fail, the former folder is used where it lies, so nothing is
// lost. Empty when the data home is unknown.
std::filesystem::path dataFolderIn(const std::filesystem::path& dataHome);

}  // namespace app
