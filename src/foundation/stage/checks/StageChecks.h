#pragma once

// Each check throws a `DataError` with the field and the reason for the first fault that it finds.

namespace crumbtrail {

struct MysteryData;
struct S_TreeData;
struct Stage;
struct WorldData;

/// What even an unfinished stage must meet: its panels have a kind, its belts a record, its focus real cells.
void CheckWellFormed(const Stage& stage);

/// Everything that play relies on, `CheckWellFormed` included. It does not ask that the stage can be won.
void CheckPlayable(const Stage& stage);

void CheckPlayable(const WorldData& world);
void CheckPlayable(const MysteryData& table);
void CheckPlayable(const S_TreeData& table);

}  // namespace crumbtrail
