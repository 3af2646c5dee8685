#pragma once

#include "engine/scene/object.h"

namespace testing_support {

/// Writes each of its steps into a shared journal as "name:step", and runs `during` in them.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& journal) : journal_(journal) {}

    std::function<void(std::string_view step)> during;

    void note(std::string_view step) {
        journal_.push_back(object().name + ':' + std::string(step));
        if (during)
            during(step);
    }

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onAnimate() override { note("animate"); }
    void onLateUpdate() override { note("late"); }
    void onGui() override { note("gui"); }
    void onDestroy() override { note("destroy"); }

private:
    std::vector<std::string>& journal_;
};

} // namespace testing_support
