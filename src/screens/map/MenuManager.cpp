#include "screens/map/MenuManager.h"

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {

void MenuManager::OpenIfUnlocked(int popup) {
    if (GameManager::Instance->m_isTouch) Popup_Manager::INSTANCE().Popup_Push(popup);
}

void MenuManager::moveToGameCenter() {
    OpenIfUnlocked(Popup::GameServices);
}

void MenuManager::moveToShop() {
    OpenIfUnlocked(Popup::Shop);
}

void MenuManager::moveToOption() {
    OpenIfUnlocked(Popup::Options);
}

void MenuManager::OnCreate() {
    gamecenter_btn->m_Sprite = "icon_gamecenter";
    // The pop-ups behind these buttons read the tables: have the manager in place before one opens.
    TableDataManager::Instance();
}

}  // namespace crumbtrail
