#include "drive/commands.h"

namespace drive {
namespace {

CommandTable allCommands() {
    CommandTable table;
    addActions(table);
    addBoardCommands(table);
    addQueries(table);
    addBallMazeCommands(table);
    addEditorCommands(table);
    return table;
}

/// A "#" inside a line starts a comment only between blanks, so that "tap #3" still names a list entry.
std::string_view withoutComment(std::string_view line) {
    return line.substr(0, line.find(" # "));
}

} // namespace

bool isBlank(std::string_view line) {
    Arguments arguments(line);
    return arguments.empty() || arguments.word().starts_with('#');
}

Lines runCommand(Session& session, std::string_view line) {
    static const CommandTable commands = allCommands();
    Arguments arguments(withoutComment(line));
    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure("unknown command " + name);
    Lines answer = command->second(session, arguments);
    arguments.finish();
    return answer;
}

} // namespace drive
