#pragma once
// The interface's application-services object. So far it holds what the composition root wires
// and publishes, and the parts the start-up needs: links opened from outside, the output folder
// (asked for once a run), the Caps Lock state and the native event filter that feeds both.

#include "types/RootInstance.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>

class QApplication;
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
    Q_PROPERTY(QString openedLinkUrl READ openedLinkUrl WRITE setOpenedLinkUrl NOTIFY openedLinkUrlChanged)
    Q_PROPERTY(QString writableLocation READ writableLocation NOTIFY writableLocationChanged)
    Q_PROPERTY(bool capsEnabled READ capsEnabled NOTIFY capsEnabledChanged)

public:
    KtApplication(KtLib *bridge, QApplication *application, QQmlEngine *engine, KtSettings *settings,
        KtDevices *devices, KtCurrencies *currencies, KtCustomNetworks *customNetworks, TamberLibData *root,
        QObject *parent = nullptr);
    ~KtApplication() override;

    static KtApplication *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtApplication>::create(engine, scriptEngine);
    }

    QString openedLinkUrl() const { return openedLinkUrl_; }
    void setOpenedLinkUrl(const QString &link);
    // The output folder as a file URL; the first read of a run with none known asks for it.
    QString writableLocation();
    Q_INVOKABLE void getNewWritableLocation();
    bool capsEnabled() const { return capsEnabled_; }
    Q_INVOKABLE void refreshCaps();

    KtNativeEventFilter *nativeEventFilter() const { return filter_; }

signals:
    void openedLinkUrlChanged();
    void writableLocationChanged();
    void capsEnabledChanged();

public slots:
    void onUrlOpened(QByteArray url);
    void onLanguageChanged();
    void onCapsLockPressed(bool isPressed);
    void onPowerResumed();

private:
    void onWritableLocation(const QString &location);

    KtSettings *settings_ = nullptr;
    KtNativeEventFilter *filter_ = nullptr;
    QString openedLinkUrl_;
    QString writableLocation_;
    std::atomic<bool> writableLocationAsked_{ false };
    bool capsEnabled_ = false;
};
