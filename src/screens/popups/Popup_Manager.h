#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStatic.h"
#include "screens/popups/PopupList.h"
#include "screens/tutorial/TutorialTarget.h"

namespace crumbtrail {

class BackClickPop;

/// Opens pop-ups by number, keeps the open ones on a stack with a dimmer under the topmost, and watches the
/// back key for the whole game.
class Popup_Manager : public Component {
public:
    /// Adds the manager, the dimmer and every pop-up of the list to the interface's canvas.
    static Popup_Manager& AddTo(SceneObject& canvas);
    static Popup_Manager& INSTANCE() { return *instance; }

    /// Opens `popup_index`, unless that was the last one pushed and nothing has closed since.
    void Popup_Push();
    void Popup_Push(int number);
    /// Closes the topmost. With none open, outside a stage, it opens the quit pop-up.
    void Popup_Pop();
    /// Closes that pop-up and no other, even if one has come over it meanwhile.
    void Close(const SceneObject& popup);
    /// Hides all and empties the stack.
    void Init();
    /// Opens the notice with a text, and an action for its button.
    void ShowNotice(std::string text, Action action = {});

    /// The component T of a pop-up, open or not.
    template <typename T>
    T& Get(int number) const {
        return *popup_list.at(number)->Get<T>();
    }
    /// -1 with none open.
    int Top() const { return popup_stack.empty() ? -1 : popup_stack.back(); }
    bool IsOpen(int number) const;

    // Counting the chances for advertisements (PopupAdvertising.cpp).
    /// Whether leaving the stage now is one.
    bool addisplaychk() const;
    /// Counts it if it is, and starts the wait for the next.
    void adddisplaysetting();
    void ResumeAdsChk();
    /// The window has been restored.
    void OnResumePauseChk();
    /// Decides whether the offer to remove advertisements is due.
    void AddFreePopSetting();

    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

    /// By number; null where the list has none.
    std::array<SceneObject*, Popup::Count> popup_list{};
    std::vector<int> popup_stack;
    /// The number to push. It stays after the push, and chooses what happens after the next close.
    int popup_index = 0;
    bool shoppopchk = false;        ///< The shop is open.
    bool addfree_popupchk = false;  ///< The next visit to the map opens the offer to remove advertisements.
    bool add_displaychk = true;     ///< The next visit to the map tests whether that offer is due.
    std::vector<TutorialTarget> List_Tutorial_Target;

private:
    Routine Co_Open(const PopupRow* row, PopUpType timing);
    void Remove(int number);
    void Restack();
    BackClickPop* ComponentOf(int number) const;
    void OnBackKey();

    static inline SceneStatic<Popup_Manager*> instance;

    SceneObject* popup_bg = nullptr;
    PopUpType m_popuptype = PopUpType::parents;
    int beforeindex = -1;
};

}  // namespace crumbtrail
