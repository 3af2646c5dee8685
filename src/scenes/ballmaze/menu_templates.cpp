/*
 * Builds the templates of the game's menus, its dialogs and the overlay with the clock and hearts,
 * and lists them in ballMazeMenus with the sign-in screens. Except for the level button, each
 * template follows one path: mazeMenu puts the menu's component on a canvas, kit calls lay out
 * cards, texts and buttons by fixed numbers on a 1280 by 720 screen, and the pieces that the
 * component needs are stored in its fields. Three components here run by themselves: VolumeStep,
 * PlayClock and WaitSpinner. A mazeButton bears the same name as the field that holds it, so
 * change both together.
 */
#include "ballmaze/menus/license_dialog.h"
#include "ballmaze/menus/main_menu.h"
#include "ballmaze/menus/settings_menu.h"
#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/dialogs.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"

#include "core/ui/animated_widgets.h"
#include "engine/graphics/canvas.h"
#include "engine/services/time.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/kit/kit.h"
#include <cmath>
#include <fmt/format.h>

namespace scenes {
namespace {

using engine::Object;
using engine::Place;
using kit::literal;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float buttonWidth = 320;
constexpr float rowHeight = 72;

/// A dialog card in the middle of a dimmed screen.
Object& dialogCard(Object& root, float width, float height) {
    // The scrim goes in before the card, since later children draw over earlier ones.
    kit::box(root, theme::scrim, kit::inside(root));
    return kit::card(root, kit::middle(root, width, height));
}

engine::Template mainMenu() {
    return {
        "MainMenu", [](Object& root) {
            auto& menu = mazeMenu<Marblo::MainMenuGUI>(root);
            menu.ExitButton = mazeBackButton(root, "ExitButton");
            Object& hero = kit::card(root, {theme::margin, 120, 560, 440});
            kit::picture(hero, "ballmaze/logo", {40, 32, 480, 220});
            kit::text(hero, literal("Rollwright"), type::title.sized(56), {40, 262, 480, 72});
            kit::text(hero, literal("Tilt the board to roll the marble through the maze to the flag."),
                      type::note.top(), {40, 340, 480, 80});
            // Play takes 88 and the other five buttons 72 each; with five gaps of 16 that makes
            // 528 of the 560, so one more button would not fit.
            Object& actions = kit::column(root, {1280 - theme::margin - buttonWidth, 120, buttonWidth, 560}, 16);
            menu.PlayButton = mazeButton(actions, "PlayButton", "Play", {.height = 88}, theme::accent);
            menu.SettingsButton =
                mazeButton(actions, "SettingsButton", "Settings", {.height = rowHeight}, theme::control);
            menu.LicenseButton =
                mazeButton(actions, "LicenseButton", "Licences", {.height = rowHeight}, theme::control);
            menu.SignInButton = mazeButton(actions, "SignInButton", "Sign in", {.height = rowHeight}, theme::control);
            menu.AccountButton = mazeButton(actions, "AccountButton", "Account", {.height = rowHeight}, theme::control);
            menu.EditorButton = mazeButton(actions, "EditorButton", "Editor", {.height = rowHeight}, theme::control);
            // The maps from other players sit under the game's card, clear of the column of actions.
            Object& sentMaps = kit::row(root, {theme::margin, 584, 560, rowHeight}, theme::smallGap);
            menu.SharedLevelsButton = mazeButton(sentMaps, "SharedLevelsButton", "Shared maps", {}, theme::control);
            menu.BonusLevelsButton = mazeButton(sentMaps, "BonusLevelsButton", "Bonus maps", {}, theme::control);
            // These five start hidden, so whatever offers the feature has to show its button. The
            // loop takes pointers to the fields, so that each is reached in place and not copied.
            for (const auto* hidden : {&menu.SignInButton, &menu.AccountButton, &menu.EditorButton,
                                       &menu.SharedLevelsButton, &menu.BonusLevelsButton})
                (*hidden)->setActive(false);
        }};
}

engine::Template levelSelectMenu() {
    return {
        "LevelSelectMenu", [](Object& root) {
            auto& menu = mazeMenu<Marblo::LevelSelectGUI>(root);
            menu.CancelButton = mazeBackButton(root, "CancelButton");
            Object& side = kit::card(root, {theme::margin, 104, 400, 584});
            menu.SelectionText = kit::text(side, literal(""), type::heading, {32, 16, 336, 44});
            // Room for five level buttons of 64 with gaps of 8, 352 in all, which ends at 424,
            // just above the paging buttons at 432. The 336 and the 64 must match the size in
            // levelButton.
            menu.Panel = kit::column(side, {32, 72, 336, 5 * 64 + 4 * 8}, 8);
            menu.BackButton = mazeButton(side, "BackButton", "<", {32, 432, 96, theme::touch}, theme::control);
            menu.ForwardButton = mazeButton(side, "ForwardButton", ">", {272, 432, 96, theme::touch}, theme::control);
            menu.PlayButton = mazeButton(side, "PlayButton", "Play", {32, 504, 336, theme::touch}, theme::accent);
            menu.TopTimesButton = mazeButton(root, "TopTimesButton", "Top times",
                                             {1280 - theme::margin - 220, 24, 220, theme::touch}, theme::control);
        }};
}

// One row of the level list and not a screen: it has no canvas of its own, so it sets its own
// size, and it is put together from the parts of a button directly.
engine::Template levelButton() {
    return {"LevelSelectButton", [](Object& root) {
                root.add<engine::Area>().setSize({336, 64});
                auto& label = root.add<Marblo::LevelSelectButtonGUI>();
                kit::box(root, theme::control, kit::inside(root), theme::controlRadius);
                label.ButtonText = kit::text(root, literal(""), type::label, {20, 0, 296, 64});
                root.add<engine::Button>();
                root.add<engine::PointerEvents>();
                root.add<Marblo::GUIButton>();
            }};
}

/// Each volume button shows a bar as high as the loudness it stands for, so the row reads without its colours.
class VolumeStep : public engine::Component {
public:
    // The place in the row is read once, at the start, so the button must be in its row by then.
    // The first bar is 10 high and the seventh 10 + 6 * 6 = 46; each ends 54 from the top, and 26
    // + 12 + 26 centres it in the button's 64.
    void onStart() override {
        constexpr float lowest = 10, rise = 6, width = 12;
        const float height = lowest + rise * static_cast<float>(object().siblingIndex());
        kit::box(object(), theme::background.withAlpha(0.55f), {26, 54 - height, width, height}, 3);
    }
};

/// The running time of the attempt, clear of the play area.
class PlayClock : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    std::vector<engine::Handle<Object>> hearts; ///< One a hit point that the ball has left.
    void onUpdate() override;
};

engine::Template floatingButton() {
    return {"FloatingButton", [](Object& root) {
                auto& menu = mazeMenu<Marblo::FloatingButtonGUI>(root);
                menu.FloatingButton = mazeBackButton(root, "FloatingButton");
                menu.ReplayButton =
                    mazeButton(root, "ReplayButton", "Show", {theme::margin, 100, 160, theme::touch}, theme::control);
                // The label inside the button, kept in a field so that its wording can change; it
                // reads Show at first.
                menu.ReplayButtonText = menu.ReplayButton->getInChildren<engine::Text>();
                Object& clock = kit::card(root, {1280 - theme::margin - 200, 24, 200, 72});
                auto& hud = root.add<PlayClock>();
                hud.text = kit::text(clock, literal("0 s"), type::figure.centred(), kit::inside(clock));
                // Placed to the left of the clock's card: the clock's 200 and a small gap come off
                // before its own 176.
                Object& health = kit::card(root, {1280 - theme::margin - 200 - theme::smallGap - 176, 24, 176, 72});
                // One heart a hit point, 52 apart. They are stored from left to right, which is
                // what makes PlayClock hide the rightmost first.
                for (int i = 0; i < Marblo::PlayerController::kInitialHitPoints; ++i)
                    hud.hearts.emplace_back(
                        kit::picture(health, "ballmaze/heart", {16 + 52 * static_cast<float>(i), 12, 48, 48}).object());
            }};
}

engine::Template finishedMenu() {
    return {"LevelFinishedMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::LevelFinishedGUI>(root);
                Object& card = dialogCard(root, 560, 520);
                kit::picture(card, "ballmaze/trophy", {200, 24, 160, 120});
                kit::text(card, literal("Goal reached!"), type::title.centred(), {32, 148, 496, 52});
                menu.ElapsedTimeText = kit::text(card, literal(""), type::figure.centred(), {32, 204, 496, 52});
                menu.NewRecordText = kit::text(card, literal("New record!"), type::label.centred().in(theme::highlight),
                                               {32, 256, 496, 32});
                menu.NextButton = mazeButton(card, "NextButton", "Next level", {32, 300, 400, 72}, theme::accent);
                auto& countdown = root.add<Marblo::NextLevelCountdown>();
                // The countdown holds the Next button itself; the badge beside it is only for the
                // number, and reads 5 until the text is changed.
                countdown.nextLevelBtn = menu.NextButton;
                Object& badge = kit::box(card, theme::highlight, {448, 300, 80, 72}, theme::controlRadius).object();
                countdown.countdownText =
                    kit::text(badge, literal("5"), type::figure.centred().in(theme::background), kit::inside(badge));
                Object& row = kit::row(card, {32, 396, 496, theme::touch}, 16);
                menu.RetryButton = mazeButton(row, "RetryButton", "Retry", {}, theme::control);
                menu.LevelsButton = mazeButton(row, "LevelsButton", "Levels", {}, theme::control);
                menu.LevelsButtonText = menu.LevelsButton->getInChildren<engine::Text>();
                menu.MainButton = mazeButton(row, "MainButton", "Menu", {}, theme::control);
                // Hidden at first, like some buttons of the main menu. Its lower edge, 468 + 40 =
                // 508, just fits the card of 520.
                menu.SubmitButton = mazeButton(card, "SubmitButton", "Submit", {32, 468, 200, 40}, theme::control);
                menu.SubmitButton->setActive(false);
            }};
}

// Returns the empty row beside the title. It has room for seven buttons of 64 with six gaps of 12,
// 520 in all, so an eighth would need a wider row.
Object& volumeRow(Object& card, const char* title, float top) {
    kit::text(card, literal(title), type::label, {32, top, 200, theme::touch});
    return kit::row(card, {232, top, 7 * 64 + 6 * 12, theme::touch}, 12);
}

engine::Template settingsMenu() {
    return {
        "SettingsMenu", [](Object& root) {
            auto& menu = mazeMenu<Marblo::SettingsGUI>(root);
            menu.MainButton = mazeBackButton(root, "MainButton");
            Object& card = kit::card(root, {theme::margin, 112, 1216, 400});
            kit::text(card, literal("Settings"), type::heading, {32, 20, 600, 44});
            kit::text(card, literal("The more steps are lit, the louder it plays."), type::note, {400, 22, 780, 40});
            menu.MusicButtonHolders = volumeRow(card, "Music", 84);
            menu.SoundFxButtonHolders = volumeRow(card, "Effects", 172);
            // A template and not a button: the menu gets the pattern and two empty rows to fill.
            // The image is given no colour here; VolumeOn and VolumeOff below are the colours for
            // lit and unlit steps.
            menu.volumeButton = {"VolumeButton", [](Object& button) {
                                     button.add<engine::Area>().setSize({64, 64});
                                     auto& image = button.add<engine::Image>();
                                     image.cornerRadius = theme::controlRadius;
                                     button.add<VolumeStep>();
                                     button.add<engine::Button>();
                                     button.add<engine::PointerEvents>();
                                     button.add<Marblo::GUIButton>();
                                 }};
            menu.VolumeOn = theme::accent;
            menu.VolumeOff = theme::line;
            menu.SelfDestructButton =
                mazeButton(card, "SelfDestructButton", "Self-destruct", {32, 296, 280, theme::touch}, theme::danger);
            menu.PrivacyButton =
                mazeButton(card, "PrivacyButton", "Privacy policy", {340, 296, 280, theme::touch}, theme::control);
            menu.TermsAndServicesButton = mazeButton(card, "TermsAndServicesButton", "Terms of service",
                                                     {648, 296, 280, theme::touch}, theme::control);
        }};
}

engine::Template selfDestructMenu() {
    return {"SelfDestructMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::SelfDestructMenuGUI>(root);
                Object& card = dialogCard(root, 520, 400);
                kit::text(card, literal("Self-destruct"), type::title.centred(), {32, 24, 456, 52});
                // Empty until the number of presses left is written; the words below it are worded
                // to follow a number.
                menu.ClicksRemainingText =
                    kit::text(card, literal(""), type::huge.centred().in(theme::danger), {32, 88, 456, 140});
                kit::text(card, literal("presses to go"), type::note.centred(), {32, 232, 456, 40});
                menu.SettingsButton =
                    mazeButton(card, "SettingsButton", "Back to settings", {32, 304, 456, 72}, theme::accent);
            }};
}

engine::Template meltdownMenu() {
    return {"MeltdownMenu", [](Object& root) {
                auto& menu = mazeMenu<Marblo::MeltdownMenuGUI>(root);
                Object& panel = kit::box(root, theme::danger, kit::inside(root)).object();
                // The animation sits on the panel that fills the screen and gets both texts as a
                // list, so a new text has to join that list for the animation to know of it.
                auto& fade = panel.add<Marblo::MenuMeltdownAnim>();
                menu.MenuPanel = fade;
                fade.ScreenText = {
                    kit::text(panel, literal("MELTDOWN"), type::huge.centred().in(theme::text), {0, 220, 1280, 140}),
                    kit::text(panel, literal("Only the menu melts. Your progress is safe."),
                              type::body.centred().in(theme::text), {0, 380, 1280, 48})};
            }};
}

engine::Template licenseDialog() {
    return {"LicenseDialog", [](Object& root) {
                auto& menu = mazeMenu<Marblo::LongTextDialogGUI>(root);
                Object& card = dialogCard(root, 1000, 640);
                Object& badge = kit::picture(card, "ballmaze/marble", {32, 24, 56, 56}).object();
                badge.name = "HiddenButton";
                // The marble picture doubles as a button, with nothing to mark it as one. It is
                // put together by hand, as mazeButton would give it a coloured plate and a label.
                badge.add<engine::Button>();
                badge.add<Marblo::GUIButton>().OnClicked = "ui/tick";
                menu.HiddenButton = badge;
                kit::text(card, literal("Licences"), type::heading, {104, 24, 800, 56});
                const kit::ScrollList list = kit::scrollList(card, {32, 96, 936, 440});
                menu.ScrollRect = list.view;
                auto& field = list.content.add<Marblo::LongTextField>();
                // A chunk starts with no height and grows to fit its text. Its width is the list's
                // full 936, so the two must change together.
                field.textChunk = {"TextChunk", [](Object& chunk) {
                                       chunk.add<engine::Area>().setSize({936, 0});
                                       auto& text = chunk.add<engine::Text>();
                                       text.style = type::small.style;
                                       text.color = theme::secondary;
                                       text.fit = engine::Text::Fit::Height;
                                   }};
                menu.LongText = field;
                menu.OkayButton = mazeButton(card, "OkayButton", "OK", {680, 556, 288, theme::touch}, theme::accent);
            }};
}

engine::Template basicDialog() {
    return {"BasicDialog", [](Object& root) {
                auto& menu = mazeMenu<Marblo::BasicDialogGUI>(root);
                // Two above the order that mazeMenu has just set, 7 against 5, so that the dialog
                // covers the menu under it. This has to follow mazeMenu, which creates the canvas.
                root.require<engine::Canvas>().order = mazeMenuOrder + 2;
                Object& card = dialogCard(root, 720, 360);
                menu.DialogText = kit::text(card, literal(""), type::body.centred(), {32, 32, 656, 200});
                menu.OkayButton = mazeButton(card, "OkayButton", "OK", {216, 264, 288, theme::touch}, theme::accent);
            }};
}

engine::Template confirmationDialog() {
    return {"ConfirmationDialog", [](Object& root) {
                auto& menu = mazeMenu<Marblo::ConfirmationDialogGUI>(root);
                root.require<engine::Canvas>().order = mazeMenuOrder + 2;
                Object& card = dialogCard(root, 720, 360);
                menu.DialogTitle = kit::text(card, literal(""), type::heading, {32, 32, 656, 44});
                menu.DialogText = kit::text(card, literal(""), type::body, {32, 88, 656, 140});
                // Both buttons keep 32 from the card's edges: the left one starts at 32, and the
                // right one ends at 400 + 288 = 688 of 720.
                menu.CancelButton =
                    mazeButton(card, "CancelButton", "Cancel", {32, 264, 288, theme::touch}, theme::control);
                menu.OkayButton = mazeButton(card, "OkayButton", "OK", {400, 264, 288, theme::touch}, theme::accent);
            }};
}

/// Turns the wait's spinner on real time, as menus run with the game paused, and centres it while there are no words.
class WaitSpinner : public engine::Component {
public:
    // The card's size lives here as well, since both places are worked out from it: alone puts the
    // spinner at (240, 60), and withWords lifts it to 28, so that it ends at 108, clear of the
    // label at 124.
    static constexpr float width = 560, height = 200, size = 80, degreesPerSecond = 200;
    static constexpr Place alone{(width - size) / 2, (height - size) / 2, size, size};
    static constexpr Place withWords{(width - size) / 2, 28, size, size};

    engine::Handle<Object> arc, ring;
    engine::Handle<engine::Text> words;

    void onUpdate() override {
        // The handles are filled in after the component is added, so it waits until all three are
        // there.
        if (!arc || !ring || !words)
            return;
        // A full turn takes 360 / 200 = 1.8 seconds, so a frame of 0.02 seconds turns the arc by 4
        // degrees.
        arc->rotate({0, 0, -degreesPerSecond * engine::time().realDelta()});
        // Moves the ring only when the label changes from empty to filled or back, not at every
        // update.
        if (const bool empty = words->text.empty(); empty != centred_) {
            centred_ = empty;
            ring->require<engine::Area>().place(empty ? alone : withWords);
        }
    }

private:
    // Starts false to match the ring, which singleLabel builds at withWords; the first update then
    // centres it if the label is still empty.
    bool centred_ = false;
};

// The name is a parameter, so the same screen can be registered again under another name.
engine::Template singleLabel(const char* name) {
    return {name, [](Object& root) {
                auto& menu = mazeMenu<Marblo::SingleLabelGUI>(root);
                Object& card = dialogCard(root, WaitSpinner::width, WaitSpinner::height);
                auto& spin = card.add<WaitSpinner>();
                Object& ring = kit::spinner(card, WaitSpinner::withWords);
                spin.ring = ring;
                auto* turning = ring.getInChildren<core::LoadingAnimation>();
                // The spinner's own animation is switched off, so that WaitSpinner alone turns the
                // arc. It still serves to find the arc, which is the object that carries it.
                turning->setEnabled(false);
                spin.arc = turning->object();
                menu.LabelText =
                    kit::text(card, literal(""), type::heading.centred(), {32, 124, WaitSpinner::width - 64, 48});
                spin.words = menu.LabelText;
            }};
}

engine::Template controllerHelp() {
    return {"ControllerHelp", [](Object& root) {
                auto& menu = mazeMenu<Marblo::ControllerHelpGUI>(root);
                Object& card = dialogCard(root, 640, 360);
                menu.Image = kit::picture(card, "ballmaze/marble", {256, 32, 128, 128}).object();
                menu.Text = kit::text(card, literal("Hold the controller flat to begin."), type::heading.centred(),
                                      {32, 200, 576, 120});
            }};
}

void PlayClock::onUpdate() {
    // Without a world there is no time to show, so the text and the hearts keep their last state.
    if (!text || !Marblo::CommonData::gameWorld)
        return;
    const Marblo::PlayerController* ball = Marblo::CommonData::mainGame->GetPlayerController();
    // While there is no ball, the hearts show full health.
    const int points = ball ? ball->HitPoints : Marblo::PlayerController::kInitialHitPoints;
    // A heart shows while its index is below the points: with 2 points, hearts 0 and 1 show and
    // later ones are hidden.
    for (std::size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i])
            hearts[i]->setActive(static_cast<int>(i) < points);
    // Whole seconds: a text that changes is drawn anew, and this one is read at a glance.
    std::string shown = fmt::format("{:.0f} s", std::floor(Marblo::CommonData::gameWorld->ElapsedGameTime()));
    // The time is floored before it is formatted, as the format alone would round: 59.7 shows as
    // 59 s, not 60 s.
    if (text->text != shown)
        text->text = std::move(shown);
}

} // namespace

std::vector<Marblo::TemplateList::MenuEntry> ballMazeMenus() {
    std::vector<Marblo::TemplateList::MenuEntry> menus;
    // The level button is listed too, though it is a part and not a screen, as it is registered
    // under a name like the rest.
    for (const engine::Template& made :
         {mainMenu(), levelSelectMenu(), levelButton(), floatingButton(), finishedMenu(), settingsMenu(),
          selfDestructMenu(), meltdownMenu(), licenseDialog(), basicDialog(), confirmationDialog(),
          singleLabel("SingleLabelMenu"), controllerHelp()})
        menus.push_back({made.name, made});
    // The sign-in screens come as bare templates, so they are wrapped into entries here in the
    // same way.
    for (const engine::Template& made : ballMazeSignInMenus())
        menus.push_back({made.name, made});
    return menus;
}

} // namespace scenes
