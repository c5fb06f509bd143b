#pragma once

namespace crumbtrail {

struct CommandLine;

/// Plays in a window, on the real machine, until the player quits; then saves. Throws `FatalError` when
/// the game cannot run.
void RunApplication(const CommandLine& commandLine);

}  // namespace crumbtrail
