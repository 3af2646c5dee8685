#include "records/reports/get_ready_for_print.h"

#include "engine/graphics/line_view.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "records/charts/line_graph.h"
#include "records/charts/score_bars.h"
#include "records/dashboard/examine_trace_route.h"

namespace records {
namespace {

constexpr float printModeSeconds = 1;

/// The graphic whose colour stands for the object's, in the order of preference.
engine::Graphic* colouredPart(engine::Object& object) {
    if (auto* line = object.get<engine::LineView>())
        return line;
    if (auto* sprite = object.get<engine::Sprite>())
        return sprite;
    if (auto* text = object.get<engine::Text>())
        return text;
    if (auto* image = object.get<engine::Image>())
        return image;
    if (auto* series = object.get<GraphSeries>())
        return series;
    if (auto* bars = object.get<ScoreBars>())
        return bars;
    return object.get<RouteLine>();
}

} // namespace

engine::Color GetReadyForPrint::recolour(engine::Object& object, engine::Color color) {
    engine::Graphic* part = colouredPart(object);
    if (!part)
        return engine::colors::white;
    return std::exchange(part->color, color);
}

std::array<GetReadyForPrint::Recolouring, 3> GetReadyForPrint::recolourings() {
    return {{{&toWhiteImages, engine::colors::white, {}},
             {&toBlackImages, engine::colors::black, {}},
             {&toGrayImages, gray, {}}}};
}

void GetReadyForPrint::printMode(bool start) {
    if (start == printing_)
        return;
    printing_ = start;
    if (start)
        hiddenFrom_.assign(hideElements.size(), {});
    // Places are put back as they were rather than moved back, which could round them.
    for (std::size_t i = 0; i < hideElements.size(); ++i) {
        engine::Object* element = hideElements[i].get();
        if (!element)
            continue;
        if (start) {
            hiddenFrom_[i] = element->localPosition();
            element->move({0, 0, -hideDistance});
        } else {
            element->setLocalPosition(hiddenFrom_[i]);
        }
    }
    auto lists = recolourings();
    for (std::size_t list = 0; list < lists.size(); ++list) {
        std::vector<engine::Handle<engine::Object>>& objects = *lists[list].objects;
        std::vector<engine::Color>& before = remembered_[list];
        if (start)
            before.assign(objects.size(), engine::colors::clear);
        for (std::size_t i = 0; i < objects.size() && i < before.size(); ++i) {
            if (engine::Object* object = objects[i].get())
                before[i] = recolour(*object, start ? lists[list].color : before[i]);
        }
    }
}

void GetReadyForPrint::printModeForSecond() {
    printMode(true);
    after(printModeSeconds, &GetReadyForPrint::StopPrintMode);
}

} // namespace records
