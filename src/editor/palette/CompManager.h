#pragma once

#include <vector>

#include "editor/palette/Comp.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class CompPicture;

/// One group of the palette: a button that shows the entry chosen last, and a fly-out, the child "Extension",
/// whose children are all its entries. Its static side finds the entry for a value of the stage record.
class CompManager : public Component {
public:
    /// The side of one entry in a fly-out.
    static constexpr float kEntrySize = 60;

    /// `toggle` is shown while this group holds the editor's selection.
    CompManager(SceneObject& toggle, CompPicture& toggleImage)
        : m_Toggle(toggle), m_ToggleImage(toggleImage) {}

    // The first matching entry, or null.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int defence);
    static DropComp* GetDropComp(DROP_DIR dir);
    static EtcComp* GetEtcComp(EtcType type);

    // The same, but a value that the palette lacks gets an entry outside it, so that no cell loses it.
    static ItemComp& ItemCompFor(ItemType type, ColorType color);
    static PanelComp& PanelCompFor(PanelType type, int defence);

    /// Forgets all entries.
    static void Destory_Comp();

    /// A click on the group's button or on an entry of its fly-out.
    void EventPointerClick(const SceneObject& pressed, PointerButton button);
    void SetShowComp(Comp& comp);
    void SetSelectComp(Comp& comp);
    void SetShowExtension(bool show);

    void OnCreate() override;
    void OnFirstFrame() override;

    SceneObject* m_Extension = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

private:
    static void Register(Comp& comp);
    std::vector<Comp*> Entries() const;
    bool IsDoubleClick(const SceneObject& pressed, PointerButton button);
    void SwitchToggleOn();

    static inline SceneStatic<std::vector<ItemComp*>> m_ListItemComp;
    static inline SceneStatic<std::vector<PanelComp*>> m_ListPanelComp;
    static inline SceneStatic<std::vector<EtcComp*>> m_ListEtcComp;
    static inline SceneStatic<std::vector<DropComp*>> m_ListDropComp;
    /// The group whose toggle is on: like a group of radio buttons, one at a time.
    static inline SceneStatic<CompManager*> s_Selected;

    SceneObject& m_Toggle;
    CompPicture& m_ToggleImage;
    const SceneObject* m_LastPressed = nullptr;
    PointerButton m_LastButton = PointerButton::Left;
    double m_LastClickTime = 0;
};

}  // namespace crumbtrail
