#pragma once
// The scene names: every scene that content registers and the game's code loads, written once. A
// scene is looked up by its name, and an unknown name is only logged, so a misspelt copy elsewhere
// would make a button that silently does nothing; use these constants, never the text itself.
namespace game::scene {

inline constexpr const char* Title = "Title";        // the first scene: the logo and the consent gate
inline constexpr const char* Main = "Main";          // the hangar
inline constexpr const char* Loading = "Loading";    // the pause before a battle
inline constexpr const char* Brakmoor = "Brakmoor";  // the battle
inline constexpr const char* End = "End";            // the results screen
inline constexpr const char* EndAds = "EndAds";      // the pass-through between the results and the hangar
inline constexpr const char* Story = "Story";        // the story, from the hangar's menu

// Every scene, as the runner's --scene help lists them.
inline constexpr const char* kAll[] = {Title, Main, Loading, Brakmoor, End, EndAds, Story};

}  // namespace game::scene
