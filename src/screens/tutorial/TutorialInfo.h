#pragma once

#include <array>
#include <vector>

#include "foundation/stage/Stage.h"

// The pages of the tutorial, as docs/tutorial.md describes them.
namespace crumbtrail {

enum class UIType { WorldMap, CarPort, ThreeMatch, Popup };

/// A cell that a page uncovers.
struct BoardInfo {
    bool touch = false;  ///< The player is to act on it.
    std::array<float, 2> coordinate{};
    std::array<float, 2> addPos{};  ///< Moves the hole; y points down.

    static JsonFields<BoardInfo> Fields();
};

/// An object of the screen that a page uncovers.
struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;
    std::array<float, 2> bound{};  ///< The size of the hole.

    static JsonFields<TargetInfo> Fields();
};

struct TutorialInfo {
    enum class CharactorPosition { Left, Center, Right };

    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    float m_TalkBox_Hight = 0;
    bool m_ArrowBottom = false;
    bool m_BtnBottom = false;
    CharactorPosition m_CharacterPosition = CharactorPosition::Left;
    int m_TextTableIndex = 0;
    std::vector<ColorType> List_Seed;  ///< The colours of the next pieces to fall in.

    static JsonFields<TutorialInfo> Fields();
};

/// Every page of the game. A missing or broken file is logged and gives none, so stages still play.
std::vector<TutorialInfo> LoadTutorialPages();

}  // namespace crumbtrail
