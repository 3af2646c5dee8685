/*
 * Lays out a page of kit widgets in three columns, with an immediate-mode button on the same
 * screen. The first two columns are panels filled line by line, the third a bare column that holds
 * cards and a scrolling list. Some widgets act on one another: buttons open or close the dialog,
 * and the slider drives two gauges.
 */
#include "engine/ui/immediate_gui.h"
#include "gallery/gallery.h"
#include "scenes/kit/kit.h"

namespace gallery {
namespace {

using kit::literal;
using kit::Object;
namespace theme = kit::theme;

class TapCounter : public engine::Component {
public:
    void onGui() override {
        // The button is described anew on each call and keeps no count itself, so the number lives
        // in the component; a tap shows in the label from the next call on.
        if (engine::gui().button({416, 24, 240, theme::touch}, "Immediate: " + std::to_string(taps_)))
            ++taps_;
    }

private:
    int taps_ = 0;
};

// Returns the column inside the card, not the card, so that callers add their lines within the
// margin.
Object& panel(Object& columns) {
    Object& lines = kit::column(kit::card(columns), {}, theme::smallGap);
    lines.require<engine::Area>().stretch({theme::gap, theme::gap});
    return lines;
}

void addButtons(Object& lines, Object& screen) {
    // Built first, as the button that opens it needs its root, and on the whole screen rather than
    // in the column, so that it can cover the page.
    const kit::Dialog dialog = kit::dialog(screen, "Question", literal("A dialog"));
    kit::text(dialog.body, literal("It blocks everything behind it until it is answered."), kit::type::body,
              kit::inside(dialog.body));
    kit::button(dialog.actions, "No", kit::hide(dialog.root));
    kit::primaryButton(dialog.actions, "Yes", kit::hide(dialog.root));

    kit::primaryButton(lines, literal("Open a dialog"), kit::show(dialog.root));
    kit::button(lines, literal("A label that is much too long for one line here"), {});
    Object& pair = kit::row(lines, kit::controlPlace, theme::smallGap);
    kit::dangerButton(pair, literal("Delete"), {});
    kit::button(pair, literal("Disabled"), {}).interactable = false;
    Object& choices = kit::row(lines, kit::controlPlace, theme::smallGap);
    kit::choice(choices, literal("Easy"), {}, &choices).setOn(true);
    kit::choice(choices, literal("Hard"), {}, &choices);
    kit::switchRow(lines, literal("Switched on")).setOn(true);
    kit::switchRow(lines, literal("Switched off"));
    // Scripts beyond Latin show whether the fonts cover them.
    kit::text(lines, literal("Ελληνικά Русский 日本語 한국어"), kit::type::note);
}

void addFields(Object& lines) {
    kit::inputField(lines, literal("Name"));
    kit::inputField(lines, literal("Password"), kit::controlPlace, engine::TextKind::Password);
    kit::dropdown(lines, "Foot", {"Both feet", "Right foot", "Left foot"});
    auto& slider = kit::slider(lines, "Share", 0, 1);
    auto& bar = kit::progressBar(lines, {.height = 12});
    Object& readouts = kit::row(lines, {.height = 120});
    auto& ring = kit::progressRing(readouts, {.width = 120}, 16, theme::highlight);
    kit::hudStat(readouts, literal("Score"), {.height = 120}).text = "128";
    for (engine::Image* gauge : {&bar, &ring})
        slider.changed.add(engine::bind(*gauge, [](engine::Image& image, float share) { image.fillAmount = share; }));
    // Set after the handlers are connected, so that bar and ring start at 0.65 along with the
    // slider.
    slider.setValue(0.65f);
}

void addList(Object& lines) {
    constexpr int rows = 30;
    kit::menuCard(lines, {"trophy", theme::highlight, literal("A menu card"), literal("With a subtitle")}, {},
                  {.height = 144});
    kit::statCard(lines, literal("Distance"), {.height = 112}).text = "74";
    const kit::ScrollList list = kit::scrollList(lines, {});
    for (int i = 1; i <= rows; ++i)
        kit::button(list.content, literal("Row " + std::to_string(i)), {});
}

} // namespace

void buildWidgets(engine::Scene& scene) {
    const kit::Page made = page(scene, "Gallery");
    made.screen.add<TapCounter>();
    Object& columns = kit::row(made.body, kit::inside(made.body));
    addButtons(panel(columns), made.screen);
    addFields(panel(columns));
    addList(kit::column(columns, {}, theme::smallGap));
}

} // namespace gallery
