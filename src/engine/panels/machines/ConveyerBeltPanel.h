#pragma once

#include "engine/panels/GroundPanels.h"
#include "foundation/stage/Stage.h"
#include "platform/tween/Ease.h"

namespace crumbtrail {

class Item;

/// One cell of a conveyor belt. After every move each piece on a belt goes one cell on; the one at the end
/// leaves the board, and a copy of it comes in at the start.
class ConveyerBeltPanel : public UnbreakablePanel {
public:
    static constexpr float ConveyerBeltSpeed = 1.2f;  ///< World units a second.
    static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

    static Panel& AddTo(SceneObject& object);

    /// `addInfo` is the `ConveyerBeltInfo` as JSON text.
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;

    /// Lifts the cell's piece into its hand-over slot. Every belt cell does so before any of them moves.
    void ConveyerBeltInItSetting();
    /// Calls `complete` once, when all that this cell sets in motion has arrived or left.
    void ConveyerBeltMove(Action complete);
    void SetArrow(bool onoff);

    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* EndBoard = nullptr;  ///< For a start, the cell of the end that it is paired with.
    bool isStraight = true;

private:
    void ShowTrack();
    void ShowOpenEnd();
    Item* TakeFromEnd();
    Item* TakeFromNeighbour();
    void Arrive(Item& piece);

    SceneObject* m_Mask = nullptr;      ///< Hides a piece beyond the open end.
    SceneObject* m_Particle = nullptr;  ///< The portal at the open end.
    SpriteRenderer* m_Active_1_1 = nullptr;
    SpriteRenderer* m_Active_1_2 = nullptr;
    SpriteRenderer* m_Active_2_1 = nullptr;
};

}  // namespace crumbtrail
