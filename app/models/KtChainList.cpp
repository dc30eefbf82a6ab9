/*
 * Models the EVM chains received from the bridge and measures the RPC endpoints of one selected
 * chain. autoRefreshRpcInfo() picks the chain and runs the timer; a tick sends JSON-RPC probes
 * through Downloader objects and notes them in pendingProbes_. onRpcRequestDone() takes the note
 * back, finds chain and endpoint by value and ranks that chain's endpoints anew. Both look the
 * chain up afresh, because onEvmChainListFetched() may have replaced the whole list in between.
 */
#include "models/KtChainList.h"

#include "models/EndpointUrl.h"

#include "bridge/KtLib.h"
#include "services/Downloader.h"

#include <QDateTime>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <algorithm>

namespace {

// numericRoles() and boolRoles() in the header name these by value: 259 is ChainIdRole, 261
// DecimalsRole and 262 TestnetRole. Inserting or reordering entries ahead of them would shift
// those numbers.
enum Role { NameRole = 257, ShortNameRole, ChainIdRole, ChainIdStringRole, DecimalsRole, TestnetRole, StatusRole,
    RpcRole, ExplorerRole };

// Endpoints level with the highest block within this many blocks answer as up to date.
constexpr quint64 kBehindBlocks = 5;

} // namespace

KtChainList::KtChainList(KtLib *bridge)
    : KtItemModel({{NameRole, "name"}, {ShortNameRole, "shortName"}, {ChainIdRole, "chainId"},
          {ChainIdStringRole, "chainIdString"}, {DecimalsRole, "decimals"}, {TestnetRole, "testnet"},
          {StatusRole, "status"}, {RpcRole, "rpc"}, {ExplorerRole, "explorer"}})
    , lib_(bridge)
{
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    rpcRefresher_.setInterval(kProbeIntervalMs);
    if (lib_)
        connect(lib_, &KtLib::evmChainListFetched, this, &KtChainList::onEvmChainListFetched, Qt::QueuedConnection);
    connect(&rpcRefresher_, &QTimer::timeout, this, &KtChainList::onRpcRefresherTimeout, Qt::QueuedConnection);
}

KtChainList::~KtChainList()
{
    rpcRefresher_.stop();
    if (lib_)
        disconnect(lib_, nullptr, this, nullptr);
    disconnect(&rpcRefresher_, nullptr, this, nullptr);
    QMutexLocker locker(&mutex_);
    const QList<Downloader *> probes = pendingProbes_.keys();
    pendingProbes_.clear();
    for (Downloader *probe : probes) {
        // Disconnected first, so that aborting cannot call back into onRpcRequestDone() while this
        // object is being torn down.
        disconnect(probe, nullptr, this, nullptr);
        probe->abort();
        probe->deleteLater();
    }
}

int KtChainList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(chains_.size());
}

QVariant KtChainList::data(const QModelIndex &index, int role) const
{
    QMutexLocker locker(&mutex_);
    if (!index.isValid() || index.row() < 0 || index.row() >= chains_.size())
        return {};
    const KtInfo::evmChainInfoS &chain = chains_.at(index.row());
    switch (role) {
    case NameRole:
        return chain.name;
    case ShortNameRole:
        return chain.shortName;
    case ChainIdRole:
        return chain.chainId;
    case ChainIdStringRole:
        return chain.chainIdString;
    case DecimalsRole:
        return chain.decimals;
    case TestnetRole:
        return chain.testnet;
    case StatusRole:
        return uint(chain.status);
    case RpcRole: {
        QVariantList list;
        for (const KtInfo::evmRpcInfoS &rpc : chain.rpc)
            list.append(QVariantMap{{QStringLiteral("url"), rpc.url},
                {QStringLiteral("blockHeight"), quint64(rpc.blockHeight)}, {QStringLiteral("latency"), rpc.latency},
                {QStringLiteral("status"), QVariant::fromValue(rpc.status)}});
        return list;
    }
    case ExplorerRole: {
        QVariantList list;
        for (const auto &[name, url] : chain.explorer)
            list.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("url"), url}});
        return list;
    }
    default:
        return {};
    }
}

void KtChainList::refreshChainList()
{
    // The old value is returned, so only the step from 0 to 1 is announced. Two overlapping
    // refreshes count 0, 1, 2 and back to 0, with one signal at the start and one when the last
    // answer arrives.
    if (refreshCount_.fetchAndAddOrdered(1) == 0)
        emit refreshingChanged();
    if (lib_ && !lib_->isFinishing())
        lib_->EvmChainList();
}

void KtChainList::autoRefreshRpcInfo(qlonglong chainId, bool enable)
{
    // -1 keeps the chain chosen before, so a caller can pause and resume without naming it again.
    if (chainId != -1)
        selectedChainId_ = chainId;
    rpcRefresher_.stop();
    if (!enable)
        return;
    // The first round goes out at once instead of after a full interval. Disabling stops new
    // rounds only; probes already sent still deliver their result.
    onRpcRefresherTimeout();
    rpcRefresher_.start();
}

int KtChainList::pendingProbeCount() const
{
    QMutexLocker locker(&mutex_);
    return int(pendingProbes_.size());
}

void KtChainList::onEvmChainListFetched(KtInfo::ErrorCodeE err, const QList<KtInfo::evmChainInfoS> &chainInfo)
{
    // On an error the earlier rows stay as they are; a successful but empty answer leaves the list
    // empty.
    if (err == KtInfo::EC_NO_ERROR) {
        QMutexLocker locker(&mutex_);
        if (!chains_.isEmpty()) {
            beginRemoveRows({}, 0, int(chains_.size()) - 1);
            chains_.clear();
            endRemoveRows();
        }
        if (!chainInfo.isEmpty()) {
            beginInsertRows({}, 0, int(chainInfo.size()) - 1);
            chains_ = chainInfo;
            endInsertRows();
        }
    }
    if (refreshCount_.fetchAndAddOrdered(-1) == 1)
        emit refreshingChanged();
}

void KtChainList::onRpcRefresherTimeout()
{
    QMutexLocker locker(&mutex_);
    const auto chain = std::find_if(chains_.cbegin(), chains_.cend(),
        [this](const KtInfo::evmChainInfoS &c) { return c.chainId == selectedChainId_; });
    if (chain == chains_.cend())
        return;
    for (const KtInfo::evmRpcInfoS &rpc : chain->rpc) {
        // One probe per endpoint in flight: an endpoint that has not answered yet is not asked again.
        const bool inFlight = std::any_of(pendingProbes_.cbegin(), pendingProbes_.cend(),
            [&](const Probe &p) { return p.chainId == selectedChainId_ && p.url == rpc.url; });
        // Only endpoints a user could enter are asked (https, or http to this machine).
        if (inFlight || !isUsableEndpointUrl(rpc.url))
            continue;
        auto *probe = new Downloader(this);
        probe->setMaxSize(kProbeMaxReply);
        // A node the user runs on this machine speaks http.
        probe->setLoopbackHttpAllowed(true);
        connect(probe, &Downloader::downloadDone, this, &KtChainList::onRpcRequestDone);
        // entry refers into the hash, so nothing may be inserted or removed before its last use,
        // which is building the body ahead of download().
        Probe &entry = pendingProbes_[probe];
        entry.chainId = selectedChainId_;
        entry.url = rpc.url;
        // Chain id and send time in milliseconds joined by an underscore, such as 56_1000;
        // onRpcRequestDone() compares it byte for byte.
        entry.id = QByteArray::number(selectedChainId_) + '_' + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        entry.sent.start();
        // The probe is the timer's context object, so the lambda does not run if the probe is
        // destroyed first.
        QTimer::singleShot(kProbeTimeoutMs, probe, [probe] { probe->abort(); });
        const QByteArray body = QByteArrayLiteral("{\"method\":\"eth_blockNumber\", \"params\":[] , \"id\":\"") + entry.id
            + QByteArrayLiteral("\", \"jsonrpc\":\"2.0\"}");
        probe->download(rpc.url, {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}}, body);
    }
}

bool KtChainList::replyHeight(const QByteArray &reply, quint64 *height)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue result = document.object().value(QLatin1String("result"));
    *height = result.isString() ? uint256_t(std::string_view(result.toString().toLatin1().constData())).low64() : 0;
    return true;
}

void KtChainList::onRpcRequestDone(QNetworkReply::NetworkError finished, const QString &)
{
    auto *probe = qobject_cast<Downloader *>(sender());
    QMutexLocker locker(&mutex_);
    const auto found = pendingProbes_.constFind(probe);
    if (!probe || found == pendingProbes_.constEnd())
        return;
    // Copied because erasing the entry destroys what found points to. The downloader is still
    // emitting its signal here, hence deleteLater() rather than delete.
    const Probe sent = *found;
    pendingProbes_.erase(found);
    probe->deleteLater();

    quint64 height = 0;
    // A failed probe leaves the endpoint's earlier height, latency and status as they were.
    if (finished != QNetworkReply::NoError || !replyHeight(probe->receivedData(), &height))
        return;
    // The reply must carry the id this probe sent; the latency is our own measure.
    const QJsonValue id = QJsonDocument::fromJson(probe->receivedData()).object().value(QLatin1String("id"));
    if (!id.isString() || id.toString().toLatin1() != sent.id)
        return;
    const qint64 latency = sent.sent.elapsed();

    const auto chain = std::find_if(chains_.begin(), chains_.end(),
        [&](const KtInfo::evmChainInfoS &c) { return c.chainId == sent.chainId; });
    if (chain == chains_.end())
        return;
    auto &rpcs = chain->rpc;
    const auto endpoint = std::find_if(rpcs.begin(), rpcs.end(), [&](const KtInfo::evmRpcInfoS &r) { return r.url == sent.url; });
    if (endpoint == rpcs.end())
        return;
    endpoint->blockHeight = qint64(height);
    endpoint->latency = latency;
    quint64 top = 0;
    for (const KtInfo::evmRpcInfoS &r : rpcs)
        top = std::max(top, quint64(r.blockHeight));
    for (KtInfo::evmRpcInfoS &r : rpcs) {
        // top is the maximum of these same heights, so the unsigned difference cannot wrap. With
        // heights 100, 96 and 95 the differences are 0, 4 and 5: the first two are OK, the third
        // is Behind, or Unresponsive if its latency is still -1.
        if (top - quint64(r.blockHeight) < kBehindBlocks)
            r.status = KtInfo::ERS_OK;
        else
            r.status = r.latency == -1 ? KtInfo::ERS_Unresponsive : KtInfo::ERS_Behind;
    }
    // Ascending status, then latency; ties keep their order. The sort moves elements, so endpoint
    // may name another one afterwards, while chain stays valid.
    std::stable_sort(rpcs.begin(), rpcs.end(), [](const KtInfo::evmRpcInfoS &a, const KtInfo::evmRpcInfoS &b) {
        return a.status != b.status ? a.status < b.status : a.latency < b.latency;
    });
    // Worked out while the list is still locked; the lock is then released before dataChanged()
    // runs its slots.
    const QModelIndex row = index(int(chain - chains_.begin()));
    locker.unlock();
    emit dataChanged(row, row, {RpcRole});
}
