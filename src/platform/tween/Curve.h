#pragma once

#include <initializer_list>
#include <vector>

namespace crumbtrail {

/// A smooth function through a set of keys. It never swings beyond two neighbouring keys, so rising keys give
/// a rising curve, and it is level before the first key and after the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keys may come in any order; one at the time of an earlier key is ignored.
    void AddKey(float time, float value);
    /// 0 without keys.
    float Evaluate(float time) const;

private:
    float Slope(std::size_t index) const;

    std::vector<Key> m_Keys;
};

}  // namespace crumbtrail
