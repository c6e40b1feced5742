#pragma once

#include "layout/xml/hxmldoc.h" // base class

#include <QHash>

class QByteArray;
class QString;
struct LayoutContext;

// The DOM document of one layout file, session file or stored session layout,
// with the map from the ids a file stores to the ids they take in this
// process. Made for one load or save. The three operations fill or write a
// context; each failure is HException code 4 whose message names the file,
// or says it is the session layout, and carries the reason; a failed load
// leaves the caller's context as it was.
class LayoutXmlDoc : public HXmlDoc
{
public:
    LayoutXmlDoc();

    // The embedded form, as a data or configuration file stores it.
    void loadContextFromText(LayoutContext &context, const QByteArray &text);
    // The context's path becomes the path, whatever the file holds.
    void loadContextFromFile(LayoutContext &context, const QString &path);
    void saveContextToFile(const LayoutContext &context, const QString &path);

    // The id of this process for a stored id: a fresh one the first time the
    // stored id is met in a read, the same one every later time. Every call
    // takes a fresh id from the process-wide counter.
    int remapLayoutId(int storedId);

    // Stored id to the id given to it; emptied at the start of every read.
    QHash<int, int> idMap;
};
