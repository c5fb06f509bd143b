#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// The name under which a component on a pooled object schedules its return (`CallLater`). The pool cancels
/// such calls when it hands the object out again, so one that is left over from an earlier use does no harm.
inline constexpr std::string_view kRestoreCall = "Restore";

/// A second base for a component whose object `Restore_All` must leave alone: the board's cells.
class SurvivesRestoreAll {};

/// Copies of template objects, reused so that play makes and destroys nothing. A copy is free exactly when
/// its own active flag is off. It keeps its place in the world, its scale and its state from one use to the
/// next. Templates are told apart by address and must outlive the pool.
class ObjectPool : public Component {
public:
    static inline SceneStatic<ObjectPool*> Instance;

    /// Makes a template's pool with that many free copies. False if it is null or has a pool already.
    bool CreatePool(const Prefab* objToPool, int initialPoolSize);
    bool CreatePool(const Prefab& objToPool, int initialPoolSize) {
        return CreatePool(&objToPool, initialPoolSize);
    }

    /// The template's first free copy or a new one, active under `parent`.
    SceneObject& GetObject(const Prefab& objToPool, SceneObject& parent);
    /// The same, giving the copy's component `T` or null.
    template <typename T>
    T* GetObject(const Prefab& objToPool, SceneObject& parent) {
        return GetObject(objToPool, parent).Get<T>();
    }

    /// Hands a copy back. Doing so twice is harmless.
    void Restore(SceneObject& objToPool);
    /// Hands back every copy of a template.
    void Restore_Obj(const Prefab& objToPool);
    /// Frees every copy but the board's cells, leaving each under its parent.
    void Restore_All();

    void OnCreate() override { Instance = this; }
    void OnDestroy() override;

private:
    class Membership;

    struct Pool {
        std::vector<SceneObject*> copies;
        bool survivesRestoreAll = false;
    };

    Pool& PoolOf(const Prefab& prefab);
    static SceneObject& MakeCopy(const Prefab& prefab, Pool& pool);

    std::deque<Pool> m_Pools;  ///< Oldest first, so that the order of hooks is the same in every run.
    std::unordered_map<const Prefab*, Pool*> objectPools;
};

}  // namespace crumbtrail
