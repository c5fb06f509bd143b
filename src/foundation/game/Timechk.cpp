/*
 * Publishes itself through a static pointer, stays alive across scenes, stamps the real time on
 * its first frame and clears its loading flag when the application pauses.
 */
#include "foundation/game/Timechk.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"

namespace crumbtrail {

Timechk::~Timechk() {
    // Leaves the pointer alone if another object has since taken it over.
    if (instance == this) instance = nullptr;
}

void Timechk::OnCreate() {
    instance = this;
    Object().KeepAcrossScenes();
}

void Timechk::OnFirstFrame() {
    LogoTime = static_cast<float>(Time::RealNow());
}

void Timechk::OnApplicationPause(bool paused) {
    if (!paused) return;
    isLoadingChek = false;
    LogInfo("TimeChk_Pause");
}

}  // namespace crumbtrail
