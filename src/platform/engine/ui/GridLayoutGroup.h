#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// Lays its object's active child rectangles out in a grid of a fixed number of columns, in
// child order, row by row from the top: each child gets the cell size, the rows are centred
// across the object's width and start padding below its top edge. Children are placed again
// whenever their number changes, and by SetLayout.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize() const { return cellSize_; }
    void set_cellSize(Vec2 size) { cellSize_ = size; }
    Vec2 spacing() const { return spacing_; }
    void set_spacing(Vec2 spacing) { spacing_ = spacing; }
    float paddingTop() const { return paddingTop_; }
    void set_paddingTop(float padding) { paddingTop_ = padding; }
    // The column count; at least 1.
    int constraintCount() const { return constraintCount_; }
    void set_constraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void SetLayout();
    void Update() override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    float paddingTop_ = 0;
    int constraintCount_ = 1;
    long laidOut_ = -1;  // children placed by the last layout
};

}  // namespace platform
