#pragma once

#include <deque>
#include <optional>

#include "foundation/stage/ItemData.h"
#include "foundation/stage/Stage.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// One row of the table of piece kinds (ItemTemplates.cpp).
struct ItemObj {
    ItemType m_ItemType;
    ItemInfo info;
    const char* picture;  ///< For a coloured kind, its names go on with "_red" and so on.
    bool byColor = false;
    /// Adds the kind's class, and whatever else it needs, to an object that has its picture as its first
    /// child.
    Item& (*addTo)(SceneObject& object) = nullptr;

    std::vector<Sprite> Pictures() const;
};

/// The piece factory, and the rules for when the rarer kinds may enter the board.
class ItemManager : public Component {
public:
    static inline SceneStatic<ItemManager*> Instance;
    static const std::vector<ItemObj>& List_Item();
    /// Null for a kind that the table lacks.
    static const ItemObj* Find(ItemType type);
    /// `wanted` for a kind that comes in colours, and `None` for the others.
    static ColorType ColorFor(ItemType type, ColorType wanted);

    void OnCreate() override;
    /// At a stage start; also loads either weight table that is not loaded yet. Throws a `DataError` for a
    /// broken mystery table.
    void Init();
    /// Hands every plain piece back to the pool.
    void Init_ObjectPool_Item();
    /// An active copy on the play field, not yet initialised. Null for a kind that the table lacks.
    Item* CreateItem(ItemType type);

    // After each accepted move.
    void Donut_IntervalApply() { Donut.IntervalApply(); }
    void Spiral_IntervalApply() { Spiral.IntervalApply(); }
    void TimeBomb_IntervalApply() { TimeBomb.IntervalApply(); }
    void Mystery_IntervalApply() { Mystery.IntervalApply(); }
    void Chameleon_IntervalApply() { Chameleon.IntervalApply(); }
    void Key_IntervalApply() { Key.IntervalApply(); }

    // Whether that kind enters at the cell now; a yes counts as its spawn. `istop` is false below a creator.
    bool IsCreateSpiral(const Board& bd, bool istop);
    bool IsCreateDonut(const Board& bd);
    bool IsCreateTimeBomb(const Board& bd, bool istop);
    bool IsCreateMystery(const Board& bd);
    bool IsCreateChameleon(const Board& bd);
    bool IsCreateKey(const Board& bd, bool istop);

    std::optional<MysteryData> m_MysteryData;
    std::optional<S_TreeData> m_S_TreeData;

private:
    struct SpawnCounter {
        int Interval = 0;  ///< Accepted moves since the last wave.
        int SpawnCnt = 0;
        bool Create = false;  ///< One has spawned since the last accepted move.

        void IntervalApply();
        bool Admit(int onBoard, int minExist, int maxExist, int interval, int spawnCnt);
    };

    SpawnCounter Spiral, Donut, TimeBomb, Mystery, Chameleon, Key;
    std::deque<Prefab> m_Templates;  ///< In the order of the table.
};

}  // namespace crumbtrail
