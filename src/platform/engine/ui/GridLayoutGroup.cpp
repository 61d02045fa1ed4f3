/*
 * Writes anchors, size and position into each active child rectangle, and repeats this from Update
 * when the child count differs from the last layout.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include "platform/engine/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::SetLayout() {
    // Three columns of 100 with spacing 10 make 320, which puts the cell centres at -110, 0 and
    // 110.
    const float rowWidth = constraintCount_ * cellSize_.x + (constraintCount_ - 1) * spacing_.x;
    long placed = 0;
    for (const auto& child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        // A skipped child uses up no cell, so the next one takes its place.
        if (!rect || !child->activeSelf()) continue;
        const long column = placed % constraintCount_, row = placed / constraintCount_;
        rect->set_anchorMin({0.5f, 1});
        rect->set_anchorMax({0.5f, 1});
        rect->set_pivot({0.5f, 0.5f});
        rect->set_sizeDelta(cellSize_);
        rect->set_anchoredPosition({-rowWidth / 2 + column * (cellSize_.x + spacing_.x) + cellSize_.x / 2,
                                    -(paddingTop_ + row * (cellSize_.y + spacing_.y) + cellSize_.y / 2)});
        ++placed;
    }
    // Counts skipped children too, to match the test in Update. Changing a setting or a child's
    // active state leaves the count alone and needs a SetLayout call.
    laidOut_ = static_cast<long>(gameObject().childCount());
}

void GridLayoutGroup::Update() {
    if (laidOut_ != static_cast<long>(gameObject().childCount())) SetLayout();
}

}  // namespace platform
