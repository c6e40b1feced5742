#pragma once

#include "param/catalogue/preferenceleaves.h" // the entries' class
#include "param/core/param.h"                 // base class

#include <QList>

// The entries of a selection flag list: flags that start true with a change
// stamp, or at a given value without one.
using DefaultTrueBoolParam = hmi::param::TrueDefaultBoolLeaf;

// A node that holds an ordered list of flags, one per selectable entry,
// which are also its children, keyed by their entry number. The readers walk
// it by index under the parameter lock.
class SelectionFlagList : public hmi::param::Param
{
    Q_OBJECT

public:
    // The key of entry n (counted from 1) among the first four.
    static QString numberedKey(int number);
    // The key of every entry from the fifth on, which starts false.
    static const char *const extraKey;
    static constexpr int initialCount = 4;

    // Builds the node with its initialCount entries, every one true.
    SelectionFlagList(hmi::param::Param *parent, const QString &name);
    ~SelectionFlagList() override;

    int count() const { return m_items.size(); }
    // The entry at the index; an index outside the list gives the first
    // entry, an empty list none.
    DefaultTrueBoolParam *itemAt(int index) const;
    // Appends count entries, one at a time: the first four keyed by their
    // number and true, the later ones false. A count below 1 appends
    // nothing.
    void appendItems(int count);

private:
    // An entry that names the free text it selects.
    class Entry : public DefaultTrueBoolParam
    {
    public:
        // True with a change, as the first constructor of the flags.
        Entry(SelectionFlagList *list, const QString &key, int number);
        // At the value without one.
        Entry(SelectionFlagList *list, const QString &key, int number, bool value);
        QString displayName() const override;
        QString descriptionText() const override;

    private:
        int m_number;
    };

    QList<DefaultTrueBoolParam *> m_items;
};
