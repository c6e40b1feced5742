#include "layout/summary/summarylines.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by the last-line flag.
const std::array<QChar, 2> kBranches{{QChar(0x251C), QChar(0x2514)}};

constexpr quint32 kWhite = 0xFFFFFFFFu;

// The opening markup, the branch and the line's HTML, appended rather than
// filled in: a summary holds hundreds of lines.
QString treeLine(QLatin1String opening, bool last, const QString &html)
{
    const QLatin1String space("&nbsp;");
    const QLatin1String closing("</p>");
    QString line;
    line.reserve(opening.size() + 1 + space.size() + html.size() + closing.size());
    line += opening;
    line += kBranches[last ? 1 : 0];
    line += space;
    line += html;
    line += closing;
    return line;
}

bool darkTheme()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    hmi::param::Param *preferences = root ? root->childIfAny(hmi::param::StandardNames::prefs()) : nullptr;
    const auto *palette = preferences
        ? dynamic_cast<const hmi::param::UiPaletteChoice *>(preferences->childIfAny(QStringLiteral("uiPalette")))
        : nullptr;
    return palette && palette->foregroundRgb() == kWhite;
}

} // namespace

QString summaryTr(const char *text)
{
    return QCoreApplication::translate("LayoutItemSummary", text);
}

QString summaryHeading(const QString &text)
{
    return QStringLiteral("<h3 align=\"center\" style=\"margin-bottom:2px\">%1</h3>").arg(text.toHtmlEscaped());
}

QString summaryTreeLine(bool last, const QString &text)
{
    return summaryTreeLineHtml(last, text.toHtmlEscaped());
}

QString summaryTreeLineHtml(bool last, const QString &html)
{
    return treeLine(QLatin1String("<p align=\"left\" style=\"margin:0px 0px 0px 12px\">"), last, html);
}

QString summarySubTreeLine(bool last, const QString &text)
{
    return treeLine(QLatin1String("<p align=\"left\" style=\"margin:0px 0px 0px 32px\">"), last, text.toHtmlEscaped());
}

QString summaryProblemLine(const QString &text)
{
    return QStringLiteral("<p align=\"left\" style=\"margin:0px; color:#e02020\"><b>%1</b></p>")
        .arg(text.toHtmlEscaped());
}

QString summaryRemarkLine(const QString &text)
{
    const char *markup = darkTheme() ? "<p align=\"left\" style=\"margin:0px; color:#ffc040\">%1</p>"
                                     : "<p align=\"left\" style=\"margin:0px; color:#a04800\">%1</p>";
    return QString::fromLatin1(markup).arg(text.toHtmlEscaped());
}

QString summarySeparator()
{
    return QStringLiteral(": ");
}

QString summaryDisplayText(hmi::param::Param *node)
{
    if (!node)
        return QString();
    hmi::param::ParamLocker locker;
    // A member held in the user's units shows itself through its holder.
    const auto *leaf = dynamic_cast<const hmi::param::Leaf *>(node);
    return leaf && leaf->traits() ? leaf->traits()->displayText() : node->displayText();
}

QString summaryValue(hmi::param::Param *owner, const char *key)
{
    hmi::param::ParamLocker locker;
    return summaryDisplayText(owner ? owner->childIfAny(QLatin1String(key)) : nullptr);
}

int summaryInteger(hmi::param::Param *owner, const char *key)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *member = owner ? owner->childIfAny(QLatin1String(key)) : nullptr;
    return member ? member->variantValue().toInt() : 0;
}
