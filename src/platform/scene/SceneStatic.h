#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace crumbtrail {

/// What every `SceneStatic` has in common: its place in the list of all of them.
class SceneStaticBase {
public:
    SceneStaticBase(const SceneStaticBase&) = delete;
    SceneStaticBase& operator=(const SceneStaticBase&) = delete;

    static void ResetAll() {
        for (SceneStaticBase* entry = s_Newest; entry; entry = entry->m_Older) entry->Reset();
    }

protected:
    SceneStaticBase() : m_Older(std::exchange(s_Newest, this)) {}
    virtual ~SceneStaticBase() = default;

private:
    virtual void Reset() = 0;

    static constinit inline SceneStaticBase* s_Newest = nullptr;
    SceneStaticBase* m_Older;
};

/// A static variable that goes back to its first value when the scene ends. Use it as the value itself:
///
///     static inline SceneStatic<MatchManager*> Instance;   // Instance = this;  Instance->StartGame(1);
///     static inline SceneStatic<int> m_Count;              // ++*m_Count;  if (m_Count > 0) ...
template <typename T>
class SceneStatic final : SceneStaticBase {
public:
    SceneStatic() = default;
    explicit SceneStatic(T first) requires std::is_scalar_v<T> : m_Value(first), m_First(first) {}

    SceneStatic& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }

    T& Get() { return m_Value; }
    operator T&() { return m_Value; }

    /// Both reach what a pointer points at, and any other value itself.
    auto& operator*() { return *operator->(); }
    auto operator->() {
        if constexpr (std::is_pointer_v<T>) {
            return m_Value;
        } else {
            return std::addressof(m_Value);
        }
    }

private:
    void Reset() override {
        if constexpr (std::is_scalar_v<T>) {
            m_Value = m_First;
        } else {
            m_Value = T{};
        }
    }

    T m_Value{};
    std::conditional_t<std::is_scalar_v<T>, T, bool> m_First{};
};

}  // namespace crumbtrail
