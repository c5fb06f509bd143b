/*
 * Saves the text of the list's label once at creation, then resets the scroll and adds that text
 * at each enable.
 */
#include "foundation/effects/AddUITextList.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextList.h"

namespace crumbtrail {

void AddUITextList::OnCreate() {
    m_UITextList = Object().Get<TextList>();
    m_Text = m_UITextList->m_Label.Text();
    OnEnable();
}

void AddUITextList::OnEnable() {
    m_UITextList->m_Scroll.SetShare(0);
    m_UITextList->Add(m_Text);
}

}  // namespace crumbtrail
