// The backend's history operations: the history of addresses (with the Etherscan client asked at
// the same time for Ethereum ERC-20 tokens), one transaction, and the status of transactions.
#include "web/WebServiceHalvern.h"

#include "codec/JsonBody.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/HalvernRecords.h"
#include "web/HttpAsioClientMulti.h"

#include <tamberlib/StatusWords.h>

#include <atomic>
#include <cstring>

namespace tamber {

namespace {

using Json = rapidjson::Value;

// Reads transaction history, single transactions and transaction states from the backend, unless a
// delegate client is set for the type and operation. For Ethereum ERC-20 tokens the history call
// also starts a worker thread that asks the Etherscan client, then fetches the backend's records,
// and at the end merges both lists or gives the worker up. Caller and worker share a sideRequestS,
// which outlives the call if the worker is abandoned. sideLock_ guards the lists of abandoned
// workers and running request groups and the flag that stops new workers.
constexpr size_t kBatchText = 1900;
constexpr uint32_t kTestnetBit = 0x40000000;

bool IsEthereumErc20(walletTypeE type)
{
    // Both conditions are needed: the kind bits tell an ERC-20 token, and the parent type excludes
    // such tokens on other chains. The testnet bit is masked, so Ethereum test networks count too.
    return (type & WTM_kind) == (CCT_Erc20 & WTM_kind)
        && (static_cast<uint32_t>(parentType(type)) & ~kTestnetBit) == WT_ethereum;
}

// The next batch of addresses from position next on: each address and a comma until the text
// reaches the limit (the address crossing it stays in); empty addresses are skipped.
std::string NextBatch(const std::vector<std::string>& addresses, size_t& next)
{
    std::string batch;
    // The length is tested before an address is added. With 42-character addresses each entry
    // takes 43: after 44 of them the text has 1892 characters, so a 45th still goes in, and the
    // batch ends at 1934 once the last comma is removed.
    while (next < addresses.size() && batch.size() < kBatchText) {
        const std::string& address = addresses[next++];
        if (address.empty())
            continue;
        batch += address;
        batch += ',';
    }
    if (!batch.empty())
        batch.pop_back();
    return batch;
}

} // namespace

// What a history call and its side request share: written by the worker, read by the caller
// after the join; status and abandoned are touched by both while the worker runs.
struct WebServiceHalvern::sideRequestS {
    std::vector<transactionDataS> records;
    std::string sourceInfo;
    // The starting value doubles as the mark for a worker still running; SideRequestMerge waits
    // for it to change.
    std::atomic<uint16_t> status{ EC_PREVIOUS_COMMAND_NOT_COMPLETED };
    std::atomic<bool> abandoned{ false };
    // Set as the worker's last step, so a join after seeing it true hardly waits.
    std::atomic<bool> done{ false };
    uint64_t group = HttpAsioClientMulti::NewRequestGroup();
    std::chrono::steady_clock::time_point started;
};

uint16_t WebServiceHalvern::SideRequestStart(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& contract, sideWorkerS* worker)
{
    std::lock_guard lock(sideLock_);
    // Workers called off earlier and done since are joined here.
    for (auto it = abandonedWorkers_.begin(); it != abandonedWorkers_.end();) {
        // Only finished workers are joined, so a new history call is not held up by an old request
        // that is still ending.
        if (it->state->done) {
            it->thread.join();
            it = abandonedWorkers_.erase(it);
        } else {
            ++it;
        }
    }
    // Tested under the same lock that later adds the group to runningGroups_. FinishSideRequests
    // therefore either finds the group there to cancel or has already set the flag that prevents
    // the start.
    if (sideFinished_ || !etherScan_)
        return EC_CONDITIONS_NOT_SATISFIED;
    auto state = std::make_shared<sideRequestS>();
    WebService* explorer = etherScan_;
    try {
        // The thread works on its own copies of the addresses and contract and shares ownership of
        // state, because it may go on after the history call has returned. explorer is a bare
        // pointer, so that client must outlive the worker.
        worker->thread = std::thread([explorer, type, addresses, contract, state] {
            HttpAsioClientMulti::GroupScope scope(state->group);
            HttpAsioClientMulti::BodyLimitScope limit(HttpAsioClientMulti::kMaxLargeBodyBytes);
            const uint16_t status = explorer->Transactions(
                type, addresses, &state->records, contract.c_str(), &state->sourceInfo);
            // The records are complete before the status is published. An abandoned worker leaves
            // the status alone, as nobody waits for it any more.
            if (!state->abandoned)
                state->status = status;
            state->done = true;
        });
    } catch (const std::system_error&) {
        return EC_CONDITIONS_NOT_SATISFIED; // no thread: the backend's records only
    }
    state->started = sideRequestClock();
    runningGroups_.insert(state->group);
    worker->state = std::move(state);
    return EC_NO_ERROR;
}

void WebServiceHalvern::SideRequestAbandon(sideWorkerS& worker)
{
    // A worker that was never started, for another type or after a failed start, has no thread, so
    // the call does nothing.
    if (!worker.thread.joinable())
        return;
    // The flag is set before the cancel, so that the status of a request ended by it is not
    // normally published as a result.
    worker.state->abandoned = true;
    HttpAsioClientMulti::Instance()->CancelGroup(worker.state->group);
    std::lock_guard lock(sideLock_);
    runningGroups_.erase(worker.state->group);
    // The thread is handed over instead of joined, which lets the caller return at once; a
    // std::thread destroyed while joinable would end the program.
    abandonedWorkers_.push_back(std::move(worker));
}

void WebServiceHalvern::SideRequestMerge(
    sideWorkerS& worker, std::vector<transactionDataS>* records, std::string* sourceInfo)
{
    if (!worker.thread.joinable())
        return;
    sideRequestS& state = *worker.state;
    // The limit counts from the start of the worker and not from here, so the time spent on the
    // backend's own request is included. If that took longer than the limit, a worker still
    // running is given up without any wait.
    while (state.status == EC_PREVIOUS_COMMAND_NOT_COMPLETED
        && sideRequestClock() - state.started < sideRequestLimit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (state.status == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
        SideRequestAbandon(worker);
        return;
    }
    // Only after this join may the worker's records and source text be read, as they are not
    // atomic.
    worker.thread.join();
    {
        std::lock_guard lock(sideLock_);
        runningGroups_.erase(state.group);
    }
    HttpAsioClientMulti::Instance()->ForgetGroup(state.group);
    // A failed side request is not an error of the history call; the backend's records stand
    // alone.
    if (state.status != EC_NO_ERROR)
        return;
    bool added = false;
    for (transactionDataS& record : state.records) {
        bool known = false;
        // Hashes are compared without regard to case, and the backend's record wins over the
        // explorer's. Records added here are searched as well, so a hash repeated within the
        // explorer's list is added once.
        for (const transactionDataS& have : *records)
            if (EqualsNoCase(have.hash, record.hash)) {
                known = true;
                break;
            }
        if (known)
            continue;
        records->push_back(std::move(record));
        added = true;
    }
    // The source text changes only when the explorer contributed at least one new record;
    // otherwise it still names the backend's provider.
    if (added && sourceInfo && !state.sourceInfo.empty())
        *sourceInfo = state.sourceInfo;
}

// Stops new side requests for good, cancels those under way and waits for the workers already
// abandoned. Workers whose history call is still running are only cancelled here, and that call
// deals with them itself.
void WebServiceHalvern::FinishSideRequests()
{
    std::list<sideWorkerS> workers;
    {
        std::lock_guard lock(sideLock_);
        sideFinished_ = true;
        // Taken out of the shared list so that the waiting below happens without sideLock_.
        workers.swap(abandonedWorkers_);
        // The calls waiting for these get their answers at once (and drop them).
        for (uint64_t group : runningGroups_)
            HttpAsioClientMulti::Instance()->CancelGroup(group);
    }
    for (sideWorkerS& worker : workers) {
        // Called off again: a request the worker started since is ended too.
        while (!worker.state->done) {
            HttpAsioClientMulti::Instance()->CancelGroup(worker.state->group);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        worker.thread.join();
        HttpAsioClientMulti::Instance()->ForgetGroup(worker.state->group);
    }
}

uint16_t WebServiceHalvern::BackendHistory(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const std::string& contract, std::string* sourceInfo)
{
    const bool token = (type & WTM_kind) != 0;
    const std::string url = ChainUrl(type, "getTransactions");
    requestOptionsS options;
    options.check = BackendBodyCheck::Array;
    size_t next = 0;
    // The first pass runs even for an empty list, so that having no usable address is reported as
    // a wrong parameter. Sixty 42-character addresses take two passes, of 45 and 15.
    for (bool first = true; first || next < addresses.size(); first = false) {
        const std::string batch = NextBatch(addresses, next);
        if (batch.empty() && first)
            return EC_WRONG_PARAMETER_VALUE;
        if (batch.empty())
            break; // only empty entries were left after a full batch
        std::string body = "{ \"address\": \"" + JsonStringContents(batch) + "\"";
        if (token)
            body += ", \"contractAddress\":\"" + JsonStringContents(contract) + "\"";
        body += "}";
        backendReplyS reply = Post(url, body, options);
        // Records are appended batch by batch, so a failure in a later batch leaves those of the
        // earlier ones in the caller's list.
        if (reply.status != EC_NO_ERROR)
            return reply.status;
        for (const Json& element : reply.body->GetArray()) {
            transactionDataS record;
            // An element that cannot be parsed is skipped and does not fail the history.
            if (ParseTransactionRecord(type, element, &record))
                records->push_back(std::move(record));
        }
        const Json* metadata = JsonMember(reply.document, "metadata");
        if (sourceInfo && metadata && metadata->IsObject()) {
            if (auto provider = JsonString(*metadata, "providedBy"))
                *sourceInfo = *provider;
            const Json* cutoff = JsonMember(*metadata, "cutoffAny");
            // A default-constructed record is appended as a marker that the backend cut the
            // history off. Callers must expect such an entry among the real ones, possibly one for
            // each batch.
            if (cutoff && cutoff->IsBool() && cutoff->GetBool())
                records->push_back(transactionDataS{});
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::Transactions, type))
        return explorer->Transactions(type, addresses, records, cursor, nextCursor);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    // For tokens cursor carries the contract address, which is why it is required there, and
    // nextCursor receives the name of the data source. Neither is used for paging on the backend's
    // path.
    const std::string contract = cursor ? cursor : "";
    if ((type & WTM_kind) != 0 && contract.empty())
        return EC_WRONG_PARAMETER_VALUE;
    sideWorkerS worker;
    // Started before the backend is asked, so that both requests run side by side. The result is
    // ignored: without a worker, the merge and abandon calls below do nothing.
    if (IsEthereumErc20(type))
        SideRequestStart(type, addresses, contract, &worker);
    const uint16_t status = BackendHistory(type, addresses, records, contract, nextCursor);
    if (status != EC_NO_ERROR) {
        SideRequestAbandon(worker);
        return status;
    }
    SideRequestMerge(worker, records, nextCursor);
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::TransactionDetails, type))
        return explorer->TransactionDetails(type, id, record, sourceInfo);
    if (!record || id.empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.Text("txHash", id);
    requestOptionsS options;
    // The provider's name is written through the request options, unlike the history call, which
    // reads it from the metadata.
    options.providerName = sourceInfo;
    backendReplyS reply = Post(ChainUrl(type, "getTransactionDetails"), body.Json(), options);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    if (!reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    // An empty list: the backend knows no transaction of that id (any more).
    if (reply.body->Empty())
        return EC_RECORD_NOT_FOUND;
    // Parsed into a local first, so the caller's record stays unchanged when the element is
    // malformed.
    transactionDataS parsed;
    if (!ParseTransactionRecord(type, (*reply.body)[0], &parsed))
        return EC_WRONG_CHECKSUM;
    *record = std::move(parsed);
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::TransactionStatus, type))
        return explorer->TransactionStatus(type, ids, statuses, count);
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    // statuses is filled by position in ids, so it needs room for each of them: 3 ids with a count
    // of 2 are refused before anything is sent.
    if (count < ids.size())
        return EC_WRONG_LENGTH;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.List("txHash", ids);
    backendReplyS reply = Post(ChainUrl(type, "getTransactionStatus"), body.Json());
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // The whole array is preset, including entries beyond the ids, so a transaction the backend
    // does not mention reads as nonexistent. This happens only after a successful post; an earlier
    // error leaves the caller's array as it was.
    std::memset(statuses, TXS_nonExistant, count);
    if (!reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    for (const Json& element : reply.body->GetArray()) {
        std::string id, text;
        if (!BackendText(element, "id", &id) || !BackendText(element, "txStatus", &text))
            continue;
        const uint8_t code = txStatusFromText(text);
        // The answer is matched by id and not by order, so the backend may reorder or omit
        // transactions. A status text that is not recognised leaves the preset value in place.
        const int32_t at = FindString(ids, id, false);
        if (code != TXS_unknown && at >= 0 && uint32_t(at) < count)
            statuses[at] = code;
    }
    return EC_NO_ERROR;
}

} // namespace tamber
