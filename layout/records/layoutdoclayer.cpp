/*
 * Gives a copied layer record a document of its own through deepCopyOf and hands a moved one over
 * through takeDocument; a new field must be added to both constructors and both assignments.
 */
#include "layout/records/layoutdoclayer.h"

#include "layout/records/domcopy.h"

LayoutDocLayer::LayoutDocLayer(const LayoutDocLayer &other)
    : kind(other.kind)
    , id(other.id)
    , content(deepCopyOf(other.content, QString()))
{
}

LayoutDocLayer::LayoutDocLayer(LayoutDocLayer &&other) noexcept
    : kind(other.kind)
    , id(other.id)
    , content(takeDocument(other.content))
{
}

LayoutDocLayer &LayoutDocLayer::operator=(const LayoutDocLayer &other)
{
    // Assigning a layer to itself skips a needless copy of the document.
    if (this != &other) {
        kind = other.kind;
        id = other.id;
        content = deepCopyOf(other.content, QString());
    }
    return *this;
}

LayoutDocLayer &LayoutDocLayer::operator=(LayoutDocLayer &&other) noexcept
{
    if (this != &other) {
        kind = other.kind;
        id = other.id;
        content = takeDocument(other.content);
    }
    return *this;
}
