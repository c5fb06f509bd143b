/*
 * Plays the flight of matched pieces into a jelly monster or a new special piece. specialEffect
 * picks the destination, Feed or Merge sends off one copy for each suitable cell, and EndWith
 * closes the sequence and removes the copies. The originals are still in their cells at that time
 * and are only silenced, so this has to run before they burst. The shared counter s_UnderWay is
 * raised for the length of each sequence and must come down again once.
 */
#include "engine/steps/MergeAnimation.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/JellyMon.h"
#include "pieces/effects/EffectManager.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

constexpr Vec3 kInFront{0, 0, -1};
constexpr float kSilentDestroyTime = 0.5f;
constexpr float kTakeOff = 0.15f;

struct Flight {
    float moveTime, endScale, scaleTime;
};
constexpr Flight kIntoMonster{0.25f, 0.5f, 0.2f};
constexpr Flight kIntoSpecial{0.15f, 1, 0.05f};

/// Silences the cell's piece and sends a copy of it on its way.
Item* AddFlyingCopy(Sequence& sequence, Board& cell, Vec3 destination, const Flight& flight) {
    Item& piece = *cell.m_Item;
    // The copy provides the show, so the original's own effect, score and sound are switched off.
    piece.m_BrustEffect = piece.m_BrustScore = piece.m_BrustSound = false;
    piece.ItemDestoryTime = kSilentDestroyTime;

    Item* copy = cell.CreateItem(piece.m_ItemType, piece.m_Color);
    SceneObject& object = copy->Object();
    object.SetPosition(object.Position() + kInFront);
    EffectManager::Instance->BlockEffect(object.Position());
    // The copy swells to 1.5 for 0.1 s and takes off at 0.15 s. On the way to a monster it has
    // shrunk to half by 0.35 s and lands at 0.4 s; on the way to a special piece it lands at 0.3
    // s.
    sequence.Insert(0, TweenScale(object, 1.5f, 0.1f).SetEase(Ease::Linear))
        .Insert(kTakeOff, TweenMove(object, destination, flight.moveTime).SetEase(Ease::Linear))
        .Insert(kTakeOff, TweenScale(object, flight.endScale, flight.scaleTime).SetEase(Ease::Linear));
    return copy;
}

/// The copies count among the live pieces of their kind, so the turn waits for them.
void EndWith(Sequence& sequence, float pause, std::vector<ItemRef> copies) {
    ++*Board::s_UnderWay;
    sequence.AppendInterval(pause).OnComplete([copies = std::move(copies)] {
        --*Board::s_UnderWay;
        for (const ItemRef& copy : copies) {
            // A copy may be gone before the sequence ends, which the reference shows by testing
            // false.
            if (copy) copy->Destroy();
        }
    });
}

void Feed(JellyMon& monster, const Board::List& match) {
    monster.Animation_Eat();
    // Bound to the match manager's object, because the matched pieces burst while the copies are
    // flying.
    Sequence sequence(MatchManager::Instance->Object());
    std::vector<ItemRef> copies;
    for (Board* cell : match) {
        // Monsters are not food for each other. In a match of four with one monster, up to three
        // pieces are eaten, with one EatCount for each.
        if (!cell->IsNowItemDrop() || cell->Holds(ItemType::JellyMon)) continue;
        monster.EatCount();
        copies.push_back(
            AddFlyingCopy(sequence, *cell, monster.Object().Position() + kInFront, kIntoMonster));
    }
    EndWith(sequence, 0.15f, std::move(copies));
}

void Merge(const Board::List& match, const Board& target, const char* sound) {
    // Taken now, while the target still holds its matched piece.
    const Vec3 destination = target.m_Item->Object().Position() + kInFront;
    Sequence sequence(MatchManager::Instance->Object());
    std::vector<ItemRef> copies;
    for (Board* cell : match) {
        // Other kinds get no copy and are not silenced, so they burst in their own way.
        const bool merges = cell->Holds(ItemType::Normal) || cell->Holds(ItemType::JellyBear) ||
                            cell->Holds(ItemType::Chameleon);
        if (merges && cell->IsNowItemDrop())
            copies.push_back(AddFlyingCopy(sequence, *cell, destination, kIntoSpecial));
    }
    // With copies in flight, the sound comes 0.1 s after they land, and they are removed 0.1 s
    // later, under cover of the change effect.
    sequence.AppendInterval(0.1f).AppendCallback([&target, sound] {
        PlayEffect(sound);
        EffectManager::Instance->ItemChangeEffect(target.GetBoardPos());
    });
    EndWith(sequence, 0.1f, std::move(copies));
}

}  // namespace

void specialEffect(const Board::List& match, Board* target, const char* sound) {
    const auto found =
        std::ranges::find_if(match, [](const Board* cell) { return cell->Holds(ItemType::JellyMon); });
    auto* monster = found == match.end() ? nullptr : static_cast<JellyMon*>((*found)->m_Item);
    // A hungry monster takes precedence over a special shape. The special piece is still made,
    // since AcceptMatch has already chosen its cell, but the merge and its sound are left out.
    if (monster && !monster->m_IsFull()) return Feed(*monster, match);
    // A plain match has no target; its pieces keep their own effects.
    if (target) Merge(match, *target, sound);
}

}  // namespace crumbtrail
