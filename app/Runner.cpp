#include "app/Runner.h"

#include <cstdio>

namespace app {

int runMain(int, char**) {
    std::puts("brakmoor");
    return 0;
}

}  // namespace app
