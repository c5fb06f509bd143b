#pragma once

namespace crumbtrail {

class Runtime;
struct CommandLine;

/// Gives the runtime the game's scenes and loads the one that the program starts with.
void StartScenes(Runtime& runtime, const CommandLine& commandLine);

}  // namespace crumbtrail
