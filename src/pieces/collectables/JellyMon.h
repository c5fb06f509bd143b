#pragma once

#include "pieces/collectables/FlipbookItem.h"

namespace crumbtrail {

class ParticleSystem;

/// Eats the pieces that it is matched with. Once it is full, the player taps it and then another piece: it
/// jumps there, smashes the nine cells around and starts again in a new colour.
class JellyMon : public FlipbookItem {
public:
    static constexpr int MaxEatCnt = 11;

    /// Forgets the selection, the jump and the tutorial of the last play.
    static void ResetForStage();
    /// The selected monster jumps onto the cell, unless that holds a monster. If a food stands there once the
    /// smash is over, the new monster is made in the cell that the jump began from.
    static void JellyMonDrop(Board* bd);

    void OnCreate() override;
    void OnFrame() override;
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType /*type*/) override { Complete(); }
    void SetSprite(int index) override;
    /// Selects a full monster, or takes the selection back.
    void OnRelease() override;

    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    void EatCount() { ++m_EatCnt; }
    void Animation_Eat();
    void SetFullSprite();
    /// Takes over from a monster that has eaten that many.
    void CopyJellyMon(int eatcnt);

    static inline SceneStatic<JellyMon*> m_BrustJellyMon;  ///< The one that waits for its target.
    static inline SceneStatic<bool> JellyMon_Fly;
    static inline SceneStatic<bool> firstFullJellyMon{true};

    int m_EatCnt = 0;

private:
    void Select(bool selected);
    void Jump(Board* target);
    void Smash(Board* target);
    Routine Co_Tutorial_323_11();

    ParticleSystem* TouchEffect = nullptr;
    bool EatAnim = true;
};

}  // namespace crumbtrail
