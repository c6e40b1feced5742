#pragma once

#include <QList>
#include <QPair>
#include <QVariant> // QVariantHash, the profile

class QString;
class QStringList;

// Product profiles: one INI-like text file per instrument product, named
// "<product id>.ini" in the profile folder (the resource folder ":/profiles").
// A profile maps keys to texts; keys of a section other than "General" read
// "section/key". Profiles are read once and cached for the rest of the run.
// The functions are meant for the user-interface thread; they take no lock.

// The product this build of the application is made for.
const QString &currentProductId();
// Whether the current product belongs to the handheld family whose views
// leave the zoom-mode keys out.
bool isProductOfFamily();

// The ids of the profiles in the profile folder (its files matching
// "*.ini", no sub-folders), in the order of the folder listing.
QStringList knownProductIds();
// The label of every product whose profile the program knows (its
// "productLabel" key), with its id, in the order of knownProductIds; built
// once per process. A product whose profile cannot be read is left out.
using ProductNameChoice = QPair<QString, QVariant>;
const QList<ProductNameChoice> &productNameChoices();
// Whether the profile file of the id exists; the profile is not read.
bool productProfileExists(const QString &id);
// The path of the profile file of the id.
QString productProfilePath(const QString &id);

// Reads and parses a profile file. Throws HException (code 5) naming the
// file when it cannot be opened or holds a header without "]" or a key line
// without "=".
QVariantHash loadProfileFile(const QString &path);
// The cached profile of the id, read on first request. Throws as
// loadProfileFile does, and for an id that holds a path separator; nothing
// is cached then, so the next request reads the file again.
const QVariantHash &productProfile(const QString &id);

// Settings of the current product's profile; both throw as productProfile.
// The "advanced" key as a flag: false when absent, empty, "0" or "false"
// (any letter case).
bool currentProductFlag();
// The "productLabel" key; empty when absent.
QString currentProductText();

// The folder that the profile functions read. The application keeps the
// built-in one; tests point it at a folder of their own. Setting it forgets
// every cached profile, so references from productProfile dangle.
QString productProfileFolder();
void setProductProfileFolder(const QString &folder);
