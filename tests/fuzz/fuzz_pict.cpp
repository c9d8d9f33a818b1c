// libFuzzer target for the PICT reader; built by tools/fuzz-pict.sh, not by
// the normal build.

#include "platform/PictCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = zub::pict::read(bytes);
    if (!image.isNull() && (image.width() > zub::pict::kMaxSide || image.height() > zub::pict::kMaxSide))
        __builtin_trap();
    zub::pict::canRead(bytes);
    return 0;
}
