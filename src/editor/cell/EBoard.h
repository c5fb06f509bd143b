#pragma once

#include <array>
#include <vector>

#include "editor/palette/Comp.h"
#include "foundation/stage/Stage.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class CompPicture;
class DropEBoard;
class Label;
class SpriteRenderer;

/// One cell of the editor's grid: six panel layers, a piece, a focus marker and the drop arrows. After every
/// edit it writes all of that back into the editor's stage record.
class EBoard : public Component {
public:
    /// The side of a cell in interface units.
    static constexpr float kSize = 80;

    /// Builds a cell's pictures and pointer area on `object`.
    static void Build(SceneObject& object);

    void Init(int x, int y);
    /// Empties the cell and takes the editor's record as the one to write into.
    void Reset();
    /// Shows what the record says about this cell, without writing back.
    void Load();

    void SetPanel(const PanelComp& entry, bool save);
    /// Paints a panel, with the other cells of a cake, jewel tree or stele.
    void SetPanel_Click(const PanelComp& entry);
    /// Empties the layer on which `entry` would lie, whatever is on it.
    void DeletePanel(const PanelComp& entry);
    void SetItem(const ItemComp* entry, bool save);
    void DeleteItem();
    void IninDropDir(const std::vector<DROP_DIR>& dirs);
    void SetDropDir(const DropComp& entry, bool save);
    void DeleteDropDir();
    void SetEtc(const EtcComp& entry);
    void DeleteEtc(const EtcComp& entry);

    const PanelComp* PanelOn(PanelSort sort) const { return m_Layers[static_cast<int>(sort)].comp; }

    void EventPointerDown(PointerButton button);
    void EventPointerUp();
    void EventPointerEnter();
    void EventPointerExit();
    void OnFrame() override;

    const ItemComp* Item_Comp = nullptr;
    DropEBoard* Drop_EBoard = nullptr;
    int PanelB_Value = 0;  ///< The index of a stele's top-left cell.
    int PanelT_Value = 0;  ///< A warp's pair number.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    int X = 0, Y = 0, INDEX = 0;

private:
    struct Layer {
        const PanelComp* comp = nullptr;
        CompPicture* picture = nullptr;
        /// Further panels that a file put on this layer. They stay in the record until the layer is changed.
        std::vector<PanelData> beneath;
    };

    Layer& LayerOf(PanelSort sort) { return m_Layers[static_cast<int>(sort)]; }
    bool Holds(PanelType type) const;
    void Paint();
    void Erase();
    void TurnWheel(bool up);
    void SaveCopyData();
    PanelData DataOf(const PanelComp& entry) const;

    // EBoardPanels.cpp
    void Place(const PanelComp& entry);
    void Fill(const PanelComp& entry);
    void Empty(std::initializer_list<PanelSort> sorts);
    /// Empties the piece and every layer but the background.
    void EmptyAboveBackground();
    void RemoveItem();
    void PlacePlainPiece(bool save);
    void PlaceQuarters(const PanelComp& first);
    std::vector<EBoard*> GetSteleBoads(int shape) const;
    /// Whether the cell allows a goal floor.
    bool CheckBoardMission() const;
    /// Whether the cell allows a piece.
    bool CheckPossbleItem_2() const;
    bool EveryLayer(bool (*allows)(const PanelComp*)) const;
    static bool CheckPossbleItem(const PanelComp* entry);
    static bool CheckPossbleTogetherMission(const PanelComp* entry);
    void ShowValues();

    // EBoardBelts.cpp
    static void ConveyerBeltSetting();
    void ConveyerBeltUpdate(bool save);
    void TurnBelt(bool up);
    void CloseLoop();
    void DrawBelt();
    ConveyerBeltDir GeDirOtherBoard(const EBoard& other) const;
    bool IsArroundBoard(const EBoard& other) const;

    /// The cells of the left drag under way, in order, each once.
    static inline SceneStatic<std::vector<EBoard*>> List_EBoard;
    static inline SceneStatic<bool> isDown;
    static inline SceneStatic<bool> isLeftDown{true};

    std::array<Layer, kPanelSortCount> m_Layers;
    CompPicture* Item_Img = nullptr;
    CompPicture* Etc_Img = nullptr;
    SpriteRenderer* PanelUn_Img_Sub = nullptr;
    Label* PanelB_Text = nullptr;
    Label* PanelT_Text = nullptr;
    Stage* CCS = nullptr;
    bool MouseOver = false;
};

}  // namespace crumbtrail
