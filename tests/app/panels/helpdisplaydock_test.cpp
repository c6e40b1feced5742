// The help dock: whole documents and page references, the folders that
// references resolve in (the program's own profile and help pages among
// them), and requests while the dock is closed.
#include "app/panels/helpdisplaydock.h"

#include "support/productprofile.h"

#include "common/offscreenwarnings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QResource>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <functional>

namespace {

// The browser says when a reference finds no page; nothing else is said.
void expectOnlyPagesNotFound(int count)
{
    const QStringList warnings = takeQtWarnings();
    EXPECT_EQ(warnings.size(), count) << qPrintable(warnings.join(QLatin1Char('\n')));
    for (const QString &warning : warnings)
        EXPECT_TRUE(warning.startsWith(QLatin1String("QTextBrowser: No document for"))) << qPrintable(warning);
}

// The help resource file that the build writes beside the program.
QString builtHelpResource()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/help.rcc");
}

class HelpDisplayDockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pages.isValid());
        QFile page(pages.filePath(QStringLiteral("page.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Gain of the channel</p></body></html>");
    }

    QTemporaryDir pages;
    HelpDisplayDock dock{nullptr, QStringLiteral("HelpDisplayDock")};
};

TEST_F(HelpDisplayDockTest, isTitledAndNamedWithItsBrowserAndToggle)
{
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Help"));
    QTextBrowser *browser = dock.browser();
    EXPECT_EQ(dock.widget(), browser);
    EXPECT_EQ(browser->objectName(), QStringLiteral("HelpDisplayDock_browser"));
    EXPECT_EQ(dock.toggleViewAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_FALSE(dock.toggleViewAction()->icon().isNull());
}

// The browser waits for its first use; whatever comes first makes the one
// browser the dock then keeps.
TEST_F(HelpDisplayDockTest, makesItsBrowserAtItsFirstUseOrShowOnly)
{
    const struct
    {
        const char *first;
        std::function<void(HelpDisplayDock &)> use;
    } cases[] = {
        {"shown", [](HelpDisplayDock &d) { d.show(); }},
        {"search paths", [](HelpDisplayDock &d) { d.setSearchPaths({QStringLiteral("/")}); }},
        {"a text", [](HelpDisplayDock &d) { d.setHtml(QStringLiteral("<html>Gate start")); }},
        {"asked for", [](HelpDisplayDock &d) { d.browser(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        HelpDisplayDock fresh(nullptr, QStringLiteral("FreshHelp"));
        EXPECT_EQ(fresh.widget(), nullptr);
        EXPECT_EQ(fresh.findChild<QTextBrowser *>(), nullptr);
        c.use(fresh);
        ASSERT_NE(fresh.widget(), nullptr);
        EXPECT_EQ(fresh.findChildren<QTextBrowser *>().size(), 1);
        QWidget *made = fresh.widget();
        fresh.hide();
        fresh.show();
        fresh.setHtml(QStringLiteral("<html>Gate start"));
        EXPECT_EQ(fresh.widget(), made);
        EXPECT_EQ(fresh.findChildren<QTextBrowser *>().size(), 1);
        EXPECT_EQ(fresh.browser()->toPlainText(), QStringLiteral("Gate start"));
    }
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST_F(HelpDisplayDockTest, onlyTheLowerCaseTagMakesAWholeDocument)
{
    dock.setSearchPaths({pages.path()});
    const struct
    {
        const char *text;
        const char *shown;
    } cases[] = {
        {"<html><body><p>Probe delay</p></body></html>", "Probe delay"},
        {"<html>Wedge angle", "Wedge angle"},
        {"page.html", "Gain of the channel"},
        // A reference that resolves to nothing shows nothing of itself.
        {"<HTML><body><p>Probe delay</p></body></HTML>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        dock.browser()->clear();
        dock.setHtml(QLatin1String(c.text));
        EXPECT_EQ(dock.browser()->toPlainText().trimmed(), QLatin1String(c.shown));
    }
    dock.setHtml(QStringLiteral("<HTML>page"));
    EXPECT_EQ(dock.browser()->source(), QUrl(QStringLiteral("<HTML>page")));
    expectOnlyPagesNotFound(2);
}

TEST_F(HelpDisplayDockTest, aRequestWhileClosedFillsTheBrowserAndLeavesTheDockClosed)
{
    dock.show();
    dock.close();
    dock.setHtml(QStringLiteral("<html>Scan offset"));
    EXPECT_FALSE(dock.isVisible());
    EXPECT_EQ(dock.browser()->toPlainText(), QStringLiteral("Scan offset"));
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST_F(HelpDisplayDockTest, withoutSearchPathsAPageIsNotFound)
{
    dock.setSearchPaths({});
    EXPECT_EQ(dock.browser()->searchPaths(), QStringList());
    dock.setHtml(QStringLiteral("page.html"));
    EXPECT_EQ(dock.browser()->toPlainText(), QString());
    expectOnlyPagesNotFound(1);
}

TEST_F(HelpDisplayDockTest, theProgramsProfileFindsThePagesOfItsHelpResource)
{
    ASSERT_TRUE(QResource::registerResource(builtHelpResource())) << qPrintable(builtHelpResource());
    const QVariantHash profile = loadProfileFile(QStringLiteral(":/profiles/quillon.ini"));
    const QStringList paths =
        profile.value(QStringLiteral("helpSearchPaths")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(paths, QStringList({QStringLiteral(":/help")}));
    dock.setSearchPaths(paths);
    dock.setHtml(QStringLiteral("index.html"));
    EXPECT_TRUE(dock.browser()->toPlainText().startsWith(QStringLiteral("Quillon+ help")))
        << qPrintable(dock.browser()->toPlainText());
    QResource::unregisterResource(builtHelpResource());
}

} // namespace
