/*
 * Draws a text label as textured quads and keeps the laid-out mesh between frames. Collect works
 * out how large the label appears on screen, calls Rebuild only when the text, a layout setting,
 * the font or the raster size differs from what _run stored, and then adds one draw item per glyph
 * texture. Colour and transform travel with the items, so changing them needs no new layout.
 */
#include "platform/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderResources.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

void WorldText::Rebuild(Font& f, float pixelsPerUnit, int rasterSize) {
    TextStyle style;
    style.font = &f;
    style.fontSize = fontSize;
    style.alignment = alignment;
    const bool boxed = box.x > 0 && box.y > 0;
    style.wrap = boxed;
    LaidOutText laid = TextLayout::Layout(text, style, boxed ? box : Vector2(0, 0), pixelsPerUnit);
    // Sorting by texture gives each texture a single sub-mesh; the order A, B, A would otherwise
    // need three. The stable sort keeps layout order within a texture.
    std::stable_sort(laid.glyphs.begin(), laid.glyphs.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
        return a.texture.get() < b.texture.get();
    });
    if (!_run.mesh) _run.mesh = std::make_shared<Mesh>();
    Mesh& m = *_run.mesh;
    m.Clear();
    _run.pages.clear();
    const Vector2 offset = boxed ? -box * 0.5f : Vector2(0, 0);
    const Vector3 normal(0, 0, -1);
    for (size_t i = 0; i < laid.glyphs.size(); ++i) {
        const GlyphQuad& g = laid.glyphs[i];
        // The sub-mesh must be closed before the next texture's first quad is added. This keeps
        // pages[k] the texture of sub-mesh k, which Collect relies on.
        if (!_run.pages.empty() && _run.pages.back() != g.texture) m.EndSubMesh();
        if (_run.pages.empty() || _run.pages.back() != g.texture) _run.pages.push_back(g.texture);
        const Vector2 lo = g.min + offset, hi = g.max + offset;
        const uint32_t a = m.AddVertex({lo.x, hi.y, 0}, normal, g.uvMin);
        const uint32_t b = m.AddVertex({hi.x, hi.y, 0}, normal, {g.uvMax.x, g.uvMin.y});
        const uint32_t c = m.AddVertex({hi.x, lo.y, 0}, normal, g.uvMax);
        const uint32_t d = m.AddVertex({lo.x, lo.y, 0}, normal, {g.uvMin.x, g.uvMax.y});
        m.AddTriangle(a, b, c);
        m.AddTriangle(a, c, d);
    }
    m.RecalculateBounds();
    m.Touch();
    _run.text = text;
    _run.fontSize = fontSize;
    _run.alignment = alignment;
    _run.box = box;
    _run.font = &f;
    _run.rasterSize = rasterSize;
    _run.size = laid.size;
}

void WorldText::Collect(RenderList& list) {
    if (text.empty() || fontSize <= 0) return;
    std::shared_ptr<Font> f = font ? font : FontLibrary::Get(bold);
    if (!f) return; // the library has said why, once
    // How many screen pixels one world unit of the label covers at its distance.
    const Vector3 at = transform().position();
    const float depth = glm::dot(at - list.cameraPosition, list.cameraForward);
    // A label level with or behind the camera is skipped, which also keeps the division below from
    // meeting zero.
    if (depth <= 0) return;
    const float scale = std::abs(transform().lossyScale().y);
    // With projection[1][1] = 2, a screen height of 960, depth 10 and scale 1 this gives 96 pixels
    // per unit, so a fontSize of 0.5 asks for a 48 pixel raster.
    const float pixelsPerUnit =
        list.projection[1][1] * 0.5f * static_cast<float>(Screen::height()) / depth * scale;
    const int raster = Font::RasterSizeFor(pixelsPerUnit * fontSize);
    // _run.rasterSize starts at -1, which RasterSizeFor never returns, so the first Collect builds
    // the mesh.
    if (raster != _run.rasterSize || text != _run.text || fontSize != _run.fontSize ||
        alignment != _run.alignment || box != _run.box || f.get() != _run.font)
        Rebuild(*f, pixelsPerUnit, raster);
    const glm::mat4 model = transform().localToWorldMatrix();
    const RenderResources& res = RenderResources::Of(list);
    for (size_t k = 0; k < _run.pages.size(); ++k) {
        DrawItem item;
        item.kind = DrawKind::Text;
        item.mesh = _run.mesh;
        item.subMesh = static_cast<int>(k);
        item.material = res.textMaterial.get();
        item.texture = _run.pages[k];
        item.model = model;
        item.tint = color;
        item.twoSided = true;
        item.sortingOrder = sortingOrder;
        list.Add(std::move(item));
    }
}
