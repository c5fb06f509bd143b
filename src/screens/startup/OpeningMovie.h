#pragma once

namespace crumbtrail {

class SceneObject;

inline constexpr const char* kOpeningMovie = "play.mp4";
inline constexpr float kOpeningMovieLength = 2;

/// Adds the cast of the opening movie and an animator that has it as the state `kOpeningMovie`. The truck
/// drives by, and its crumbs gather into the company's logo, on which the next scene picks up.
void AddOpeningMovie(SceneObject& canvas);

}  // namespace crumbtrail
