#include "app/frames/sharedhintslabel.h"

#include <QHash>
#include <QMargins>
#include <QStyle>

namespace {

// Bounded: heightForWidth is asked for every width a pane is resized to.
constexpr int kMaxHints = 4096;

QHash<QString, QSize> &sharedHints()
{
    static QHash<QString, QSize> hints;
    return hints;
}

template <typename Compute>
QSize sharedHint(const QString &key, Compute compute)
{
    QHash<QString, QSize> &hints = sharedHints();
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

QString SharedHintsLabel::hintKey(char kind, int width) const
{
    // Polished first, as the label's own hints are: the style sets the
    // font and the margins they depend on.
    ensurePolished();
    const QMargins margins = contentsMargins();
    const int numbers[] = {
        width,         int(alignment()), int(wordWrap()),  margin(),     indent(),          margins.left(),
        margins.top(), margins.right(),  margins.bottom(), frameWidth(), int(textFormat()), maximumWidth()};
    QString key(QChar::fromLatin1(kind));
    key += QString::number(quintptr(style()), 16) + QLatin1Char(' ') + font().key();
    for (int number : numbers)
        key += QLatin1Char(' ') + QString::number(number);
    return key + QLatin1Char('|') + text();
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
