// The sound output module's one entry: decodes a file into a sound that
// plays through Qt Multimedia. Loaded by the program at its first sound.

#include "platform/QtSound.h"

extern "C" Q_DECL_EXPORT void zubOpenSound(const QString* path, std::shared_ptr<zub::Sound>* sound)
{
    *sound = zub::openQtSound(*path);
}
