#pragma once

class QPainter;
class QString;

// The base of the small text labels that cursors paint beside themselves.
// A label owns nothing of the parameter tree: it reads what it shows from
// its cursor's layer when it draws.
class CursorLabel
{
public:
    // The opacity of the white box behind a label's text, and of the text.
    static constexpr double boxOpacity = 0.7;
    static constexpr double textOpacity = 1.0;
    // The point size of a label's font.
    static constexpr int pointSize = 10;

    CursorLabel() = default;
    CursorLabel(const CursorLabel &) = delete;
    CursorLabel &operator=(const CursorLabel &) = delete;
    virtual ~CursorLabel();

    virtual void draw(QPainter *painter) = 0;

    // Black text with its baseline starting at (x, y) on a white box one
    // pixel wider than the text on each side; the painter's state is kept.
    void drawCursorLabelText(QPainter *painter, int x, int y, const QString &text) const;
};
