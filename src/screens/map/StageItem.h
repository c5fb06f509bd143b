#pragma once

#include <array>

#include "foundation/save/GameData.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class GoldBox;
class Label;
class SpriteRenderer;

/// A stage's button on the world map.
class StageItem : public Component {
public:
    /// The button was pressed: plays its stage, if that has been reached.
    void StageSelect();
    /// Shows the three empty stars and `count` full ones at once.
    void stagestarsetting(int count);
    /// Shows the stars of `m_nowStar` that are still missing, one by one.
    Routine Co_ShowNewStars();
    /// Takes the background of the stage's mission type.
    void ShowMission();
    /// Gives it a closed gold box, and the open one that takes its place.
    void GoldBoxSetting();

    SpriteRenderer* BG = nullptr;
    Label* stageNumberLabel = nullptr;
    int m_stageNumber = 0;  ///< From 0.
    int m_MaxStar = 0;      ///< Stars shown.
    int m_nowStar = 0;      ///< Stars to show.
    int gold = 0;           ///< In its gold box.
    std::array<SceneObject*, kMostStars> star{}, starbg{};
    GoldBox* cgoldbox = nullptr;
    int stagePart = 0;
};

}  // namespace crumbtrail
