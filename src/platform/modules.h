#pragma once
// The program's own modules: libraries it loads by their path the first time it needs what they hold
// (the sound service on Qt Multimedia, the printer on Qt Print Support and libcups), so that a program
// that never plays a sound or prints never maps them.

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

// Where the module lib<name>.so kept in the folder `folder` is looked for, in this order: in `folder`
// beside the program (the build tree), in lib/quillmar/`folder` beside the folder the program lies in
// (installed: /usr/bin/quillmar loads /usr/lib/quillmar/`folder`/lib<name>.so), then where the library
// search path finds it.
QStringList ModulePlaces(const QString& folder, const QString& name);

// `symbol` from the first of `places` (as QLibrary takes them) that loads and has it. Where none does,
// nullptr, and `error` (when given) gets the loader's words for the first place where a library lies,
// or, when there is none, for the last place tried and the folders of the others. A module once loaded
// stays loaded.
QFunctionPointer ResolveInModule(const QStringList& places, const char* symbol, QString* error = nullptr);
