#pragma once

#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/draw/render/Canvas.h"

namespace crumbtrail {

/// The atlas pages in use: each is loaded when first drawn from, or read ahead on another thread, and dropped
/// when long unused.
class PageCache {
public:
    static constexpr int kFramesKept = 600;

    explicit PageCache(Canvas& canvas) : m_Canvas(canvas) {}

    void BeginFrame();
    /// Throws `FatalError` when the page's file cannot be read.
    const Texture* Get(int page);
    /// Starts reading those of the pages that are neither loaded nor being read, one after the other on a
    /// thread of their own.
    void ReadAhead(std::span<const int> pages);

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        std::future<Image> reading;  ///< Valid while a page is read ahead.
        int idleFrames = 0;
    };

    Page& Entry(int page);

    Canvas& m_Canvas;
    std::vector<Page> m_Pages;
    std::vector<std::future<void>> m_Readers;
};

}  // namespace crumbtrail
