#pragma once

#include "engine/scene/component.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// The tags by which the training screen's parts find each other, and by which its panels report.
namespace tags {
inline constexpr const char* flow = "GM";
inline constexpr const char* ball = "controler";
inline constexpr const char* circle = "circle";
inline constexpr const char* task = "task";
inline constexpr const char* timer = "timer";
inline constexpr const char* wellDone = "wellDone";
inline constexpr const char* wellDoneTitle = "wellDoneTitle";
inline constexpr const char* training = "training";
inline constexpr const char* results = "congratsSave";
inline constexpr const char* saved = "congrats";
} // namespace tags

/// What the panels and the clocks know of the controller that they report to.
class TrainingFlow : public engine::Component {
public:
    static inline int currentTaskNum = 0; ///< In the queue.

    /// That of the active scene; null on a screen that has none.
    static TrainingFlow* find();
    /// Null while there is no such entry.
    static TaskPtr currentTask();

    virtual void insertAnimationDone(std::string_view tag) = 0;
    virtual void outAnimationDone(std::string_view tag) = 0;
    virtual void getReadyNumber(int number) = 0;
    virtual void getReadyDone() = 0;
    virtual void timesUp() = 0;
};

} // namespace training
