/*
 * Turns script words into calls on the session's scripted radio, or into a start with board or
 * keys. Each handler takes its words from the arguments in the order they stand on the line,
 * throws Failure on a bad value before it touches the session, and returns no lines of its own.
 */
#include "drive/commands.h"
#include "drive/scripted_radio.h"

#include <charconv>

namespace drive {
namespace {

// The board number is optional and comes last, so handlers read it after their other words;
// without one, board 0 is meant.
int boardNumber(Arguments& arguments) {
    return arguments.empty() ? 0 : arguments.integer();
}

std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    bool valid = hex.size() % 2 == 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = &hex[2 * i];
        // Both characters must be consumed, so "0aff" gives 10 and 255, while "1g" stops after one
        // digit and fails.
        valid &= std::from_chars(digits, digits + 2, bytes[i], 16).ptr == digits + 2;
    }
    if (!valid)
        throw Failure("a packet is pairs of hex digits");
    return bytes;
}

Lines board(Session& session, Arguments& arguments) {
    session.radio().advertise(arguments.text());
    return {};
}

Lines tilt(Session& session, Arguments& arguments) {
    const float x = arguments.number();
    const float y = arguments.number();
    if (!std::isfinite(x) || !std::isfinite(y))
        throw Failure("that is no angle");
    session.radio().tilt(x, y, boardNumber(arguments));
    return {};
}

Lines packet(Session& session, Arguments& arguments) {
    const auto bytes = bytesOf(arguments.word());
    session.radio().packet(bytes, boardNumber(arguments));
    return {};
}

Lines drop(Session& session, Arguments& arguments) {
    session.radio().drop(boardNumber(arguments));
    return {};
}

Lines bluetooth(Session& session, Arguments& arguments) {
    using enum ScriptedRadio::Power;
    const std::string state = arguments.word();
    if (state != "on" && state != "off" && state != "absent")
        throw Failure("bluetooth takes on, off or absent");
    // The check above leaves "absent" as the only word that can reach the last branch.
    session.radio().power = state == "on" ? On : state == "off" ? Off : Absent;
    return {};
}

Lines start(Session& session, Arguments& arguments) {
    const std::string input = arguments.word();
    if (input == "board")
        session.startWithBoard();
    else if (input == "keys")
        session.startWithKeys();
    else
        throw Failure("start takes board or keys");
    return {};
}

} // namespace

void addBoardCommands(CommandTable& table) {
    table["board"] = board;
    table["tilt"] = tilt;
    table["packet"] = packet;
    table["drop"] = drop;
    table["bluetooth"] = bluetooth;
    table["start"] = start;
}

} // namespace drive
