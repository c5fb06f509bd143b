#pragma once

namespace crumbtrail {

class SceneObject;

// Two pop-ups that are only read and closed.
void BuildPrivacyPage(SceneObject& popup);
void BuildTermsPage(SceneObject& popup);

}  // namespace crumbtrail
