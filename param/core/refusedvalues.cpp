/*
 * Collects refused values and words them as one warning. Only the first kKept are stored with path
 * and text, while the count goes on, which bounds the message however many a document holds.
 */
#include "param/core/refusedvalues.h"

#include <QCoreApplication>
#include <QStringList>

#include <limits>

namespace hmi {
namespace param {

void RefusedValues::add(const QString &path, const QString &text)
{
    if (m_first.size() < kKept)
        m_first.append({path, text});
    // Stops at the largest int instead of overflowing.
    if (m_count < std::numeric_limits<int>::max())
        ++m_count;
}

QString RefusedValues::warningText(const QString &fileName, const QString &basePath) const
{
    // The slash keeps the match to whole names: under base "prefs", "prefs/a/b" is shown as "a/b",
    // but "prefsX/a" stays complete.
    const QString prefix = basePath + QLatin1Char('/');
    QStringList lines;
    lines << (m_count == 1 ? QCoreApplication::translate("RefusedValues",
                                                         "A value in \"%1\" could not be read; its setting holds the "
                                                         "default value instead, which the next save writes:")
                                 .arg(fileName)
                           : QCoreApplication::translate("RefusedValues",
                                                         "%1 values in \"%2\" could not be read; their settings hold "
                                                         "the default values instead, which the next save writes:")
                                 .arg(m_count)
                                 .arg(fileName));
    for (const Refusal &refusal : m_first) {
        const QString path = refusal.path.startsWith(prefix) ? refusal.path.mid(prefix.size()) : refusal.path;
        lines << QStringLiteral("%1: \"%2\"").arg(path, refusal.text);
    }
    // With 12 refusals of which 10 were kept, the last line reads "and 2 more."
    if (m_count > m_first.size())
        lines << QCoreApplication::translate("RefusedValues", "and %1 more.").arg(m_count - m_first.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace param
} // namespace hmi
