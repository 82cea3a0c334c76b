#pragma once
// A part of the engine that takes a turn in every frame (tweens, interface input, drawing, sound).
// The world owns one of each kind and calls them in the order of the frame (see World::Step).
namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    virtual void EarlyUpdate() {}  // before the components' Update: input dispatch
    virtual void Update() {}       // after Update and the routines: tweens
    virtual void LateUpdate() {}   // after the components' LateUpdate: layout, visibility
    virtual void Render() {}       // only when the world draws
    virtual void EndOfFrame() {}   // after the end-of-frame routines, before destruction
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnSceneUnload() {}  // the active scene's objects are about to go

protected:
    explicit System(World& world) : world_(world) {}
    World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace engine
