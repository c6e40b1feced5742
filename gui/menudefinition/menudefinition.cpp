#include "gui/menudefinition/menudefinition.h"

#include "support/hexception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QStringMatcher>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hmi {
namespace gui {

namespace {

const QLatin1String kLockable("LOCKABLE");
const QLatin1String kHideable("HIDEABLE");
const QLatin1String kFileMarker("%FILE%");
const QLatin1String kGroupEntryPrefix("%FILE%/misc/");
const QLatin1String kNodeItself("/@");

QString tr(const char *text)
{
    return QCoreApplication::translate("MenuDefinition", text);
}

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

bool isEnclosedBy(const QString &text, QChar open, QChar close)
{
    return text.size() >= 2 && text.startsWith(open) && text.endsWith(close);
}

QString enclosedText(const QString &text)
{
    return text.mid(1, text.size() - 2);
}

MenuRow parseRow(const QString &line, const QString &section, const QString &sourceName, int lineNumber)
{
    const QStringList pieces = line.split(QLatin1Char(' '));
    MenuRow row;
    row.text = pieces.first();
    for (int i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (piece == kLockable) {
            row.lockable = true;
        } else if (piece == kHideable) {
            row.hideable = true;
        } else {
            fail(tr("%1:%2: the flag \"%3\" of the menu row \"%4\" in section \"%5\" is neither LOCKABLE nor HIDEABLE.")
                     .arg(sourceName)
                     .arg(lineNumber)
                     .arg(piece, row.text, section));
        }
    }
    return row;
}

// A section being expanded: its rows, the next one to walk and whether a
// group header of this section opened a group.
struct ExpansionFrame
{
    QString name;
    const QVector<MenuRow> *rows;
    int next;
    bool groupOpen;
};

QString includeChain(const std::vector<ExpansionFrame> &stack, const QString &included)
{
    QStringList names;
    for (const ExpansionFrame &frame : stack)
        names << frame.name;
    names << included;
    return names.join(QStringLiteral(" -> "));
}

// The replacements of one expansion, applied to each row: the file
// marker everywhere, then the other marker, and "/@" at the end.
// Every row of every editor goes through here.
class Substitution
{
public:
    Substitution(const QString &fileReplacement, const QString &marker, const QString &replacement)
        : m_file(fileReplacement)
        , m_marker(marker)
        , m_replacement(replacement)
        , m_matcher(marker)
        , m_onePass(marker.isEmpty() || isOnePassSafe(fileReplacement, marker))
    {
    }

    QString operator()(const QString &row) const
    {
        // Without a file a row that names one in any letter case fails; with
        // one, only the capitals are replaced.
        if (m_file.isEmpty() && row.contains(kFileMarker, Qt::CaseInsensitive))
            fail(row + tr(": the menu row names the file, but no file was given."));
        if (m_onePass)
            return replacedInOnePass(row);
        QString text;
        text.reserve(row.size() + m_file.size() + m_replacement.size() + kNodeItself.size());
        text.append(row);
        if (!m_file.isEmpty())
            replaceAll(text, fileMarkerMatcher(), kFileMarker.size(), m_file);
        replaceAll(text, m_matcher, m_marker.size(), m_replacement);
        if (!text.endsWith(kNodeItself))
            text += kNodeItself;
        return text;
    }

private:
    static const QStringMatcher &fileMarkerMatcher()
    {
        static const QStringMatcher matcher{QString(kFileMarker)};
        return matcher;
    }

    // Replaces every occurrence of the matcher's pattern: the matcher's table
    // is built once for all rows, where QString::replace builds one per call.
    static void replaceAll(QString &text, const QStringMatcher &matcher, int length, const QString &by)
    {
        for (int at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + by.size()))
            text.replace(at, length, by);
    }

    // Whether one pass over the row, stopping at each "%", gives what the two
    // passes give: the marker is "%...%" without the file marker in
    // it, so that a match can neither begin inside the file's replacement nor,
    // unless it holds all of it, span one.
    static bool isOnePassSafe(const QString &file, const QString &marker)
    {
        if (marker.size() < 2 || !marker.startsWith(QLatin1Char('%')) || !marker.endsWith(QLatin1Char('%'))
            || marker.contains(kFileMarker))
            return false;
        return file.isEmpty() || (!file.contains(QLatin1Char('%')) && !marker.contains(file));
    }

    // The row with both markers replaced, from left to right (the file
    // marker first where both begin), and "/@" at its end: the matches
    // found first, then the text written once into a string of its size.
    QString replacedInOnePass(const QString &row) const
    {
        static const char16_t fileMarker[] = u"%FILE%";
        const int fileLength = int(std::size(fileMarker)) - 1;
        const char16_t *chars = reinterpret_cast<const char16_t *>(row.utf16());
        const int size = row.size();
        // Where each match begins, and whether it is the file's.
        QVarLengthArray<std::pair<int, bool>, 4> matches;
        int length = size;
        for (int at = row.indexOf(QLatin1Char('%')); at >= 0; at = row.indexOf(QLatin1Char('%'), at + 1)) {
            if (!m_file.isEmpty() && startsAt(chars, size, at, fileMarker, fileLength)) {
                matches.append({at, true});
                length += m_file.size() - fileLength;
                at += fileLength - 1;
            } else if (!m_marker.isEmpty()
                       && startsAt(chars, size, at, reinterpret_cast<const char16_t *>(m_marker.utf16()),
                                   m_marker.size())) {
                matches.append({at, false});
                length += m_replacement.size() - m_marker.size();
                at += m_marker.size() - 1;
            }
        }
        QString text(length + kNodeItself.size(), Qt::Uninitialized);
        QChar *out = text.data();
        int from = 0;
        for (const auto &match : matches) {
            out = std::copy(row.constData() + from, row.constData() + match.first, out);
            const QString &by = match.second ? m_file : m_replacement;
            out = std::copy(by.constData(), by.constData() + by.size(), out);
            from = match.first + (match.second ? fileLength : m_marker.size());
        }
        std::copy(row.constData() + from, row.constData() + size, out);
        if (QStringView(text.constData(), length).endsWith(kNodeItself)) {
            text.truncate(length);
        } else {
            text[length] = QLatin1Char('/');
            text[length + 1] = QLatin1Char('@');
        }
        return text;
    }

    static bool startsAt(const char16_t *chars, int size, int at, const char16_t *pattern, int length)
    {
        return size - at >= length && std::equal(pattern, pattern + length, chars + at);
    }

    const QString &m_file;
    const QString &m_marker;
    const QString &m_replacement;
    const QStringMatcher m_matcher;
    const bool m_onePass;
};

} // namespace

void MenuDefinition::parse(const QByteArray &bytes, const QString &sourceName)
{
    m_sections.clear();
    QString section;
    // Every byte counts: the QByteArray form would stop at the first NUL.
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed().toString();
        const int lineNumber = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            if (close < 0) {
                throw HException(tr("%1:%2: the menu section header \"%3\" has no closing \"]\".")
                                     .arg(sourceName)
                                     .arg(lineNumber)
                                     .arg(line),
                                 HException::Internal);
            }
            section = line.mid(1, close - 1);
            m_sections[section];
            continue;
        }
        m_sections[section].append(parseRow(line, section, sourceName, lineNumber));
    }
}

bool MenuDefinition::hasSection(const QString &name) const
{
    return !m_sections.value(name).isEmpty();
}

QStringList MenuDefinition::sectionNames() const
{
    return m_sections.keys();
}

QVector<MenuRow> MenuDefinition::sectionRows(const QString &name) const
{
    return m_sections.value(name);
}

QVector<MenuRow> MenuDefinition::expandSection(const QString &name, const QString &fileReplacement,
                                               const QString &marker, const QString &replacement) const
{
    const auto top = m_sections.constFind(name);
    if (top == m_sections.constEnd())
        fail(tr("Unknown menu section: ") + name);
    // Sections being expanded, innermost last; an include of one of them is
    // a cycle.
    std::vector<ExpansionFrame> stack{{name, &top.value(), 0, false}};
    QSet<QString> expanding{name};
    const Substitution substituted(fileReplacement, marker, replacement);
    QVector<MenuRow> result;
    result.reserve(top.value().size());
    int walkedRows = 0;
    qint64 characters = 0;
    while (!stack.empty()) {
        ExpansionFrame &frame = stack.back();
        if (frame.next == frame.rows->size()) {
            expanding.remove(frame.name);
            stack.pop_back();
            // An include closes the group of the section that includes.
            if (!stack.empty())
                stack.back().groupOpen = false;
            continue;
        }
        const MenuRow &row = frame.rows->at(frame.next++);
        if (++walkedRows > maxExpandedRows)
            fail(tr("The expansion of menu section \"%1\" exceeds %2 rows.").arg(name).arg(maxExpandedRows));
        if (isEnclosedBy(row.text, QLatin1Char('<'), QLatin1Char('>'))) {
            const QString included = enclosedText(row.text);
            const auto found = m_sections.constFind(included);
            if (found == m_sections.constEnd())
                fail(tr("Unknown menu section: ") + included + tr(" (included by \"%1\")").arg(frame.name));
            if (expanding.contains(included))
                fail(tr("The menu section \"%1\" includes itself: %2").arg(included, includeChain(stack, included)));
            expanding.insert(included);
            stack.push_back({included, &found.value(), 0, false});
            continue;
        }
        MenuRow expanded;
        if (isEnclosedBy(row.text, QLatin1Char('('), QLatin1Char(')'))) {
            expanded.text = substituted(kGroupEntryPrefix + enclosedText(row.text));
            frame.groupOpen = true;
        } else {
            if (!row.text.startsWith(QLatin1Char('>')))
                frame.groupOpen = false;
            else if (!frame.groupOpen)
                fail(tr("Menu group member without a group in section \"%1\": ").arg(frame.name) + row.text);
            expanded = MenuRow{substituted(row.text), row.lockable, row.hideable};
        }
        characters += expanded.text.size();
        if (characters > maxExpandedCharacters) {
            fail(
                tr("The expansion of menu section \"%1\" exceeds %2 characters.").arg(name).arg(maxExpandedCharacters));
        }
        result.append(std::move(expanded));
    }
    return result;
}

} // namespace gui
} // namespace hmi
