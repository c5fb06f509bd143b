// Making and removing a cell's piece.

#include "engine/board/Board.h"
#include "engine/match/MatchManager.h"
#include "pieces/ItemManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

constexpr float kSpawnScale = 0.3f;
constexpr float kSpawnGrowTime = 0.13f;

/// What one column of the mystery table gives.
struct MysteryResult {
    ItemType item;
    PanelType panel{};
    int defence = 0;  ///< 0 for no panel.
    bool eitherLine = false;
};

using enum ItemType;
using enum PanelType;
// The position of each entry is its column in List_Prob, so the order here must follow the table.
// An entry with item None leaves the cell with only a panel.
constexpr MysteryResult kMysteryResults[MysteryData::kColumns] = {
    {Normal},
    {.item = Line_X, .eitherLine = true},
    {Bomb},
    {Line_X},
    {Rainbow},
    {Normal, Ice_Cage, 1},
    {Line_X, Ice_Cage, 1, true},
    {Bomb, Ice_Cage, 1},
    {Line_X, Ice_Cage, 1},
    {Rainbow, Ice_Cage, 1},
    {None, Bread_Block, 1},
    {None, Bread_Block, 2},
    {None, Bread_Block, 3},
    {None, Bread_Block, 4},
    {None, Bread_Block, 5},
    {None, IceCream_Block, 1},
    {JellyBear},
    {Spiral},
    {TimeBomb},
    {Normal, Lolly_Cage, 1},
    {Chameleon},
};

/// A belt could not carry a panel along, so there only pieces are drawn.
const MysteryResult& DrawMystery(const MysteryData& table, int row, bool onBelt) {
    // A weighted draw: each column's weight is taken off until the number goes below zero. With
    // weights 5, 3 and 2, a draw of 6 becomes 1, then -2, and picks the second column. On a belt
    // the panel columns are skipped without being subtracted, so totalonlyItem has to be the sum
    // of the others.
    int draw = Random::Int(0, onBelt ? table.totalonlyItem[row] : table.total[row]);
    for (int column = 0; column < MysteryData::kColumns; ++column) {
        if (onBelt && kMysteryResults[column].defence > 0) continue;
        draw -= table.List_Prob[row][column];
        if (draw < 0) return kMysteryResults[column];
    }
    // Reached when the weights run out first, as in a row of zeros; the result is then a plain
    // piece.
    return kMysteryResults[0];
}

}  // namespace

// Puts a new piece in the cell in place of the old one. None returns null before the old piece is
// touched, so it does not empty the cell.
Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    if (type == ItemType::None) return nullptr;
    if (m_Item) ItemDestroy();
    Item* item = m_Item = ItemManager::Instance->CreateItem(type);
    item->Init(this, type, color, val, copy);
    item->Object().SetPosition(GetBoardPos() + (falling ? GetDropVector() * kCellSize : Vec3{0}));
    if (falling) {
        item->m_CreateAnim = true;
        item->Object().SetLocalScale(kSpawnScale);
        // On the cell's time line, so that an ability that kills the piece's tweens cannot leave it hanging.
        TweenValue(Object(), kSpawnScale, 1, kSpawnGrowTime, [piece = ItemRef(item)](float scale) {
            // The tween can outlast the piece, so both callbacks test the reference first.
            if (piece) piece->Object().SetLocalScale(scale);
        }).OnComplete([piece = ItemRef(item)] {
            if (piece) piece->m_CreateAnim = false;
        });
    }
    if (score) MatchManager::Instance->ScoreTextShow(item->CreateScore, this, color);
    return item;
}

// The original must be in another cell, because GenItem destroys this cell's piece before the
// original's count is read.
Item& Board::GenCopy(const Item& original) {
    Item& copy = *GenItem(original.m_ItemType, original.m_Color, original.m_Value, false, false, true);
    if (original.m_ItemType == ItemType::JellyMon) {
        static_cast<crumbtrail::JellyMon&>(copy).CopyJellyMon(
            static_cast<const crumbtrail::JellyMon&>(original).m_EatCnt);
    }
    return copy;
}

// The piece gets this cell as its board but is not stored in m_Item, so ItemDestroy will not reach
// it and the caller must keep it.
Item* Board::CreateItem(ItemType type, ColorType color) {
    Item* item = ItemManager::Instance->CreateItem(type);
    item->Init(this, type, color, 0, false);
    item->Object().SetPosition(GetBoardPos());
    return item;
}

void Board::ItemDestroy() {
    if (m_Item) std::exchange(m_Item, nullptr)->Destroy();
    m_DropAnim = false;
}

// Needs a piece in the cell. m_ItemBrusting turns away further calls until Co_TakeComplete clears
// it.
void Board::Take() {
    if (std::exchange(m_ItemBrusting, true)) return;
    m_Item->Take([this] { StartRoutine(Co_TakeComplete()); });
}

Routine Board::Co_TakeComplete() {
    if (Item* item = m_Item) {
        item->SetVisible(false);
        item->MissionApply();
        MatchManager::Instance->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
        // During the wait the hidden piece is still in m_Item, so the cell does not yet count as
        // empty.
        co_await Seconds{item->ItemDestoryTime};
    }
    ItemDestroy();
    m_ItemBrusting = false;
}

void Board::MysteryChange(ColorType color) {
    const MysteryResult& result =
        DrawMystery(*ItemManager::Instance->m_MysteryData, static_cast<int>(m_CSD->Mystery_SettingType),
                    m_IsConveyerBeltBoard);
    const ItemType type = result.eitherLine && Random::Int(0, 2) == 1 ? Line_Y : result.item;
    // Needed because GenItem does nothing for None: a Bread_Block result must leave no piece under
    // its panel.
    ItemDestroy();
    GenItem(type, type == Rainbow || type == Spiral ? ColorType::None : color);
    if (result.defence > 0) GenPanel(result.panel, result.defence, 0);
}

}  // namespace crumbtrail
