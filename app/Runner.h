#pragma once
// The game's entry: the desktop window by default, or the headless runner for tests and benchmarks.
namespace app {

int runMain(int argc, char** argv);

}  // namespace app
