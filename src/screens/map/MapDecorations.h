#pragma once

#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Animator;

/// A few clouds that drift over the map once.
class Cloud : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<SceneObject*> cloudlist;  ///< At least three.
    int dir = 0;                          ///< 1 drifts to the right, 0 to the left.
    float nowpos = 0;                     ///< The way gone so far.
    float despos = 700;
    float movegab = 0.2f;  ///< Each frame.
};

/// Plays one state of an animator from its start whenever it is enabled.
class WorldMapAnimSelecter : public Component {
public:
    WorldMapAnimSelecter(Animator& animator, std::string state)
        : anim(&animator), animName(std::move(state)) {}

    void OnEnable() override;

    Animator* anim;
    std::string animName;
};

/// The picture behind the map. Its object needs a sprite renderer.
class Background : public Component {
public:
    explicit Background(std::vector<Sprite> pictures) : m_ListBG(std::move(pictures)) {}

    void OnEnable() override;

    std::vector<Sprite> m_ListBG;
};

/// Gives way to the garage's screen, without a change of the game's state.
class WorldMap_UI : public Component {
public:
    void openCarPort();

    SceneObject* ui_carport = nullptr;
};

}  // namespace crumbtrail
