/*
 * Assembles the world map and wires it to its managers. AddParts stacks the parts upwards from
 * kMapBottom and returns where the ground ends; AddHorizon continues from there, and its top
 * becomes the upper limit given to MapView. On the way StageItemManager receives its parts, paths,
 * truck, arrival effect and view, which its methods use unchecked, so the map must be complete
 * before it is entered. The menu's screen comes last and is registered with the game as a UI root.
 */
#include "screens/map/WorldMapScene.h"

#include "foundation/decor/AnimationManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/motion/MotionPath.h"
#include "foundation/save/MapParts.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tweener.h"
#include "screens/kit/Look.h"
#include "screens/map/MapDecorations.h"
#include "screens/map/MapView.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/map/WorldMapUI.h"
#include "screens/map/landscape/Landscape.h"
#include "screens/map/landscape/MapPlan.h"
#include "screens/map/landscape/Road.h"
#include "screens/map/landscape/SceneryMotions.h"

namespace crumbtrail {
namespace {

constexpr float kMapBottom = -768;
/// A path's points count from here, which makes its truck path lie towards the middle of the map.
constexpr Vec3 kPathOrigin{-220, 0, 0};
// The road starts this far below the map, at -968, so that its end is not seen at the lower edge.
constexpr float kRoadLeadIn = 200;
constexpr float kTruckSide = 150;
constexpr int kLoopingNinths = 6;

std::vector<Vec3> PathPoints(const MapPlan& plan, Vec3 shift) {
    std::vector<Vec3> points;
    for (const auto& [x, y, z] : plan.path) points.push_back(Vec3{x, y, z} + shift);
    return points;
}

/// The parts' paths end to end, coming in from below the map.
Road JoinPaths(const std::vector<MapPlan>& plans) {
    std::vector<Vec3> points{{0, kMapBottom - kRoadLeadIn, 0}, {0, kMapBottom, 0}};
    float bottom = kMapBottom;
    for (const MapPlan& plan : plans) {
        for (const Vec3& point : PathPoints(plan, {0, bottom, 0})) {
            // Keeps the heights strictly rising. Where one part ends at the height at which the
            // next begins, the second point is dropped; so is any point that turns back down.
            if (point.y > points.back().y) points.push_back(point);
        }
        bottom += plan.height;
    }
    return Road(points);
}

/// Returns the height at which the map ends.
float AddParts(SceneObject& canvas, StageItemManager& map, AnimationManager& animations) {
    std::vector<MapPlan> plans;
    plans.reserve(kMapPartCount);
    // All plans are loaded before the first part is built, because each landscape is given the
    // road joined from all of them.
    for (int index = 0; index < kMapPartCount; ++index) plans.push_back(MapPlan::Load(index));
    const Road road = JoinPaths(plans);
    float bottom = kMapBottom;
    for (const MapPlan& plan : plans) {
        SceneObject& part = canvas.AddChild("Part", {0, bottom});
        map.part.push_back(&part);
        // The shift cancels the child's own offset: a plan point at x = 0 becomes 220 in a child
        // placed at -220 and so stays at 0 in the part. Paths are added in step with the parts,
        // since CurrentPart indexes both lists.
        map.motionPath.push_back(
            &part.AddChild("Path", kPathOrigin).Add<MotionPath>(PathPoints(plan, -kPathOrigin)));
        AddLandscape(part, plan, road, animations);
        bottom += plan.height;
    }
    return bottom;
}

/// The festival at the road's end. Returns the height of its top.
float AddHorizon(SceneObject& canvas, float groundEnd) {
    constexpr float kOverlap = 130;
    const Sprite picture("map_horizon");
    // The position is the picture's centre. With ground ending at 5000 and a picture 1000 high,
    // the centre is at 5370, the lower edge at 4870, 130 under the ground's end, and the top at
    // 5870.
    SceneObject& horizon = canvas.AddChild("Background", {0, groundEnd - kOverlap + picture.Size().y / 2});
    horizon.SetLocalZ(MapLayer::kFlat);
    horizon.Add<SpriteRenderer>();
    horizon.Add<Background>(std::vector{picture});
    return groundEnd - kOverlap + picture.Size().y;
}

void AddTruck(SceneObject& canvas, StageItemManager& map) {
    map.Character = &canvas.AddChild("Truck");
    map.Character->SetLocalZ(MapLayer::kTruck);
    // The picture is a child of its own so that its bobbing between y 4 and 9 does not disturb the
    // position PutTruck sets on the truck.
    SceneObject& body = AddIcon(*map.Character, "truck_1", Vec2{0}, kTruckSide).Object();
    body.Add<PositionTweener>(Vec2{0, 4}, Vec2{0, 9}, 0.35f, Tweener::Style::PingPong).m_Ease =
        Ease::InOutSine;

    // Shares the truck's parent, which lets moveCharacter place it by the truck's local position.
    SceneObject& arrival = canvas.AddChild("Arrival");
    arrival.SetLocalZ(MapLayer::kTruck);
    map.arrivedeffect = &arrival.Add<ParticleSystem>(ParticleSettings{.frames = {"icon_star", "ui_sparkle"},
                                                                      .burst = 22,
                                                                      .lifetime = {0.45f, 0.7f},
                                                                      .radius = 30,
                                                                      .speed = {260, 520},
                                                                      .drag = 3,
                                                                      .size = {20, 40},
                                                                      .spin = {-240, 240}});
}

}  // namespace

void AddWorldMap(SceneObject& root, GameManager& game) {
    AnimationManager& animations = root.AddChild("AnimationManager").Add<AnimationManager>();
    animations.RandomLoop = true;
    animations.LoopPercent = kLoopingNinths;
    AddSceneryEffects(animations.Object(), animations);

    SceneObject& canvas = root.AddChild("WorldMap");
    canvas.SetCamera(game.WorldCamera);
    // Everything on the canvas is laid out in interface units and this scale brings it to world
    // size; LookAtTruck multiplies by the same constant to go back.
    canvas.SetLocalScale(1 / kInterfaceUnitsPerWorldUnit);
    StageItemManager& map = canvas.Add<StageItemManager>();
    game.m_WorldMap = map.worldmap = &canvas;
    const float top = AddHorizon(canvas, AddParts(canvas, map, animations));
    AddTruck(canvas, map);
    map.m_View = &MapView::AddTo(canvas, kMapBottom, top);

    SceneObject& screen = game.UICamera->AddCanvas(root, "UI_WorldMap");
    screen.SetActive(false);
    game.m_UIRootInfo.push_back(&screen.Add<UI_WorldMap>());
    WorldMapUI& menu = AddWorldMapMenu(screen);
    game.m_CheatPanelHost = &menu;
    // A TimeManager must already exist below `root`, as the result is used directly.
    root.GetInChildren<TimeManager>()->m_Display = &menu;
}

}  // namespace crumbtrail
