#pragma once

#include "document/store/framestore.h"

// Holds a store's mutex while its index is changed directly (re-keying the
// frames of an older file); the destructor marks the store modified when
// asked and releases the mutex.
class FrameIndexEditor
{
public:
    explicit FrameIndexEditor(FrameStore &store)
        : m_store(store)
        , m_index(store.lockedIndex())
    {
    }
    ~FrameIndexEditor() { m_store.setModifiedAndUnlock(m_modified); }

    FrameIndexEditor(const FrameIndexEditor &) = delete;
    FrameIndexEditor &operator=(const FrameIndexEditor &) = delete;

    FrameStore::FrameIndex &index()
    {
        m_modified = true;
        return m_index;
    }
    // Reading marks nothing.
    const FrameStore::FrameIndex &currentIndex() const { return m_index; }
    // The store is marked modified only when asked: an index changed in
    // memory alone (a read-only file) is nothing to write.
    void replaceIndex(const FrameStore::FrameIndex &index, bool markModified)
    {
        m_index = index;
        m_modified = m_modified || markModified;
    }

private:
    FrameStore &m_store;
    FrameStore::FrameIndex &m_index;
    bool m_modified = false;
};
