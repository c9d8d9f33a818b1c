#pragma once
// Qt image I/O for PICT pictures, format "pict" (suffixes "pct", "pict"),
// built as a static plugin; zub::registerPictFormat() imports it.

#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace zub {

class PictImageHandler : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    bool write(const QImage& image) override;

    // Sniffs the device's next bytes without consuming them.
    static bool canRead(QIODevice* device);
};

class PictImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pict.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};

} // namespace zub
