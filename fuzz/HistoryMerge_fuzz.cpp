// History answers come from the chains' services and the maker's backend: whatever records they
// hold, reading them as rows, expanding the rows and merging them into a list must neither crash
// nor lose the list's invariants: merging an answer a second time queues nothing, and a row of a
// shown key is never queued. A backend amount text reads as a valid amount only when it is the
// number it shows. The input is read as a small program of records: a wallet type, own
// addresses, then entries drawn from a dictionary of addresses and markers.
#include "models/HistoryMerge.h"
#include "models/TransactionDecoding.h"

#include <cstdlib>
#include <string>

namespace {

struct Reader {
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint64_t number(int bytes)
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | byte();
        return v;
    }
    std::string text()
    {
        const size_t n = byte() % 24;
        std::string s;
        for (size_t i = 0; i < n && more(); ++i)
            s.push_back(char(byte()));
        return s;
    }
};

const char *const kWords[] = {"own1", "own2", "0xOwn3", "other", "registeredAddress", "deregisteredAddress", "delegatedTo", "drepDelegation",
                              "withdrawAmount", "drep_always_abstain", "APPROVE", "UNKNOWN", "TRANSFER", "TRANSFERFROM", "TRANSFEROUT",
                              "transfer", "delegatebw", "sellram", "06012c8cf97bead5deae237070f9587f8e7a266d", ""};
const quint32 kTypes[] = {0, 1, 6, 0x60000, 0x80000, 0xA0000, 0xC0000, 0xE0000, 0x100000, 0x120000, 0x140000, 0x1000000, 0x1020000, 0x23000000, 0x260E0000};

std::string word(Reader &r)
{
    const uint8_t pick = r.byte();
    if (pick >= 200)
        return r.text();
    return kWords[pick % (sizeof kWords / sizeof kWords[0])];
}

transactionIoS entry(Reader &r)
{
    transactionIoS e;
    e.address = word(r);
    e.amount = uint256_t(r.number(8)) * uint256_t(r.number(1) + 1);
    e.detail = word(r);
    e.note = r.byte() & 1 ? word(r) : r.text();
    e.index = int32_t(r.number(2));
    e.addressType = r.byte();
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader r{data, size};
    const auto type = KtInfo::WalletTypeE(kTypes[r.byte() % (sizeof kTypes / sizeof kTypes[0])]);
    QStringList own{"own1", "own2", "0xown3"};
    decodingContextS context;
    context.selectedWallets = {{type, "own1", {"own1", "own2"}}};
    context.confirmationsForConfirmed = r.byte() % 8;
    if (r.byte() & 1)
        context.replacementChainOf = [](const QString &id) { return id.startsWith(QLatin1Char('A')) ? QStringList{"A0", id} : QStringList(); };

    QList<transactionRowS> answer;
    while (r.more() && answer.size() < 64) {
        transactionDataS record;
        record.hash = r.text();
        for (int i = r.byte() % 5; i > 0; --i)
            record.inputs.push_back(entry(r));
        for (int i = r.byte() % 5; i > 0; --i)
            record.outputs.push_back(entry(r));
        record.feeUnits = r.number(8);
        record.feeUnitPrice = r.number(8);
        record.confirmations = r.number(1);
        record.time = r.number(8);
        record.nonce = r.byte() & 1 ? ~uint64_t(0) : r.number(2);
        record.status = r.byte();
        record.extraText = r.text();
        const transactionRowS row = rowFromTransactionData(record, type, own, context);
        if (row.allHashes.isEmpty())
            std::abort();
        StoredTransaction stored;
        stored.ramBytesValue = qint64(r.number(8));
        stored.netStake = qint64(r.number(8));
        stored.cpuStake = qint64(r.number(8));
        const bool withRecord = r.byte() & 1;
        answer.append(expandRow(row, withRecord ? &stored : nullptr, r.number(8), [](const QString &to) { return to; }));
    }

    QList<transactionRowS> rows;
    for (int pass = 0; pass < 2; ++pass) {
        const RowMergeIndex index(rows);
        mergeWorkS work;
        for (const transactionRowS &row : std::as_const(answer))
            mergeRow(rows, index, row, work, {});
        if (pass == 1 && !work.queued.isEmpty())
            std::abort(); // the second time every row is shown already
        for (const transactionRowS &q : std::as_const(work.queued)) {
            if (!index.find(q).isEmpty())
                std::abort();
        }
        rows.append(work.queued);
    }

    // A backend amount: valid only when the text is the number.
    const QString amountText = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(std::min<size_t>(size, 90)));
    const KtAmount amount = amountOfRecordText(amountText);
    if (amount.isValid()) {
        const bool hex = amountText.startsWith(QLatin1String("0x"));
        QString digits = hex ? amountText.mid(2) : amountText;
        // Hexadecimal text comes in whole bytes (a "0" in front of an odd digit count), so leading
        // zeros are dropped on both sides before comparing.
        QString shown = QString::fromStdString(amount.value.str(hex ? 16 : 10));
        for (QString *text : {&digits, &shown}) {
            while (text->size() > 1 && text->startsWith(QLatin1Char('0')))
                text->remove(0, 1);
        }
        if (shown.compare(digits, Qt::CaseInsensitive) != 0)
            std::abort();
    } else if (amount.value != uint256_t()) {
        std::abort();
    }
    return 0;
}
