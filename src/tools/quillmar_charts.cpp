// quillmar-charts: builds, dumps and checks the chart files QUILLMAR.DA1-3.
#include "datafiles/datafiles.h"
#include "tools/chartcsv.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // lookup reads the charts where the program reads them.
    SetSearchFolders(ProgramDataFolders());
    return RunChartTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
