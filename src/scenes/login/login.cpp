/*
 * Builds the login scene as four cards in one place, of which the login card is on show and the
 * other three are parked beside the screen. One LoginHelper component holds handles to the cards,
 * fields and texts, and nearly all buttons call its methods. It is therefore created first, then
 * the page and the empty cards, and last the content, which stores further handles in it. The
 * catalogue entries at the end make this scene and the user details reachable by name.
 */
#include "accounts/local/login_helper.h"
#include "accounts/local/login_manager.h"
#include "accounts/local/login_switches.h"
#include "core/navigation/master_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/login/login_scenes.h"

namespace scenes {
namespace {

using accounts::LoginHelper;
using core::MasterManager;
using engine::bind;
using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float panelWidth = 680;
constexpr float side = 40;
// The width between the side margins: 680 - 2 * 40 = 600. Full-width rows in the cards use it.
constexpr float inner = panelWidth - 2 * side;
constexpr std::size_t longestName = 40;

/// The error's red needs a light ground, which fades with it.
class ErrorGround : public engine::Component {
public:
    // Must be set before the first layout, since onLayout reads it without a check.
    engine::Handle<engine::Text> message;

    // Copies only the alpha, so the ground keeps its own colour and follows whatever fades the
    // message.
    void onLayout() override { object().require<engine::Image>().color.a = message->color.a; }
};

// The strip is as wide as a panel and centred on a 1280 wide canvas: (1280 - 680) / 2 = 300. It
// starts inactive, so neither ground nor message is seen until something activates it.
Object& errorStrip(Object& screen) {
    const kit::Place place{300, 24, panelWidth, theme::touch};
    Object& strip = kit::box(screen, engine::Color::hex(0xFFE4E6), place, theme::controlRadius).object();
    strip.name = "Error";
    auto& message = kit::text(strip, {}, type::label.centred().sized(22));
    message.area().stretch({theme::gap, 4});
    strip.add<ErrorGround>().message = message;
    strip.setActive(false);
    return strip;
}

/// A card that waits beside the screen.
Object& panel(Object& body, std::string name) {
    Object& card = kit::card(body, kit::middle(body, panelWidth, kit::bodyPlace.height));
    card.name = std::move(name);
    // Only the position changes, so setting it back to zero, as buildLogin does for the login
    // card, puts a card in its place in the middle.
    card.setLocalPosition({accounts::PanelSlide::parkedX, 0, 0});
    return card;
}

// The corner radius is half the width, so a square place gives a full disc. The icon is inset by a
// quarter on each side: a place of 96 leaves a picture of 48.
void badge(Object& card, const std::string& icon, kit::Place place) {
    Object& disc = kit::box(card, theme::accent.withAlpha(0.16f), place, place.width / 2).object();
    kit::picture(disc, "icons/" + icon, kit::inside(disc, place.width / 4), theme::accent);
}

/// Returns the title.
engine::Text& panelHead(Object& card, const std::string& icon, kit::Words title, kit::Words note) {
    badge(card, icon, {side, side, 96, 96});
    kit::text(card, std::move(note), type::note.top(), {160, 88, 480, 60});
    return kit::text(card, std::move(title), type::title, {160, 34, 480, 52});
}

engine::InputField& nameField(Object& card, kit::Place place) {
    auto& field = kit::inputField(card, "YourName", place);
    field.maxCharacters = longestName;
    return field;
}

void fillLoginPanel(Object& card, LoginHelper& login) {
    // Read once while the scene is built, so the note does not change if the state does
    // afterwards.
    const bool saving = MasterManager::currentState == MasterManager::state::SENTTOLOGIN;
    panelHead(card, "user", "WhoIsTraining", saving ? "LoginToSave" : "LoginNote");
    login.loginName = nameField(card, {side, 172, inner, 76});
    // Submitting the field and pressing the button run the same method, so a check belongs in
    // LoginHelper::login and not in either of them.
    login.loginName->submitted.add(bind(login, &LoginHelper::login));
    kit::primaryButton(card, "Login", bind(login, &LoginHelper::login), {side, 272, inner, 76});

    kit::box(card, theme::line, {side, 388, inner, 1});
    kit::text(card, "NewHere", type::note, {side, 412, inner, 40});
    Object& others = kit::row(card, {side, 472, inner, theme::touch}, theme::smallGap);
    kit::button(others, "NewUser", bind(login, &LoginHelper::goToRegister));
    // The switch component goes on the button's own object, so it concerns this one button and not
    // the row.
    kit::button(others, "ContinueAsGuest", bind(login, &LoginHelper::back))
        .object()
        .add<accounts::DestroyIfForceLogin>();
    kit::button(others, "CloudAccount", accounts::LoginManager::goToCloudLogin)
        .object()
        .add<accounts::DestroyIfNoCloud>();
}

void fillRegisterPanel(Object& card, LoginHelper& login) {
    panelHead(card, "plus", "NewUser", "RegisterNote");
    login.registerName = nameField(card, {side, 172, inner, 76});
    login.registerYear = kit::inputField(card, "YearOfBirth", {side, 264, inner, 76}, engine::TextKind::Number);
    // Only the year, the last field, submits the form. The name field has no such action, as the
    // year would still be missing.
    login.registerYear->submitted.add(bind(login, &LoginHelper::register_));
    kit::primaryButton(card, "Register", bind(login, &LoginHelper::register_), {side, 372, inner, 76});
    kit::button(card, "AlreadyRegistered", bind(login, &LoginHelper::goToLogin), {side, 472, inner, theme::touch});
}

void fillWelcomePanel(Object& card, LoginHelper& login) {
    // Centred by hand: (680 - 160) / 2 = 260.
    badge(card, "check", {260, 128, 160, 160});
    // Starts empty, with its handle kept in the helper, because the name to greet is not known
    // while the scene is built.
    login.welcomeText = kit::text(card, {}, type::title.centred(), {side, 312, inner, 112});
}

void fillUserPanel(Object& card, LoginHelper& login) {
    // The title itself serves as the user's name, so it is created empty and its handle is kept.
    login.usernameText = panelHead(card, "user", {}, "SignedInNote");
    kit::primaryButton(card, "Continue", bind(login, &LoginHelper::backToScene), {side, 172, inner, 76});

    Object& records = kit::row(card, {side, 280, inner, 160}, theme::smallGap);
    // Menu cards get the control colour here to stand out from the card they lie on. The object
    // must have an Image, since require is used to reach it.
    const auto tile = [&](const kit::MenuCard& content, engine::Action action) {
        kit::menuCard(records, content, std::move(action)).object().require<engine::Image>().color = theme::control;
    };
    // Passed without bind, as this needs no LoginHelper object, unlike backToScene or uilogout.
    tile({"trend", theme::series, "Stats", "StatsNote"}, LoginHelper::stats);
    tile({"list", theme::highlight, "RawData", "RawDataNote"}, kit::open("RawData"));

    Object& others = kit::row(card, {side, 472, inner, theme::touch}, theme::smallGap);
    kit::button(others, "UserDetails", LoginHelper::userDetails);
    kit::button(others, "LogOut", bind(login, &LoginHelper::uilogout));
    kit::iconButton(others, "LogUsers", "diagnostics", LoginHelper::debugshowbalance)
        .object()
        .add<accounts::DestroyIfNotDeveloper>();
}

} // namespace

void buildLogin(engine::Scene& scene) {
    // Comes before the page, because the page's back action is already bound to this object.
    auto& login = scene.create("LoginHelper").add<LoginHelper>();
    const kit::Page page = kit::page(scene, "Users", bind(login, &LoginHelper::back));
    page.title.area().place({116, 24, 200, theme::touch}); // Clear of the panels, which start at 340.
    login.error = errorStrip(page.screen);

    login.loginPanel = panel(page.body, "LoginPanel");
    login.registerPanel = panel(page.body, "RegisterPanel");
    login.welcomePanel = panel(page.body, "WelcomePanel");
    login.userPanel = panel(page.body, "UserPanel");
    // The panel that is seen first. All four were parked by panel, so without this line the scene
    // would open with none in the middle.
    login.loginPanel->setLocalPosition({});
    // Each of these calls dereferences a handle set above, so the cards must all exist by now.
    fillLoginPanel(*login.loginPanel, login);
    fillRegisterPanel(*login.registerPanel, login);
    fillWelcomePanel(*login.welcomePanel, login);
    fillUserPanel(*login.userPanel, login);
}

void addLoginScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::Login, buildLogin);
    catalogue.add("UserDetails", buildUserDetails);
}

} // namespace scenes
