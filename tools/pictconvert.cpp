// pictconvert in.png out.pct: converts any picture Qt can read into a PICT
// file with the program's own writer, for trying pictures out by hand.

#include "platform/PictCodec.h"
#include "platform/PictFormat.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pictconvert in-picture out.pct\n");
        return 2;
    }
    zub::registerPictFormat(); // so that PICT files convert too
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "pictconvert: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || !zub::pict::write(image, out)) {
        std::fprintf(stderr, "pictconvert: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
