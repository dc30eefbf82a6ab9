#include "application/KtApplication.h"

#include "application/InterfaceUtilities.h"
#include "application/KtNativeEventFilter.h"
#include "application/StartupOptions.h"
#include "application/TamberLibData.h"
#include "bridge/KtLib.h"
#include "platform/CapsLockState.h"
#include "services/KtSettings.h"
#include "models/KtCurrencies.h"
#include "types/WalletTypeTable.h"

#include <QApplication>
#include <QClipboard>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQmlEngine>
#include <QUrl>

namespace {

std::atomic<int> minuteLength{ 60000 };

} // namespace

KtApplication::KtApplication(KtLib *bridge, QApplication *application, QQmlEngine *engine, KtSettings *settings,
    KtDevices *, KtCurrencies *currencies, KtCustomNetworks *, TamberLibData *root, QObject *parent)
    : QObject(parent)
    , lib_(bridge)
    , settings_(settings)
    , currencies_(currencies)
    , root_(root)
    , clipboard_(QGuiApplication::clipboard())
{
    inactivity_.setSingleShot(true);
    if (lib_) {
        connect(lib_, qOverload<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString, KtInfo::WalletTypeE>(
                          &KtLib::networkStatus),
            this, &KtApplication::onNetworkStatus);
    }
    if (clipboard_) {
        lastClipboard_ = clipboard_->text(QClipboard::Clipboard);
        connect(clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) { onClipboardChanged(mode); });
    }
    connect(&inactivity_, &QTimer::timeout, this, &KtApplication::appInactiveTimeout);

    if (engine) {
        engine->addImageProvider(QStringLiteral("backup"), new BackupImageProvider(&backupImages_));
        engine->addImageProvider(QStringLiteral("qr"), new BackupImageProvider(&qrImages_));
        engine->addImageProvider(QStringLiteral("gradients"), new BackupImageProvider(&gradientImages_));
        engine->addImageProvider(QStringLiteral("mobileQr"), new BackupImageProvider(&mobileQrImages_));
        engine->addImageProvider(
            QStringLiteral("cryptoIcons"), new CryptoImageProvider(QStringLiteral(":/cryptoIcons/Images/crypto/"), true));
        engine->addImageProvider(
            QStringLiteral("icons"), new CryptoImageProvider(QStringLiteral(":/Icons/Common/Images/Icons/"), false));
    }

    filter_ = new KtNativeEventFilter;
    if (application)
        application->installEventFilter(filter_);
    capsEnabled_ = capslock::isOn();
    connect(filter_, &KtNativeEventFilter::capsPressed, this, &KtApplication::onCapsLockPressed, Qt::DirectConnection);
    connect(filter_, &KtNativeEventFilter::powerResumed, this, &KtApplication::onPowerResumed);
    connect(filter_, &KtNativeEventFilter::urlOpened, this, &KtApplication::onUrlOpened);
    connect(filter_, &KtNativeEventFilter::selectAndWriteToFilesResult, this,
        &KtApplication::selectAndWriteToFilesResult);
    connect(filter_, &KtNativeEventFilter::appStillActive, this, &KtApplication::onStillActive);
    connect(filter_, &KtNativeEventFilter::writableLocation, this, &KtApplication::onWritableLocation);

    if (settings_)
        connect(settings_, &KtSettings::settingChanged, this, &KtApplication::onSettingChanged);
    if (lib_) {
        connect(lib_, &KtLib::globalPinEntered, this, &KtApplication::onGlobalPinEntered);
        connect(lib_, &KtLib::debugLogSubmitted, this, &KtApplication::debugLogSubmitted);
    }
}

KtApplication::~KtApplication()
{
    if (lib_)
        lib_->disconnect(this);
    if (settings_)
        settings_->disconnect(this);
    filter_->disconnect(this);
    delete filter_;
}

// ---- properties ----

QString KtApplication::clipboard() const
{
    return clipboard_ ? clipboard_->text(QClipboard::Clipboard) : QString();
}

void KtApplication::setClipboard(const QString &text)
{
    if (clipboard_ && clipboard_->text(QClipboard::Clipboard) != text)
        clipboard_->setText(text, QClipboard::Clipboard);
}

void KtApplication::onClipboardChanged(int mode)
{
    if (mode != QClipboard::Clipboard)
        return;
    const QString text = clipboard_->text(QClipboard::Clipboard);
    if (text == lastClipboard_)
        return;
    lastClipboard_ = text;
    emit clipboardChanged();
}

QString KtApplication::versionNumber() const
{
    return programVersionText();
}

void KtApplication::setOpenedLinkUrl(const QString &link)
{
    openedLinkUrl_ = link;
    emit openedLinkUrlChanged();
}

void KtApplication::onUrlOpened(QByteArray url)
{
    if (const auto text = ui_utils::openedLinkText(url))
        setOpenedLinkUrl(*text);
}

void KtApplication::onLanguageChanged()
{
}

QString KtApplication::writableLocation()
{
    if (writableLocation_.isEmpty() && !writableLocationAsked_.exchange(true))
        filter_->selectWritableLocation(settings_, false);
    return writableLocation_;
}

void KtApplication::getNewWritableLocation()
{
    filter_->selectWritableLocation(settings_, true);
}

void KtApplication::onWritableLocation(const QString &location)
{
    writableLocationAsked_ = true;
    if (location == writableLocation_)
        return;
    writableLocation_ = location;
    emit writableLocationChanged();
}

void KtApplication::refreshCaps()
{
    onCapsLockPressed(capslock::isOn());
}

void KtApplication::onCapsLockPressed(bool isPressed)
{
    if (isPressed == capsEnabled_)
        return;
    capsEnabled_ = isPressed;
    emit capsEnabledChanged();
}

void KtApplication::onPowerResumed()
{
}

// ---- inactivity lock ----

void KtApplication::setMinuteLength(int milliseconds)
{
    minuteLength = milliseconds;
}

void KtApplication::startInactivity(quint32 minutes)
{
    if (minutes == 0) {
        inactivity_.stop();
        return;
    }
    const qint64 interval = qint64(minutes) * minuteLength;
    inactivity_.start(int(std::min<qint64>(interval, std::numeric_limits<int>::max())));
}

void KtApplication::onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar)
{
    if (err != KtInfo::EC_NO_ERROR)
        return;
    startInactivity(settings_ ? settings_->inactivityTimeoutMinutes() : 0);
}

void KtApplication::onStillActive()
{
    if (inactivity_.isActive())
        inactivity_.start();
}

void KtApplication::onSettingChanged(QString key, QVariant value)
{
    if (key.compare(QLatin1String("programSettings.inactivityTimeoutMinutes"), Qt::CaseInsensitive) != 0)
        return;
    const double minutes = value.toDouble();
    startInactivity(minutes >= 1 && minutes < 4294967296.0 ? quint32(minutes) : 0);
}

void KtApplication::suspendInactiveTimeout(bool suspend)
{
    if (suspend) {
        inactivity_.stop();
        return;
    }
    const quint32 minutes = settings_ ? settings_->inactivityTimeoutMinutes() : 0;
    if (minutes != 0)
        startInactivity(minutes);
}

// ---- network status ----

void KtApplication::setNetworkClock(NetworkStatusBook::Clock clock)
{
    network_.setClock(std::move(clock));
}

void KtApplication::onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, QString description,
    KtInfo::WalletTypeE walletType)
{
    const NetworkStatusBook::Result result = network_.add(status, errorCode, description, walletType);
    if (result.statusChanged)
        emit networkStatusChanged();
    if (result.failedChanged)
        emit failedCurrenciesChanged();
    if (currencies_)
        currencies_->updateNetworkStatus(result.outcomes);
}

// ---- generated images ----

bool KtApplication::makeQRCode(QString text, QColor fgColor, int idx)
{
    if (idx > 50)
        return false;
    const QImage image = qrCodeImage(text.toLatin1(), fgColor);
    if (image.isNull())
        return false;
    qrImages_.insert(QString::number(idx), image);
    return true;
}

bool KtApplication::makeGradient(
    int width, int height, double rotation, QString fromCol, QString toCol, bool dithered, QString id)
{
    if (width < 1 || height < 1)
        return false;
    const QColor from = QColor::fromString(fromCol);
    const QColor to = QColor::fromString(toCol);
    if (!from.isValid() || !to.isValid())
        return false;
    const QImage image = gradientImage(width, height, rotation, from, to, dithered);
    if (image.isNull())
        return false;
    gradientImages_.insert(id, image);
    return true;
}

// ---- debug log and library pass-throughs ----

void KtApplication::debugLog(KtInfo::DebugLevelE level, QString message)
{
    if (lib_)
        emit lib_->logIt(level, message);
}

void KtApplication::submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket)
{
    if (!lib_)
        return;
    const QByteArray log = onlyCheckTicket || !root_ ? QByteArray() : root_->currentLog();
    lib_->SubmitDebugLog(ticketId, description, log);
}

KtInfo::DebugLevelE KtApplication::logLevel()
{
    return root_ ? root_->logLevel() : KtInfo::DL_None;
}

bool KtApplication::isInputValid(KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, QString input)
{
    return lib_ && lib_->IsInputValid(lib_->currentDevice(), walletType, type, input) == KtInfo::EC_NO_ERROR;
}

KtInfo::AddressTypeE KtApplication::addressType(uchar device, KtInfo::WalletTypeE walletType, QString address)
{
    return lib_ ? lib_->AddressType(device, walletType, address) : KtInfo::AddressTypeE{};
}

QString KtApplication::addressToType(uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID,
    KtInfo::AddressTypeE newType, QString extraData)
{
    return lib_ ? lib_->AddressToType(device, walletType, sourcePublicID, newType, extraData) : QString();
}

void KtApplication::terminateCurrentAction()
{
    if (lib_)
        lib_->TerminateCurrentAction(lib_->currentDevice());
}

void KtApplication::selectAndWriteToFiles(QVariantMap)
{
    emit filter_->selectAndWriteToFilesResult({}, false);
}

// ---- texts, files and amounts ----

void KtApplication::wipe(QVariant value)
{
    ui_utils::wipe(value);
}

QString KtApplication::cachedMapping(QString token, QStringList available)
{
    if (const auto found = mappings_.constFind(token); found != mappings_.constEnd())
        return *found;
    if (available.isEmpty())
        return QString();
    const qint32 index = mappingCounter_ % qint32(available.size());
    mappings_.insert(token, available.at(index));
    mappingCounter_ = index + 1;
    return available.at(index);
}

QByteArray KtApplication::stringToArray(QString text, KtInfo::TextEncodingTypeE encoding)
{
    return ui_utils::stringToArray(text, encoding);
}

QString KtApplication::arrayToString(QByteArray array, KtInfo::TextEncodingTypeE encoding)
{
    return ui_utils::arrayToString(array, encoding);
}

bool KtApplication::writeToFile(QString file, QByteArray data)
{
    return ui_utils::writeToFile(file, data);
}

QByteArray KtApplication::readFromFile(QString file)
{
    return ui_utils::readFromFile(file);
}

QByteArray KtApplication::imageToFileData(QVariant image, QString format)
{
    return ui_utils::imageToFileData(image, format);
}

QString KtApplication::shortcutName(QKeySequence::StandardKey shortcut)
{
    return QKeySequence(shortcut).toString(QKeySequence::NativeText);
}

KtInfo::BaseTypeE KtApplication::baseType(KtInfo::WalletTypeE x)
{
    return ::baseType(quint32(x));
}

KtInfo::WalletTypeE KtApplication::parentType(KtInfo::WalletTypeE x)
{
    return ::parentType(quint32(x));
}

QString KtApplication::amountToString(KtAmount amount, int base)
{
    return ui_utils::amountToString(amount, base);
}

KtAmount KtApplication::add256(KtAmount left, KtAmount right) { return ui_utils::add256(left, right); }
KtAmount KtApplication::add256(KtAmount left, qulonglong right) { return ui_utils::add256(left, right); }
KtAmount KtApplication::sub256(KtAmount left, KtAmount right) { return ui_utils::sub256(left, right); }
KtAmount KtApplication::sub256(KtAmount left, qulonglong right) { return ui_utils::sub256(left, right); }
KtAmount KtApplication::mul256(KtAmount left, KtAmount right) { return ui_utils::mul256(left, right); }
KtAmount KtApplication::mul256(KtAmount left, qulonglong right) { return ui_utils::mul256(left, right); }
KtAmount KtApplication::div256(KtAmount left, KtAmount right) { return ui_utils::div256(left, right); }
KtAmount KtApplication::div256(KtAmount left, qulonglong right) { return ui_utils::div256(left, right); }
int KtApplication::compare256(KtAmount left, KtAmount right) { return ui_utils::compare256(left, right); }
int KtApplication::compare256(KtAmount left, qulonglong right) { return ui_utils::compare256(left, right); }
KtAmount KtApplication::min256(KtAmount left, KtAmount right) { return ui_utils::min256(left, right); }
KtAmount KtApplication::max256(KtAmount left, KtAmount right) { return ui_utils::max256(left, right); }
KtAmount KtApplication::abs256(KtAmount val) { return ui_utils::abs256(val); }
bool KtApplication::isNegative256(KtAmount value) { return ui_utils::isNegative256(value); }
bool KtApplication::isValidAmount(KtAmount value) { return value.isValid(); }

// ---- platform facts ----

void KtApplication::keepAppAlive(bool)
{
}

void KtApplication::fakeEvent()
{
}

Qt::KeyboardModifiers KtApplication::keyboardModifiers()
{
    return QGuiApplication::queryKeyboardModifiers();
}

void KtApplication::requestCameraPermision()
{
    emit cameraPermitted(true);
}

QVariantMap KtApplication::safeAreaMargins()
{
    return { { QStringLiteral("top"), 25 }, { QStringLiteral("right"), 0 }, { QStringLiteral("bottom"), 20 },
        { QStringLiteral("left"), 0 } };
}

// ---- printing ----

bool KtApplication::printerAvailable()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void KtApplication::print(QVariant image)
{
    printImages({ image });
}

void KtApplication::clearImageArray()
{
    printList_.clear();
}

void KtApplication::appendToImageArray(QVariant image)
{
    printList_.append(image);
}

void KtApplication::printImageArray()
{
    printImages(printList_);
}

void KtApplication::printImages(const QVariantList &images)
{
    const int n = int(images.size());
    if (n == 0)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, n);
    dialog.setFromTo(1, n);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins.setLeft(std::max(margins.left(), 10.0));
    margins.setTop(std::max(margins.top(), 10.0));
    margins.setRight(std::max(margins.right(), 10.0));
    margins.setBottom(std::max(margins.bottom(), 10.0));
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    int first = 1;
    int last = n;
    switch (printer.printRange()) {
    case QPrinter::AllPages:
        break;
    case QPrinter::PageRange: {
        const int to = printer.toPage();
        first = std::max(1, std::min(printer.fromPage(), n));
        last = to >= 1 && to <= n - 1 ? to : n;
        break;
    }
    default:
        last = 1;
        break;
    }
    // The range is ours to apply: the printer is not to drop pages of it again.
    printer.setFromTo(0, 0);
    printer.setPrintRange(QPrinter::AllPages);

    printer.setResolution(printer.physicalDpiX());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QSize target = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    bool drawn = false;
    for (int i = first; i <= last; ++i) {
        const QImage image = ui_utils::imageFromVariant(images.at(i - 1));
        if (drawn)
            printer.newPage();
        drawn = true;
        if (image.isNull())
            continue;
        const QImage scaled = image.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
        painter.drawImage((printer.width() - scaled.width()) / 2, 0, scaled);
    }
    painter.end();
}
