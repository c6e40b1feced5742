#pragma once

#include <QDomDocument>

class QString;

// QDomDocument is a handle on a shared tree: these give the layout records
// documents of their own.

// A new document of the type name holding a deep copy of the source's
// document element; a null document for a null source.
QDomDocument deepCopyOf(const QDomDocument &source, const QString &typeName);

// The source's tree, which the source no longer holds (it becomes null).
QDomDocument takeDocument(QDomDocument &source) noexcept;
