#pragma once
// Where the resource paths the game loads by land in the built assets. The game names a picture, a skeleton or an
// animation by its resource path ("Sprites/Items/wheat_1", "CharacterAnimations/Old_Lady/Old_Lady_SkeletonData");
// the assets hold pictures as sprites of atlases ("items/basic/wheat_1") and skeletons as files
// ("Skeletons/Old_Lady.json") whose animations are found by name. Clips and fonts need no translation: the sound
// finds "Audio/Clips/tap" as it stands, and the text system loads the game's fonts itself.
#include <string>
#include <string_view>

namespace Paths::Resources {

// The "atlas/sprite" name that a sprite path shows. Names below the folder keep their slashes and turn their
// blanks into underscores ("Sprites/Buildings/Houses/Cosy Cottage" is "buildings/Houses/Cosy_Cottage"). A path in
// no sprite folder is returned as it stands, so that one that is already an atlas sprite name is found, and any
// other is reported missing by its own path.
std::string AtlasSprite(std::string_view spritePath);

// A character's skeleton data path, "CharacterAnimations/" + name + "/" + name + "_SkeletonData", and the path of
// one of its animations, "CharacterAnimations/" + name + "/ReferenceAssets/" + animation.
std::string CharacterSkeletonPath(std::string_view character);
std::string CharacterAnimationPath(std::string_view character, std::string_view animation);

// The skeleton file below the assets folder that a skeleton data path names ("Skeletons/Old_Lady.json"), or the
// path as it stands (which then reads as missing) when it is not a character's skeleton data path.
std::string SkeletonFile(std::string_view skeletonDataPath);
// The animation of the skeleton that an animation path names: its last part ("Idle").
std::string AnimationName(std::string_view animationPath);

}  // namespace Paths::Resources
