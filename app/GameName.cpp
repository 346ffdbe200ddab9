/*
 * Finds the game's data folder, moving one kept under the former name to the current name when it
 * can.
 */
#include "app/GameName.h"

#include <system_error>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;

fs::path dataFolderIn(const fs::path& dataHome) {
    if (dataHome.empty()) return {};
    const fs::path folder = dataHome / kProgram;
    const fs::path former = dataHome / kFormerFolder;
    std::error_code ec;
    // A path that is neither there nor blocked by a former folder is returned as it stands;
    // nothing creates it here.
    if (fs::exists(folder, ec) || !fs::is_directory(former, ec)) return folder;
    fs::rename(former, folder, ec);
    if (!ec) {
        eng::log::info(eng::str("data folder: ", former.string(), " taken over as ", folder.string()));
        return folder;
    }
    eng::log::warn(eng::str("data folder: cannot rename ", former.string(), " to ", folder.string(), " (",
                            ec.message(), "); the game goes on in the former folder"));
    return former;
}

}  // namespace app
