#pragma once

#include <vector>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class SpriteRenderer;
struct MissionInfo;
struct Stage;

/// A row of goals: for each its picture and, as the picture's child, its count.
class MissionMenu : public Component {
public:
    void MissionListSetting(const std::vector<MissionInfo>& goals);

    std::vector<SpriteRenderer*> miconlist;
};

/// Shows a stage's goals at its start. Play begins when it closes.
class MissionPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void MissioninfoSetting(const Stage& stage);
    void Click_MissionPop() { BannerPop().MoveToBottom(); }
    void BackButtonClick() override { Click_MissionPop(); }
    /// The end of the closing clip.
    void Mission_Pop();

    Label *title = nullptr, *missiontxt = nullptr, *missionscore = nullptr;
    std::vector<MissionMenu*> missionmenu;  ///< Entry k shows k + 1 goals.
};

}  // namespace crumbtrail
