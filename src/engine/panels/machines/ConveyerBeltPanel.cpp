/*
 * Moves the pieces on a belt one cell on, each cell pulling in its own next piece.
 * ConveyerBeltInItSetting first parks every piece in its cell's CoveyerItem; ConveyerBeltMove then
 * takes from the neighbour's slot, or at a start copies the piece in the slot of the paired end.
 * The board's links change at once while the sprites follow by tween, and Arrive settles each
 * piece. Masks beyond the open ends hide pieces that are pushed back in depth.
 */
#include "engine/panels/machines/ConveyerBeltPanel.h"

#include <cstdlib>

#include "engine/Pictures.h"
#include "engine/board/Board.h"
#include "engine/panels/machines/Portal.h"
#include "foundation/common/Extensions.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

struct Side {
    SQR_DIR neighbour;
    Vec2 outwards;
    /// How far a piece that crosses this side is pushed back, to get behind the side's mask.
    float lift;
};

/// By `ConveyerBeltDir`.
const Side kSides[] = {{SQR_DIR::LEFT, {-1, 0}, 0.06f},
                       {SQR_DIR::TOP, {0, 1}, 0.06f},
                       {SQR_DIR::RIGHT, {1, 0}, 0.11f},
                       {SQR_DIR::BOTTOM, {0, -1}, 0.11f}};

// Masks and portals are placed relative to the panel, so this is taken off their depths to cancel
// its own.
constexpr float kBeltDepth = Panel::DepthOf(PanelType::ConveyerBelt);
constexpr float kPortalDepth = -0.2f;
constexpr float kMaskLead = 0.01f;  ///< Of a mask, in front of the pieces that it hides.

const Side& SideOf(ConveyerBeltDir dir) {
    return kSides[static_cast<int>(dir)];
}

/// One cell beyond that side, behind its mask.
Vec3 Beyond(const Board& cell, ConveyerBeltDir dir) {
    return cell.GetBoardPos() + Vec3{SideOf(dir).outwards * kCellSize, SideOf(dir).lift};
}

void PushBack(Item& piece, float lift) {
    piece.Object().SetPosition(piece.Object().Position() + Vec3{0, 0, lift});
}

Tween Carry(Item& piece, Vec3 to) {
    piece.SetTravelling(true);
    // The time follows from the distance: 0.6 units at a speed of 1.2 take 0.5 s.
    const float seconds = glm::distance(piece.Object().Position(), to) / ConveyerBeltPanel::ConveyerBeltSpeed;
    return TweenMove(piece.Object(), to, seconds).SetEase(ConveyerBeltPanel::ConveyerBeltEase);
}

SpriteRenderer* AddArrow(SceneObject& track, const char* picture, float x) {
    SceneObject& arrow = track.AddChild("Arrow");
    arrow.SetLocalPosition({x, 0, -0.002f});
    return &arrow.Add<SpriteRenderer>(picture);
}

}  // namespace

Panel& ConveyerBeltPanel::AddTo(SceneObject& object) {
    auto& belt = object.Add<ConveyerBeltPanel>();
    // The object must come with its track as first child. The arrows hang from the track, while
    // the mask and the portal hang from the object itself.
    SceneObject& track = *object.Children().front();
    belt.m_Active_1_1 = AddArrow(track, "belt_straight_arrow", -0.18f);
    belt.m_Active_1_2 = AddArrow(track, "belt_straight_arrow", 0.18f);
    belt.m_Active_2_1 = AddArrow(track, "belt_curve_arrow", 0);
    belt.m_Mask = &AddCellMask(object);
    belt.m_Particle = &object.AddChild("Portal");
    belt.m_Particle->Add<SpriteRenderer>("belt_portal");
    AddPortalSparks(*belt.m_Particle, Vec2{1, 0}, Color::Hex(0xbff4ff));
    return belt;
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_ConveyerBeltInfo = PanelData{.addData = std::string(addInfo)}.BeltInfo();
    // Has to be set again after each Init; until then a start has nothing to copy and brings in no
    // piece.
    EndBoard = nullptr;
    // Safe to call before ShowTrack has worked out isStraight, since switching off does not depend
    // on the shape.
    SetArrow(false);
    ShowTrack();
    ShowOpenEnd();
}

// Directions count LEFT, TOP, RIGHT, BOTTOM from 0, so opposite sides differ by 2: LEFT to RIGHT
// is straight, LEFT to BOTTOM differs by 3 and is a curve. In from TOP and out to LEFT is a right
// turn, as the side after LEFT is TOP, and stays as drawn; in from LEFT and out to TOP is
// mirrored.
void ConveyerBeltPanel::ShowTrack() {
    const ConveyerBeltDir in = m_ConveyerBeltInfo.Dir_In, out = m_ConveyerBeltInfo.Dir_Out;
    isStraight = std::abs(static_cast<int>(in) - static_cast<int>(out)) == 2;
    m_SpriteRender->m_Sprite = isStraight ? "belt_straight" : "belt_curve";
    // The curve is drawn turning right.
    const bool mirrored = !isStraight && Extensions::Next(out) != in;
    m_SpriteRender->Object().SetLocalRotation(BeltTurnTo(in));
    m_SpriteRender->Object().SetLocalScale(Vec2{1, mirrored ? -1 : 1});
}

void ConveyerBeltPanel::ShowOpenEnd() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    m_Mask->SetActive(info.Type != ConveyerBeltType::Mid);
    m_Particle->SetActive(info.Type != ConveyerBeltType::Mid);

    // A middle cell also ends up with Dir_Out here, which does no harm as its mask and portal are
    // switched off.
    const ConveyerBeltDir open = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    const Side& side = SideOf(open);
    // On the right side a hidden piece is pushed back by 0.11 and the mask by 0.10, so the mask
    // stays just in front of it.
    m_Mask->SetLocalPosition({side.outwards * kCellSize, side.lift - kMaskLead - kBeltDepth});
    m_Particle->SetLocalPosition({side.outwards * kCellSize / 2.f, kPortalDepth - kBeltDepth});
    m_Particle->SetLocalRotation(BeltTurnTo(open));
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_Active_1_1->SetEnabled(onoff && isStraight);
    m_Active_1_2->SetEnabled(onoff && isStraight);
    m_Active_2_1->SetEnabled(onoff && !isStraight);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    // Leaves m_Item empty, so a cell that nothing enters is empty after the move. A cell that did
    // this only after taking its new piece would park that one too.
    m_Board->CoveyerItem = std::exchange(m_Board->m_Item, nullptr);
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action complete) {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    Item* entering = info.Type == ConveyerBeltType::Start ? TakeFromEnd() : TakeFromNeighbour();
    Item* leaving = info.Type == ConveyerBeltType::End ? m_Board->CoveyerItem : nullptr;
    // With nothing to move there is no tween to wait for, so the answer comes straight away.
    if (!entering && !leaving) return complete();

    Sequence move(Object());
    if (entering) {
        // Keeps the piece's present depth, so one that comes from behind a mask does not slide
        // forward on the way; Arrive corrects the depth at the end.
        const Vec3 to{Vec2(m_Board->GetBoardPos()), entering->Object().Position().z};
        move.Insert(0, Carry(*entering, to).OnComplete([this, entering] { Arrive(*entering); }));
    }
    if (leaving) {
        // Beyond has the same lift, so the piece moves at one depth and passes behind the mask.
        PushBack(*leaving, SideOf(info.Dir_Out).lift);
        move.Insert(0, Carry(*leaving, Beyond(*m_Board, info.Dir_Out)).OnComplete([this, leaving] {
            leaving->Destroy();
            // The slot is emptied only when the piece has left, so the paired start can copy it
            // whichever of the two cells is told to move first.
            m_Board->CoveyerItem = nullptr;
        }));
    }
    move.OnComplete(std::move(complete));
}

Item* ConveyerBeltPanel::TakeFromEnd() {
    const Item* original = EndBoard ? EndBoard->CoveyerItem : nullptr;
    if (!original) return nullptr;
    Item* copy = &m_Board->GenCopy(*original);
    copy->Object().SetPosition(Beyond(*m_Board, m_ConveyerBeltInfo.Dir_In));
    return copy;
}

Item* ConveyerBeltPanel::TakeFromNeighbour() {
    Board* neighbour = (*m_Board)[SideOf(m_ConveyerBeltInfo.Dir_In).neighbour];
    // Taking the piece also clears the neighbour's slot, so it cannot be taken twice. A missing
    // neighbour and an empty slot both mean that nothing enters.
    Item* piece = neighbour ? std::exchange(neighbour->CoveyerItem, nullptr) : nullptr;
    if (!piece) return nullptr;
    // The cell and the piece point to each other from here on, before the sprite has moved.
    m_Board->m_Item = piece;
    piece->m_Board = m_Board;
    if (m_ConveyerBeltInfo.Type == ConveyerBeltType::End) {
        // As far back as the piece that is leaving this cell, until Arrive puts it at the cell's
        // own position.
        PushBack(*piece, SideOf(m_ConveyerBeltInfo.Dir_Out).lift);
    }
    return piece;
}

void ConveyerBeltPanel::Arrive(Item& piece) {
    piece.Object().SetPosition(m_Board->GetBoardPos());
    piece.SetTravelling(false);
    m_Board->m_MatchingCheck = true;
}

}  // namespace crumbtrail
