/*
 * Lends out copies of templates and takes them back, using each copy's active flag as the only
 * record of whether it is free. `GetObject` finds or makes the template's pool, then reuses an
 * inactive copy or adds one. `Restore` switches a copy off and parks it under the pool's own
 * object.
 */
#include "foundation/pool/ObjectPool.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace crumbtrail {

/// Takes a copy off its pool's list if it is destroyed, for example along with its parent.
class ObjectPool::Membership : public Component {
public:
    void OnDestroy() override {
        // Copies may be destroyed after the pool itself has gone.
        if (!Instance) return;
        for (Pool& pool : Instance->m_Pools) std::erase(pool.copies, &Object());
    }
};

void ObjectPool::OnDestroy() {
    // Another pool may have taken over `Instance` by now.
    if (Instance.Get() == this) Instance = nullptr;
}

bool ObjectPool::CreatePool(const Prefab* objToPool, int initialPoolSize) {
    if (!objToPool || objectPools.contains(objToPool)) return false;
    // A deque does not move its elements when it grows at the back, so the pointers in
    // `objectPools` and the references held by loops stay valid.
    Pool& pool = m_Pools.emplace_back();
    objectPools.emplace(objToPool, &pool);
    for (int i = 0; i < initialPoolSize; ++i) Restore(MakeCopy(*objToPool, pool));
    return true;
}

SceneObject& ObjectPool::GetObject(const Prefab& objToPool, SceneObject& parent) {
    Pool& pool = PoolOf(objToPool);
    const auto free = std::ranges::find(pool.copies, false, &SceneObject::IsActive);
    const bool isReused = free != pool.copies.end();
    SceneObject& copy = isReused ? **free : MakeCopy(objToPool, pool);
    if (isReused) {
        // This must precede `SetActive`, whose enable hooks may schedule the return for the new
        // use.
        for (const auto& component : copy.Components()) component->CancelCalls(kRestoreCall);
    }
    copy.SetParent(parent);
    copy.SetActive(true);
    return copy;
}

void ObjectPool::Restore(SceneObject& objToPool) {
    objToPool.SetActive(false);
    objToPool.SetParent(Object());
}

// Disable hooks may take from the pool, so these two loops count by index.

void ObjectPool::Restore_Obj(const Prefab& objToPool) {
    const auto found = objectPools.find(&objToPool);
    if (found == objectPools.end()) return;
    const Pool& pool = *found->second;
    for (std::size_t i = 0; i < pool.copies.size(); ++i) Restore(*pool.copies[i]);
}

void ObjectPool::Restore_All() {
    for (std::size_t p = 0; p < m_Pools.size(); ++p) {
        const Pool& pool = m_Pools[p];
        if (pool.survivesRestoreAll) continue;
        for (std::size_t i = 0; i < pool.copies.size(); ++i) pool.copies[i]->SetActive(false);
    }
}

ObjectPool::Pool& ObjectPool::PoolOf(const Prefab& prefab) {
    const auto found = objectPools.find(&prefab);
    if (found != objectPools.end()) return *found->second;
    // The one copy made here is free, so `GetObject` picks it up straight away.
    CreatePool(prefab, 1);
    return *objectPools.at(&prefab);
}

SceneObject& ObjectPool::MakeCopy(const Prefab& prefab, Pool& pool) {
    SceneObject& copy = prefab.Instantiate(Scene::Current().Root());
    copy.Add<Membership>();
    // Copies of one template are alike, so the first decides for the whole pool.
    if (pool.copies.empty()) pool.survivesRestoreAll = copy.Get<SurvivesRestoreAll>() != nullptr;
    pool.copies.push_back(&copy);
    return copy;
}

}  // namespace crumbtrail
