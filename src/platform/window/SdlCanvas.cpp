#include "platform/window/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "platform/system/FatalError.h"

namespace crumbtrail {
namespace {

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

[[noreturn]] void FailToDraw() {
    throw FatalError(std::string("Cannot draw in the window: ") + SDL_GetError());
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, int width, int height)
        : m_Texture(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
              SDL_DestroyTexture) {
        if (!m_Texture) FailToDraw();
        SDL_SetTextureBlendMode(Handle(), PremultipliedBlending());
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    SDL_Texture* Handle() const { return m_Texture.get(); }

    void Paste(const Image& image, int x, int y) override {
        const SDL_Rect area{x, y, image.width, image.height};
        SDL_UpdateTexture(Handle(), &area, image.pixels.data(),
                          image.width * static_cast<int>(sizeof(Pixel)));
    }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> m_Texture;
};

}  // namespace

// SDL's own software renderer neither filters triangles nor blends premultiplied colours, so a machine
// without a graphics card draws through Mesa's. Showing a frame does not wait for the display: the frame loop
// keeps its own beat of 60 a second, whatever the display's rate.
SdlCanvas::SdlCanvas(SDL_Window* window)
    : m_Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer) {
    if (!m_Renderer || SDL_SetRenderDrawBlendMode(m_Renderer.get(), PremultipliedBlending()) != 0)
        FailToDraw();
}

Vec2 SdlCanvas::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer.get(), &width, &height);
    return {width, height};
}

void SdlCanvas::Clear(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    SDL_SetRenderDrawColor(m_Renderer.get(), byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_Renderer.get());
}

void SdlCanvas::Present() {
    SDL_RenderPresent(m_Renderer.get());
}

std::unique_ptr<Texture> SdlCanvas::CreateTexture(Image image) {
    auto texture = std::make_unique<SdlTexture>(m_Renderer.get(), image.width, image.height);
    texture->Paste(image, 0, 0);
    return texture;
}

void SdlCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(m_Renderer.get(),
                          texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr,
                          &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.uv.x, kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
}

}  // namespace crumbtrail
