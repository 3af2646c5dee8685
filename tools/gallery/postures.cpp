/*
 * Shows the figure of each task in the training catalogue on a card of its own, animated, in a
 * scrolling list of six columns.
 */
#include "gallery/gallery.h"
#include "scenes/training/posture_figure.h"
#include "training/tasks/task_catalogue.h"

namespace gallery {

void buildPostures(engine::Scene& scene) {
    constexpr int columns = 6;
    constexpr float width = 194, height = 186;
    const kit::Page made = page(scene, "Postures");
    const kit::ScrollList list = kit::scrollList(made.body, kit::inside(made.body), columns, 9);
    const auto catalogue = training::TaskCatalogue::load();
    for (const training::TaskPtr& task : catalogue.tasks) {
        engine::Object& card = kit::card(list.content, {.height = height});
        // 2 points stay free above and below the figure: 2 + 182 + 2 makes 186.
        scenes::postureFigure(card, {0, 2, width, height - 4}).StartAnimation(task);
    }
}

} // namespace gallery
