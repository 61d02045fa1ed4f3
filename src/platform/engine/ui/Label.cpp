/*
 * Keeps the text runs in step with the text and the markup setting by parsing again whenever
 * either changes, so readers use runs that are ready.
 */
#include "platform/engine/ui/Label.h"

#include "platform/engine/ui/RichText.h"

namespace platform {

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reparse();
}

void Label::set_richText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    Reparse();
}

void Label::Reparse() {
    // Empty plain text gives no runs, not one empty run.
    if (richText_)
        runs_ = RichText::Parse(text_);
    else if (text_.empty())
        runs_.clear();
    else
        runs_ = {TextRun{.text = text_, .sizePercent = 100, .color = std::nullopt}};
}

std::string Label::plainText() const {
    std::string plain;
    for (const auto& run : runs_) plain += run.text;
    return plain;
}

Color Label::ColorOf(const TextRun& run) const {
    const Color own = color();
    if (!run.color) return own;
    Color c = *run.color;
    // Alphas multiply: a tag at 0.5 on a label at 0.5 is drawn at 0.25.
    c.a *= own.a;
    return c;
}

}  // namespace platform
