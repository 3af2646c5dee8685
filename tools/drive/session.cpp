/*
 * Runs the app inside the calling process and plays it through posted input. The constructor
 * assembles the engine, swaps in a scripted radio and runs one frame; from then on the app moves
 * only while a method here runs frames. Taps, drags, text and keys are queued as events and take
 * effect in the frames that the same method runs afterwards, while the queries read the scene as
 * it stands. Sounds and error lines pile up until a take call empties them.
 */
#include "drive/session.h"

#include "app/assemble.h"
#include "drive/percentile.h"
#include "drive/scripted_radio.h"
#include "engine/audio/audio.h"
#include "engine/services/log.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/interaction.h"
#include "engine/ui/text.h"
#include "gallery/gallery.h"
#include "platform/graphics/offscreen_view.h"
#include "platform/window/display.h"
#include "platform/window/leak_check.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

namespace drive {
namespace {

using engine::PointerEvent;
using engine::Vec2;

constexpr int framesToSettle = 2;
constexpr int framesToLoad = 3; ///< For a scene to start and, if it sends the user on, for the next to start too.

/// Fonts and network code need an application object even where nothing is drawn.
std::unique_ptr<QGuiApplication> ensureApplication() {
    // Static, because QGuiApplication keeps a reference to argc and the pointers in argv for as
    // long as it lives, which is longer than this call.
    static int argc = 1;
    static char name[] = "vimo-drive";
    static char* argv[]{name, nullptr};
    // Null tells Parts that the application belongs to somebody else; it then owns none and makes
    // no leak check either.
    if (QCoreApplication::instance())
        return nullptr;
    // Qt picks its platform plugin while the application is constructed, so the variable has to be
    // set before that.
    if (!platform::hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

/// Keeps the error lines, from whichever thread, and passes every line on.
class ErrorTrap {
public:
    ErrorTrap() {
        earlier_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) {
                const std::scoped_lock lock(mutex_);
                lines_.emplace_back(line);
            }
            if (earlier_)
                earlier_(level, line);
        });
    }
    ~ErrorTrap() { engine::log::setSink(earlier_); }

    std::vector<std::string> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    engine::log::Sink earlier_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// The first text that belongs to the control itself, and not to one inside it.
std::string labelOf(engine::Object& object) {
    // The object must carry a Control itself, as those from controls() do: the search upwards from
    // a text then finds one to dereference.
    for (const engine::Text* text : object.getAllInChildren<engine::Text>())
        if (!text->text.empty() && &text->object().getInParents<engine::Control>()->object() == &object)
            return text->text;
    return {};
}

} // namespace

// The order of the members is a rule: they are built from top to bottom and destroyed from bottom
// to top. The view and the engine therefore go first, while the error trap, the temporary folder
// and the application are still there.
struct Session::Parts {
    Options options;
    std::unique_ptr<QGuiApplication> application = ensureApplication();
    std::optional<platform::EarlyLeakCheck> leakCheck =
        application ? std::make_optional<platform::EarlyLeakCheck>() : std::nullopt;
    std::optional<QTemporaryDir> scratch;
    ErrorTrap errors;
    std::vector<std::string> sounds;
    engine::Engine engine;
    std::unique_ptr<platform::OffscreenView> view;

    platform::OffscreenView& display() {
        const QSize pixels(static_cast<int>(options.size.x), static_cast<int>(options.size.y));
        if (!view)
            view = std::make_unique<platform::OffscreenView>(platform::packagedDataFolder(), pixels);
        return *view;
    }
};

Session::Session(Options options) : parts_(new Parts{std::move(options)}) {
    Options& chosen = parts_->options;
    if (chosen.dataFolder.empty())
        chosen.dataFolder = parts_->scratch.emplace().path().toStdString();
    app::assemble(parts_->engine, {.userFolder = chosen.dataFolder, .simulatedFrom = chosen.date}, chosen.seed);
    // Provided after assemble and before the first frame, so that scenes start with the scripted
    // radio. radio() casts to this type and would throw std::bad_cast on another.
    parts_->engine.services.provide<engine::Radio, ScriptedRadio>();
    gallery::addScenes(parts_->engine.scenes);
    // The handler keeps this session's address, which cannot change: the unique_ptr rules out
    // copies and the declared destructor rules out an implicit move.
    engine::audio().clipStarted.add([this](const std::string& clip) { parts_->sounds.push_back(clip); });
    runFrames(1);
}

Session::~Session() = default;

const std::filesystem::path& Session::dataFolder() const {
    return parts_->options.dataFolder;
}

ScriptedRadio& Session::radio() {
    return dynamic_cast<ScriptedRadio&>(engine::radio());
}

engine::Letterbox Session::letterbox() const {
    return engine::Letterbox(parts_->options.size);
}

// The frame in which the app quits ends the run quietly, so a tap on a quit button succeeds; the
// next call that wants a frame throws. A count of zero runs nothing and never throws.
void Session::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (parts_->engine.quitRequested())
            throw Failure("the app has quit");
        beforeFrame.emit();
        parts_->engine.runFrame();
        if (parts_->engine.quitRequested())
            return;
    }
}

void Session::wait(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds * engine::Time::framesPerSecond)));
}

void Session::until(const std::function<bool()>& condition, const std::string& what, double patience) {
    const double deadline = engine::time().realNow() + patience;
    // Tested before the first frame, so a condition that already holds costs none, and again
    // before the deadline is checked, so success in the last frame still passes.
    while (!condition()) {
        if (engine::time().realNow() >= deadline)
            throw Failure("gave up waiting for " + what + ", in scene " + engine::activeScene().name());
        runFrames(1);
    }
}

void Session::untilScene(const std::string& name) {
    until([&] { return engine::activeScene().name() == name; }, "scene " + name);
}

void Session::untilText(const std::string& text) {
    until([&] { return shows(text); }, "the text \"" + text + '"');
}

void Session::startWithBoard(const std::string& name) {
    radio().advertise(name);
    passLanguageScreen();
    reachMainMenu();
}

void Session::startWithKeys() {
    passLanguageScreen();
    tap("ContinueWithoutBoard");
    reachMainMenu();
}

void Session::reachMainMenu() {
    untilScene("MainMenu");
    // The menu can send the user on to the login only once it has started, so reaching its name
    // alone proves nothing yet.
    runFrames(framesToLoad);
    if (engine::activeScene().name() != "CloudLogin")
        return;
    tap("SignUpEmail");
    type(accountAddress);
    tap("SignUpPassword");
    type(accountPassword);
    tap("CloudSignUp");
    untilScene("MainMenu");
    runFrames(framesToLoad);
    takeSounds();
}

void Session::passTutorial() {
    if (std::ranges::any_of(controls(), [](const ShownControl& control) { return control.name == "TutorialOk"; }))
        tap("TutorialOk");
}

void Session::passLanguageScreen() {
    until([] { return engine::activeScene().name() != "Startup"; }, "the start");
    if (engine::activeScene().name() == "Language")
        tap("English");
    untilScene("WelcomeScreen");
}

void Session::open(const std::string& scene) {
    if (!engine::scenes().contains(scene))
        throw Failure("there is no scene named " + scene);
    // Asked for last in the frame, so that it wins over whatever the current scene is about to load.
    class Opener : public engine::Component {
    public:
        std::string scene;
        void onGui() override { engine::scenes().load(scene); }
    };
    engine::activeScene().create("Opener").add<Opener>().scene = scene;
    runFrames(framesToSettle);
}

void Session::tap(const std::string& labelOrName) {
    const auto shown = controls();
    // Walks backwards to meet the topmost match first. Label or name must match in full, unlike in
    // shows(), where a part is enough.
    for (auto control = shown.rbegin(); control != shown.rend(); ++control)
        if (control->label == labelOrName || control->name == labelOrName)
            return touch(control->point);
    throw Failure("no visible control is labelled or named \"" + labelOrName + "\" in " + engine::activeScene().name());
}

void Session::touch(Vec2 point) {
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up, PointerEvent::Kind::Leave})
        engine::input().post(PointerEvent{kind, point});
    runFrames(framesToSettle);
}

void Session::drag(Vec2 from, Vec2 to) {
    constexpr int steps = 20;
    // Sends 21 events, one a frame: Down at step 0, then 20 moves, the last with a share of 1. The
    // cast to float matters, as 10 / 20 in integers would be 0 and not 0.5.
    for (int step = 0; step <= steps; ++step) {
        const auto kind = step == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Move;
        engine::input().post(PointerEvent{kind, engine::blend(from, to, static_cast<float>(step) / steps)});
        runFrames(1);
    }
    for (const auto kind : {PointerEvent::Kind::Up, PointerEvent::Kind::Leave})
        engine::input().post(PointerEvent{kind, to});
    runFrames(framesToSettle);
}

void Session::type(const std::string& text) {
    const engine::Control* focus = engine::interaction().focus();
    if (!focus || !focus->takesText())
        throw Failure("no text field has the focus");
    engine::input().post(engine::TextEvent{text});
    runFrames(framesToSettle);
}

void Session::key(engine::Key key, double seconds) {
    engine::input().post(engine::KeyEvent{key, true});
    // With the default of 0 seconds this runs no frame, and press and release reach the app
    // together.
    wait(seconds);
    engine::input().post(engine::KeyEvent{key, false});
    runFrames(framesToSettle);
}

bool Session::shows(std::string_view text) const {
    return std::ranges::any_of(screenTexts(), [&](const auto& shown) { return shown.text.find(text) != text.npos; });
}

std::vector<ShownControl> Session::controls() const {
    std::vector<ShownControl> shown;
    const engine::Object* previous = nullptr;
    // Drops repeats of an object that come one after another and keeps the first: A, A, B, A gives
    // A, B, A.
    for (const auto& [control, place, point] : engine::HitTest().reachableControls())
        if (std::exchange(previous, &control->object()) != &control->object())
            shown.push_back({control->object().name, labelOf(control->object()), place, point});
    return shown;
}

std::vector<std::string> Session::takeErrors() {
    return parts_->errors.take();
}

std::vector<std::string> Session::takeSounds() {
    return std::exchange(parts_->sounds, {});
}

void Session::shot(const std::filesystem::path& file) {
    if (!parts_->display().grab().save(QString::fromStdString(file.string()), "PNG"))
        throw Failure("cannot write " + file.string());
}

FrameTimes Session::timeFrames(int count) {
    using Clock = std::chrono::steady_clock;
    const auto millisecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    platform::OffscreenView& view = parts_->display();
    std::vector<double> logic, whole;
    for (int i = 0; i < count; ++i) {
        // Emitted before the clock starts, which leaves the scripted player's own work out of the
        // figures. Both times count from the same start: 4 ms of logic and 6 ms of drawing give 4
        // and 10.
        beforeFrame.emit();
        const auto start = Clock::now();
        parts_->engine.runFrame();
        logic.push_back(millisecondsSince(start));
        view.draw();
        whole.push_back(millisecondsSince(start));
    }
    return {percentile(logic, 0.5), percentile(logic, 0.99), percentile(whole, 0.5), percentile(whole, 0.99)};
}

} // namespace drive
