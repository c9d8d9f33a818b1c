/*
 * Connects Qt image I/O to the PICT codec. The plugin answers capabilities by format name or by
 * sniffing the device. create() binds a new handler to that device, and the handler passes the
 * device to pict::read or pict::write. Sniffing only peeks, so the device position is unchanged
 * for the read that follows.
 */
#include "platform/PictImageHandler.h"

#include "platform/PictCodec.h"

#include <QIODevice>

namespace zub {

namespace {

// Enough for the 512-byte file header, picSize, frame and version opcode.
constexpr qint64 kSniffBytes = 528;

bool isPictFormat(const QByteArray& format)
{
    const QByteArray f = format.toLower();
    return f == "pict" || f == "pct";
}

} // namespace

bool PictImageHandler::canRead(QIODevice* device)
{
    return device && device->isReadable() && pict::canRead(device->peek(kSniffBytes));
}

bool PictImageHandler::canRead() const
{
    if (!canRead(device()))
        return false;
    // Reports "pict" here even when the handler was created for "pct".
    setFormat("pict");
    return true;
}

bool PictImageHandler::read(QImage* image)
{
    if (!device())
        return false;
    QImage decoded = pict::read(*device());
    if (decoded.isNull())
        return false;
    *image = std::move(decoded);
    return true;
}

bool PictImageHandler::write(const QImage& image)
{
    return device() && pict::write(image, *device());
}

QImageIOPlugin::Capabilities PictImagePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (isPictFormat(format))
        return Capabilities(CanRead | CanWrite);
    // A named format other than PICT, or no open device to sniff, gets no capabilities.
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};
    Capabilities caps;
    if (device->isReadable() && PictImageHandler::canRead(device))
        caps |= CanRead;
    if (device->isWritable())
        caps |= CanWrite;
    return caps;
}

QImageIOHandler* PictImagePlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new PictImageHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("pict") : format);
    return handler;
}

} // namespace zub
