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

}  // namespace

void PageCache::BeginFrame() {
    for (Page& page : m_Pages) {
        if (page.texture && ++page.idleFrames > kFramesKept) page.texture.reset();
    }
}

const Texture* PageCache::Get(int page) {
    if (page >= std::ssize(m_Pages)) m_Pages.resize(page + 1);
    Page& entry = m_Pages[page];
    if (!entry.texture) entry.texture = m_Canvas.CreateTexture(LoadPage(page));
    entry.idleFrames = 0;
    return entry.texture.get();
}

}  // namespace crumbtrail
