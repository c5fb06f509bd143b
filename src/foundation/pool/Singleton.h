#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// The base of a component that a scene has one of. `T` is the deriving class, and its `kObjectName` names
/// the object that is made for it when the scene has none.
template <typename T>
class Singleton : public Component {
public:
    ~Singleton() override {
        if (instance.Get() == this) instance = nullptr;
    }

    /// The first active `T` of the scene, or else a new one. Never null.
    static T* Instance() {
        if (!instance) instance = Scene::Current().Find<T>();
        if (!instance) instance = &Scene::Current().Root().AddChild(T::kObjectName).template Add<T>();
        return static_cast<T*>(instance.Get());
    }

private:
    static inline SceneStatic<Singleton*> instance;
};

}  // namespace crumbtrail
