/*
 * Holds the fixed list of sound names and looks each one up as a clip, giving the list from which
 * `SoundManager` builds its sounds.
 */
#include "foundation/sound/ClipList.h"

#include "platform/audio/AudioClip.h"

namespace crumbtrail {
namespace {

// A clip has to be listed here to reach the manager through this list. The names are looked up
// exactly as written, so the space in "compose_follow me" counts.
constexpr std::string_view kClipNames[] = {
    // Music
    "intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm",
    // The board
    "drop", "tm", "blockchange", "move_make", "object_down", "shuffle", "bonus_time", "combo1", "combo2",
    "combo3", "combo4",
    // Special pieces
    "line", "line_ready", "bigshot", "bigshot_ready", "bomb", "bomb2", "lightning", "rainbow_rainbow",
    "butterfly_ready", "owl",
    // Collectables
    "spiral_destroy", "holycup_destroy", "timebomb_ticking", "timebomb_destroy", "timebomb_explode",
    "bear_jump", "bear_goal", "bear_destroy", "jellymon_eat", "jellymon_jump", "magicbook_color_change",
    // Blockers
    "cage_destroy", "defense_destroy", "defense_destroy2", "ice_crush", "icecream_grows", "icecream_removed",
    "coinbox_destroy", "cre_candy2", "mcolor", "w_crush", "slate_find", "bigJewel_destroy1",
    "bigJewel_destroy2",
    // The stage screen
    "star1", "star2", "star3", "5move_reminder", "4m", "5m", "6m", "compose_well_done", "compose_perfect",
    "compose_fantastic", "compose_victory", "compose_amazing", "compose_follow me", "bomb_in", "bomb_on",
    // Pop-ups and the map
    "button_click", "popup", "reward", "gameover", "buy", "coin", "plus", "star_c", "hiscore", "clear",
    "ClearJewel"};

}  // namespace

std::vector<const AudioClip*> GameClipList() {
    std::vector<const AudioClip*> clips;
    // A null result is kept, so the list has one entry a name, in the same order.
    // `SoundManager::OnCreate` leaves null entries out of its lookup by name.
    for (const std::string_view name : kClipNames) clips.push_back(AudioClip::Find(name));
    return clips;
}

}  // namespace crumbtrail
