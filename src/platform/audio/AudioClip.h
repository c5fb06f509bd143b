#pragma once

#include <string>
#include <string_view>

namespace crumbtrail {

/// A sound among the resources: an effect `sound/<name>.wav` or a piece of music `sound/<name>.ogg`.
struct AudioClip {
    std::string name;
    std::string file;
    float length = 0;  ///< Seconds.
    bool isMusic = false;

    /// The clip of that name, which lives as long as the program; only the file's header is read, once.
    /// A name without a readable file is reported as a missing asset and gives null.
    static const AudioClip* Find(std::string_view name);
};

}  // namespace crumbtrail
