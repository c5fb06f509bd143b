#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/PreferenceStore.h"

namespace crumbtrail {

/// Tells the player, in a notice, when the save could not be read at start and was set aside, and when
/// progress stops reaching the disk. Each is told once, when the screen is free of pop-ups.
class SaveTroubleNotice : public Component {
public:
    void OnFrame() override;

private:
    bool m_ToldSetAside = false;
    SaveTrouble m_ToldTrouble = SaveTrouble::None;
};

}  // namespace crumbtrail
