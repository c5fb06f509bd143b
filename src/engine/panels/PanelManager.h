#pragma once

#include <deque>
#include <vector>

#include "engine/panels/Panel.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// One row of the table of panel kinds (PanelTemplates.cpp).
struct PanelObj {
    PanelType m_PanelType;
    PanelInfo info;
    /// The picture's name. With `pictureCount` above 1 the names end in "_1" and so on, or, if `byColor`, in
    /// the colours.
    const char* picture;
    int pictureCount = 1;
    bool byColor = false;
    /// Adds the kind's class, and whatever else it needs, to an object that has its picture as its first
    /// child.
    Panel& (*addTo)(SceneObject& object) = nullptr;

    std::vector<Sprite> Pictures() const;
};

/// The registry of panel kinds: it makes their copies and knows their flags.
class PanelManager : public Component {
public:
    static inline SceneStatic<PanelManager*> Instance;
    static const std::vector<PanelObj>& List_Panel();

    /// Both are null for a kind that the table lacks.
    static const PanelObj* Find(PanelType type);
    static const PanelInfo* GetPanelInfo(PanelType type);
    /// An active copy from the pool, not yet initialised. Null for a kind that the table lacks.
    Panel* CreatePanel(PanelType type, SceneObject& parent);

    void OnCreate() override;

private:
    std::deque<Prefab> m_Templates;  ///< In the order of the table.
};

}  // namespace crumbtrail
