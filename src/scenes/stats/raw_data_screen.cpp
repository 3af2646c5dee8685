/*
 * Builds the raw data screen, where a dropdown picks a stored test and RawDataStatistics fills the
 * title and the scrolling text. The builder hands the viewer these controls and binds the
 * dropdown's changes to it. If the viewer has no tests at the start, a hint with a way to the
 * tests takes the place of the text, the dropdown and the share button.
 */
#include "core/navigation/master_manager.h"
#include "records/reports/share_app.h"
#include "records/stats/raw_data_statistics.h"
#include "scenes/kit/kit.h"
#include "scenes/stats/stats_scenes.h"
#include "training/menus/tab_manager.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using records::RawDataStatistics;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float pickerWidth = 560;
constexpr float headHeight = theme::touch;
constexpr float textInset = 24;

/// Says what to do while the user has no stored test, in place of the trace and of what shares it.
class ShowWhenNoTests : public engine::Component {
public:
    // Has to be set before onStart, which asks it for its tasks without a check.
    engine::Handle<RawDataStatistics> viewer;
    // Shown when there are tests and hidden when there are none, always the opposite of this
    // object.
    std::vector<engine::Handle<Object>> hiddenThen;

    // The choice is made here and not in the builder, which creates the viewer but does not read
    // its tasks.
    void onStart() override {
        const bool none = viewer->tasks().empty();
        object().setActive(none);
        for (const auto& other : hiddenThen)
            other->setActive(!none);
    }
};

/// The main menu, opened on its tests.
void toTheTests() {
    // The tab is static and is set before leaving, so the main menu can find it when it opens.
    training::TabManager::currentTab = training::TabManager::balanceTabNum;
    core::MasterManager::quitToMainMenu();
}

} // namespace

void buildRawData(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "RawData", RawDataStatistics::exit);
    auto& viewer = page.screen.add<RawDataStatistics>();
    Object& share =
        kit::primaryButton(page.actions, "ShareTrace", records::ShareApp::shareText, {.width = 240}).object();

    const float width = kit::bodyPlace.width;
    // The title gets what the picker and one gap leave of the width.
    viewer.title = kit::text(page.body, {}, type::heading, {0, 0, width - pickerWidth - theme::gap, headHeight});
    viewer.title->style.align = engine::Align::Start;
    viewer.dropdown = kit::dropdown(page.body, "Tests", {}, {width - pickerWidth, 0, pickerWidth, headHeight});
    viewer.dropdown->changed.add(bind(viewer, &RawDataStatistics::showCurrentTaskData));

    // The card starts below the head row, and its height is cut by the same amount so that it ends
    // with the body.
    const float top = headHeight + theme::smallGap;
    Object& card = kit::card(page.body, {0, top, width, kit::bodyPlace.height - top});
    const kit::ScrollList lines = kit::scrollList(
        card, {textInset, textInset, width - 2 * textInset, kit::bodyPlace.height - top - 2 * textInset});
    engine::Text& text = kit::text(lines.content, {}, type::small.top().in(theme::text));
    // The text takes the height of its content, which gives the list something to scroll.
    text.fit = engine::Text::Fit::Height;
    // Digits of equal width keep the figures in line from row to row.
    text.style.tabularDigits = true;
    viewer.textField = text;

    Object& none = kit::holder(card, "NoTests");
    kit::emptyState(none, {.picture = "empty/traces", .action = "Tests", .onAction = toTheTests}, "NoTestsYet",
                    "NoTestsAdvice");
    auto& hint = none.add<ShowWhenNoTests>();
    hint.viewer = viewer;
    // The card itself must not be listed: the hint lies inside it and would vanish with the trace.
    hint.hiddenThen = {share, lines.view.object().parent(), viewer.dropdown->object()};
}

} // namespace scenes
