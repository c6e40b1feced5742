#include "param/core/rootparam.h"

#include "param/core/standardnames.h"

#include <QCoreApplication>
#include <QEvent>

namespace hmi {
namespace param {

RootParam::RootParam()
    : Param(nullptr, StandardNames::system())
{
}

RootParam::~RootParam()
{
    // Objects scheduled for later deletion go now, while the tree still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace param
} // namespace hmi
