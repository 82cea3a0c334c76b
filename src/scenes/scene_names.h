#pragma once
// The names of the game's two scenes.
namespace scenes {

inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMergeBoardScene = "MergeBoardScene";

}  // namespace scenes
