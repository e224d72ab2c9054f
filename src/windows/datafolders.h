// The program's data files, its charts and its help file, each looked for in the current folder, then
// in the archer's own folder ($XDG_DATA_HOME/quillmar), then in the shipped folder.
#pragma once

// Called once by the program before its windows read anything.
void LookForDataFilesInTheProgramsFolders();
