#pragma once
#include <functional>

#include "platform/backend/RgbaImage.h"
#include "tools/art/_ArtColor.h"
#include "tools/art/_ArtShapes.h"

// A picture being painted: shapes filled with colours composited over what is there.
class _ArtCanvas {
public:
    using Shader = std::function<_ArtColor(float x, float y)>;

    _ArtCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the shape (distance field in pixels) with the shader's colour at each pixel centre.
    void Fill(const _ArtShapes::Sdf& shape, const Shader& shader);
    void Fill(const _ArtShapes::Sdf& shape, _ArtColor color);
    // The same, looking only at pixels inside the box [x0, x1) x [y0, y1) (a speed-up for small shapes).
    void FillIn(int x0, int y0, int x1, int y1, const _ArtShapes::Sdf& shape, const Shader& shader);
    void FillIn(int x0, int y0, int x1, int y1, const _ArtShapes::Sdf& shape, _ArtColor color);
    // Paints every pixel with the shader (a background).
    void FillAll(const Shader& shader);
    // Composites another canvas with its top-left corner at (left, top).
    void Draw(const _ArtCanvas& other, int left, int top);
    // This picture shrunk by whole-pixel box filtering to the given size.
    _ArtCanvas Downscaled(int width, int height) const;
    // Multiplies the alpha by the shape's coverage: keeps what lies inside it.
    void Mask(const _ArtShapes::Sdf& shape);

    _ArtColor at(int x, int y) const { return pixels_[Index(x, y)]; }
    platform::RgbaImage ToImage() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void Blend(int x, int y, _ArtColor color, float coverage);

    int width_;
    int height_;
    std::vector<_ArtColor> pixels_;
};
