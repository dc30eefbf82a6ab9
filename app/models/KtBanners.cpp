/*
 * Keeps a list model of banners filled through the library bridge. The constructor and a repeating
 * timer call startFetch(); the bridge answers through a queued signal to onBannersFetched(), which
 * swaps rows, images and bundle id in one locked step and then announces the change. The accessors
 * take the same lock, which is also handed to the image provider together with the image table.
 * The request count gates startFetch(), so one fetch has to be answered before a later tick can
 * ask again.
 */
#include "models/KtBanners.h"

#include <QJSEngine>

#include "bridge/KtLib.h"
#include "models/BusyState.h"
#include "services/KtSettings.h"

#include <QMutexLocker>
#include <QUrl>

namespace {

KtBanners *instance = nullptr;

const QString kImagePrefix = QStringLiteral("image://banners/");

QHash<int, QByteArray> bannerRoles()
{
    return {
        {KtBanners::NameRole, "name"},
        {KtBanners::DescriptionRole, "description"},
        {KtBanners::ImageRole, "image"},
        {KtBanners::LinkRole, "link"},
    };
}

} // namespace

KtBanners::KtBanners(KtLib *lib, KtSettings *settings, QQmlEngine *engine, const ImageProviderFactory &makeProvider)
    : KtItemModel(bannerRoles())
    , lib_(lib)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    instance = this;
    if (engine && makeProvider)
        engine->addImageProvider(QStringLiteral("banners"), makeProvider(&images_, &lock_));
    // Connected before startFetch() below, so the answer to the very first request already has a
    // receiver.
    connect(lib_, &KtLib::bannersFetched, this, &KtBanners::onBannersFetched, Qt::QueuedConnection);
    startFetch();
    connect(&updateTimer_, &QTimer::timeout, this, &KtBanners::onUpdateTimer, Qt::QueuedConnection);
    const quint32 seconds = settings ? settings->bannersUpdateSecs() : 3600;
    // Widened to 64 bits before the multiplication, since 32-bit arithmetic would wrap above
    // 4,294,967 seconds; the default of 3600 gives 3,600,000 ms.
    updateTimer_.setInterval(std::chrono::milliseconds(qint64(seconds) * 1000));
    updateTimer_.setSingleShot(false);
    updateTimer_.start();
}

KtBanners::~KtBanners()
{
    updateTimer_.disconnect(this);
    disconnect(lib_, nullptr, this, nullptr);
    updateTimer_.stop();
    // A newer instance may have taken the pointer since, so it is cleared only while it still
    // refers to this object.
    if (instance == this)
        instance = nullptr;
}

KtBanners *KtBanners::create(QQmlEngine *, QJSEngine *)
{
    // The composition root owns the instance; QML must never delete it.
    if (instance)
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

int KtBanners::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&lock_);
    return int(rows_.size());
}

int KtBanners::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KtBanners::data(const QModelIndex &index, int role) const
{
    QMutexLocker locker(&lock_);
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const bannerRowS &row = rows_[index.row()];
    switch (role) {
    case NameRole:
        return row.name;
    case DescriptionRole:
        return row.description;
    case ImageRole:
        return row.image;
    case LinkRole:
        return row.link;
    default:
        return {};
    }
}

QString KtBanners::blockId() const
{
    QMutexLocker locker(&lock_);
    return blockId_;
}

QImage KtBanners::image(const QString &key) const
{
    QMutexLocker locker(&lock_);
    return images_.value(key);
}

bool KtBanners::isOpenableLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void KtBanners::startFetch()
{
    if (refreshCount_.load() != 0)
        return;
    if (countRequest(refreshCount_, true))
        emit refreshingChanged();
    lib_->FetchBanners();
}

void KtBanners::onUpdateTimer()
{
    startFetch();
}

void KtBanners::onBannersFetched(KtInfo::ErrorCodeE err, QList<KtInfo::bannerInfoS> newBanners, QString bundleId)
{
    if (err == KtInfo::EC_NO_ERROR && bundleId != blockId()) {
        {
            // The row signals below can make attached views call rowCount() and data() on this
            // same thread, and both lock again; that works because the mutex is recursive.
            QMutexLocker locker(&lock_);
            if (!rows_.isEmpty()) {
                beginRemoveRows(QModelIndex(), 0, int(rows_.size()) - 1);
                rows_.clear();
                endRemoveRows();
            }
            images_.clear();
            if (!newBanners.isEmpty()) {
                beginInsertRows(QModelIndex(), 0, int(newBanners.size()) - 1);
                for (int k = 1; k <= newBanners.size(); ++k) {
                    const KtInfo::bannerInfoS &banner = newBanners[k - 1];
                    // Keys count from 1 and match the row's image address: newBanners[0] is stored
                    // under "1" and its row carries kImagePrefix followed by 1.
                    const QString key = QString::number(k);
                    images_.insert(key, banner.image);
                    rows_.append({banner.name, banner.description, kImagePrefix + key,
                                  isOpenableLink(banner.link) ? banner.link : QString()});
                }
                endInsertRows();
            }
            blockId_ = bundleId;
        }
        emit blockIdChanged();
    }
    // Reached on errors and unchanged bundles too, because a count left above zero would make
    // startFetch() return early from then on.
    if (countRequest(refreshCount_, false))
        emit refreshingChanged();
}
