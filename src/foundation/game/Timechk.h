#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// Marks when the start-up chain began. It outlives its scene; the title destroys it when loading ends.
class Timechk : public Component {
public:
    /// Null before the chain and after loading.
    static inline Timechk* instance = nullptr;

    ~Timechk() override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

    bool isLoadingChek = true;  ///< The start has not been interrupted.
    float LogoTime = 0;
};

}  // namespace crumbtrail
