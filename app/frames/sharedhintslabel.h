#pragma once

#include <QLabel> // base class

// A text label whose size hints are worked out once for every label of the
// same text and look, and then shared: each empty pane shows the same hint
// and its frame the same title, and every splitter that takes a pane asks
// them again, each time laying the text out anew in a plain label.
class SharedHintsLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // What the label's own hint depends on, with the hint's kind and width.
    QString hintKey(char kind, int width) const;
};
