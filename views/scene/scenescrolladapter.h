#pragma once

class QScrollBar;

// The scroll position of one scroll bar of the graphics-scene view as a
// fraction of its whole range (value and page together), so that the view
// can keep its place across a change of zoom.
class SceneScrollAdapter
{
public:
    // The fraction that setPosition() ignores: no position to restore.
    static constexpr double noPosition = -1.0;

    explicit SceneScrollAdapter(QScrollBar *scrollBar);
    virtual ~SceneScrollAdapter();

    SceneScrollAdapter(const SceneScrollAdapter &) = delete;
    SceneScrollAdapter &operator=(const SceneScrollAdapter &) = delete;

    void scrollBy(double delta);
    // (value - minimum) / (maximum + page step - minimum); 0 for an empty
    // range.
    double position() const;
    void setPosition(double fraction);

private:
    QScrollBar *m_ptrScrollBar;
};
