// QUILLMAR: the program. It reads its charts from the current directory.

#include "platform/application.h"
#include "windows/main.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    InitialiseApplication(application, StartUp::MainWindowFirst);
    return application.Run();
}
