/*
 * Takes the program's data folders, hands the non-empty user and shipped ones, user first, to help
 * lookup, then moves the whole set to chart lookup.
 */
#include "windows/datafolders.h"

#include "platform/help.h"
#include "selection/datafiles.h"

#include <QFile>
#include <QStringList>

void LookForDataFilesInTheProgramsFolders() {
    DataFolders folders = ProgramDataFolders();
    QStringList helpFolders;
    for (const std::string& folder : {folders.User, folders.Shipped})
        if (!folder.empty())
            helpFolders << QFile::decodeName(QByteArray::fromStdString(folder));
    SetHelpFolders(helpFolders);
    SetChartFolders(std::move(folders));
}
