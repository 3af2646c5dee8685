/*
 * Fills the command table with the actions that work on a session and print nothing. A handler
 * takes its arguments from the left of the line, and a wrong one throws a Failure that ends the
 * command. One template adapts the handlers to the table's signature by returning no lines.
 */
#include "drive/commands.h"
#include "drive/scripted_player.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"

namespace drive {
namespace {

double duration(Arguments& arguments) {
    constexpr float longest = 1e6f;
    const float seconds = arguments.number();
    // Written as a negation so that "nan", which parses as a float, is refused too: every
    // comparison with it is false. 0 and 1,000,000 both pass.
    if (!(seconds >= 0 && seconds <= longest))
        throw Failure("that is no length of time");
    return seconds;
}

engine::Vec2 point(const Session& session, Arguments& arguments) {
    // Takes x in a statement of its own, ahead of y, since each read uses up a word: "10 20" gives
    // x = 10 and y = 20.
    const float x = arguments.number();
    return session.letterbox().toScreen({x, arguments.number()});
}

void until(Session& session, Arguments& arguments) {
    const std::string what = arguments.word();
    if (what == "scene")
        session.untilScene(arguments.text());
    else if (what == "text")
        session.untilText(arguments.text());
    else
        throw Failure("until takes \"scene\" or \"text\"");
}

void drag(Session& session, Arguments& arguments) {
    // Read before the call below, because C++ leaves the order of a call's arguments open and the
    // two points could change places.
    const engine::Vec2 from = point(session, arguments);
    session.drag(from, point(session, arguments));
}

void hold(Session& session, Arguments& arguments) {
    const engine::Vec2 at = point(session, arguments);
    // Read before the pointer goes down, so that a malformed time throws without leaving it
    // pressed.
    const double seconds = duration(arguments);
    engine::input().post(engine::PointerEvent{engine::PointerEvent::Kind::Down, at});
    session.wait(seconds);
    engine::input().post(engine::PointerEvent{engine::PointerEvent::Kind::Up, at});
    session.runFrames(2);
}

void key(Session& session, Arguments& arguments) {
    const std::string name = arguments.word();
    const auto named = engine::keyNamed(name == "Return" ? "Enter" : name);
    if (!named)
        throw Failure("there is no key named " + name);
    // The time is optional and counts as 0 when the line ends after the name.
    session.key(*named, arguments.empty() ? 0 : duration(arguments));
}

void set(Session&, Arguments& arguments) {
    const std::string key = arguments.word();
    const std::string type = arguments.word();
    if (type == "int")
        engine::settings().setInt(key, arguments.integer());
    else if (type == "float")
        engine::settings().setFloat(key, arguments.number());
    else if (type == "text")
        engine::settings().setText(key, arguments.empty() ? "" : arguments.text());
    else
        throw Failure("the type must be int, float or text");
}

// The handler is a template argument, so each one yields a plain function of its own with nothing
// to capture.
template <auto act>
Lines silently(Session& session, Arguments& arguments) {
    act(session, arguments);
    return {};
}

} // namespace

void addActions(CommandTable& table) {
    table["open"] = silently<[](Session& session, Arguments& rest) { session.open(rest.text()); }>;
    table["wait"] = silently<[](Session& session, Arguments& rest) { session.wait(duration(rest)); }>;
    table["tap"] = silently<[](Session& session, Arguments& rest) { session.tap(rest.text()); }>;
    table["touch"] = silently<[](Session& session, Arguments& rest) { session.touch(point(session, rest)); }>;
    table["type"] = silently<[](Session& session, Arguments& rest) { session.type(rest.text()); }>;
    table["shot"] = silently<[](Session& session, Arguments& rest) { session.shot(rest.text()); }>;
    table["tile"] = silently<[](Session& session, Arguments& rest) { tapGameTile(session, rest.text()); }>;
    table["until"] = silently<until>;
    table["drag"] = silently<drag>;
    table["hold"] = silently<hold>;
    table["key"] = silently<key>;
    table["set"] = silently<set>;
}

} // namespace drive
