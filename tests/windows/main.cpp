// The window tests start the program as it starts itself, once, and share its windows.

#include "windows/main.h"
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    InitialiseApplication(application);
    return RUN_ALL_TESTS();
}
