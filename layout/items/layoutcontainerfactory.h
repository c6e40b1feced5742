#pragma once

class LayoutItemContainer;
class QString;

// The process-wide registry that makes the containers that host layout
// items by type name, for the sheets: created once at start-up (init) after
// the item registry, filled with the application's container types,
// released at exit before it. Creation and registration
// are for the time between; outside it they throw HException code 5, as
// does a second init (which changes nothing) and a name that is not
// registered. A name registered twice throws code 3 and keeps the first
// creator. Type names are compared with their letter case. Callable from any
// thread.
class LayoutContainerFactory
{
public:
    using Creator = LayoutItemContainer *(*)();

    LayoutContainerFactory() = delete;

    static void init();
    static void release();
    static void registerCreator(const QString &typeName, Creator creator);
    template <class Container>
    static void registerCreator(const QString &typeName)
    {
        registerCreator(typeName, []() -> LayoutItemContainer * { return new Container; });
    }
    // Whether a creator is registered under the name; false outside init and
    // release.
    static bool isRegistered(const QString &typeName);
    // A new container without parent, which the caller owns.
    static LayoutItemContainer *create(const QString &typeName);
};
