#pragma once
// The known EVM chains that the backend publishes, and the state of the RPC endpoints of the chain
// the custom-network screen has picked: while that chain is selected every endpoint gets an
// eth_blockNumber probe every 10 s, and the answers rank the endpoints (answering and level with
// the highest block, behind, unresponsive; then by latency).
//
// A probe is known by its downloader: the chain, the URL and the monotonic send time stay here, so
// latency and chain never come from what the endpoint echoes. One probe per endpoint is in flight;
// a probe ends after 8 s or 64 KiB of reply. GUI thread only, but the rows are read under the lock.

#include "models/KtItemModel.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QRecursiveMutex>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Downloader;
class KtLib;

class KtChainList : public KtItemModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("The application provides KtChainList")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    static constexpr int kProbeIntervalMs = 10000;
    static constexpr int kProbeTimeoutMs = 8000;
    static constexpr qint64 kProbeMaxReply = 64 * 1024;

    explicit KtChainList(KtLib *bridge);
    ~KtChainList() override;

    static KtChainList *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtChainList>::create(engine, scriptEngine);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index) const { return data(index, Qt::DisplayRole); }
    QList<int> numericRoles() const override { return {259, 261}; }
    QList<int> boolRoles() const override { return {262}; }

    bool refreshing() const { return refreshCount_.loadAcquire() != 0; }

    Q_INVOKABLE void refreshChainList();
    Q_INVOKABLE void autoRefreshRpcInfo(qlonglong chainId, bool enable);

    // The height a probe reply gives: the low 64 bits of its string "result", 0 without one; false
    // when the reply is no JSON object.
    static bool replyHeight(const QByteArray &reply, quint64 *height);
    // Probes in flight (tests).
    int pendingProbeCount() const;
    // The probe timer's period (tests shorten it).
    void setProbeInterval(int ms) { rpcRefresher_.setInterval(ms); }

signals:
    void refreshingChanged();

private slots:
    void onEvmChainListFetched(KtInfo::ErrorCodeE err, const QList<KtInfo::evmChainInfoS> &chainInfo);
    void onRpcRefresherTimeout();
    void onRpcRequestDone(QNetworkReply::NetworkError finished, const QString &address);

private:
    struct Probe {
        qint64 chainId = -1;
        QString url;
        QByteArray id;
        QElapsedTimer sent;
    };

    KtLib *lib_;
    QHash<Downloader *, Probe> pendingProbes_;
    QList<KtInfo::evmChainInfoS> chains_;
    mutable QRecursiveMutex mutex_;
    QAtomicInt refreshCount_ = 0;
    QTimer rpcRefresher_;
    qint64 selectedChainId_ = -1;
};
