// The program's docks on the road of a user: the program started on a
// configuration, F4 opens the properties dock at the window's right and
// closes it again, F1 opens the help dock there too.
#include "common/programfilefixture.h"
#include "common/programprocess.h"
#include "common/programwindows.h"
#include "common/screenshots.h"
#include "common/xtoplevels.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The pixels of the right quarter of the window's sheets row that differ
// between two pictures.
int differingAtTheRight(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = a.height() / 4; y < a.height() * 3 / 4; ++y) {
        for (int x = a.width() * 3 / 4; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

class ProgramDocksWindowTest : public ProgramFileFixture
{
};

TEST_F(ProgramDocksWindowTest, functionKeysOpenAndCloseTheDocksAtTheWindowsRight)
{
    writeConfiguration(QStringLiteral("weld.utcfg"));
    ProgramProcess program(user, QStringLiteral("xcb"));
    program.start({pathOf(QStringLiteral("weld.utcfg"))});
    ASSERT_TRUE(ProgramWindows::waitForTitles(program, {ProgramWindows::title(QStringLiteral("weld.utcfg"))}));
    const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(program.pid());
    ASSERT_EQ(windows.size(), 1);
    const unsigned long window = windows.first().id;
    const QImage closed = Screenshots::grabAt(window, QPoint(0, 400));
    Screenshots::keep(closed, Screenshots::currentTestName() + QStringLiteral(".closed"));

    const struct
    {
        const char *what;
        int key;
        bool changed;
    } steps[] = {
        {"F4 opens the properties dock", 4, true},
        {"F4 closes it again", 4, false},
        {"F1 opens the help dock", 1, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(XTopLevels::pressFunctionKey(window, step.key));
        QTest::qWait(600);
        const QImage shown = Screenshots::grab(window);
        Screenshots::keep(shown,
                          Screenshots::currentTestName() + QLatin1Char('.') + QString::number(step.key)
                              + (step.changed ? QStringLiteral(".open") : QStringLiteral(".closed")));
        ASSERT_EQ(shown.size(), closed.size());
        const int differing = differingAtTheRight(closed, shown);
        // A dock fills a good part of the quarter; a closed one leaves at
        // most the odd repainted pixel.
        if (step.changed)
            EXPECT_GT(differing, shown.width() * shown.height() / 40) << differing;
        else
            EXPECT_LT(differing, shown.width() * shown.height() / 400) << differing;
    }
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(program));
}

} // namespace
