#pragma once

#include <QString>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The lines of a file's summary (LayoutItemSummary) as HTML. Every text a
// builder is given is escaped: texts come from configuration files that
// users send each other, so only the builders' own fixed markup is markup.

// The word of the summary in its translation context.
QString summaryTr(const char *text);

QString summaryHeading(const QString &text);
// A first-level tree line; the last line of its group carries the closing
// branch.
QString summaryTreeLine(bool last, const QString &text);
// The same, with markup of the caller's that is not escaped.
QString summaryTreeLineHtml(bool last, const QString &html);
// A second-level tree line.
QString summarySubTreeLine(bool last, const QString &text);
QString summaryProblemLine(const QString &text);
// A remark, in the colours of the colour theme that the "uiPalette"
// preference chooses (light without preferences).
QString summaryRemarkLine(const QString &text);

// The separator between a title and its message.
QString summarySeparator();

// Under the parameter lock: the node's display text in the user's units;
// empty for null.
QString summaryDisplayText(hmi::param::Param *node);
// Under the parameter lock: the display text of the owner's child of that
// key, empty when it has none; the child's value as an integer (0 when
// none).
QString summaryValue(hmi::param::Param *owner, const char *key);
int summaryInteger(hmi::param::Param *owner, const char *key);
