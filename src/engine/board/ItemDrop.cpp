/*
 * Moves one piece to its destination frame by frame, and decides what speed it takes into the next
 * fall. `Co_ItemDrop` asks `Accelerate` for the speed in each frame and `Arrive` whether to stop,
 * then snaps the piece into place. `Land` runs before the completion callback, so a fall begun
 * from there finds the speeds already reset or carried over.
 */
#include "engine/board/ItemDrop.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr float kTopSpeed = 20;
/// Both are gained per frame.
constexpr float kEnteringGain = 0.03f;
constexpr float kFallingGain = 0.08f;
constexpr float kSideDropSpeed = 2.4f;
constexpr float kLostDistance = 10;
constexpr float kLeavingDistance = 0.2f;

}  // namespace

void ItemDrop::Init() {
    Accel = 0;
    C_Speed = C_StartSpeed;
    E_Speed = E_StartSpeed;
    CreateDrop = false;
    FirstBoardDrop = true;
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, Vec3 position, Vec3 destination) {
    switch (drop_Dir) {
        case DROP_DIR::U: return position.y <= destination.y;
        case DROP_DIR::D: return position.y >= destination.y;
        case DROP_DIR::L: return position.x >= destination.x;
        case DROP_DIR::R: return position.x <= destination.x;
        default: return false;
    }
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vec3 destination, bool Create, bool side, Board* bd,
                              Action complete, DROP_DIR drop_Dir) {
    if (Create) CreateDrop = true;
    // A side drop sets its own speed: after 3 in a row it starts from 3 + 2.4 = 5.4.
    if (side) E_Speed = consecutively + kSideDropSpeed;

    SceneObject& object = item->Object();
    const Vec3 way = destination - object.Position();
    // Normalizing a zero vector would give no usable direction, so a piece already there gets
    // none.
    const Vec3 direction = way == Vec3{0} ? way : glm::normalize(way);
    Vec3 position;
    float distance = 0;
    while (true) {
        position = object.Position() + direction * (Time::Delta() * Accelerate());
        distance = glm::distance(position, destination);
        const bool arrived = Arrive(drop_Dir, position, destination);
        // Tested before the piece is moved, so it is not drawn beyond its destination.
        if (arrived || distance > kLostDistance || (!bd && distance <= kLeavingDistance)) break;
        object.SetPosition(position);
        co_await NextFrame{};
    }
    // Also when it counts as arrived: a piece that is sent against its cell's way has passed at once.
    if (distance > kLostDistance) LogError("블록이 위로 이동 중이네...? {}", EnumName(drop_Dir));
    object.SetPosition(
        {Vec2{destination}, item->m_ItemType == ItemType::Rainbow ? position.z : destination.z});
    item->SetTravelling(false);
    Land(bd, side);
    if (complete) complete();
}

// On the first fall `Accel` itself grows, so from 0.5 the speed goes 0.58, 0.74, 0.98; later falls
// gain a flat 0.08 a frame.
float ItemDrop::Accelerate() {
    if (CreateDrop) return C_Speed = std::min(C_Speed + (Accel += kEnteringGain), kTopSpeed);
    return E_Speed = std::min(E_Speed + (FirstBoardDrop ? Accel += kFallingGain : kFallingGain), kTopSpeed);
}

void ItemDrop::Land(const Board* bd, bool side) {
    if (!bd) return Init();
    if (bd->CheckLastDrop()) {
        PlayEffect("drop");
        return Init();
    }
    FirstBoardDrop = false;
    if (side) {
        Accel = 0;
        CreateDrop = false;
    } else if (CreateDrop && std::ranges::any_of(bd->GravityReference(), &Board::m_Item)) {
        Init();
    }
}

}  // namespace crumbtrail
