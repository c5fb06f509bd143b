/*
 * Builds the opening movie as a single clip: a truck crosses the screen, crumbs drop behind it,
 * gather in the middle and give way to the logo. `AddCrumbs` and `AddDrive` write their keys into
 * the clip before `AddOpeningMovie` moves it into the animator. Key times are in seconds from the
 * start and must stay within `kOpeningMovieLength`.
 */
#include "screens/startup/OpeningMovie.h"

#include "foundation/save/SecurityPlayerPrefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

constexpr float kRoadY = -180;
constexpr float kDriveTime = 1.1f;
constexpr float kDriveReach = 600;
constexpr float kLogoTime = 1.2f;

void AddDrive(SceneObject& movie, AnimationClip& clip) {
    // Body and wheels are children of this object, so one track moves them all while each turns on
    // its own.
    SceneObject& truck = movie.AddChild("Truck", {-kDriveReach, kRoadY + 165});
    clip.X(truck, {{0, -kDriveReach}, {kDriveTime, kDriveReach, Ease::Linear}});
    clip.Rotation(AddPicture(truck, "title_truck").Object(), {{0, 0}, {0.3f, 3}, {0.6f, -2}, {0.9f, 3}});
    for (const float x : {-95.f, 105.f}) {
        clip.Rotation(AddPicture(truck, "title_wheel", {x, -123}).Object(),
                      {{0, 0}, {kDriveTime, -1080, Ease::Linear}});
    }
}

void AddCrumbs(SceneObject& movie, AnimationClip& clip) {
    constexpr float kTailgate = 170;
    for (float x = -300; x <= 200; x += 50) {
        // The time at which the truck's tail, 170 behind its center, passes over `x`. For -300
        // that is 470 / 1200 of the drive, about 0.43 s, and for 200 about 0.89 s.
        const float drop = (x + kTailgate + kDriveReach) / (2 * kDriveReach) * kDriveTime;
        SceneObject& crumb = AddPicture(movie, "title_crumb").Object();
        crumb.SetLocalScale(0);
        // The gathering starts at 1.1 s, so each crumb must have landed by then. The last one does
        // so at about 1.09 s, which leaves no room for crumbs further right. They shrink away just
        // as the logo starts to grow.
        clip.Scale(crumb, {{drop, 0}, {drop + 0.05f, 1}, {kLogoTime, 1}, {kLogoTime + 0.1f, 0}})
            .X(crumb, {{1.1f, x}, {kLogoTime + 0.1f, 0, Ease::InQuad}})
            .Y(crumb, {{drop, kRoadY + 110},
                       {drop + 0.2f, kRoadY + 16, Ease::OutBounce},
                       {1.1f, kRoadY + 16},
                       {kLogoTime + 0.1f, 0, Ease::InQuad}});
    }
}

/// No sound manager exists yet, so the player's switch is read here.
void PlayJingle(AudioSource& source) {
    const AudioClip* jingle = AudioClip::Find("intro_jingle");
    // A player without a saved setting hears the jingle, and a clip that is not found is passed
    // over.
    if (jingle && SecurityPlayerPrefs::GetBool("isEffect", true)) source.Play(*jingle, false, 1);
}

}  // namespace

void AddOpeningMovie(SceneObject& canvas) {
    SceneObject& movie = canvas.AddChild("Movie");
    AnimationClip clip(kOpeningMovieLength);
    AddCrumbs(movie, clip);
    AddDrive(movie, clip);

    SceneObject& logo = AddPicture(movie, "company_logo").Object();
    logo.SetLocalScale(0);
    clip.Scale(logo, {{kLogoTime, 0}, {kLogoTime + 0.35f, 1, Ease::OutBack}});
    // Tied to the start of the clip, so the jingle sounds when the state is played, not while the
    // movie is being built.
    clip.At(0, [&source = movie.Add<AudioSource>()] { PlayJingle(source); });
    movie.Add<Animator>().AddState("Waiting").AddState(kOpeningMovie, std::move(clip));
}

}  // namespace crumbtrail
