#pragma once

#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine {

class TextLabel;

// A pressable picture with an optional title. It shows the pressed picture while held (or while
// highlighted), the disabled picture when disabled or dimmed (not bright), the normal one otherwise;
// a missing pressed or disabled picture falls back to the normal one, darkened. The content size is
// the normal picture's until set otherwise; pictures stretch to it, and the title stays inside it.
// Touch is enabled from the start.
class Button : public Widget {
public:
    explicit Button(std::string normal = "", std::string pressed = "", std::string disabled = "");
    ~Button() override;

    void setPictures(std::string normal, std::string pressed, std::string disabled);
    const std::string& normalPicture() const { return normal_; }

    void setTitleText(const std::string& text);
    const std::string& titleText() const;
    void setTitleFontSize(float size);
    void setTitleColor(Color3B color);
    void setTitleFont(std::string font);
    TextLabel& titleLabel() const { return *title_; }

    // Dimmed (not bright) buttons look disabled but still take touches.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;
    void onContentSizeChanged() override;

private:
    const std::string& shownPicture(bool& darken) const;
    void drawPicture(DrawList& list, const AffineTransform& world, float displayedOpacity) const;

    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    bool bright_ = true;
    bool highlighted_ = false;
    // Not a child, so that removing the button's children leaves it; drawn over the picture, centred.
    std::unique_ptr<TextLabel> title_;
};

} // namespace engine
