/*
 * Each toggle flips the setting in the game data, copies it to the sound manager and then plays a
 * click. ShowSoundSwitches reads the sound manager's flags, so call it after a toggle to bring the
 * icons up to date.
 */
#include "screens/kit/SoundSwitches.h"

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

void ToggleEffects() {
    GameData& data = GameManager::Instance->m_GameData;
    data.Set(&GameData::Effect_Snd, !data.Effect_Snd);
    SoundManager::Instance()->isEffect = data.Effect_Snd;
    PlayEffect("button_click");
}

void ToggleMusic(std::string_view clip) {
    SoundManager& sound = *SoundManager::Instance();
    // Returns before anything changes, so the stored setting and the manager's flag stay equal.
    if (sound.isFading) return;
    GameData& data = GameManager::Instance->m_GameData;
    data.Set(&GameData::Bg_Snd, !data.Bg_Snd);
    sound.isBGM = data.Bg_Snd;
    PlayEffect("button_click");
    if (data.Bg_Snd) {
        sound.PlayBGM(clip);
    } else {
        sound.StopBGM(false);
    }
}

void ShowSoundSwitches(SpriteRenderer& effects, SpriteRenderer& music) {
    const SoundManager& sound = *SoundManager::Instance();
    effects.m_Sprite = sound.isEffect ? "icon_sound" : "icon_sound_off";
    music.m_Sprite = sound.isBGM ? "icon_bgm" : "icon_bgm_off";
}

}  // namespace crumbtrail
