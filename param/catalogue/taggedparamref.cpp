#include "param/catalogue/taggedparamref.h"

#include "param/catalogue/editflags.h"

#include <QCoreApplication>

TaggedParamRef::TaggedParamRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *container, int tag,
                               bool startEmpty)
    : PairParamTau(parent, name, container, startEmpty, false)
    , m_tag(tag)
{
}

TaggedParamRef::~TaggedParamRef() = default;

int TaggedParamRef::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

QString TaggedParamRef::displayName() const
{
    return QCoreApplication::translate(translationContext, "Probe");
}

QString TaggedParamRef::translatedSecondText() const
{
    return QCoreApplication::translate(translationContext, "Referenced probe");
}
