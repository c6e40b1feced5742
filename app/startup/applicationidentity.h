#pragma once

class QApplication;
class QString;
class QStringList;

// The identity of the program: constant texts, each built on first use and
// kept until exit.
const QString &singleInstanceId();
// With the application name it names the settings store.
const QString &organisationName();
const QString &organisationDomain();
// The search paths of the resource prefix "productBranding", in search order.
const QStringList &brandingResourceRoots();
// The files of the window icon, below "productBranding:".
const QStringList &windowIconFiles();
const QString &applicationName();
const QString &applicationVersion();
// The maker's name, by which the target products are chosen.
const QString &vendorName();
// The name of the user files folder in the documents folder.
const QString &userFilesFolderName();

// Gives the application its organisation name and domain, the branding search
// paths, its name and its version, in this order.
void setApplicationIdentity(QApplication &application);

// Gives the application its window icon from the files of windowIconFiles,
// each decoded here. The start sets it once its first window is painted, the
// icon being no part of that first picture: the window takes it then.
void setApplicationWindowIcon(QApplication &application);
