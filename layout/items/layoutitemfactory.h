#pragma once

class LayoutItem;
class QString;

// The process-wide registry that makes layout items by type name, for the
// layout tree and the sheets: created once at start-up (init), filled with
// the application's item types, released at exit. Creation and registration
// are for the time between; outside it they throw HException code 5, as
// does a second init (which changes nothing) and a name that is not
// registered. A name registered twice throws code 3 and keeps the first
// creator. Type names are compared with their letter case. Callable from any
// thread.
class LayoutItemFactory
{
public:
    using Creator = LayoutItem *(*)();

    LayoutItemFactory() = delete;

    static void init();
    static void release();
    static void registerCreator(const QString &typeName, Creator creator);
    template <class Item>
    static void registerCreator(const QString &typeName)
    {
        registerCreator(typeName, []() -> LayoutItem * { return new Item; });
    }
    // Whether a creator is registered under the name; false outside init and
    // release.
    static bool isRegistered(const QString &typeName);
    // A new item without parent, which the caller owns.
    static LayoutItem *create(const QString &typeName);
};
