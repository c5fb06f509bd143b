#pragma once

#include <memory>
#include <vector>

#include "platform/draw/render/Canvas.h"

namespace crumbtrail {

/// The atlas pages in use: each is loaded when first drawn from and dropped when long unused.
class PageCache {
public:
    static constexpr int kFramesKept = 600;

    explicit PageCache(Canvas& canvas) : m_Canvas(canvas) {}

    void BeginFrame();
    /// Throws `FatalError` when the page's file cannot be read.
    const Texture* Get(int page);

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        int idleFrames = 0;
    };

    Canvas& m_Canvas;
    std::vector<Page> m_Pages;
};

}  // namespace crumbtrail
