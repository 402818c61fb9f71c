/*
 * Draws the shared unit quad, scaled to the sprite's size, and selects the sprite's part of the
 * texture through the uv rectangle.
 */
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderResources.h"

void SpriteRenderer::Collect(RenderList& list) {
    const RenderResources& res = RenderResources::Of(list);
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.mesh = res.quad;
    item.material = res.spriteMaterial.get();
    item.texture = sprite.texture;
    item.model = glm::scale(transform().localToWorldMatrix(), Vector3(size.x, size.y, 1));
    item.tint = color;
    item.twoSided = true;
    item.sortingOrder = sortingOrder;
    if (sprite.texture) {
        const float tw = static_cast<float>(sprite.texture->width()),
                    th = static_cast<float>(sprite.texture->height());
        // A width or height of 0 or less means the texture's full one. A sprite 32 wide at x 64 of
        // a 128-wide texture gets offset 0.5 and extent 0.25.
        const float w = sprite.w > 0 ? sprite.w : tw, h = sprite.h > 0 ? sprite.h : th;
        item.uvRect = {sprite.x / tw, sprite.y / th, w / tw, h / th};
    }
    // Starts at the far edge and runs backwards: offset 0.5 with extent 0.25 becomes 0.75 with
    // -0.25.
    if (flipX) item.uvRect = {item.uvRect.x + item.uvRect.z, item.uvRect.y, -item.uvRect.z, item.uvRect.w};
    if (flipY) item.uvRect = {item.uvRect.x, item.uvRect.y + item.uvRect.w, item.uvRect.z, -item.uvRect.w};
    list.Add(std::move(item));
}
