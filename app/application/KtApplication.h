#pragma once
// The interface's application-services object: the clipboard, the Caps Lock warning, the output
// folder, links opened from outside, the inactivity lock, the network status of the last
// minute, the images the program makes (QR codes, gradients, recoloured icons), amounts, texts,
// files and printing, and pass-throughs to a few calls of the library bridge.

#include "application/KtImageProviders.h"
#include "application/NetworkStatusBook.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QByteArray>
#include <QColor>
#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>

class QApplication;
class QClipboard;
class QPrinter;
class QQmlEngine;
class KtCurrencies;
class KtCustomNetworks;
class KtDevices;
class KtLib;
class KtNativeEventFilter;
class KtSettings;
class TamberLibData;

class KtApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    Q_PROPERTY(bool isRelease READ isRelease CONSTANT)
    Q_PROPERTY(QString writableLocation READ writableLocation NOTIFY writableLocationChanged)
    Q_PROPERTY(KtInfo::NetworkStatusE networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(QVariantList failedCurrencies READ failedCurrencies NOTIFY failedCurrenciesChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(bool capsEnabled READ capsEnabled NOTIFY capsEnabledChanged)
    Q_PROPERTY(QString openedLinkUrl READ openedLinkUrl WRITE setOpenedLinkUrl NOTIFY openedLinkUrlChanged)
    Q_PROPERTY(KtInfo::OSTypeE currentOS READ currentOS CONSTANT)

public:
    KtApplication(KtLib *bridge, QApplication *application, QQmlEngine *engine, KtSettings *settings,
        KtDevices *devices, KtCurrencies *currencies, KtCustomNetworks *customNetworks, TamberLibData *root,
        QObject *parent = nullptr);
    ~KtApplication() override;

    static KtApplication *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtApplication>::create(engine, scriptEngine);
    }

    QString clipboard() const;
    void setClipboard(const QString &text);
    bool isRelease() const { return true; }
    // The output folder as a file URL; the first read of a run with none known asks for it.
    QString writableLocation();
    KtInfo::NetworkStatusE networkStatus() const { return network_.status(); }
    QVariantList failedCurrencies() const { return network_.failedCurrencies(); }
    QString versionNumber() const;
    Q_INVOKABLE bool capsEnabled() const { return capsEnabled_; }
    QString openedLinkUrl() const { return openedLinkUrl_; }
    void setOpenedLinkUrl(const QString &link);
    KtInfo::OSTypeE currentOS() const { return KtInfo::OST_Linux; }

    // Texts.
    Q_INVOKABLE void wipe(QVariant value);
    // Printing.
    Q_INVOKABLE bool printerAvailable();
    Q_INVOKABLE void print(QVariant image);
    Q_INVOKABLE void clearImageArray();
    Q_INVOKABLE void appendToImageArray(QVariant image);
    Q_INVOKABLE void printImageArray();
    // Generated images.
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor = QColor(Qt::black), int idx = 0);
    Q_INVOKABLE bool makeGradient(
        int width, int height, double rotation, QString fromCol, QString toCol, bool dithered, QString id);
    Q_INVOKABLE void refreshCaps();
    Q_INVOKABLE void debugLog(KtInfo::DebugLevelE level, QString message);
    // Sends the whole current log (none when only the ticket is checked) to the maker's backend;
    // the answer comes as debugLogSubmitted.
    Q_INVOKABLE void submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket);
    Q_INVOKABLE KtInfo::DebugLevelE logLevel();
    Q_INVOKABLE bool isInputValid(KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, QString input);
    Q_INVOKABLE KtInfo::AddressTypeE addressType(uchar device, KtInfo::WalletTypeE walletType, QString address);
    Q_INVOKABLE QString addressToType(uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID,
        KtInfo::AddressTypeE newType, QString extraData);
    Q_INVOKABLE void selectAndWriteToFiles(QVariantMap files);
    Q_INVOKABLE bool writeToFile(QString file, QByteArray data);
    Q_INVOKABLE QByteArray readFromFile(QString file);
    Q_INVOKABLE QByteArray imageToFileData(QVariant image, QString format);
    Q_INVOKABLE QString shortcutName(QKeySequence::StandardKey shortcut);
    Q_INVOKABLE KtInfo::BaseTypeE baseType(KtInfo::WalletTypeE x);
    Q_INVOKABLE KtInfo::WalletTypeE parentType(KtInfo::WalletTypeE x);
    Q_INVOKABLE QString cachedMapping(QString token, QStringList available);
    Q_INVOKABLE void terminateCurrentAction();
    Q_INVOKABLE QString amountToString(KtAmount amount, int base);
    Q_INVOKABLE void suspendInactiveTimeout(bool suspend);
    Q_INVOKABLE bool isMobile() { return false; }
    Q_INVOKABLE void keepAppAlive(bool alive);
    Q_INVOKABLE void getNewWritableLocation();
    Q_INVOKABLE QByteArray stringToArray(QString text, KtInfo::TextEncodingTypeE encoding);
    Q_INVOKABLE QString arrayToString(QByteArray array, KtInfo::TextEncodingTypeE encoding);
    Q_INVOKABLE KtAmount add256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount add256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount sub256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount sub256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount mul256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount mul256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount div256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount div256(KtAmount left, qulonglong right);
    Q_INVOKABLE int compare256(KtAmount left, KtAmount right);
    Q_INVOKABLE int compare256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount min256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount max256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount abs256(KtAmount val);
    Q_INVOKABLE bool isNegative256(KtAmount value);
    Q_INVOKABLE bool isValidAmount(KtAmount value);
    Q_INVOKABLE void fakeEvent();
    Q_INVOKABLE Qt::KeyboardModifiers keyboardModifiers();
    Q_INVOKABLE void requestCameraPermision();
    Q_INVOKABLE QVariantMap safeAreaMargins();

    KtNativeEventFilter *nativeEventFilter() const { return filter_; }
    // The caches the QR producers fill ("backup", "mobileQr") besides the two of this object.
    ImageCache &backupImages() { return backupImages_; }
    ImageCache &qrImages() { return qrImages_; }
    ImageCache &gradientImages() { return gradientImages_; }
    ImageCache &mobileQrImages() { return mobileQrImages_; }

    // Tests: the length of a minute of the inactivity timer in milliseconds (60000) and the clock
    // of the network window.
    static void setMinuteLength(int milliseconds);
    void setNetworkClock(NetworkStatusBook::Clock clock);
    bool inactivityTimerActive() const { return inactivity_.isActive(); }
    int inactivityInterval() const { return inactivity_.interval(); }

signals:
    void clipboardChanged();
    void networkStatusChanged();
    void failedCurrenciesChanged();
    void writableLocationChanged();
    void capsEnabledChanged();
    void openedLinkUrlChanged();
    void appInactiveTimeout();
    void cameraPermitted(bool permitted);
    void debugLogSubmitted(KtInfo::ErrorCodeE err, QString ticketId, bool testOnly);
    void selectAndWriteToFilesResult(QStringList files, bool success);

public slots:
    void onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, QString description,
        KtInfo::WalletTypeE walletType);
    void onCapsLockPressed(bool isPressed);
    void onPowerResumed();
    void onSettingChanged(QString key, QVariant value);
    void onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar device);
    void onUrlOpened(QByteArray url);
    void onLanguageChanged();

private:
    void onWritableLocation(const QString &location);
    void onClipboardChanged(int mode);
    void onStillActive();
    void startInactivity(quint32 minutes);
    void printImages(const QVariantList &images);

    KtLib *lib_ = nullptr;
    KtSettings *settings_ = nullptr;
    KtCurrencies *currencies_ = nullptr;
    TamberLibData *root_ = nullptr;
    QClipboard *clipboard_ = nullptr;
    KtNativeEventFilter *filter_ = nullptr;
    QString lastClipboard_;
    QString openedLinkUrl_;
    QString writableLocation_;
    std::atomic<bool> writableLocationAsked_{ false };
    bool capsEnabled_ = false;
    QTimer inactivity_;

    ImageCache backupImages_;
    ImageCache qrImages_;
    ImageCache gradientImages_;
    ImageCache mobileQrImages_;
    NetworkStatusBook network_;
    QVariantList printList_;
    QMap<QString, QString> mappings_;
    qint32 mappingCounter_ = 0;
};
