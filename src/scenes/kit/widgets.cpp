/*
 * Puts core components on kit objects and fills in the handles they work through, so that a scene
 * gets a wired widget from one call. Panels that come and go start inactive. The snackbar's
 * component sits on the panel itself, while those of the error panel and the question dialog sit
 * on a separate object that is not switched off with the panel.
 */
#include "scenes/kit/widgets.h"

#include "core/audio/bg_music_script.h"
#include "core/audio/global_mute_btn.h"
#include "core/ui/animated_widgets.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/readouts.h"

namespace kit {

void logo(Object& screen) {
    text(screen, literal("ViMo"), {{40, engine::Weight::ExtraBold}}, {theme::margin, 22, 160, theme::touch});
}

Object& spinner(Object& parent, Place place) {
    constexpr float arcShare = 0.3f, ringWidthShare = 1 / 8.0f;
    auto& arc = progressRing(parent, place, place.width * ringWidthShare);
    arc.fillAmount = arcShare;
    arc.object().add<core::LoadingAnimation>().rotateSpeed *= -1;
    // The arc is a child of its track, so this parent is the whole ring, and hiding what is
    // returned hides both.
    Object& ring = *arc.object().parent();
    ring.name = "Spinner";
    return ring;
}

core::Snackbar& snackbar(Object& screen, Words words) {
    auto& panel = box(screen, theme::text, {240, 624, 800, 72}, theme::controlRadius);
    panel.object().name = "Snackbar";
    auto& bar = panel.object().add<core::Snackbar>();
    bar.snackpanel = panel;
    bar.title = text(panel.object(), std::move(words), type::label.centred().in(theme::background));
    bar.title->area().stretch({theme::gap, 4});
    panel.object().setActive(false);
    return bar;
}

core::ErrorPopup& errorPanel(Object& parent, Place place) {
    // The icon is centred at 32, half of textLeft, which leaves 16 on both sides of it.
    constexpr float iconSize = 32, textLeft = iconSize + 2 * theme::smallGap;
    auto& popup = holder(parent, "ErrorPanel", place).add<core::ErrorPopup>();
    auto& strip = box(popup.object(), theme::danger.withAlpha(0.16f), {}, theme::controlRadius);
    strip.area().stretch();
    picture(strip.object(), "icons/warning", {}, theme::danger)
        .area()
        .pin({0, 0.5f}, {textLeft / 2, 0}, {iconSize, iconSize});
    popup.text = text(strip.object(), {}, type::note.in(theme::text));
    popup.text->area().anchor({{0, 0}, {1, 1}}, {{textLeft, 0}, {-theme::smallGap, 0}});
    strip.object().setActive(false);
    return popup;
}

core::PopupModal& questionDialog(Object& screen, Words title) {
    const Dialog made = dialog(screen, "Question", std::move(title));
    auto& modal = holder(screen, "PopupModal").add<core::PopupModal>();
    modal.modalPanelObject = made.root;
    // The modal's title is the text in the body; the dialog's heading keeps the words passed to
    // this function.
    modal.title = text(made.body, {}, type::body.top(), inside(made.body));
    modal.noBtn = button(made.actions, "No", {});
    modal.yesBtn = primaryButton(made.actions, "Yes", {});
    return modal;
}

core::RadioButton& radioButton(Object& parent, core::RadioButtonsList& group, Words words, int value, Action onChosen,
                               Place place) {
    // The group's setAllUp has to run before this button's setBtnDown, or the chosen button would
    // be raised again. That is why it goes in as the button's first action.
    auto& plate = button(parent, std::move(words), engine::bind(group, &core::RadioButtonsList::setAllUp), place);
    auto& radio = plate.object().add<core::RadioButton>();
    radio.value = value;
    radio.pressedColor = theme::accent;
    radio.setBtnUp(); // Now, while the plate still has its resting colour.
    plate.clicked.add(engine::bind(radio, &core::RadioButton::setBtnDown));
    plate.clicked.add(std::move(onChosen));
    showSelected(plate.object(), [handle = engine::Handle(radio)] { return handle->isSelected(); });
    group.rbtns.emplace_back(radio);
    return radio;
}

core::MaterialToggle& materialSwitch(Object& parent, Words words, Words note, Place place) {
    // The switch is 84 wide and ends at the right edge, which leaves 16 between it and the lines.
    constexpr float switchWidth = 100;
    Object& strip = holder(parent, words.name, place);
    makeButton(strip, {});
    Object& lines = column(strip, {}, 2);
    lines.require<engine::Area>().anchor({{0, 0}, {1, 1}}, {{}, {-switchWidth, 0}});
    lines.require<engine::Stack>().along = engine::Align::Centre;
    text(lines, std::move(words), type::label, {.height = 32});
    // Without a note the title stands alone in the middle. With one the lines take 32 + 2 + 28 =
    // 62, which fits a control's height of 64.
    if (!note.text.empty())
        text(lines, std::move(note), type::small, {.height = 28});

    Object& face = holder(strip, "Switch");
    face.require<engine::Area>().anchor({{1, 0}, {1, 1}}, {{-switchWidth, 0}, {}});
    // The toggle sits on the "Switch" child while the button is on the strip, so the returned
    // toggle's object is not the whole row.
    auto& toggle = face.add<core::MaterialToggle>();
    dressAsSwitch(toggle);
    return toggle;
}

void muteButton(Object& parent, Place place) {
    auto& made = iconButton(parent, "Mute", "sound", {}, place);
    // The sound icon is the first child because iconButton adds it right after making the box;
    // another child put before it would be taken for the icon here.
    Object& sounding = made.object().child(0);
    auto& muted = picture(made.object(), "icons/muted", {}, theme::danger);
    muted.area().pin({0.5f, 0.5f}, {}, sounding.require<engine::Area>().size());
    // Hidden from the start, so the two icons do not show on top of each other.
    muted.object().setActive(false);

    auto& mute = made.object().add<core::GlobalMuteBtn>();
    // The on state is the muted one.
    mute.onUi = muted.object();
    mute.offUi = sounding;
    made.clicked.add(engine::bind(mute, &core::GlobalMuteBtn::SwitchState));
}

void music(engine::Scene& scene, const std::string& clip, bool stayOverScenes) {
    Object& object = scene.create("Music");
    auto& source = object.add<engine::AudioSource>();
    source.clip = engine::AudioClip(clip);
    source.loop = true;
    auto& player = object.add<core::bgMusicScript>();
    // The clip's name serves as the key too, so scenes that ask for the same clip give the same
    // key.
    player.musicKeyName = clip;
    player.stayOverScenes = stayOverScenes;
}

} // namespace kit
