#pragma once

#include <vector>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;

/// The guide: how to play, page by page.
class GameinfoPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override { ShowPage(0); }
    void BackButtonClick() override { ChildPop().MoveToTop(); }
    /// Closes after the last page.
    void NextPage();

private:
    void ShowPage(int page);

    std::vector<SceneObject*> infopage;
    int nowpage = 0;
    Label* nowpagelabel = nullptr;
};

}  // namespace crumbtrail
