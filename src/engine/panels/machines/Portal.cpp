/*
 * Builds the masks that hide pieces outside their cells or the grid, and the sparks that mark an
 * opening. Each function adds children to the object it is given and keeps no state.
 */
#include "engine/panels/machines/Portal.h"

#include <cmath>

#include "engine/match/MatchTypes.h"
#include "foundation/stage/Grid.h"
#include "platform/draw/Mask.h"
#include "platform/draw/ParticleSystem.h"

namespace crumbtrail {

void AddEdgeMasks(SceneObject& field, float depth) {
    constexpr float kWidth = kBoardSize * kCellSize;
    // From the centre of the first cell to the middle of the grid: 4 cells if there were 9 in a
    // row.
    constexpr float kToMiddle = (kWidth - kCellSize) / 2;
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        SceneObject& mask = field.AddChild("EdgeMask");
        // Each mask is as large as the grid and lies one full width away from its middle, so it
        // begins exactly at the grid's edge.
        mask.SetLocalPosition({Vec2{kToMiddle, -kToMiddle} + side * kWidth, depth});
        mask.Add<Mask>(Rect::Around(Vec2{0}, Vec2{kWidth}));
    }
}

SceneObject& AddCellMask(SceneObject& parent) {
    SceneObject& mask = parent.AddChild("Mask");
    mask.Add<Mask>(Rect::Around(Vec2{0}, Vec2{kCellSize}));
    return mask;
}

void AddPortalSparks(SceneObject& edge, Vec2 inwards, Color color) {
    // The sparks start on a line across the direction of drift. For {1, 0} the box is 0 wide and
    // 0.55 high with an angle of 0 degrees; for {0, -1} it is 0.55 wide and 0 high with -90
    // degrees.
    constexpr float kMouthWidth = 0.55f;
    SceneObject& sparks = edge.AddChild("Sparks");
    sparks.SetLocalZ(-0.001f);
    sparks
        .Add<ParticleSystem>(ParticleSettings{
            .frames = {"mark_hint"},
            .blend = Blend::Additive,
            .rate = 7,
            .duration = 1,
            .looping = true,
            .playOnEnable = true,
            .lifetime = {0.5f, 0.9f},
            .box = glm::abs(Vec2{inwards.y, inwards.x}) * kMouthWidth,
            .direction = Degrees(std::atan2(inwards.y, inwards.x)),
            .speed = {0.15f, 0.3f},
            .size = {0.07f, 0.13f},
            .color = color,
            .fadeIn = 0.2f,
            .fadeOut = 0.6f,
        })
        .Play();
}

}  // namespace crumbtrail
