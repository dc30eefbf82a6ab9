#include "application/KtApplication.h"

#include "application/KtNativeEventFilter.h"
#include "platform/CapsLockState.h"

#include <QApplication>
#include <QUrl>

KtApplication::KtApplication(KtLib *, QApplication *application, QQmlEngine *, KtSettings *settings, KtDevices *,
    KtCurrencies *, KtCustomNetworks *, TamberLibData *, QObject *parent)
    : QObject(parent)
    , settings_(settings)
{
    filter_ = new KtNativeEventFilter;
    if (application)
        application->installEventFilter(filter_);
    capsEnabled_ = capslock::isOn();
    connect(filter_, &KtNativeEventFilter::capsPressed, this, &KtApplication::onCapsLockPressed, Qt::DirectConnection);
    connect(filter_, &KtNativeEventFilter::powerResumed, this, &KtApplication::onPowerResumed);
    connect(filter_, &KtNativeEventFilter::urlOpened, this, &KtApplication::onUrlOpened);
    connect(filter_, &KtNativeEventFilter::writableLocation, this, &KtApplication::onWritableLocation);
}

KtApplication::~KtApplication()
{
    filter_->disconnect(this);
    delete filter_;
}

void KtApplication::setOpenedLinkUrl(const QString &link)
{
    openedLinkUrl_ = link;
    emit openedLinkUrlChanged();
}

void KtApplication::onUrlOpened(QByteArray url)
{
    if (url.size() > 4096)
        return;
    for (const char c : std::as_const(url)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x09 || byte >= 0x80)
            return;
    }
    QString text = QUrl::fromPercentEncoding(url);
    if (text.startsWith(QLatin1String("kettara://")))
        text.remove(0, 10);
    setOpenedLinkUrl(text);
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
