#pragma once

class QString;

// The form in which layout XML matches a stored enumeration name: without
// dashes and spaces, in lower case, so that a file may write "View type 3",
// "view-type-3" or "VIEWTYPE3".
QString normalizeEnumName(const QString &text);
