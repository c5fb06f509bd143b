#pragma once

namespace crumbtrail {

class SceneObject;

// Two pop-ups that are only read and closed by their buttons.
void BuildPrivacyPage(SceneObject& popup);
void BuildTermsPage(SceneObject& popup);

}  // namespace crumbtrail
