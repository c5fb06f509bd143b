/*
 * Scenery for the map that sets itself up when created or enabled. A cloud draws its layout,
 * direction and starting shift once, then drifts until its way is done.
 */
#include "screens/map/MapDecorations.h"

#include <array>
#include <cmath>

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {
namespace {

constexpr std::array<bool, 3> kCloudLayouts[] = {
    {true, true, true}, {true, false, true}, {false, true, true}, {true, true, false}};
constexpr float kRightStart = 300;
constexpr int kLowestLift = 200, kLiftEnd = 300;

}  // namespace

void Cloud::OnCreate() {
    // The upper bound is not drawn, as an index requires: 0 to 3 here, and 0 or 1 for the
    // direction below.
    const auto& layout = kCloudLayouts[Random::Int(0, std::size(kCloudLayouts))];
    dir = Random::Int(0, 2);
    for (std::size_t index = 0; index < cloudlist.size(); ++index) {
        cloudlist[index]->SetActive(index < layout.size() && layout[index]);
    }
    const Vec2 shift{dir == 1 ? 0 : kRightStart, Random::Int(kLowestLift, kLiftEnd)};
    Object().SetLocalXY(Vec2{Object().LocalPosition()} + shift);
    if (dir == 0) movegab = -movegab;
}

void Cloud::OnFrame() {
    // At 0.2 a frame, the default way of 700 takes about 3500 frames, so the drift's pace follows
    // the frame rate.
    if (nowpos >= despos) return;
    Object().SetLocalPosition(Object().LocalPosition() + Vec3{movegab, 0, 0});
    nowpos += std::abs(movegab);
}

void WorldMapAnimSelecter::OnEnable() {
    anim->Play(animName);
}

void Background::OnEnable() {
    // The list needs at least one picture, since front() has no meaning on an empty vector.
    Object().Get<SpriteRenderer>()->m_Sprite = m_ListBG.front();
}

void WorldMap_UI::openCarPort() {
    Object().SetActive(false);
    ui_carport->SetActive(true);
}

}  // namespace crumbtrail
