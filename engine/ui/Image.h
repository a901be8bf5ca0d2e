#pragma once
// An image: a sprite, or a plain colour when it has none, drawn simple (stretched),
// sliced (nine parts: the sprite's borders keep their size) or filled (part of it,
// by fillAmount: across, up, or round the centre like a clock hand).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    SpriteRef sprite;
    // Shown instead of sprite while set (a button's sprite swap).
    SpriteRef overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1 of the image shown when filled.
    float fillAmount = 1;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills turn clockwise from the origin (else anticlockwise).
    bool fillClockwise = true;
    // Sliced borders are divided by this (2 = half as wide).
    float pixelsPerUnitMultiplier = 1;

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    // Sizes the rect to the sprite's pixels (100 sprite pixels per unit = 1:1).
    void SetNativeSize();

    void Populate(const GraphicContext& context, std::vector<ScreenQuad>& out) override;
    bool DrawsAsLastPopulated() const override { return populated_ && Current() == drawn_; }

private:
    // Everything Populate reads from the image and its sprite.
    struct Look {
        Color color, tint;
        float visibility;
        bool hasSprite;
        TextureId texture;
        Vec4 spriteRect, spriteBorder;
        float spritePixelsPerUnit;
        ImageType type;
        FillMethod fillMethod;
        float fillAmount;
        int fillOrigin;
        bool fillClockwise;
        float pixelsPerUnitMultiplier;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;

    void PopulateSliced(const GraphicContext& c, std::vector<ScreenQuad>& out, Vec4 r, Vec4 uv, TextureId tex,
                        Color color) const;
    void PopulateFilled(const GraphicContext& c, std::vector<ScreenQuad>& out, Vec4 r, Vec4 uv, TextureId tex,
                        Color color) const;

    Look drawn_{};  // at the last Populate
    bool populated_ = false;
};

}  // namespace engine
