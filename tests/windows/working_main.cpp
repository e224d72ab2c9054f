// The working-window tests start the program as it starts itself, once, and share its windows.

#include "platform/application.h"
#include "windows/main.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    InitialiseApplication(application);
    return RUN_ALL_TESTS();
}
