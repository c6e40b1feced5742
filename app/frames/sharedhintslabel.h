#pragma once

#include <QLabel> // base class
#include <QString>
#include <QStringList>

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
    // The font is there by every attribute that sizes its text, read one by
    // one: a font's own key text would take most of the time of a shared
    // hint to build, and it leaves out the spacing, stretch and case.
    struct HintKey
    {
        char kind;
        quintptr style;
        QString family;
        QStringList families;
        QString styleName;
        QString text;
        std::array<qreal, 3> fontLengths;
        std::array<int, 22> numbers;

        bool operator==(const HintKey &other) const;
    };

private:
    HintKey hintKey(char kind, int width) const;
};

uint qHash(const SharedHintsLabel::HintKey &key, uint seed = 0);
