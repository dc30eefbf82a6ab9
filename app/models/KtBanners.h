#pragma once
// The banners the maker's backend publishes for the desktop application: name, description, image
// and link of each. The list is fetched at start and then once per banner period through the
// library bridge; the rows are replaced only when the backend reports another bundle. The images
// are served to QML by an image provider under the id "banners" that reads the image table under
// the row lock, on the engine's image-loading thread.

#include "models/ImageProviderFactory.h"
#include "models/KtItemModel.h"
#include "types/KtInfo.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class KtLib;
class KtSettings;
class QJSEngine;
class QQmlImageProviderBase;

// One banner as the strip shows it.
struct bannerRowS {
    QString name;
    QString description;
    QString image; // "image://banners/" and the banner's position, from 1
    QString link; // empty unless an absolute https URL
};

class KtBanners : public KtItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("KtBanners is provided by the backend")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString blockId READ blockId NOTIFY blockIdChanged)

public:
    enum Roles { NameRole = 257, DescriptionRole, ImageRole, LinkRole };

    // Makes the provider that serves the image table; the composition root hands in the
    // application's table-backed image provider.
    using ImageProviderFactory = ::ImageProviderFactory;

    // lib (not owned) is the library bridge; settings (not owned, may be null: then an hour) gives
    // the banner period. Without an engine or a factory no image provider is registered.
    KtBanners(KtLib *lib, KtSettings *settings, QQmlEngine *engine,
              const ImageProviderFactory &makeProvider = ImageProviderFactory());
    ~KtBanners() override;

    // The instance the composition root made, for the QML singleton.
    static KtBanners *create(QQmlEngine *, QJSEngine *);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;

    bool refreshing() const { return refreshCount_.load() != 0; }
    QString blockId() const;

    // The image stored under key ("1", "2", ...), null when there is none; what the provider serves.
    QImage image(const QString &key) const;
    // Whether a banner's link may be opened: an absolute https URL with a host.
    static bool isOpenableLink(const QString &link);

signals:
    void refreshingChanged();
    void blockIdChanged();

private slots:
    void onBannersFetched(KtInfo::ErrorCodeE err, QList<KtInfo::bannerInfoS> newBanners, QString bundleId);
    void onUpdateTimer();

private:
    void startFetch();

    KtLib *lib_;
    QList<bannerRowS> rows_;
    mutable QRecursiveMutex lock_;
    std::atomic<qint32> refreshCount_{0};
    QString blockId_;
    QHash<QString, QImage> images_;
    QTimer updateTimer_;
};
