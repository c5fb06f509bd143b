#pragma once

namespace crumbtrail {

class SceneObject;

// The pop-ups about trucks. They are only looked at and closed.
void BuildTruckAlbum(SceneObject& popup);
void BuildBestTruck(SceneObject& popup);
void BuildGarageSale(SceneObject& popup);
void BuildTruckTutorial(SceneObject& popup);
/// Comes over the result pop-up, which goes on when it closes.
void BuildTruckReward(SceneObject& popup);

}  // namespace crumbtrail
