/*
 * Puts off making the browser until browser() is first called, be it by a show, by search paths or
 * by a page. The other methods reach it through that call and not through the pointer, which is
 * null until then.
 */
#include "app/panels/helpdisplaydock.h"

#include "gui/actions/drawniconengine.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

HelpDisplayDock::HelpDisplayDock(QWidget *parent, const QString &objectName)
    : QDockWidget(parent)
{
    setObjectName(objectName);
    setWindowTitle(tr("Help"));
    toggleViewAction()->setIcon(hmi::gui::DrawnIconEngine::icon(QStringLiteral(":/icons/menus/help_manual.png")));
    toggleViewAction()->setShortcut(QKeySequence::HelpContents);
}

HelpDisplayDock::~HelpDisplayDock() = default;

QTextBrowser *HelpDisplayDock::browser()
{
    if (!m_ptrBrowser) {
        m_ptrBrowser = new QTextBrowser(this);
        // The name is taken from the dock at this moment, so the dock must have its final object
        // name before the first use.
        m_ptrBrowser->setObjectName(objectName() + QStringLiteral("_browser"));
        setWidget(m_ptrBrowser);
    }
    return m_ptrBrowser;
}

void HelpDisplayDock::showEvent(QShowEvent *event)
{
    // Made before the base class handles the show, so the dock never opens without its content.
    browser();
    QDockWidget::showEvent(event);
}

void HelpDisplayDock::setSearchPaths(const QStringList &paths)
{
    browser()->setSearchPaths(paths);
}

void HelpDisplayDock::setHtml(const QString &htmlPageURL)
{
    // Told apart by case: a page reference may well begin with "<HTML>".
    if (htmlPageURL.startsWith(QLatin1String("<html>")))
        browser()->setHtml(htmlPageURL);
    else
        browser()->setSource(QUrl(htmlPageURL));
}
