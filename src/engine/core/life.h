#pragma once
// The shared mark by which handles, tweens, routines and subscriptions learn that what they point at has gone.
// Objects and components own theirs; everyone else keeps only a watch on it.
#include <memory>

namespace engine {

struct Life {
    bool alive = true;
};

// Something whose end others may watch: scene objects, components, scenes, whole runs.
class Lived {
public:
    Lived() : life_(std::make_shared<Life>()) {}
    Lived(const Lived&) = delete;
    Lived& operator=(const Lived&) = delete;
    virtual ~Lived() { life_->alive = false; }

    const std::shared_ptr<Life>& LifeMark() const { return life_; }
    bool Alive() const { return life_->alive; }

protected:
    void EndLife() { life_->alive = false; }
    // A part that lives and dies with its whole (a transform with its object) shares the whole's mark.
    void ShareLife(const Lived& whole) { life_ = whole.life_; }

private:
    std::shared_ptr<Life> life_;
};

// A watch on a life: answers whether it still goes on, never keeps it going.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Lived& lived) : life_(lived.LifeMark()) {}
    explicit LifeWatch(const std::shared_ptr<Life>& life) : life_(life) {}

    bool Alive() const {
        auto life = life_.lock();
        return life && life->alive;
    }
    void Reset() { life_.reset(); }

private:
    std::weak_ptr<Life> life_;
};

}  // namespace engine
