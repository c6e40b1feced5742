/*
 * Answers a label's size questions from one table shared by all labels of this class, so that
 * labels with the same text, font and settings have QLabel work out a hint once. Each override
 * builds a key with hintKey() and passes sharedHint() the QLabel call to make when the key is not
 * found.
 */
#include "app/frames/sharedhintslabel.h"

#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QMargins>
#include <QStyle>

namespace {

// Bounded: heightForWidth is asked for every width a pane is resized to.
constexpr int kMaxHints = 4096;

// Created on first use and reached without a lock, which fits widgets, as Qt confines them to the
// GUI thread.
QHash<SharedHintsLabel::HintKey, QSize> &sharedHints()
{
    static QHash<SharedHintsLabel::HintKey, QSize> hints;
    return hints;
}

template <typename Compute>
QSize sharedHint(const SharedHintsLabel::HintKey &key, Compute compute)
{
    QHash<SharedHintsLabel::HintKey, QSize> &hints = sharedHints();
    const auto found = hints.constFind(key);
    if (found != hints.constEnd())
        return *found;
    // A full table is emptied rather than trimmed: with 4096 hints held, the next new key clears
    // them and is stored as the only entry.
    if (hints.size() >= kMaxHints)
        hints.clear();
    const QSize hint = compute();
    hints.insert(key, hint);
    return hint;
}

} // namespace

bool SharedHintsLabel::HintKey::operator==(const HintKey &other) const
{
    return kind == other.kind && style == other.style && numbers == other.numbers && fontLengths == other.fontLengths
        && family == other.family && families == other.families && styleName == other.styleName && text == other.text;
}

// The families are compared by operator== but not hashed. Equal keys still hash alike; keys that
// differ only there merely collide.
uint qHash(const SharedHintsLabel::HintKey &key, uint seed)
{
    uint hash = qHashBits(key.numbers.data(), sizeof(int) * key.numbers.size(), seed);
    hash = qHash(key.style, hash) ^ uint(key.kind);
    for (qreal size : key.fontLengths)
        hash = qHash(size, hash);
    return qHash(key.family, hash) ^ qHash(key.styleName, seed) ^ qHash(key.text, seed);
}

SharedHintsLabel::HintKey SharedHintsLabel::hintKey(char kind, int width) const
{
    // Polished first, as the label's own hints are: the style sets the
    // font and the margins they depend on.
    ensurePolished();
    const QFont &f = font();
    const QMargins margins = contentsMargins();
    // A property that comes to affect the hints has to join this key, or labels differing in it
    // would share one size. The last number packs five flags into bits: underline and kerning
    // alone give 1 + 16 = 17.
    return {kind,
            quintptr(style()),
            f.family(),
            f.families(),
            f.styleName(),
            text(),
            {f.pointSizeF(), f.letterSpacing(), f.wordSpacing()},
            {width,
             int(alignment()),
             int(wordWrap()),
             margin(),
             indent(),
             margins.left(),
             margins.top(),
             margins.right(),
             margins.bottom(),
             frameWidth(),
             int(textFormat()),
             maximumWidth(),
             f.pixelSize(),
             f.weight(),
             int(f.style()),
             f.stretch(),
             int(f.letterSpacingType()),
             int(f.capitalization()),
             int(f.styleHint()),
             int(f.styleStrategy()),
             int(f.hintingPreference()),
             int(f.underline()) | int(f.overline()) << 1 | int(f.strikeOut()) << 2 | int(f.fixedPitch()) << 3
                 | int(f.kerning()) << 4}};
}

QSize SharedHintsLabel::sizeHint() const
{
    // The kind letter keeps this entry apart from the minimum hint, whose key is otherwise the
    // same; -1 fills the unused width.
    return sharedHint(hintKey('s', -1), [this] { return QLabel::sizeHint(); });
}

QSize SharedHintsLabel::minimumSizeHint() const
{
    return sharedHint(hintKey('m', -1), [this] { return QLabel::minimumSizeHint(); });
}

int SharedHintsLabel::heightForWidth(int width) const
{
    // The table holds sizes, so the height travels in a QSize and is taken out again.
    return sharedHint(hintKey('h', width), [this, width] { return QSize(width, QLabel::heightForWidth(width)); })
        .height();
}
