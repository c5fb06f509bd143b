#pragma once

#include <optional>
#include <string_view>

#include "foundation/tables/TableRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

// Dragging trucks about the garage.

namespace crumbtrail {

class CarPortTruck;
class SpriteRenderer;

/// The picture that follows the pointer during a drag. It is hidden until `Set` shows it.
class CursorManager : public Component {
public:
    static inline SceneStatic<CursorManager*> instance;
    static constexpr int kNoTruck = -1;

    /// `sprite` is on the cursor's own object.
    explicit CursorManager(SpriteRenderer& sprite) : mSprite(sprite) { instance = this; }

    /// Shows that picture; an empty name hides the cursor.
    static void Set(std::string_view spriteName);
    static void Clear() { Set({}); }
    bool IsShown() const;
    /// The pointer is let go anywhere in the garage: it clicks, hidden or not. A drag ends there, but over
    /// another truck nothing is put down.
    void Release();

    void OnFrame() override;
    void OnDestroy() override { instance = nullptr; }

    std::optional<FoodTruckinfo> m_Item;  ///< Of the dragged truck.
    int m_truckindex = kNoTruck;          ///< The truck under the cursor.

private:
    void FollowPointer();

    SpriteRenderer& mSprite;
};

/// Marks a collider as a truck's.
class TruckScript : public Component {
public:
    explicit TruckScript(const CarPortTruck& truck) : m_carporttruck(truck) {}
    int Gettruckindex() const;

private:
    const CarPortTruck& m_carporttruck;
};

/// The garage's background.
class BGManager : public Component {
public:
    explicit BGManager(CursorManager& cursor) : m_cursorManager(cursor) {}
    /// Gives up a drag.
    void OnClick();

private:
    CursorManager& m_cursorManager;
};

}  // namespace crumbtrail
