#pragma once

#include "drive/arguments.h"
#include "drive/session.h"

#include <map>

namespace drive {

using Lines = std::vector<std::string>;
using Command = Lines (*)(Session&, Arguments&);
using CommandTable = std::map<std::string, Command, std::less<>>;

/// Carries out one line of a script and returns its answer's lines. Throws if it fails. See docs/driver.md.
Lines runCommand(Session& session, std::string_view line);

/// Whether the line holds nothing, or only a comment.
bool isBlank(std::string_view line);

/// The commands that act, those for the scripted boards, and those that report.
void addActions(CommandTable& table);
void addBoardCommands(CommandTable& table);
void addQueries(CommandTable& table);
/// What stands in for the ball maze's missing database, such as a player's profile.
void addBallMazeCommands(CommandTable& table);
/// What opens the ball-maze editor's export and bonus dialogs, which no button of the game opens.
void addEditorCommands(CommandTable& table);

} // namespace drive
