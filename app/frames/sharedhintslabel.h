#pragma once

#include <QFont>
#include <QLabel> // base class
#include <QString>

#include <array>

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

    // What a label's own hint depends on, with the hint's kind and width.
    struct HintKey
    {
        char kind;
        quintptr style;
        QString font;
        QString text;
        std::array<int, 12> numbers;

        bool operator==(const HintKey &other) const;
    };

private:
    HintKey hintKey(char kind, int width) const;

    // The font's key of the last font asked: making it is most of a key.
    mutable QFont m_keyedFont;
    mutable QString m_fontKey;
};

uint qHash(const SharedHintsLabel::HintKey &key, uint seed = 0);
