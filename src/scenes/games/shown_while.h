#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// Keeps another object active exactly while a condition holds.
class ShownWhile : public engine::Component {
public:
    ShownWhile(engine::Object& target, std::function<bool()> condition)
        : target_(target), condition_(std::move(condition)) {}

    void onLateUpdate() override { target_->setActive(condition_()); }

private:
    engine::Handle<engine::Object> target_;
    std::function<bool()> condition_;
};

} // namespace scenes
