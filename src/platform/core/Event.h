#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace crumbtrail {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// Calls its handlers in the order in which they joined. One that joins while the event is being raised waits
/// for the next raise; one that leaves is not called again, even by the raise under way.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `owner` only names the handler for `Leave`.
    void Join(const void* owner, Handler handler) {
        m_Entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(handler)}));
    }

    /// For a handler that stays as long as the event lives.
    void Join(Handler handler) { Join(this, std::move(handler)); }

    void Leave(const void* owner) {
        for (auto& entry : m_Entries) entry->left |= entry->owner == owner;
        Sweep();
    }

    void Clear() {
        for (auto& entry : m_Entries) entry->left = true;
        Sweep();
    }

    bool HasHandlers() const {
        return std::any_of(m_Entries.begin(), m_Entries.end(),
                           [](const auto& entry) { return !entry->left; });
    }

    void Raise(Args... args) {
        const RaiseUnderWay raise(*this);
        for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i) {
            if (!m_Entries[i]->left) m_Entries[i]->handler(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
        bool left = false;
    };

    /// Keeps the count of raises true also when a handler throws.
    struct RaiseUnderWay {
        explicit RaiseUnderWay(Event& raised) : event(raised) { ++event.m_Raising; }
        ~RaiseUnderWay() {
            --event.m_Raising;
            event.Sweep();
        }
        Event& event;
    };

    void Sweep() {
        if (m_Raising == 0) std::erase_if(m_Entries, [](const auto& entry) { return entry->left; });
    }

    // Held by pointer so that a running handler stays put when another one joins.
    std::vector<std::unique_ptr<Entry>> m_Entries;
    int m_Raising = 0;
};

}  // namespace crumbtrail
