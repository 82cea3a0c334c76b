#pragma once
// What an animator plays: clips that key properties of objects below it, named states holding clips, parameters,
// and the transitions between states that the parameters drive. Templates build one controller per kind of
// object and share it between every instance.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/keyframes.h"

namespace engine {

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Alpha, Active };

struct AnimTrack {
    std::string path;  // child path from the animator's object ("" for the object itself)
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;
};

struct AnimEvent {
    float time = 0.0f;
    std::string name;  // the handler registered on the animator under this name is called
};

struct AnimClip {
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

enum class ParamKind { Bool, Trigger, Float, Int };

struct AnimCondition {
    enum class Test { IsTrue, IsFalse, Greater, Less, Equals };
    std::string param;
    Test test = Test::IsTrue;  // a trigger is tested with IsTrue, and used up when its transition is taken
    float threshold = 0.0f;
};

struct AnimTransition {
    std::string from;  // "" means from any state
    std::string to;
    std::vector<AnimCondition> conditions;
    bool waitForEnd = false;  // taken only once the state's clip has played through once
};

struct AnimatorController {
    std::string initialState;
    std::map<std::string, AnimClip> states;
    std::map<std::string, ParamKind> parameters;
    std::vector<AnimTransition> transitions;  // the first that holds is taken
};

}  // namespace engine
