/*
 * Implements the common part of the view structures and the change of a view from one kind to
 * another. Writing the kind leaf makes the owning list replace the structure by one of the new
 * type. The replacement then reads the old settings through readXml, which finds the old structure
 * in a file-wide pointer set for the length of the change and drops what does not fit. The kind
 * itself is computed from the virtual structureKind.
 */
#include "config/views/viewparams.h"

#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/parentorthrow.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QDomElement>

#include <typeinfo>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// The structure whose kind is being changed while its replacement reads its
// settings; GUI thread, under the lock.
const ViewParams *g_viewKindChangeSource = nullptr;

// Puts the earlier source back on every way out, an exception from the replacement included, so a
// later ordinary read is not filtered. Nested changes unwind in order.
class ViewKindChangeScope
{
public:
    explicit ViewKindChangeScope(const ViewParams *source)
        : m_previous(g_viewKindChangeSource)
    {
        g_viewKindChangeSource = source;
    }
    ~ViewKindChangeScope() { g_viewKindChangeSource = m_previous; }
    ViewKindChangeScope(const ViewKindChangeScope &) = delete;
    ViewKindChangeScope &operator=(const ViewKindChangeScope &) = delete;

private:
    const ViewParams *m_previous;
};

hmi::param::ParamFactory *const g_viewParamsRegistration = new hmi::param::CreatorRegistration<ViewParams>;

} // namespace

hmi::param::ParamFactory *viewParamsRegistration()
{
    return g_viewParamsRegistration;
}

ViewParams::StructureKind::~StructureKind() = default;

QString ViewParams::StructureKind::valueText() const
{
    // Throws HException if the held value names no structure.
    return structureTypeName(int(value()));
}

bool ViewParams::StructureKind::setValue(const ThreeWayChoiceU &kind)
{
    ParamLocker locker;
    // The leaf's own edit lock keeps the user from the kind, not the
    // program: only a lock on the structure refuses the write.
    if (parentParam() && parentParam()->isLockedByOtherTransaction())
        return false;
    // Taken before the change, because both the warning and the error line need it.
    const QString kindName = hmi::param::enumValueName<ThreeWayChoiceU>(kind);
    if (isBeingDestroyed()) {
        logWarning(path() + QStringLiteral(": the view kind cannot become ") + kindName
                   + QStringLiteral(" while the view is being destroyed"));
        return false;
    }
    if (value() == kind)
        return false;
    // The replacement may destroy this leaf: nothing of it is used after.
    const QString leafPath = path();
    try {
        Param *structure = parentOrThrow(this);
        auto *list = dynamic_cast<hmi::param::ParamList *>(parentOrThrow(structure));
        if (!list) {
            throw HException(structure->path() + QStringLiteral(" is not held by a list of views"),
                             HException::MissingObject);
        }
        // The scope must be open before replace, since the new structure's readXml compares itself
        // with this source. An unknown kind makes structureTypeName throw before replace is
        // entered, so the old structure stays in its list.
        const ViewKindChangeScope scope(static_cast<const ViewParams *>(structure));
        list->replace(structure, structureTypeName(int(kind)));
        return true;
    } catch (const HException &error) {
        logError(leafPath + QStringLiteral(": the view kind cannot become ") + kindName + QStringLiteral(": ")
                 + error.message());
        return false;
    }
}

bool ViewParams::StructureKind::recompute()
{
    ParamLocker locker;
    // Without a view structure as parent there is no kind to compute, and the leaf is told so by
    // false.
    const auto *structure = dynamic_cast<const ViewParams *>(parentParam());
    if (!structure)
        return false;
    setComputedValue(ThreeWayChoiceU(structure->structureKind()));
    return true;
}

ViewParams::ViewParams(Param *parent, const QString &name)
    : NodeKindB(parent, name)
{
    ParamLocker locker;
    m_kind = new StructureKind(this, QStringLiteral("kind"));
    m_title = new hmi::param::LeafParam<hmi::param::TextKind>(this, QStringLiteral("title"));
    new hmi::param::GrandparentWatcher(this, QStringLiteral("index"));
    m_scanKey = new hmi::param::LeafParam<hmi::param::TextKind>(this, QStringLiteral("sourceId"));
    // Inside this constructor structureKind still answers the base kind. Derived constructors
    // therefore invalidate again at their end.
    invalidateKind();
    m_kind->setEditState(LockedEdit);
}

ViewParams::~ViewParams() = default;

void ViewParams::readXml(const QDomElement &element)
{
    ParamLocker locker;
    const ViewParams *source = g_viewKindChangeSource;
    // An ordinary read, outside a kind change, takes the element as it stands.
    if (!source || source == this) {
        readChildrenXml(element);
        return;
    }
    // A structure of another kind hands over only the members that are the
    // same here: a member of the same name but another class (the options of
    // a 2D and of a 3D view) keeps its defaults.
    QDomElement shared = element.cloneNode(true).toElement();
    for (const Param *member : children()) {
        const Param *old = source->findChild(member->objectName());
        if (!old || typeid(*old) == typeid(*member))
            continue;
        // Removes each stored element of that name, in case there are several.
        for (QDomElement stored = shared.firstChildElement(member->objectName()); !stored.isNull();
             stored = shared.firstChildElement(member->objectName()))
            shared.removeChild(stored);
    }
    readChildrenXml(shared);
}

void ViewParams::invalidateKind()
{
    m_kind->invalidate();
}

QString ViewParams::scanKey() const
{
    ParamLocker locker;
    return m_scanKey->valueText();
}

bool ViewParams::setScanKey(const QString &key)
{
    ParamLocker locker;
    // The cast relies on the constructor having made this leaf as a text leaf.
    return static_cast<hmi::param::LeafParam<hmi::param::TextKind> *>(m_scanKey)->setValue(key);
}

const QString &structureTypeName(int kind)
{
    switch (kind) {
    case BaseViewStructure:
        return ViewParams::typeName();
    case DataViewStructure:
        return DataViewParams::typeName();
    case View3DStructure:
        return View3DParams::typeName();
    default:
        // The function returns a reference, so an unknown kind has nothing to return and must
        // throw.
        throw HException(
            QStringLiteral("The structure kind %1 %2")
                .arg(hmi::param::enumValueName<ThreeWayChoiceU>(kind), QStringLiteral("names no view structure")),
            HException::Internal);
    }
}
