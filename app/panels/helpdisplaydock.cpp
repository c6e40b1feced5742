#include "app/panels/helpdisplaydock.h"

#include "gui/actions/drawniconengine.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

HelpDisplayDock::HelpDisplayDock(QWidget *parent, const QString &objectName)
    : QDockWidget(parent)
    , m_ptrBrowser(new QTextBrowser(this))
{
    setObjectName(objectName);
    m_ptrBrowser->setObjectName(objectName + QStringLiteral("_browser"));
    setWidget(m_ptrBrowser);
    setWindowTitle(tr("Help"));
    toggleViewAction()->setIcon(hmi::gui::DrawnIconEngine::icon(QStringLiteral(":/icons/menus/help_manual.png")));
    toggleViewAction()->setShortcut(QKeySequence::HelpContents);
}

HelpDisplayDock::~HelpDisplayDock() = default;

void HelpDisplayDock::setSearchPaths(const QStringList &paths)
{
    m_ptrBrowser->setSearchPaths(paths);
}

void HelpDisplayDock::setHtml(const QString &htmlPageURL)
{
    // Told apart by case: a page reference may well begin with "<HTML>".
    if (htmlPageURL.startsWith(QLatin1String("<html>")))
        m_ptrBrowser->setHtml(htmlPageURL);
    else
        m_ptrBrowser->setSource(QUrl(htmlPageURL));
}
