#pragma once
#include <string>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextRun.h"

namespace platform {

// Text drawn in its rectangle, wrapped at spaces to its width (see TextLayout): rich-text markup
// (see RichText) split into runs, a font size in canvas units, a colour and an alignment of the
// lines in the rectangle. Labels do not take taps unless told to, so a caption over a button
// leaves the tap to the button's image.
class Label : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Label() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    float fontSize() const { return fontSize_; }
    void set_fontSize(float size) { fontSize_ = size; }
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment) { alignment_ = alignment; }
    // Off: the text is shown exactly as written, markup and all.
    bool richText() const { return richText_; }
    void set_richText(bool rich);

    const std::vector<TextRun>& runs() const { return runs_; }
    // The text as shown, without markup.
    std::string plainText() const;
    // A run's colour: its tag colour with the label's alpha applied (so fading the label fades
    // every run), or the label's colour.
    Color ColorOf(const TextRun& run) const;
    float FontSizeOf(const TextRun& run) const { return fontSize_ * run.sizePercent / 100.0f; }

private:
    void Reparse();

    std::string text_;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::Center;
    bool richText_ = true;
    std::vector<TextRun> runs_;
};

}  // namespace platform
