#pragma once
// Loads the unit table "Units.csv" from the folder "Res" under the application's data path when it
// starts, and writes three of its cells to the developer log. Nothing in the game reads the table.
#include <string>

#include "engine/core/Component.h"

namespace game {

// The application's data path: the folder that holds the executable, unless set (tests point it
// at a folder of their own).
const std::string& dataPath();
void setDataPath(std::string path);

class FileController : public eng::ComponentOf<FileController> {
public:
    void start() override;
};

}  // namespace game
