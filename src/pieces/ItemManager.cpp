/*
 * Builds a pool template for each kind of piece, creates pieces from them, and decides when a cell
 * may spawn a special one. The templates lie in the order of `List_Item()`, so the offset of a row
 * is also the index of its template. Each `IsCreate...` method first tests the stage's rules for
 * the cell and then asks its `SpawnCounter`. `Admit` books the spawn as it agrees, so a yes has to
 * be followed by a piece; `IntervalApply` later starts the count afresh.
 */
#include "pieces/ItemManager.h"

#include "engine/KindTemplate.h"
#include "engine/Pictures.h"
#include "engine/match/MatchManager.h"
#include "foundation/stage/DataManager.h"
#include "pieces/collectables/ChameleonItem.h"
#include "pieces/collectables/DonutItem.h"
#include "pieces/collectables/KeyItem.h"
#include "pieces/collectables/MysteryItem.h"
#include "pieces/collectables/SpiralItem.h"
#include "pieces/collectables/TimeBombItem.h"
#include "platform/input/Collider.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

void Build(const ItemObj& row, SceneObject& object) {
    Item& item = AddKind(row, object, &Item::List_KindSprite);

    // The handlers hold the piece by reference, which works because piece and collider sit on the
    // same object.
    auto& collider = object.Add<Collider>(Vec2{kCellSize});
    collider.m_Pressed.Join([&item](const PointerEvent&) { item.OnPress(); });
    collider.m_Entered.Join([&item](const PointerEvent& event) {
        // Without this test, merely hovering over a piece would count as dragging onto it.
        if (event.down) item.OnEnter();
    });
    collider.m_Released.Join([&item](const PointerEvent&) { item.OnRelease(); });
}

const Stage& Settings() {
    return MatchManager::Instance->m_CSD;
}

bool IsBonusTime() {
    return MatchManager::Instance->m_MatchState == MatchState::BonusTime;
}

}  // namespace

std::vector<Sprite> ItemObj::Pictures() const {
    // One picture for each colour, as `Item::SetColor` picks by index, or else a single picture at
    // index 0.
    return byColor ? PicturesByColor(picture) : std::vector{Sprite(picture)};
}

const ItemObj* ItemManager::Find(ItemType type) {
    return FindKind(List_Item(), type, &ItemObj::m_ItemType);
}

ColorType ItemManager::ColorFor(ItemType type, ColorType wanted) {
    const ItemObj* row = Find(type);
    // An unknown kind gets `None` as well, which makes `Item::SetColor` leave the picture as it
    // is.
    return row && row->byColor ? wanted : ColorType::None;
}

void ItemManager::OnCreate() {
    Instance = this;
    AddKindTemplates(m_Templates, List_Item(), &ItemObj::m_ItemType, Build);
}

void ItemManager::Init() {
    // The other three kinds, and every `Create`, carry over from the stage before.
    for (SpawnCounter* counter : {&Spiral, &Donut, &TimeBomb}) counter->Interval = counter->SpawnCnt = 0;
    // Loaded once and kept for later stages, so its totals are set up a single time.
    if (!m_MysteryData) m_MysteryData.emplace(DataManager::LoadMysteryData()).InitTotal();
    if (m_S_TreeData) return;
    // This load may yield nothing; it is then tried again at the next `Init`.
    m_S_TreeData = DataManager::LoadSTreeData();
    if (m_S_TreeData) m_S_TreeData->InitTotal();
}

void ItemManager::Init_ObjectPool_Item() {
    // `List_Item()` must have a row for `Normal`, since the result of `Find` is used directly.
    ObjectPool::Instance->Restore_Obj(m_Templates[Find(ItemType::Normal) - List_Item().data()]);
}

Item* ItemManager::CreateItem(ItemType type) {
    const ItemObj* row = Find(type);
    // A kind without a row has no template, so callers must expect null.
    if (!row) return nullptr;
    return ObjectPool::Instance->GetObject<Item>(m_Templates[row - List_Item().data()],
                                                 *MatchManager::Instance->GameField);
}

void ItemManager::SpawnCounter::IntervalApply() {
    // A spawn since the last call restarts both counts, so `Interval` goes from 4 to 1; without
    // one it goes from 4 to 5. `SpawnCnt` is kept until a spawn has been seen here.
    if (std::exchange(Create, false)) SpawnCnt = Interval = 0;
    Interval = SaturatingAdd(Interval, 1);
}

bool ItemManager::SpawnCounter::Admit(int onBoard, int minExist, int maxExist, int interval, int spawnCnt) {
    // The maximum and the interval bind in each case, but `spawnCnt` only once the minimum is on
    // the board. With minimum 1, maximum 3, interval 2 and count 1, an empty board at `Interval` 2
    // gets a piece; the next request finds one on the board and `SpawnCnt` at 1, and is refused.
    // `Interval` stays as it is, so below the minimum several pieces can come before the next
    // `IntervalApply`.
    if (onBoard >= maxExist || Interval < interval || (onBoard >= minExist && SpawnCnt >= spawnCnt))
        return false;
    Create = true;
    ++SpawnCnt;
    return true;
}

bool ItemManager::IsCreateSpiral(const Board& bd, bool istop) {
    const Stage& s = Settings();
    // The column's spawn line matters only at the top; elsewhere the counter alone decides.
    // `Admit` stands last so that a cell ruled out by its column books nothing.
    return (!istop || s.SpiralSpawnLine[bd.X]) &&
           Spiral.Admit(SpiralItem::m_Count, s.Spiral_MinExist, s.Spiral_MaxExist, s.Spiral_Interval,
                        s.Spiral_SpawnCnt);
}

bool ItemManager::IsCreateDonut(const Board& bd) {
    const Stage& s = Settings();
    // Here the column must allow it wherever the cell is, and bonus time makes no difference.
    return s.DonutSpawnLine[bd.X] && Donut.Admit(DonutItem::m_Count, s.Donut_MinExist, s.Donut_MaxExist,
                                                 s.Donut_Interval, s.Donut_SpawnCnt);
}

bool ItemManager::IsCreateTimeBomb(const Board& bd, bool istop) {
    const Stage& s = Settings();
    // Bonus time is tested before `Admit`, so a refusal for that reason leaves the counter
    // untouched.
    return (!istop || s.TimeBombSpawnLine[bd.X]) && !IsBonusTime() &&
           TimeBomb.Admit(TimeBombItem::m_Count, s.TimeBomb_MinExist, s.TimeBomb_MaxExist,
                          s.TimeBomb_Interval, s.TimeBomb_SpawnCnt);
}

bool ItemManager::IsCreateMystery(const Board& bd) {
    const Stage& s = Settings();
    return s.MysterySpawnLine[bd.X] && !IsBonusTime() &&
           Mystery.Admit(MysteryItem::m_Count, s.Mystery_MinExist, s.Mystery_MaxExist, s.Mystery_Interval,
                         s.Mystery_SpawnCnt);
}

bool ItemManager::IsCreateChameleon(const Board& bd) {
    const Stage& s = Settings();
    return s.ChameleonSpawnLine[bd.X] && !IsBonusTime() &&
           Chameleon.Admit(ChameleonItem::m_Count, s.Chameleon_MinExist, s.Chameleon_MaxExist,
                           s.Chameleon_Interval, s.Chameleon_SpawnCnt);
}

bool ItemManager::IsCreateKey(const Board& bd, bool istop) {
    const Stage& s = Settings();
    // No key comes while the list of bottle panels is empty, even if fewer than the minimum are on
    // the board.
    return (!istop || s.KeySpawnLine[bd.X]) && !Board::m_ListBottlePanel->empty() && !IsBonusTime() &&
           Key.Admit(KeyItem::m_Count, s.Key_MinExist, s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt);
}

}  // namespace crumbtrail
