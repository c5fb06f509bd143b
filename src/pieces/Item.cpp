/*
 * Runs a pooled piece from `Init` to `Destroy`: its looks, its colour, the pointer and its falls.
 * A swap goes through statics that the pieces share: `OnPress` records the first piece, `OnEnter`
 * on a neighbour hands both to the match manager, and `OnRelease` drops a press that led nowhere.
 * For a fall, `DropAnim` waits until the piece has grown and then starts `m_ItemDrop`, while a
 * side check counts side drops in a row. As objects are reused, `Init` must reset whatever an
 * earlier use may have changed.
 */
#include "pieces/Item.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/collectables/JellyMon.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Random.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// Far more than any stage with two colours needs.
constexpr int kMostColorDraws = 100;
/// A run of side drops ends after one more than this many frames without a fall.
constexpr int kPermissibleFrames = 2;

}  // namespace

void Item::OnCreate() {
    m_SpriteRender = Object().GetInChildren<SpriteRenderer>();
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_MatchMgr = MatchManager::Instance;
    m_UIMgr = m_MatchMgr->m_UIMgr;
    m_EffectMgr = EffectManager::Instance;
    m_AbilityMgr = AbilityManager::Instance;
    SetVisible(true);
    SetTravelling(false);

    m_Conbinetype = m_CombineType = ItemType::None;
    m_Board = board;
    m_ItemType = type;
    m_Value = val;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_CreateAnim = false;
    m_WarpPassCount = 0;
    m_FallTrail.reset();
    ItemDestoryTime = kDefaultDestroyTime;

    m_ItemDrop.Init();
    Object().SetLocalScale(1);
    Object().SetLocalRotation(0);
    m_SpriteRender->Object().SetLocalPosition(Vec3{0});
    StopRoutines();
    // Needs `m_MatchMgr` from above, as a random colour is drawn from the stage's list.
    color == ColorType::Rnd ? SetColorRandom() : SetColor(color);
}

void Item::CombineBrust(ItemType combinetype, Action /*Complete*/) {
    if (combinetype != ItemType::None) m_CombineType = combinetype;
    m_Conbinetype = combinetype;
}

void Item::Destroy() {
    ObjectPool::Instance->Restore(Object());
}

void Item::OnDisable() {
    // The new count makes each `ItemRef` taken before this point read as null.
    ++m_Life;
    // `Init` stops the routines, so a flag left set here would keep `StartDropAnimCheck` from
    // starting a check in the next use.
    StopDropAnimCheck();
}

void Item::Report(MissionType type, MissionKind kind) {
    MissionManager::Instance->MissionApply(&Object(), type, kind);
}

void Item::SetVisible(bool visible) {
    m_SpriteRender->Object().SetActive(visible);
}

void Item::SetTravelling(bool travelling) {
    // Not known at creation, since a kind may add to its looks after the base.
    if (m_Graphics.empty()) m_Graphics = Object().GetAllInChildren<Graphic>();
    for (Graphic* graphic : m_Graphics) graphic->m_Maskable = travelling;
}

void Item::SetSprite(int index) {
    // An index past the end is logged, and the piece keeps its old picture.
    if (index >= std::ssize(List_KindSprite))
        return LogError("이미지 갯수를 넘어가는 세팅 : {}", EnumName(m_ItemType));
    m_SpriteRender->m_Sprite = List_KindSprite[index];
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // Colour value 3 shows picture 2. `None` leaves the picture alone.
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetColorRandom() {
    SetColor(GetColorRandom(true));
}

void Item::SetColorRandomOther() {
    for (int draw = 0; draw < kMostColorDraws; ++draw) {
        if (const ColorType color = GetColorRandom(true); color != m_Color) return SetColor(color);
        // Tested after the draw, so a piece whose colour is not the stage's single one still
        // changes to it.
        if (m_MatchMgr->m_AppearColor.size() == 1) return;
    }
}

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    const std::vector<ColorType>& colors = m_MatchMgr->m_AppearColor;
    const int rarity = m_MatchMgr->m_CrazyColorProb;
    // The last colour of the list can be rare. With 5 colours and a setting of 3 it joins three
    // draws in ten and then has one chance in five, 6% in all. A setting of 0 or less puts it on a
    // par with the others; above 0, a false `includecrazycolor` leaves it out.
    const bool withLast = rarity <= 0 || (includecrazycolor && Random::Int(0, 10) < rarity);
    return colors[Random::Int(0, static_cast<int>(colors.size()) - (withLast ? 0 : 1))];
}

void Item::OnPress() {
    if (!m_MatchMgr->IsAtRest() || SwitchStart) return;
    OnItemClick->Raise(this);
    if (m_MatchMgr->m_TouchState == TouchState::CashItemUse) return m_UIMgr->CashItemUse(*m_Board);
    Swap_A = this;
    // Other touch states record the piece but do not open a swap.
    SwitchStart = m_MatchMgr->m_TouchState == TouchState::Switching;
    SwitchingTouch = false;
}

void Item::OnEnter() {
    if (!m_MatchMgr->IsAtRest() || !SwitchStart || Swap_A == this) return;
    const TouchState state = m_MatchMgr->m_TouchState;
    if (state == TouchState::CashItemUse || (state == TouchState::Switching && !CheackNeighbor(*Swap_A)))
        return;
    Swap_B = this;
    SwitchingTouch = true;
    if (state != TouchState::Switching) return;
    // Cleared before the swap starts, so that one press gives at most one swap however far the
    // pointer moves on.
    SwitchStart = false;
    m_MatchMgr->Switching(Swap_A, this);
}

void Item::OnRelease() {
    SwitchStart = false;
    if (m_MatchMgr->IsAtRest() && m_MatchMgr->m_TouchState == TouchState::JellyMonDrop)
        JellyMon::JellyMonDrop(m_Board);
}

bool Item::CheackNeighbor(const Item& other) const {
    // The pressed piece may have left its cell since the press, and its old neighbours would then
    // mean nothing. A side can be null.
    return other.m_Board->m_Item == &other &&
           std::ranges::any_of(other.m_Board->Sides(),
                               [this](const Board* cell) { return cell && cell->m_Item == this; });
}

Routine Item::DropAnim(Vec3 destination, bool Create, bool side, Board* bd, Action onComplete,
                       DROP_DIR drop_Dir) {
    // The piece may go back to the pool during the wait; `self` then turns null and ends it.
    const ItemRef self(this);
    SetTravelling(true);
    while (self && m_CreateAnim) co_await NextFrame{};
    if (!self || !Object().IsActiveInScene()) {
        const Vec3 position = Object().Position();
        LogInfo("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
        // The cell is waiting for this call, even if the fall no longer takes place.
        co_return onComplete();
    }
    if (side) {
        StartDropAnimCheck();
    } else {
        // A straight fall ends a run of side drops. This must come before the fall is started,
        // because stopping the check stops the piece's routines.
        StopDropAnimCheck();
    }
    StartRoutine(
        m_ItemDrop.Co_ItemDrop(this, destination, Create, side, bd, std::move(onComplete), drop_Dir));
}

bool Item::StartDropAnimCheck() {
    ++m_ItemDrop.consecutively;
    // Each side drop renews the allowance, while a single routine does the counting.
    permissibleFrame = kPermissibleFrames;
    if (IsDropAnimCheck) return false;
    StartRoutine(Co_DropAnimCheck());
    return true;
}

Routine Item::Co_DropAnimCheck() {
    IsDropAnimCheck = true;
    do {
        // Frames in which the cell has a fall cost nothing, since `||` skips the decrement. After
        // that 2 goes to 1, 0 and -1, and the run ends at the third frame.
        co_await EndOfFrame{};
    } while (m_Board->m_DropAnim || --permissibleFrame >= 0);
    IsDropAnimCheck = false;
    m_ItemDrop.consecutively = 0;
}

void Item::StopDropAnimCheck() {
    // Without a running check nothing is stopped, which spares the piece's other routines.
    if (!std::exchange(IsDropAnimCheck, false)) return;
    StopRoutines();
    m_ItemDrop.consecutively = 0;
}

}  // namespace crumbtrail
