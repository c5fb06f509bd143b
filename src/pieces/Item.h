#pragma once

#include <bitset>
#include <vector>

#include "engine/board/ItemDrop.h"
#include "foundation/stage/Grid.h"
#include "foundation/stage/StageEnums.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class AbilityManager;
class Board;
class EffectManager;
class Graphic;
class MatchManager;
class SpriteRenderer;
class StageView;

/// What a kind of piece can do, and what it scores.
struct ItemInfo {
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;   ///< It is hit when a piece next to it bursts.
    bool HaveNextItem = false;  ///< Its cell is not chosen for the special piece that its match leaves.
};

/// A piece on the board. Its cell drives it: it initialises it, bursts it, scores it and hands it back.
class Item : public Component, public ItemInfo {
public:
    static constexpr float kDefaultDestroyTime = 0.25f;

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderS; }
    virtual int GetDestoryScore(bool /*combo*/) const { return DestoryScore; }

    void OnCreate() override;
    /// With `copy` the piece stands in for another, and keeps `val` instead of its kind's starting value.
    virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
    /// Calls `Complete` exactly once, when the cell may go on. `type` is the special piece that hit, or
    /// `None`.
    virtual void Brust(Action /*Complete*/, ItemType /*type*/) {}
    /// For foods only: leaves by an exit.
    virtual void Take(Action /*Complete*/) {}
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    /// The base only records the partner.
    virtual void CombineBrust(ItemType combinetype, Action Complete);
    virtual void MissionApply() {}
    /// Back to the pool.
    virtual void Destroy();
    virtual void SetSprite(int index);
    void OnDisable() override;

    void SetVisible(bool visible);
    /// While a piece travels, holes, warps and the board's edge hide it. At rest it may swell beyond its
    /// cell.
    void SetTravelling(bool travelling);
    void SetColor(ColorType color);
    void SetColorRandom();
    /// Another of the stage's colours, if there is one.
    void SetColorRandomOther();
    ColorType GetColorRandom(bool includecrazycolor) const;

    // The pointer.
    void OnPress();
    void OnEnter();
    virtual void OnRelease();

    /// Run by a cell: waits for the piece to have grown, then starts its fall. `bd` is null if it only
    /// leaves.
    Routine DropAnim(Vec3 destination, bool Create, bool side, Board* bd, Action onComplete,
                     DROP_DIR drop_Dir);

    /// Counts the uses of this pooled object; see `ItemRef`.
    unsigned Life() const { return m_Life; }

    static inline SceneStatic<bool> SwitchingTouch;  ///< The present press has become a swap.
    static inline SceneStatic<bool> SwitchStart;     ///< A press waits for the pointer to enter a neighbour.
    static inline SceneStatic<Item*> Swap_A;         ///< The pressed piece of the present or last swap.
    static inline SceneStatic<Item*> Swap_B;
    static inline SceneStatic<Event<Item*>> OnItemClick;

    std::vector<Sprite> List_KindSprite;  ///< For a coloured kind, by colour - 1.
    MatchManager* m_MatchMgr = nullptr;
    StageView* m_UIMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    AbilityManager* m_AbilityMgr = nullptr;
    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    int m_Value = 0;                          ///< A time bomb's moves.
    ItemType m_Conbinetype = ItemType::None;  ///< The partner of the last combination, which may be `None`.
    ItemType m_CombineType = ItemType::None;  ///< The last partner that was not `None`.
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_CreateAnim = false;  ///< It is still growing after its spawn.
    int m_WarpPassCount = 0;
    /// The cells that it has fallen out of since the board was last settled.
    std::bitset<kCellCount> m_FallTrail;
    /// From the end of its burst to its removal.
    float ItemDestoryTime = kDefaultDestroyTime;

protected:
    /// Counts this piece for a goal.
    void Report(MissionType type, MissionKind kind);

private:
    bool CheackNeighbor(const Item& other) const;
    bool StartDropAnimCheck();
    void StopDropAnimCheck();
    Routine Co_DropAnimCheck();

    std::vector<Graphic*> m_Graphics;
    bool IsDropAnimCheck = false;
    int permissibleFrame = 0;
    unsigned m_Life = 0;
};

/// Remembers a piece across a wait. Pieces are pooled, so a plain pointer may by then name a different one.
class ItemRef {
public:
    ItemRef(Item* item = nullptr) : m_Item(item), m_Life(item ? item->Life() : 0) {}

    /// Null once the piece has gone back to the pool.
    Item* Get() const { return m_Item && m_Item->Life() == m_Life ? m_Item : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Item* operator->() const { return Get(); }

private:
    Item* m_Item;
    unsigned m_Life;
};

}  // namespace crumbtrail
