#include "app/frames/sharedhintslabel.h"

#include <QHash>
#include <QHashFunctions>
#include <QMargins>
#include <QStyle>

namespace {

// Bounded: heightForWidth is asked for every width a pane is resized to.
constexpr int kMaxHints = 4096;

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
    if (hints.size() >= kMaxHints)
        hints.clear();
    const QSize hint = compute();
    hints.insert(key, hint);
    return hint;
}

} // namespace

bool SharedHintsLabel::HintKey::operator==(const HintKey &other) const
{
    return kind == other.kind && style == other.style && numbers == other.numbers && font == other.font
        && text == other.text;
}

uint qHash(const SharedHintsLabel::HintKey &key, uint seed)
{
    uint hash = qHashBits(key.numbers.data(), sizeof(int) * key.numbers.size(), seed);
    hash = qHash(key.style, hash) ^ uint(key.kind);
    return qHash(key.font, hash) ^ qHash(key.text, seed);
}

SharedHintsLabel::HintKey SharedHintsLabel::hintKey(char kind, int width) const
{
    // Polished first, as the label's own hints are: the style sets the
    // font and the margins they depend on.
    ensurePolished();
    const QFont &current = font();
    if (m_fontKey.isEmpty() || !(current == m_keyedFont) || current.resolve() != m_keyedFont.resolve()) {
        m_keyedFont = current;
        m_fontKey = current.key();
    }
    const QMargins margins = contentsMargins();
    return {kind,
            quintptr(style()),
            m_fontKey,
            text(),
            {width, int(alignment()), int(wordWrap()), margin(), indent(), margins.left(), margins.top(),
             margins.right(), margins.bottom(), frameWidth(), int(textFormat()), maximumWidth()}};
}

QSize SharedHintsLabel::sizeHint() const
{
    return sharedHint(hintKey('s', -1), [this] { return QLabel::sizeHint(); });
}

QSize SharedHintsLabel::minimumSizeHint() const
{
    return sharedHint(hintKey('m', -1), [this] { return QLabel::minimumSizeHint(); });
}

int SharedHintsLabel::heightForWidth(int width) const
{
    return sharedHint(hintKey('h', width), [this, width] { return QSize(width, QLabel::heightForWidth(width)); })
        .height();
}
