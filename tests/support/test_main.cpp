#include "platform/PictFormat.h"
#include "platform/ProcessEnd.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    zub::registerPictFormat();
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    // As the program ends: a test that played through a sound server must
    // not die in the audio library's exit-time clean-up.
    zub::endProcess(status);
}
