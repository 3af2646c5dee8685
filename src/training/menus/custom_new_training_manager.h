#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "training/menus/custom_thumb.h"
#include "training/menus/custom_training_time_preview.h"
#include "training/session/sounds_library.h"
#include "training/tasks/tasks_library.h"

namespace training {

/// A row of thumbnails, one beside the next from `refPos` in steps of `posJumpDist`, in canvas points.
struct ThumbRow {
    engine::Vec3 refPos{30, -35, -2}; ///< The first thumbnail's top left.
    float posJumpDist = 100;

    /// Places them in order, and makes `content` as wide as the row.
    void layOut(const std::vector<engine::Handle<CustomThumb>>& thumbs, engine::Area& content) const;
};

/// The build-your-own editor: a list of catalogue tasks, in the order they were tapped, that plays as a custom run.
class CustomNewTrainingManager : public engine::Component {
public:
    engine::Template thumbnailTemplate; ///< Has a `CustomThumb` with a figure.
    TaskList tasks;                     ///< The catalogue's own records, never played.
    std::vector<engine::Handle<CustomThumb>> taskThumbs;
    engine::Vec3 refPos{30, -35, -2};
    float posJumpDist = 100;
    engine::Vec3 refPosStarting;
    engine::Handle<engine::Area> listContent;    ///< Where the thumbnails go; by default the editor's own object.
    engine::Handle<engine::ScrollView> listView; ///< Optional: brought to the end, where a new task shows.
    engine::Handle<CustomTrainingTimePreview> timePreview;
    engine::Handle<SoundsLibrary> soundsLibrary;
    float taskAddedTimeForAnim = 8; ///< Seconds that each task adds for its slides and get-ready.
    engine::Handle<engine::Object> startBtn;
    engine::Handle<engine::Object> emptyNote; ///< Shown while the list is empty.

    void AddTask(const TaskPtr& task);
    void DeleteThumb(const CustomThumb& thumb);
    void StartTrainingProgram() const;

    /// What one task adds to the estimate.
    float secondsOf(const TaskVimo& task) const;

    void onStart() override;

private:
    engine::Area& content() const;
    void layOut();
};

/// The strip of every catalogue task of the footings shown, to pick from.
class PopulateTaskScroll : public engine::Component {
public:
    engine::Template thumbnailTemplate;
    engine::Handle<TasksLibrary> tasksLibrary;
    std::vector<engine::Handle<CustomThumb>> taskThumbs;
    engine::Vec3 refPos{30, -35, -2};
    float posJumpDist = 100;
    engine::Handle<CustomNewTrainingManager> customTrainingManager;
    engine::Handle<engine::Area> content; ///< Where the thumbnails go; by default its own object.
    bool bothlegs = true, leftleg = true, rightleg = true;

    void onStart() override;

private:
    bool shows(TaskVimo::footingOptions footing) const;
};

} // namespace training
