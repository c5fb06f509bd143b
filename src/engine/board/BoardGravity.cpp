// The gravity pass: which piece moves into which cell.

#include "engine/board/Board.h"
#include "platform/scene/Random.h"

namespace crumbtrail {
namespace {

/// Keeps the two halves of a warped piece behind the masks of the warp.
constexpr float kWarpDepth = 0.02f;

/// Whether `fed` is about to take a piece. An entrance waits if its exit does.
bool IsWaiting(const Board* fed) {
    // Follows entrances to their exits, with a bound because warps can form a loop. A hole does
    // not end the search by itself, but a cell that lets no piece through or is bursting does.
    for (int warps = 0; fed && warps < kCellCount; ++warps) {
        if (!fed->IsHole() && (!fed->IsCondItemDrop() || fed->m_ItemBrusting)) return false;
        if (fed->IsNowItemEmpty()) return true;
        fed = fed->m_IsWarpInBoard ? fed->m_WarpOutBoard : nullptr;
    }
    return false;
}

}  // namespace

// An exit is fed by its entrance, whatever lies beside it. Otherwise holes are skipped: with two
// holes above, the source is the cell above them. The result is null where the holes lead off the
// grid, and can be a hole if the cell behind it has several sides.
Board* Board::GetDropBoard() const {
    if (m_IsWarpOutBoard) return m_WarpInBoard;
    Board* source = Drop();
    // Holes may feed one another in a circle.
    for (int steps = 0; source && source->IsHole() && steps < kCellCount; ++steps) {
        Board* next = source->Drop();
        if (next && next->HasSeveralSides()) break;
        source = next;
    }
    return source;
}

bool Board::GravityDropItemRow(const Board* pb) {
    // The flag ends the walk when cells feed one another in a circle. An entrance answers only to
    // its exit, not to the neighbour it would otherwise feed.
    if (m_InGravityPass || IsPanelFixed() || (m_IsWarpInBoard && pb != m_WarpOutBoard)) return false;
    if (HasSeveralSides()) {
        if (!IsNowItemEmpty()) return false;
        ChangeDropDir();
    }
    m_InGravityPass = true;
    const bool supplied = PassThrough();
    m_InGravityPass = false;
    return supplied && IsCondItemDrop();
}

bool Board::CanTakeFrom(const Board* source) const {
    // Cells with several sides, and side drops, can lead in a circle; no piece goes round it twice.
    return source && source->IsNowItemDrop() && !source->m_Item->m_FallTrail[Index()];
}

bool Board::PassThrough() {
    Board* source = GetDropBoard();
    // A source with several sides is a start of its own, so the walk stops before it.
    const bool walkOn = source && !source->HasSeveralSides();
    // Also true for a cell whose panels admit no piece; the caller's `IsCondItemDrop` sorts that
    // out.
    if (!IsNowItemEmpty()) {
        if (walkOn) source->GravityDropItemRow(this);
        return true;
    }
    if (!source) return TopSpawnItem();

    bool filled = CreatorSpawnItem(*source);
    if (!filled && CanTakeFrom(source)) {
        ItemDrop(*source, false);
        filled = true;
    }
    if (!walkOn) return filled;
    // The walk goes on after the piece was taken, so the source that has just been emptied can be
    // refilled in the same pass, and a whole column moves up by one place in the queue. If
    // upstream can still supply, the cell waits for it rather than fill from the side.
    if (source->GravityDropItemRow(this)) return true;
    return filled || (!m_Item && FillFromSide());
}

bool Board::FillFromSide() {
    if (Board* side = SideDrop()) {
        // A piece moves sideways only when no cell that it feeds is waiting, so the straight way
        // comes first.
        if (!side->CheckLastDrop()) return false;
        ItemDrop(*side, true);
        return true;
    }
    if (!Drop() || !Drop()->IsHole() || m_IsWarpInBoard) return false;
    return CreatorSpawnItem_Side(DropLeft()) || CreatorSpawnItem_Side(DropRight());
}

void Board::ChangeDropDir() {
    if (!HasSeveralSides()) return;
    const int sides = static_cast<int>(PossibleDrop_Dirs.size());
    // The random side stands if it is off the grid or can give a piece. Otherwise the last side
    // that can give one wins: if 1 of three is drawn and only 0 and 2 can give, 2 is used. If none
    // can, the draw stands.
    SeleteDropIndex = Random::Int(0, sides);
    if (!Drop() || CanTakeFrom(Drop())) return;
    for (int side = 0; side < sides; ++side) {
        if (CanTakeFrom(m_Drops[side])) SeleteDropIndex = side;
    }
}

Board* Board::SideDrop() {
    const auto serves = [this](const Board* side) {
        if (!CanTakeFrom(side)) return false;
        // Between cells with one side each, the same direction is enough. Otherwise the side cell
        // must feed one of this cell's sources.
        return (!HasSeveralSides() && !side->HasSeveralSides() && side->Drop_Dir() == Drop_Dir()) ||
               IsCheckDropLine(side);
    };
    const bool leftFirst = Side_Dir == SQR_DIR::TOPLEFT;
    if (Board* first = leftFirst ? DropLeft() : DropRight(); serves(first)) return first;
    Board* second = leftFirst ? DropRight() : DropLeft();
    if (!serves(second)) return nullptr;
    // The side that has just served is tried first next time; the preference changes only when the
    // first choice fails.
    Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    return second;
}

bool Board::IsCheckDropLine(const Board* side) const {
    return std::ranges::any_of(m_Drops, [side](const Board* source) {
        return source && std::ranges::count(source->m_Drops, side) > 0;
    });
}

bool Board::CheckLastDrop() const {
    if (m_IsWarpInBoard) return !IsWaiting(m_WarpOutBoard);
    return IsPanelFixed() || std::ranges::none_of(Sides(), [this](const Board* fed) {
               return fed && std::ranges::count(fed->m_Drops, this) > 0 && !fed->IsPanelFixed() &&
                      IsWaiting(fed);
           });
}

// A neighbour counts as fed if this cell is among any of its possible sources, not just the one in
// use.
Board::Sideways Board::FedCells(bool (*counts)(const Board& cell)) const {
    Sideways cells;
    for (int side = 0; side < 4; ++side) {
        Board* fed = (*this)[side];
        if (fed && counts(*fed) && std::ranges::count(fed->m_Drops, this) > 0) cells.push_back(fed);
    }
    return cells;
}

Board::Sideways Board::DropReference() const {
    return IsPanelFixed() ? Sideways() : FedCells([](const Board& cell) { return !cell.IsPanelFixed(); });
}

Board::Sideways Board::GravityReference() const {
    return FedCells([](const Board& cell) { return !cell.m_IsCreatorEmpty; });
}

// Needs a piece in `drop` and none here. The piece belongs to this cell at once, before it has
// moved on screen, and the trail keeps it from coming back to `drop`.
void Board::ItemDrop(Board& drop, bool side) {
    m_Item = std::exchange(drop.m_Item, nullptr);
    m_Item->m_Board = this;
    m_Item->m_FallTrail.set(drop.Index());
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    // `BeginFall` runs as the action is built, so the cell is marked before the animation starts.
    // On landing, a cell with several sides picks its next one before the mark is cleared.
    Action landed = [this, end = BeginFall()] {
        ChangeDropDir();
        end();
    };
    StartRoutine(m_Item->DropAnim(GetBoardPos(), create, side, this, std::move(landed), Drop_Dir()));
}

Action Board::BeginFall() {
    m_DropAnim = true;
    // A piece that was destroyed on its way reports late, when the next one may be falling in already.
    return [this, fall = ++m_FallCount] {
        // If fall 4 reports after fall 5 has begun, it is ignored and the cell stays marked for 5.
        if (fall != m_FallCount) return;
        m_MatchingCheck = true;
        m_DropAnim = false;
    };
}

Vec3 Board::GetWarpDropVector() const {
    // The drop vector points to the source, so travel is its negative: with the source above, one
    // cell down, plus the depth.
    return {-Vec2{GetDropVector()} * kCellSize, kWarpDepth};
}

// Must run before `WarpInItemDestroy`, which takes the original out of `top`. The copy starts one
// cell before the exit and slides in.
void Board::WarpOutItemCreate(Board& top) {
    const Item& original = *top.m_Item;
    Item& copy = GenCopy(original);
    copy.m_ItemDrop.Copy(original.m_ItemDrop);
    // Counts towards the limit in `IsWarpUsedUp`: with two entrances on the board, a piece that
    // has passed two warps cannot enter another.
    copy.m_WarpPassCount = original.m_WarpPassCount + 1;
    copy.Object().SetPosition(GetBoardPos() + Vec3{-Vec2{GetWarpDropVector()}, kWarpDepth});
    Action landed = [this, piece = ItemRef(&copy), end = BeginFall()] {
        // Takes off the depth that the copy had while it slid in.
        if (piece) piece->Object().SetPosition(GetBoardPos());
        end();
    };
    StartRoutine(copy.DropAnim(GetBoardPos() + Vec3{0, 0, kWarpDepth}, false, false, this, std::move(landed),
                               Drop_Dir()));
}

void Board::WarpInItemDestroy(Board& top) {
    // The entrance is empty from here on and can be refilled while the old piece is still sliding
    // out.
    Item& leaving = *std::exchange(top.m_Item, nullptr);
    leaving.Object().SetPosition(leaving.Object().Position() + Vec3{0, 0, kWarpDepth});
    // It still counts among the live pieces, so the turn waits for it.
    ++*s_UnderWay;
    Action gone = [piece = ItemRef(&leaving)] {
        // Lowered even if the piece is already gone, or the turn would wait for ever.
        --*s_UnderWay;
        if (piece) piece->Destroy();
    };
    StartRoutine(leaving.DropAnim(top.GetBoardPos() + top.GetWarpDropVector(), false, false, nullptr,
                                  std::move(gone), Drop_Dir()));
}

}  // namespace crumbtrail
