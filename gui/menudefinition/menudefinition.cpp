#include "gui/menudefinition/menudefinition.h"

#include "support/hexception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QStringMatcher>

#include <stdexcept>
#include <utility>
#include <vector>

namespace hmi {
namespace gui {

namespace {

const QLatin1String kLockable("LOCKABLE");
const QLatin1String kHideable("HIDEABLE");
const QLatin1String kFilePlaceholder("%FILE%");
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

// Replaces every occurrence of the matcher's pattern: the matcher's table is
// built once for all rows, where QString::replace builds one per call.
void replaceAll(QString &text, const QStringMatcher &matcher, const QString &by)
{
    const int length = matcher.pattern().size();
    for (int at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + by.size()))
        text.replace(at, length, by);
}

// The row text with its placeholders replaced and "/@" at its end, made in
// one buffer: every row of every editor goes through here. The placeholder
// matcher is null when there is none.
QString substituted(const QString &row, const QString &fileReplacement, const QStringMatcher *placeholder,
                    const QString &replacement)
{
    static const QStringMatcher filePlaceholder{QString(kFilePlaceholder)};
    QString text;
    text.reserve(row.size() + fileReplacement.size() + replacement.size() + kNodeItself.size());
    text.append(row);
    // Without a file a row that names one in any letter case fails; with
    // one, only the capitals are replaced.
    if (fileReplacement.isEmpty()) {
        if (text.contains(kFilePlaceholder, Qt::CaseInsensitive))
            fail(text + tr(": the menu row names the file, but no file was given."));
    } else {
        replaceAll(text, filePlaceholder, fileReplacement);
    }
    if (placeholder)
        replaceAll(text, *placeholder, replacement);
    if (!text.endsWith(kNodeItself))
        text += kNodeItself;
    return text;
}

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
                                               const QString &placeholder, const QString &replacement) const
{
    const auto top = m_sections.constFind(name);
    if (top == m_sections.constEnd())
        fail(tr("Unknown menu section: ") + name);
    // Sections being expanded, innermost last; an include of one of them is
    // a cycle.
    std::vector<ExpansionFrame> stack{{name, &top.value(), 0, false}};
    QSet<QString> expanding{name};
    const QStringMatcher matcher(placeholder);
    const QStringMatcher *placeholderMatcher = placeholder.isEmpty() ? nullptr : &matcher;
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
        MenuRow expanded = row;
        if (isEnclosedBy(row.text, QLatin1Char('('), QLatin1Char(')'))) {
            expanded = MenuRow{kGroupEntryPrefix + enclosedText(row.text), false, false};
            frame.groupOpen = true;
        } else if (row.text.startsWith(QLatin1Char('>'))) {
            if (!frame.groupOpen)
                fail(tr("Menu group member without a group in section \"%1\": ").arg(frame.name) + row.text);
        } else {
            frame.groupOpen = false;
        }
        expanded.text = substituted(expanded.text, fileReplacement, placeholderMatcher, replacement);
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
