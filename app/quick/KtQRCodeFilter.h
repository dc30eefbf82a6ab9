#pragma once
// Reads QR codes for the interface: the frames a camera delivers to a QML video output (through the
// output's QVideoSink) and image files the user picks. Each picture becomes an 8-bit grey image that
// ZBar and zxing-cpp decode; the raw content of every code found goes out through codeDetected, and
// so to the processor set as processor.
//
// Threads: the filter lives on the GUI thread, which hands camera frames over one at a time to a
// frame loop on a thread the filter owns (frames that arrive while one is in flight are dropped).
// Image lists are decoded on worker threads of the bridge's scheme, single images on the calling
// thread. Decoding takes turns under one mutex. codeDetected reaches the processor through an
// automatic connection, so the processor is always called on its own thread.

#include "quick/QRCodeReaders.h"
#include "quick/QRProcessor.h"

#include <QByteArray>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

class QThread;

class KtQRCodeFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRProcessor* processor READ processor WRITE setProcessor NOTIFY processorChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int error READ error NOTIFY errorChanged)

public:
    KtQRCodeFilter();
    ~KtQRCodeFilter() override;

    QRProcessor* processor() const { return processor_; }
    void setProcessor(QRProcessor* processor);
    bool isEnabled() const { return enabled.load(); }
    void setEnabled(bool on);
    // 0, or the pixel format of the last camera frame that could not be converted, plus 1.
    int error() const { return error_.load(); }

    // Reads the frames of sink from now on (none for null).
    Q_INVOKABLE void selectVideoSink(QVideoSink* sink);
    // Decodes one image file (a "file:" or "qrc:" link) on the calling thread; true when it held a
    // code.
    Q_INVOKABLE bool addImageFromPath(const QString& path);
    // Decodes a list of image files on a worker thread, reporting each through imagesAdded.
    Q_INVOKABLE void addImagesFromPath(const QVariantList& path);
    // The video format of the device whose width is nearest to preferredWidth (at least 1440).
    Q_INVOKABLE QCameraFormat optimalFormat(const QCameraDevice& device, double preferredWidth) const;

    // The index of the width nearest to max(preferredWidth, 1440), the first of equal ones; -1 when
    // none is closer than 100000.
    static int optimalWidthIndex(const QList<int>& widths, double preferredWidth);

signals:
    void codeDetected(QByteArray data);
    void processorChanged();
    void enabledChanged();
    void errorChanged();
    void imagesAdded(int current, int total, bool detected);

private slots:
    void onVideoFrameChanged(const QVideoFrame& frame);

private:
    void frameLoop();
    void decodeFrame();
    bool decodeImage(const uchar* grey, int width, int height);
    // Loads an image file and decodes it; false when it could not be loaded or held no code.
    bool decodeFile(const QString& path);
    void decodeList(const QVariantList& list);
    void setError(int value);
    void imageWorkerEnded();

    std::atomic<bool> frameBusy{ false };
    std::atomic<bool> stopRequested{ false };
    QThread* frameThread = nullptr;
    // The standard library's locks, which thread checkers see through.
    std::mutex waitMutex;
    std::mutex decodeMutex;
    std::condition_variable frameSignal;
    bool frameReady = false; // guarded by waitMutex
    QPointer<QRProcessor> processor_;
    QByteArray frameBytes;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameBytesPerLine = 0;
    bool frameBottomToTop = false;
    QVideoFrameFormat::PixelFormat framePixelFormat = QVideoFrameFormat::Format_Invalid;
    QPointer<QVideoSink> videoSink;
    std::vector<uchar> grey; // the frame loop's
    QRCodeReaders readers; // guarded by decodeMutex
    std::atomic<bool> enabled{ true };
    std::atomic<int> error_{ 0 };
    // Image-list workers launched and not yet ended.
    std::mutex workersMutex;
    std::condition_variable workersEnded;
    int imageWorkers = 0;
};
