// Where the program reads its data files, the three charts and the help file, each found on its own:
// the current folder if it holds the file, then the archer's own folder, then the folder the files
// ship in. So one edited chart in the archer's folder is read beside the shipped others. The chart
// core and the help viewer both look here: plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

struct DataFolders {
    std::string User;    // $XDG_DATA_HOME/quillmar; empty for none
    std::string Shipped; // where the package puts the files; empty for none
};

// The archer's own folder: $XDG_DATA_HOME/quillmar, or $HOME/.local/share/quillmar where
// XDG_DATA_HOME is unset, empty or relative (a base folder that is not absolute is ignored);
// empty where HOME is no absolute path either. Either argument may be null.
std::string UserDataFolder(const char* xdgDataHome, const char* home);
// The shipped folder of a program at `executable`: share/quillmar beside the folder it lies in
// (/usr/bin/quillmar reads /usr/share/quillmar, whatever the prefix), or, where there is no such
// folder, the program's own folder: the build tree builds the files beside the programs.
std::string ShippedDataFolder(const std::string& executable);
// Both for this process, from its environment and its executable's path.
DataFolders ProgramDataFolders();

// Every folder a lookup in `folders` reads, in its order: the current folder (absolute), then each of
// the folders that is set. What a message names when a file is found in none of them.
std::vector<std::string> DataPlaces(const DataFolders& folders);

// The path to open for a file's bare name: the name itself where the current folder holds a regular
// file of that name, else that file in the first of the folders holding one, else the name itself
// again, so that opening it fails as a missing file and every message names it as before.
std::string FindDataFile(const std::string& bareName, const DataFolders& folders);
// Whether `path` names a regular file (or a link to one).
bool HoldsRegularFile(const std::string& path);

// The folders every lookup of this process, chart or help file, looks in after the current folder.
// None until the program or its chart tool sets them: a lookup then reads the current folder only.
const DataFolders& SearchFolders();
void SetSearchFolders(DataFolders folders);
