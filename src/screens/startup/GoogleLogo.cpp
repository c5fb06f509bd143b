/*
 * Starts the opening movie on the first frame and loads the logo scene once its length has passed
 * in real time.
 */
#include "screens/startup/GoogleLogo.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Animator.h"
#include "screens/startup/OpeningMovie.h"
#include "screens/startup/StartupScenes.h"

namespace crumbtrail {

void GoogleLogo::OnFirstFrame() {
    Starttime = static_cast<float>(Time::RealNow());
    Scene::Current().SetBackdrop(kWhite);
    Object().GetInChildren<Animator>()->Play(kOpeningMovie);
}

void GoogleLogo::OnFrame() {
    // The clock alone decides, not the animator, so the scene also moves on if the movie has not
    // played through.
    if (Time::RealNow() - Starttime > kOpeningMovieLength) Runtime::Current().LoadScene(kLogoScene);
}

}  // namespace crumbtrail
