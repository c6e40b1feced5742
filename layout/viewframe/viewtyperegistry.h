#pragma once

#include "param/enums/viewtype.h" // the ids

#include <QString>

#include <functional>
#include <memory>

class HView;
class ViewContentDescriptor;

// What the view frames make their views with: for each view-type id the
// creator that the view type registered. A creator gets the file key, the
// scan key, the data-source name (empty: the view makes its own layer), the
// view-type id it is asked for and, for the scene views only, the content
// descriptor that the new view is to own (null otherwise). It returns the
// new view, or throws as the view's constructor does. GUI thread only.
class ViewTypeRegistry
{
public:
    struct Request
    {
        QString fileKey;
        QString scanKey;
        QString dataSourceName;
        int viewTypeId = 0;
    };
    using Creator = std::function<HView *(const Request &, std::unique_ptr<ViewContentDescriptor>)>;

    // The ids that may have a creator: those of the view-type catalogue.
    static constexpr int firstId = SceneViewType;
    static constexpr int lastId = ContentSceneViewType;

    ViewTypeRegistry() = delete;

    // Replaces the id's creator; an empty creator removes it. False, and
    // nothing changes, for an id outside firstId to lastId.
    static bool registerCreator(int viewTypeId, Creator creator);
    // The id's creator; an empty one when none is registered.
    static Creator creator(int viewTypeId);
};
