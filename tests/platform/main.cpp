// The platform tests share one application object, as the program does.

#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.Title = QStringLiteral("QUILLMAR32");
    application.HelpFile = QStringLiteral("QUILLMAR.HLP");
    return RUN_ALL_TESTS();
}
