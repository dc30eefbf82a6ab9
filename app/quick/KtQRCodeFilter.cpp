/*
 * Brings camera frames and image files to one decoder, decodeImage, which emits codeDetected for
 * each code found. A frame is copied in onVideoFrameChanged, handed over through frameReady and
 * decoded in frameLoop; files go through decodeFile, either directly or from decodeList on a
 * worker. frameBusy decides which thread may touch the frame fields, waitMutex guards the
 * handover, and imageWorkers counts the lists that the destructor must wait for. The destructor
 * stops the frame loop first and the image lists after it, as both use this object.
 */
#include "quick/KtQRCodeFilter.h"

#include "bridge/WorkerSemaphore.h"
#include "bridge/WorkerTasks.h"
#include "quick/GreyConversion.h"

#include <QImage>
#include <QQmlFile>
#include <QThread>
#include <QVideoSink>

#include <climits>
#include <cstring>

KtQRCodeFilter::KtQRCodeFilter()
    : QObject(nullptr)
{
    frameThread = QThread::create([this] { frameLoop(); });
    frameThread->setObjectName(QStringLiteral("QRCodeFrames"));
    frameThread->start();
}

KtQRCodeFilter::~KtQRCodeFilter()
{
    selectVideoSink(nullptr);
    {
        // Set under the mutex so that the frame loop cannot test the flag, miss the notification
        // and then sleep for good.
        const std::lock_guard lock(waitMutex);
        stopRequested.store(true);
    }
    frameSignal.notify_all();
    frameThread->wait();
    delete frameThread;
    // Image lists that wait for a permit never start; running ones stop before their next image.
    const int dropped = workerSemaphore().dropWaiting(this);
    std::unique_lock lock(workersMutex);
    // Dropped lists will not count themselves down, so they are taken off here. With three lists
    // launched and two dropped, one is left to wait for.
    imageWorkers -= dropped;
    workersEnded.wait(lock, [this] { return imageWorkers <= 0; });
}

void KtQRCodeFilter::setProcessor(QRProcessor* processor)
{
    // Connecting the same processor twice would deliver each code to it twice.
    if (processor == processor_)
        return;
    if (processor_)
        disconnect(this, &KtQRCodeFilter::codeDetected, processor_, &QRProcessor::onCodeDetected);
    processor_ = processor;
    if (processor_)
        connect(this, &KtQRCodeFilter::codeDetected, processor_, &QRProcessor::onCodeDetected);
    emit processorChanged();
}

void KtQRCodeFilter::setEnabled(bool on)
{
    if (enabled.exchange(on) != on)
        emit enabledChanged();
}

void KtQRCodeFilter::setError(int value)
{
    // Swapping and comparing in one step lets the frame loop set this while other threads read it,
    // and signals only real changes.
    if (error_.exchange(value) != value)
        emit errorChanged();
}

void KtQRCodeFilter::selectVideoSink(QVideoSink* sink)
{
    if (videoSink)
        disconnect(videoSink, &QVideoSink::videoFrameChanged, this, &KtQRCodeFilter::onVideoFrameChanged);
    videoSink = sink;
    if (videoSink)
        connect(videoSink, &QVideoSink::videoFrameChanged, this, &KtQRCodeFilter::onVideoFrameChanged);
}

void KtQRCodeFilter::onVideoFrameChanged(const QVideoFrame& frame)
{
    // One frame in flight: the frame loop owns the frame fields until it clears frameBusy.
    if (frameBusy.exchange(true))
        return;
    const auto copyFirstPlane = [this](const QVideoFrame& mapped) {
        const uchar* bits = mapped.bits(0);
        const int bytes = bits == nullptr ? 0 : qMax(0, mapped.mappedBytes(0));
        if (frameBytes.size() != bytes)
            frameBytes.resize(bytes);
        if (bytes > 0)
            std::memcpy(frameBytes.data(), bits, std::size_t(bytes));
        // Read while the frame is still mapped, along with the bytes it describes.
        frameBytesPerLine = mapped.bytesPerLine(0);
    };
    if (frame.isMapped()) {
        copyFirstPlane(frame);
    } else {
        // Mapping changes a frame and the one received is const, so a copy of the handle is mapped
        // instead.
        QVideoFrame copy(frame);
        if (!copy.map(QVideoFrame::ReadOnly)) {
            // The frame loop is not woken for this frame, so the flag must be cleared here or
            // every later frame would be dropped.
            frameBusy.store(false);
            return;
        }
        copyFirstPlane(copy);
        copy.unmap();
    }
    frameWidth = frame.width();
    frameHeight = frame.height();
    framePixelFormat = frame.pixelFormat();
    frameBottomToTop = frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;
    {
        // Releasing this mutex also publishes the frame fields written above to the frame loop.
        const std::lock_guard lock(waitMutex);
        frameReady = true;
    }
    frameSignal.notify_all();
}

void KtQRCodeFilter::frameLoop()
{
    for (;;) {
        // Cleared at the top of each turn, once the previous frame is decoded or skipped, which
        // lets the GUI thread write the fields again.
        frameBusy.store(false);
        {
            std::unique_lock lock(waitMutex);
            frameSignal.wait(lock, [this] { return frameReady || stopRequested.load(); });
            frameReady = false;
            if (stopRequested.load())
                return;
        }
        // While disabled, frames are still taken and discarded, so frameBusy keeps being released.
        if (enabled.load())
            decodeFrame();
    }
}

void KtQRCodeFilter::decodeFrame()
{
    switch (greyconversion::fromPlane(reinterpret_cast<const uchar*>(frameBytes.constData()), frameBytes.size(),
        frameWidth, frameHeight, frameBytesPerLine, framePixelFormat, frameBottomToTop, grey)) {
    case greyconversion::Outcome::Unsupported:
        // The 1 added keeps 0 free to mean no error, even for a format whose value is 0.
        setError(int(framePixelFormat) + 1);
        return;
    case greyconversion::Outcome::NotConverted:
        // Leaves the last error value as it was.
        return;
    case greyconversion::Outcome::Converted:
        setError(0);
        decodeImage(grey.data(), frameWidth, frameHeight);
        return;
    }
}

bool KtQRCodeFilter::decodeImage(const uchar* greyImage, int width, int height)
{
    QList<QByteArray> results;
    {
        const std::lock_guard lock(decodeMutex);
        results = readers.read(greyImage, width, height);
    }
    // Emitted outside the lock: a receiver called directly may decode another image.
    for (const QByteArray& data : std::as_const(results))
        emit codeDetected(data);
    return !results.isEmpty();
}

bool KtQRCodeFilter::decodeFile(const QString& path)
{
    // Gives an empty string for a link that is neither a local file nor a resource.
    const QString file = QQmlFile::urlToLocalFileOrQrc(path);
    if (file.isEmpty())
        return false;
    const QImage image(file);
    if (image.isNull())
        return false;
    std::vector<uchar> greyImage;
    if (!greyconversion::fromImage(image, image.width(), image.height(), false, greyImage))
        return false;
    return decodeImage(greyImage.data(), image.width(), image.height());
}

bool KtQRCodeFilter::addImageFromPath(const QString& path)
{
    return decodeFile(path);
}

void KtQRCodeFilter::addImagesFromPath(const QVariantList& path)
{
    {
        // Counted before the launch, so a destructor that runs before the worker starts still
        // waits for it.
        const std::lock_guard lock(workersMutex);
        ++imageWorkers;
    }
    // The list is captured by value because the worker outlives this call. Both callbacks count
    // down, so the count stays right only if a launch runs one of them, not both.
    workertasks::launch(
        this, QStringLiteral("addImagesFromPath"),
        [this, list = path] {
            decodeList(list);
            imageWorkerEnded();
        },
        [this] { imageWorkerEnded(); });
}

void KtQRCodeFilter::decodeList(const QVariantList& list)
{
    const int total = int(list.size());
    for (int i = 0; i < total; ++i) {
        // Tested between images, so stopping waits for at most the image in hand. For three files,
        // i is reported as 0, 1 and 2 with a total of 3.
        if (stopRequested.load())
            return;
        const bool detected = decodeFile(list.at(i).toString());
        emit imagesAdded(i, total, detected);
    }
}

void KtQRCodeFilter::imageWorkerEnded()
{
    // Under the lock: once it is released the destructor may go on and free the condition.
    const std::lock_guard lock(workersMutex);
    --imageWorkers;
    workersEnded.notify_all();
}

QCameraFormat KtQRCodeFilter::optimalFormat(const QCameraDevice& device, double preferredWidth) const
{
    const QList<QCameraFormat> formats = device.videoFormats();
    QList<int> widths;
    widths.reserve(formats.size());
    for (const QCameraFormat& format : formats)
        widths.append(format.resolution().width());
    const int best = optimalWidthIndex(widths, preferredWidth);
    // A device with no formats, or none near enough, gets a default-constructed format.
    return best < 0 ? QCameraFormat() : formats.at(best);
}

int KtQRCodeFilter::optimalWidthIndex(const QList<int>& widths, double preferredWidth)
{
    qint64 target = 1440;
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    if (preferredWidth > 1440)
        target = preferredWidth >= double(INT_MAX) ? INT_MAX : qint64(int(preferredWidth));
    int best = -1;
    qint64 bestDistance = 100000;
    for (int i = 0; i < widths.size(); ++i) {
        const qint64 distance = qAbs(qint64(widths.at(i)) - target);
        // The strict comparison keeps the first of equals. For widths 640, 1280 and 1920 with 800
        // preferred, the target is 1440 and the distances are 800, 160 and 480, so the result is
        // 1.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
