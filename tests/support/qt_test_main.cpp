// GoogleTest inside the program's application object, titled and with its help file as the program
// sets them, so that boxes, help requests and the error report behave as in the program. Windows are
// made by the tests that need them.
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.Title = QStringLiteral("QUILLMAR32");
    application.HelpFile = QStringLiteral("QUILLMAR.HLP");
    return RUN_ALL_TESTS();
}
