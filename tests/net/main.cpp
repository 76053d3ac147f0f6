// GoogleTest main for the network tests: one QCoreApplication for the whole run, whose event
// loop the downloads and the in-process test server share.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
