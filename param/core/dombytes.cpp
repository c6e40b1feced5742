/*
 * Tries the one-pass writer first; if it refuses, its partial bytes are dropped and QDomDocument
 * writes the whole document.
 */
#include "param/core/dombytes.h"

#include "param/core/dombyteswriter.h"

#include <QDomDocument>

namespace hmi {
namespace param {

QByteArray domBytes(const QDomDocument &document, int indent)
{
    DomBytesWriter writer(indent);
    if (writer.write(document))
        return writer.bytes();
    return document.toByteArray(indent);
}

} // namespace param
} // namespace hmi
