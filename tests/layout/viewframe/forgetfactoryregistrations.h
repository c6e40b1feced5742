#pragma once

#include "layout/viewframe/viewtyperegistry.h"

#include "views/cursors/hviewcursormanager.h"

#include <QCoreApplication>

// Forgets every view type and cursor kind that a test registered for the
// view factory, and drops the events still posted to the views it made, so
// that the next test starts from the factory's empty registry.
inline void forgetFactoryRegistrations()
{
    for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
        ViewTypeRegistry::registerCreator(id, ViewTypeRegistry::Creator());
    for (int kind = 0; kind <= HViewCursorManager::hoverCursorKind; ++kind)
        HViewCursorManager::registerKind(kind, nullptr);
    QCoreApplication::removePostedEvents(nullptr);
}
