/*
 * Keeps atlas pages as textures and drops those that go unused. ReadAhead has a thread decode
 * images into promises, and the matching futures wait in each page's entry until ReadAhead or Get
 * turns them into textures. Textures are created on the calling thread; the reading thread touches
 * only its own promises.
 */
#include "platform/draw/render/PageCache.h"

#include "platform/draw/Sprite.h"
#include "platform/system/FatalError.h"

namespace crumbtrail {
namespace {

Image LoadPage(int page) {
    try {
        Image image = Image::LoadPng(Sprite::PageFile(page));
        image.Premultiply();
        return image;
    } catch (const std::runtime_error& error) {
        throw FatalError(error.what());
    }
}

template <typename T>
bool IsReady(const std::future<T>& future) {
    // A wait of zero only polls. The future must be valid.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PageCache::BeginFrame() {
    for (Page& page : m_Pages) {
        // Get sets the count back to 0, so a page goes at the 601st BeginFrame after its last use.
        if ((page.texture || page.reading.valid()) && ++page.idleFrames > kFramesKept) {
            page.texture.reset();
            // This future belongs to a promise, so dropping it does not wait for the reader, which
            // can still fulfil the promise.
            page.reading = {};
        }
    }
}

const Texture* PageCache::Get(int page) {
    Page& entry = Entry(page);
    if (!entry.texture) {
        // If the page is still being read, get() waits for it and rethrows any failure of the
        // reader. It also leaves the future invalid, which marks the reading as over.
        entry.texture = m_Canvas.CreateTexture(entry.reading.valid() ? entry.reading.get() : LoadPage(page));
    }
    entry.idleFrames = 0;
    return entry.texture.get();
}

void PageCache::ReadAhead(std::span<const int> pages) {
    std::vector<std::pair<int, std::promise<Image>>> wanted;
    for (const int page : pages) {
        Page& entry = Entry(page);
        if (entry.texture || entry.reading.valid()) continue;
        entry.reading = wanted.emplace_back(page, std::promise<Image>()).second.get_future();
        entry.idleFrames = 0;
    }
    if (!wanted.empty()) {
        // The future of std::async waits for its thread when destroyed, so only finished readers
        // are erased here.
        std::erase_if(m_Readers, [](const std::future<void>& reader) { return IsReady(reader); });
        m_Readers.push_back(std::async(std::launch::async, [wanted = std::move(wanted)]() mutable {
            for (auto& [page, image] : wanted) {
                try {
                    image.set_value(LoadPage(page));
                } catch (...) {
                    image.set_exception(std::current_exception());
                }
            }
        }));
    }
    // A page that has been read becomes a texture now, one a frame, so that no frame waits long for it.
    for (const int page : pages) {
        // The first loop has already grown m_Pages to hold each of these pages.
        Page& entry = m_Pages[page];
        if (entry.reading.valid() && IsReady(entry.reading)) {
            entry.texture = m_Canvas.CreateTexture(entry.reading.get());
            return;
        }
    }
}

PageCache::Page& PageCache::Entry(int page) {
    // Growing moves the entries, so a Page reference must not be kept across calls. Textures
    // handed out stay where they are, as the entries only own pointers to them.
    if (page >= std::ssize(m_Pages)) m_Pages.resize(page + 1);
    return m_Pages[page];
}

}  // namespace crumbtrail
