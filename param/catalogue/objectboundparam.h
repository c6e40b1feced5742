#pragma once

// Members that answer from the parameter object: flags (and a label) that the
// structure hands to each member it builds, so that one class serves members
// with different flags.

#include "param/core/param.h"

#include <QString>

template <typename Parent>
class ObjectBoundParam : public Parent
{
public:
    ObjectBoundParam(hmi::param::Param *parent, const QString &name, const int &flags,
                     const QString &heldText = QString())
        : Parent(parent, name)
        , m_flags(flags)
        , m_heldText(heldText)
    {
    }

    int extraFlags() const override { return m_flags; }

    // The held text, untranslated, when the structure gave one.
    QString displayName() const override { return m_heldText.isNull() ? Parent::displayName() : m_heldText; }
    QString translatedSecondText() const override
    {
        return m_heldText.isNull() ? Parent::translatedSecondText() : m_heldText;
    }

private:
    int m_flags;
    QString m_heldText;
};
