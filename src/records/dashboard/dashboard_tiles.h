#pragma once

#include "engine/ui/text.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// One tile of a dashboard: a title and a value.
class DashboardRect : public engine::Component {
public:
    engine::Handle<engine::Text> title, value;

    void setValue(std::string text) { value->text = std::move(text); }
    void setTitle(std::string text) { title->text = std::move(text); }
    const std::string& getValueString() const { return value->text; }
    const std::string& getTitleString() const { return title->text; }
};

/// Shows which feet a task was played on.
class DashFootingIcon : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> icons; ///< By footing.

    void setIcon(const training::TaskVimo& task);
};

/// The text keys of the footings.
inline constexpr std::array footingKeys{"BothFeet", "RightFoot", "LeftFoot"};

} // namespace records
