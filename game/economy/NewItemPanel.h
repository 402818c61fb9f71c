#pragma once
// The panel that shows a product the player has just received (CanvasId::NewItemPanel), with a
// fanfare and confetti. Its callers set the product and then open and close it themselves.
#include "game/ui/FixedPanel.h"
#include "platform/core/Texture.h"

class Image;
class ParticleSystem;

class NewItemPanel : public FixedPanel {
    CS_COMPONENT(NewItemPanel, FixedPanel, newItemImage, compConfetti)
public:
    Ref<Image> newItemImage;
    Ref<ParticleSystem> compConfetti;

    // Shows `sprite` at once; the confetti follows 0.3 s later.
    void SetItem(const Sprite& sprite);
};
