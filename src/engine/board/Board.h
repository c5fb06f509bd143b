#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/match/MatchTypes.h"
#include "engine/panels/Panel.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/stage/Stage.h"
#include "pieces/Item.h"

namespace crumbtrail {

class BottleCagePanel;
class ConveyerBeltPanel;
class FoodArvPanel;
class GravityDisplayer;
class RingPanel;

/// One cell of the play field. It holds at most one piece, a stack of panels and a background, and knows
/// where it is fed from. Whatever happens to a place on the board goes through its cell. Neighbours off the
/// grid are null.
class Board : public Component, public SurvivesRestoreAll {
public:
    using List = std::vector<Board*>;

    /// At most one cell on each side, kept without the heap: the drop arrows ask for them every frame.
    class Sideways {
    public:
        void push_back(Board* cell) { m_Cells[m_Count++] = cell; }
        Board* const* begin() const { return m_Cells.data(); }
        Board* const* end() const { return m_Cells.data() + m_Count; }
        bool empty() const { return m_Count == 0; }
        std::size_t size() const { return m_Count; }

    private:
        std::array<Board*, 4> m_Cells{};
        std::size_t m_Count = 0;
    };

    // Place and neighbours (Board.cpp).

    int Index() const { return CellIndex(X, Y); }
    Vec3 GetBoardPos() const { return Object().Position(); }
    Board* operator[](SQR_DIR dir) const { return m_Neighbours[static_cast<int>(dir)]; }
    Board* operator[](DROP_DIR dir) const {
        return dir == DROP_DIR::List ? nullptr : m_Neighbours[static_cast<int>(dir) + 1];
    }
    /// 0 top, 1 bottom, 2 right, 3 left.
    Board* operator[](int side) const;
    Board* Top() const { return (*this)[SQR_DIR::TOP]; }
    Board* Bottom() const { return (*this)[SQR_DIR::BOTTOM]; }
    Board* Left() const { return (*this)[SQR_DIR::LEFT]; }
    Board* Right() const { return (*this)[SQR_DIR::RIGHT]; }
    Board* TopLeft() const { return (*this)[SQR_DIR::TOPLEFT]; }
    Board* TopRight() const { return (*this)[SQR_DIR::TOPRIGHT]; }
    Board* BottomLeft() const { return (*this)[SQR_DIR::BOTTOMLEFT]; }
    Board* BottomRight() const { return (*this)[SQR_DIR::BOTTOMRIGHT]; }
    /// Top, bottom, left, right.
    std::array<Board*, 4> Sides() const { return {Top(), Bottom(), Left(), Right()}; }

    /// The side in use.
    DROP_DIR Drop_Dir() const { return PossibleDrop_Dirs[SeleteDropIndex]; }
    void SetDrop_Dir(DROP_DIR dir);
    /// The source: the neighbour on the side in use.
    Board* Drop() const { return (*this)[Drop_Dir()]; }
    /// The neighbour on each possible side.
    const List& Drops() const { return m_Drops; }
    /// Beside the source, seen in the direction of the fall.
    Board* DropLeft() const;
    Board* DropRight() const;
    /// The unit vector towards the source.
    Vec3 GetDropVector() const;

    /// This cell and those beyond it in a direction; at most `rimit` if that is above 0.
    List GetBoardDir(SQR_DIR dir, int rimit = 0);
    /// The square around this cell, or only its outer ring, row by row.
    List GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the 2 x 2 body whose top-left cell this is.
    List GetBoardAround2X2(int range, bool onlyboundary) const;

    // What the stack allows.

    bool IsPanelItemExist() const { return EveryPanel(&Panel::ItemExist); }
    bool IsPanelItemDrop() const { return EveryPanel(&Panel::ItemDrop); }
    bool IsPanelItemMatch() const { return EveryPanel(&Panel::ItemMatch); }
    bool IsPanelItemSwitch() const { return EveryPanel(&Panel::ItemSwitch); }
    bool IsPanelItemBrust() const { return EveryPanel(&Panel::ItemBrust); }
    bool IsPanelDestory() const { return EveryPanel(&Panel::PanelDestroy); }
    bool IsPanelArountBrust() const {
        return SomePanel([](const Panel& p) { return p.ArountBrust; });
    }
    bool IsPanelCage() const {
        return SomePanel([](const Panel& p) { return p.ItemExist && !p.ItemDrop; });
    }
    /// A wall: never a piece, and never destroyed.
    bool IsPanelFixed() const {
        return SomePanel([](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; });
    }
    bool IsPanelNeverMission() const {
        return SomePanel([](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
    }
    bool IsPanelBrustDestroy() const {
        return !m_ListPanel.empty() && m_ListPanel.back()->PanelBrust && m_ListPanel.back()->PanelDestroy;
    }
    bool IsHole() const { return GetPanel(PanelType::Default_Empty) != nullptr; }

    // What the piece allows, alone and, with "Now", together with the stack.

    bool IsItemExist() const { return m_Item && m_Item->Object().IsActive(); }
    bool IsItemMatch() const { return m_Item && m_Item->Match; }
    bool IsItemSwitch() const { return m_Item && m_Item->Switch; }
    bool IsItemDrop() const { return m_Item && m_Item->Drop; }
    bool IsItemBrust() const { return m_Item && m_Item->m_Brust; }
    bool IsItemArountBrust() const { return m_Item && m_Item->ArountBrust; }
    bool IsItemHaveNextItem() const { return m_Item && m_Item->HaveNextItem; }
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
    /// A match bursts the piece; a caged one stays.
    bool IsMatchItemBrust() const { return IsItemBrust() && IsPanelItemBrust(); }
    bool IsNowItemBrust() const {
        return IsItemExist() && IsPanelItemBrust() && IsItemBrust() && !m_ItemBrusting;
    }
    bool IsNowBoardBrust() const { return IsNowItemBrust() || (IsPanelBrustDestroy() && !m_PanelBrusting); }
    bool IsNowItemEmpty() const { return !IsItemExist() && IsPanelItemExist(); }
    /// The piece may leave now.
    bool IsNowItemDrop() const {
        return !m_ItemBrusting && !m_DropAnim && IsItemDrop() && IsPanelItemDrop() && !IsWarpUsedUp();
    }
    /// Pieces may pass through the cell.
    bool IsCondItemDrop() const {
        return IsPanelItemExist() && IsPanelItemDrop() && (!m_Item || (m_Item->Drop && !IsWarpUsedUp()));
    }
    bool Holds(ItemType type) const { return m_Item && m_Item->m_ItemType == type; }
    /// Bursting, being filled or waiting for panel hits.
    bool IsBusy() const { return m_ItemBrusting || m_DropAnim || m_PanelBrusting_Ctn > 0; }

    /// The lowest panel of that kind or class in the stack, or null.
    Panel* GetPanel(PanelType type) const {
        for (Panel* panel : m_ListPanel) {
            if (panel->m_PanelType == type) return panel;
        }
        return nullptr;
    }
    template <typename T>
    T* GetPanel() const {
        for (Panel* panel : m_ListPanel) {
            if (T* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    ConveyerBeltPanel* GetConveyerBeltPanel() const;

    // Set-up (BoardSetup.cpp).

    /// Empties the cell for a new stage, which must outlive the play.
    void Init(int x, int y, const Stage& stage);
    /// Makes the background.
    void DefaultPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// Adds a panel to the stack, or links the cell into a body that covers several.
    void GenPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// Makes a marker that is kept outside the stack: a belt, a warp, a food exit or a bear start.
    void GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo = {});
    /// Takes a panel out of the stack and hands it back to the pool. Nothing happens if it is not there.
    void RemovePanel(Panel* panel);
    static void AddMgrVarClear();
    static void SpecialPanelDestory();
    /// The middle of the edge by which pieces leave, moved outwards by the offset, at the kind's depth.
    Vec3 GetDropPanelPostion(PanelType type, float offsetX, float offsetY) const;
    void SetDropRotation(SceneObject& marker) const;

    // Pieces (BoardPieces.cpp).

    /// Puts a new piece into the cell in place of the present one. Null for the kind `None`.
    Item* GenItem(ItemType type, ColorType color, int val = 0, bool falling = false, bool score = false,
                  bool copy = false);
    /// Puts in a piece that carries on for one that leaves by a warp or a belt's end.
    Item& GenCopy(const Item& original);
    /// A loose piece at the cell's place, for flights and animations.
    Item* CreateItem(ItemType type, ColorType color);
    void ItemDestroy();
    /// Hands the piece to a food exit.
    void Take();
    /// Turns the mystery piece into what the stage's table draws.
    void MysteryChange(ColorType color);

    // Bursts and hits (BoardBurst.cpp).

    /// Bursts the piece, or hits the panels if it cannot burst now. `type` is the special piece that hits.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type);
    void CombineBrust(ItemType combinetype);
    Routine Co_CombineBrust(ItemType combinetype);
    /// This cell's burst reaches its four neighbours.
    void AroundBrust();
    /// Hits the topmost panel that can be hit; `arroundRoot` is the bursting neighbour, or null for a direct
    /// hit.
    void PanelBrust(Board* arroundRoot);
    /// Starts the cell's one score text, unless that is under way.
    void ShowSore_Init(Board* db, ColorType color);
    /// What the turn must wait for that no cell flag shows: delayed hits and jam, pieces leaving by a warp,
    /// butterflies in the air and rings taking their piece.
    static inline SceneStatic<int> s_UnderWay;

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay);
    /// For a shot that carries jam: spreads it here if it can, and tells whether the shot keeps it.
    bool JamPanelCreateCountinue(bool jam);

    // Match searches (Board.cpp). None of the lists holds the cell itself.

    void FindMatches_Dir_Recursive(ColorType color, List& countedItem, SQR_DIR dir) const;
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    /// These three fill the list with the partners of a line of three or a square, or leave it empty.
    void FindMatchesHorizontal(List& list) const;
    void FindMatchesVertical(List& list) const;
    void FindMatchesSquare(List& list) const;
    /// The partners in lines with at least `matches` of them, and in a square. Valid until the next call.
    const List& FindMatchesAround(int matches);

    // Gravity (BoardGravity.cpp, BoardSpawn.cpp).

    /// One pass from here upstream. True if a piece is in or on its way into this cell and may pass through
    /// it.
    bool GravityDropItemRow(const Board* pb);
    /// The cell that this one takes its pieces from, over holes and through warps.
    Board* GetDropBoard() const;
    /// Whether the piece has come to rest: nothing that this cell feeds is waiting.
    bool CheckLastDrop() const;
    /// Picks the side in use of a cell with several.
    void ChangeDropDir();
    /// The cells that this one feeds: without walls, or without empty creators.
    Sideways DropReference() const;
    Sideways GravityReference() const;
    void ItemDrop(Board& drop, bool side);
    void ItemDropAnim(bool create, bool side);
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board& top);
    /// One cell in the direction of travel.
    Vec3 GetWarpDropVector() const;

    int X = 0, Y = 0;
    const Stage* m_CSD = nullptr;
    Item* m_Item = nullptr;
    Panel* m_DefaultPanel = nullptr;
    /// The top is last. A body that covers several cells is one panel in each of their stacks.
    std::vector<Panel*> m_ListPanel;
    FoodArvPanel* m_FoodArrive = nullptr;
    GravityDisplayer* m_GravityDisplayer = nullptr;

    static inline SceneStatic<List> m_ListMagicColorBoard;
    static inline SceneStatic<std::vector<BottleCagePanel*>>
        m_ListBottlePanel;  ///< Those that wait for keys.
    static inline SceneStatic<std::vector<RingPanel*>> m_ListRingPanel;
    static inline SceneStatic<int> m_WarpCount;  ///< Of entrances.
    static inline SceneStatic<std::vector<Panel*>> m_ListWarpPanel;
    static inline SceneStatic<std::vector<FoodArvPanel*>> m_ListFoodArvPanel;
    static inline SceneStatic<std::vector<Panel*>> m_ListBearStartPanel;
    static inline SceneStatic<std::vector<ConveyerBeltPanel*>> m_ListConveyerBeltPanel;
    /// The tutorial's colours for the next pieces that enter, used up from the front.
    static inline SceneStatic<bool> isTutorialSeed;
    static inline SceneStatic<std::vector<ColorType>> List_Seed;

    bool m_IsCreatorEmpty = false;
    Panel* m_Creator = nullptr;  ///< One of the nine creators that make given kinds.
    bool m_IsWarpInBoard = false;
    bool m_IsWarpOutBoard = false;
    Board* m_WarpOutBoard = nullptr;  ///< An entrance's exit.
    Board* m_WarpInBoard = nullptr;   ///< An exit's entrance.
    bool m_IsConveyerBeltBoard = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;

    /// The special piece to leave here when the present one has burst.
    ItemType m_NextItemType = ItemType::None;
    bool m_isMatchBrust = false;
    bool m_ItemBrusting = false;  ///< Or being taken, or reserved by an animation.
    bool m_PanelBrusting = false;
    int m_PanelBrusting_Ctn = 0;   ///< Panel hits and key flights that have not completed.
    bool m_DropAnim = false;       ///< A piece is moving in.
    bool m_MatchingCheck = false;  ///< The next matching pass looks here.
    Item* CoveyerItem = nullptr;   ///< The piece on its way out during a belt's move.

    bool isListDrop = false;  ///< The stage marks this cell as a start of the refill.
    std::vector<DROP_DIR> PossibleDrop_Dirs{DROP_DIR::U};
    int SeleteDropIndex = 0;
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;  ///< The diagonal that a side drop tries first.

    bool ScoreShowing = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;

private:
    bool EveryPanel(bool Panel::*flag) const {
        return !SomePanel([flag](const Panel& panel) { return !(panel.*flag); });
    }
    template <typename Test>
    bool SomePanel(Test test) const {
        for (const Panel* panel : m_ListPanel) {
            if (test(*panel)) return true;
        }
        return false;
    }
    /// A piece passes no more warps than there are, which ends any loop of them.
    bool IsWarpUsedUp() const { return m_IsWarpInBoard && m_Item->m_WarpPassCount >= m_WarpCount; }
    bool HasSeveralSides() const { return PossibleDrop_Dirs.size() > 1; }
    List Square(int range, int extra, bool onlyboundary) const;

    Panel& MakePanel(PanelType type, int def, int val, std::string_view addInfo);
    void RegisterPanel(Panel& panel);
    Board* FindWarp(PanelType type, int value) const;

    Routine Co_TakeComplete();
    Routine Co_Brust(float delay, bool sound, bool comboscore, ItemType type);
    void BeginItemBrust();
    Action ItemBrustCompletion(bool comboscore, bool hitPanels);
    Routine Co_ItemBrustComplete();
    Routine Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy);
    Routine Co_ShowScore(Board* db, ColorType color);
    Routine Co_JamPanelCreate(float delay);

    Action BeginFall();
    bool CanTakeFrom(const Board* source) const;
    bool PassThrough();
    bool FillFromSide();
    Board* SideDrop();
    bool IsCheckDropLine(const Board* side) const;
    Sideways FedCells(bool (*counts)(const Board& cell)) const;
    void SpawnFromCreator(PanelType creator);
    bool CreatorSpawnItem_Side(const Board* side);
    void WarpOutItemCreate(Board& top);
    void WarpInItemDestroy(Board& top);

    std::array<Board*, 9> m_Neighbours{};  ///< By `SQR_DIR`.
    List m_Drops;
    List MatchItemList, TempList;
    unsigned m_FallCount = 0;
    bool m_InGravityPass = false;
};

}  // namespace crumbtrail
