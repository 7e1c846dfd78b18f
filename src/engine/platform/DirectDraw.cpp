/*
 * Submits one SDL copy per quad, bypassing the renderer's batching.
 */
#include "engine/platform/DirectDraw.h"

#include "engine/platform/RendererImpl.h"

namespace engine::platform {

void DrawQuadsDirect(Renderer& renderer, TextureId texture, std::span<const Quad> quads) {
    // Whatever the renderer still holds goes out first, so these quads land on top of it.
    renderer.Flush();
    Renderer::Impl& impl = renderer.Internal();
    SDL_Texture* t = impl.Resolve(texture);
    if (!t) return;
    SDL_BlendMode current;
    SDL_GetTextureBlendMode(t, &current);
    // The mode is a property of the texture, so it stays on blend after this call.
    if (current != SDL_BLENDMODE_BLEND) {
        SDL_RenderFlush(impl.sdl);  // queued draws keep the mode they were queued with
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    for (const Quad& q : quads) {
        const SDL_FRect dst{q.x, q.y, q.width, q.height};
        SDL_RenderCopyF(impl.sdl, t, nullptr, &dst);
    }
}

}  // namespace engine::platform
