// sound_exit_probe CLIP ROUNDS: plays CLIP through the sound server ROUNDS
// times, releasing each sound as its clip ends, then ends the process as
// the program does. Exits 0, or 3 when the clip does not open and 4 when
// there is no sound output to play through; a crash or abort in the audio
// library shows as a signal. Prints a line if exit-time clean-up runs.

#include "platform/ProcessEnd.h"
#include "platform/QtSound.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        // Runs only where the libraries' exit-time clean-up runs (after the
        // audio library's own, which is registered later).
        std::atexit([] { std::puts("exit-time clean-up ran"); });
        const QString clip = QCoreApplication::arguments().value(1);
        const int rounds = QCoreApplication::arguments().value(2).toInt();
        for (int round = 0; round < rounds && status == 0; ++round) {
            std::shared_ptr<zub::Sound> sound = zub::openQtSound(clip);
            if (!sound) {
                status = 3;
                break;
            }
            sound->play();
            if (static_cast<zub::QtSound&>(*sound).isSilent()) {
                status = 4;
                break;
            }
            while (sound->isPlaying()) {
                QCoreApplication::processEvents();
                QThread::usleep(200);
            }
            // A little later each round: the audio thread may be answering
            // for the clip's end just then.
            QThread::usleep(static_cast<unsigned long>(round % 8) * 250);
        }
    }
    zub::endProcess(status);
}
