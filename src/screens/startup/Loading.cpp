/*
 * Builds the loading indicator and switches it on and off. `AddTo` makes a root with a dimmer and
 * two pictures, and `SetShow` toggles that root and picks the picture.
 */
#include "screens/startup/Loading.h"

#include "platform/scene/UiPanel.h"
#include "screens/kit/Look.h"
#include "screens/kit/Motion.h"

namespace crumbtrail {
namespace {

constexpr int kAbovePopups = 900;

}  // namespace

Loading& Loading::AddTo(SceneObject& canvas) {
    SceneObject& object = canvas.AddChild("Loading");
    Loading& loading = object.Add<Loading>();
    loading.root = &object.AddChild("Root");
    loading.root->Add<UiPanel>(kAbovePopups);
    // The collider is as large as the screen, so it lies over everything that could be touched
    // below.
    AddDimmer(*loading.root).Object().Add<Collider>(kScreenSize);
    loading.loading1 = &AddPicture(*loading.root, "spinner").Object();
    Spin(*loading.loading1, 1);
    loading.loading2 = &AddIcon(*loading.root, "icon_truck", {0, 0}, 140).Object();
    Sway(*loading.loading2, {0, 14}, 0.25f);
    return loading;
}

// `AddTo` leaves the root active, so it is hidden here, unless `SetShow` has already asked for it
// before the first frame.
void Loading::OnFirstFrame() {
    if (!m_isShow) root->SetActive(false);
}

void Loading::SetShow(bool v, LoadingType type) {
    root->SetActive(v);
    m_isShow = v;
    // When hiding, `type` has no effect and the pictures keep their state until the next show.
    if (!v) return;
    loading1->SetActive(type == LoadingType::Circle);
    loading2->SetActive(type == LoadingType::Icon);
}

}  // namespace crumbtrail
