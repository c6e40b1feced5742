// A window's active objects: each of the four announces a change once, with
// the new value, and nothing for the value it holds; a sheet or view
// destroyed while active becomes none, and one no longer active is
// forgotten.
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using hmi::gui::ActiveObjects;

namespace {

// One spy on each of the four announcements.
struct Spies
{
    explicit Spies(ActiveObjects &active)
        : file(&active, &ActiveObjects::fileChanged)
        , sheet(&active, &ActiveObjects::sheetChanged)
        , view(&active, &ActiveObjects::viewChanged)
        , cursor(&active, &ActiveObjects::cursorChanged)
    {
    }

    // The counts in the order file, sheet, view, cursor.
    std::vector<int> counts() const { return {file.count(), sheet.count(), view.count(), cursor.count()}; }

    QSignalSpy file;
    QSignalSpy sheet;
    QSignalSpy view;
    QSignalSpy cursor;
};

TEST(ActiveObjectsTest, eachObjectAnnouncesAChangeOnceWithItsValueAndNothingForTheSameValue)
{
    QWidget sheet;
    LayoutItem view;
    const struct
    {
        const char *name;
        std::function<void(ActiveObjects &)> set;
        std::function<void(ActiveObjects &)> clear;
        std::function<bool(const ActiveObjects &)> holds;
        // Which announcement answers, in the order of Spies::counts().
        int signal;
    } cases[] = {
        {"file", [](ActiveObjects &a) { a.setActiveFileId(QStringLiteral("file_1")); },
         [](ActiveObjects &a) { a.setActiveFileId(QString()); },
         [](const ActiveObjects &a) { return a.activeFileId() == QLatin1String("file_1"); }, 0},
        {"sheet", [&](ActiveObjects &a) { a.setActiveSheet(&sheet); },
         [](ActiveObjects &a) { a.setActiveSheet(nullptr); },
         [&](const ActiveObjects &a) { return a.activeSheet() == &sheet; }, 1},
        {"view", [&](ActiveObjects &a) { a.setActiveView(&view); }, [](ActiveObjects &a) { a.setActiveView(nullptr); },
         [&](const ActiveObjects &a) { return a.activeView() == &view; }, 2},
        {"cursor", [](ActiveObjects &a) { a.setActiveCursorId(QStringLiteral("layer_3")); },
         [](ActiveObjects &a) { a.setActiveCursorId(QString()); },
         [](const ActiveObjects &a) { return a.activeCursorId() == QLatin1String("layer_3"); }, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ActiveObjects active;
        Spies spies(active);
        c.set(active);
        EXPECT_TRUE(c.holds(active));
        std::vector<int> expected(4, 0);
        expected[std::size_t(c.signal)] = 1;
        EXPECT_EQ(spies.counts(), expected);
        c.set(active);
        EXPECT_EQ(spies.counts(), expected) << "the same value again is no change";
        c.clear(active);
        EXPECT_FALSE(c.holds(active));
        expected[std::size_t(c.signal)] = 2;
        EXPECT_EQ(spies.counts(), expected);
    }
    // The values travel with the announcements.
    ActiveObjects active;
    Spies spies(active);
    active.setActiveFileId(QStringLiteral("file_2"));
    active.setActiveSheet(&sheet);
    active.setActiveView(&view);
    active.setActiveCursorId(QStringLiteral("layer_9"));
    EXPECT_EQ(spies.file.at(0).at(0).toString(), QStringLiteral("file_2"));
    EXPECT_EQ(spies.sheet.at(0).at(0).value<QWidget *>(), &sheet);
    EXPECT_EQ(spies.view.at(0).at(0).value<LayoutItem *>(), &view);
    EXPECT_EQ(spies.cursor.at(0).at(0).toString(), QStringLiteral("layer_9"));
}

TEST(ActiveObjectsTest, aSheetOrViewDestroyedWhileActiveBecomesNoneAndOneReplacedIsForgotten)
{
    ActiveObjects active;
    Spies spies(active);
    auto sheet = std::make_unique<QWidget>();
    auto view = std::make_unique<LayoutItem>();
    active.setActiveSheet(sheet.get());
    active.setActiveView(view.get());
    view.reset();
    EXPECT_EQ(active.activeView(), nullptr);
    EXPECT_EQ(spies.view.count(), 2);
    EXPECT_EQ(spies.view.last().at(0).value<LayoutItem *>(), nullptr);
    EXPECT_EQ(active.activeSheet(), sheet.get()) << "only the destroyed object goes";
    sheet.reset();
    EXPECT_EQ(active.activeSheet(), nullptr);
    EXPECT_EQ(spies.sheet.count(), 2);

    // A view replaced before it goes leaves the new one active.
    auto first = std::make_unique<LayoutItem>();
    LayoutItem second;
    active.setActiveView(first.get());
    active.setActiveView(&second);
    const int announced = spies.view.count();
    first.reset();
    EXPECT_EQ(active.activeView(), &second);
    EXPECT_EQ(spies.view.count(), announced);
}

} // namespace
