/*
 * Finds the program's own libraries and takes one function from them: ModulePlaces lists candidate
 * paths in search order, and ResolveInModule walks that list with QLibrary until the symbol
 * resolves, building a readable error when none does.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// With no application object the program's folder is unknown, so only the bare name is left, for
// the loader's search path to find.
QStringList ModulePlaces(const QString& folder, const QString& name) {
    QStringList places;
    if (QCoreApplication::instance()) {
        const QDir program(QCoreApplication::applicationDirPath());
        places << program.filePath(folder + QStringLiteral("/lib") + name)
               << program.filePath(QStringLiteral("../lib/quillmar/") + folder + QStringLiteral("/lib") +
                                   name);
    }
    places << name;
    return places;
}

QFunctionPointer ResolveInModule(const QStringList& places, const char* symbol, QString* error) {
    QString firstFound, last;
    QStringList folders; // of the places before the last, where the last one's words do not look
    for (const QString& place : places) {
        QLibrary library(place);
        if (QFunctionPointer function = library.resolve(symbol))
            return function;
        if (library.isLoaded()) {
            // A library, but not the module: QLibrary names no reason for a missing symbol.
            last = QStringLiteral("%1 has no %2").arg(library.fileName(), QString::fromLatin1(symbol));
            library.unload();
        } else {
            last = library.errorString();
        }
        const QFileInfo file(place);
        // The first absolute place whose file exists, bare or with .so, gives the error, since its
        // message says why a real file failed.
        if (firstFound.isEmpty() && file.isAbsolute() &&
            (file.exists() || QFileInfo::exists(place + QStringLiteral(".so"))))
            firstFound = last;
        // Places are compared by address, so only the list's last entry is left out, which is the
        // bare name when ModulePlaces built the list.
        if (file.isAbsolute() && &place != &places.back())
            folders << QDir::cleanPath(file.absolutePath());
    }
    if (firstFound.isEmpty() && !folders.isEmpty())
        last += QStringLiteral("; nor is it in %1").arg(folders.join(QStringLiteral(" or ")));
    if (error)
        *error = firstFound.isEmpty() ? last : firstFound;
    return nullptr;
}
