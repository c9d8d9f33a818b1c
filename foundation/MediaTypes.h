#pragma once
// Handles to a picture and to a sound, shared by whoever holds them: the
// media catalogue, the archive's panels and captions, the sounds.

#include <QImage>

#include <memory>

namespace zub {

class Sound;

using Picture = std::shared_ptr<QImage>;
using SoundRef = std::shared_ptr<Sound>;

} // namespace zub
