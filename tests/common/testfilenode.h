#pragma once

#include "param/core/param.h"
#include "param/values/owningfile.h"

// An open file as the leaves below it see it: counts the edits it was told
// of; registered unless told otherwise; takes published entries in the list
// it is given.
class TestFileNode : public hmi::param::Param, public hmi::param::ModifiableFile
{
public:
    TestFileNode(hmi::param::Param *parent, const QString &name, bool registered = true)
        : Param(parent, name)
        , m_registered(registered)
    {
    }

    bool isRegisteredFile() const override { return m_registered; }
    void markModified() override { ++modifications; }
    hmi::param::ParamList *publishedEntryList() const override { return published; }

    int modifications = 0;
    hmi::param::ParamList *published = nullptr;

private:
    bool m_registered;
};
