#pragma once

namespace crumbtrail {

class Runtime;

/// Adds the scenes "EditorMode" and "Threematch" for one stage of one set, and opens the editor. For the rest
/// of the run the stages in the set's folder take the place of the game's own, so that loading and playing
/// get what was saved last. Each play is by a throw-away player, who takes the place of the runtime's
/// preference store.
void StartEditor(Runtime& runtime, int stage, int set);

}  // namespace crumbtrail
