#pragma once

class LayerProperties;

// One bracket of point edits on a layer, opened by the constructor and
// closed by the destructor, also when an exception passes. Scopes nest; the
// outermost one acts when it closes. Mode 0 moves the whole cursor (its span
// is kept), a positive mode is an ordinary edit that the layer's ordering
// rules follow, and a negative mode a raw edit (no rules, moved untouched).
class LayerEditScope
{
public:
    LayerEditScope(LayerProperties &layer, int mode);
    // A failure of the closing rules is logged: a scope never throws out of
    // its close.
    ~LayerEditScope();

    LayerEditScope(const LayerEditScope &) = delete;
    LayerEditScope &operator=(const LayerEditScope &) = delete;

private:
    LayerProperties &m_layer;
};
