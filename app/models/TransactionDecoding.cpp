/*
 * Turns a library history record into a list row in two passes, outputs first and inputs second,
 * then derives type, amount, counterparty and status from what the passes collected. The order
 * matters: outputs on own addresses mark the row as received, and an own input found afterwards
 * overrides that with sent. Chain markers and call labels seen on the way are gathered in the
 * row's delegation, function and bnbCall fields, which the small classifiers later map to a row
 * type. Status is set before the speed-up test because that test reads it. A separate strict
 * parser reads amounts given as text.
 */
#include "models/TransactionDecoding.h"

#include "models/KtTransactions.h"
#include "models/TransactionFees.h"
#include "types/AddressRules.h"
#include "types/WalletTypeTable.h"

namespace {

// Any one of these bits in a wallet type makes its rows start as a token transfer instead of as no
// call; labels on the outputs can still change that.
constexpr quint32 kCustomTokenKindBits = 0x1E000000;

bool isEvm(KtInfo::BaseTypeE base)
{
    return base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Labels match exactly, in upper case. An empty or unlisted label returns current, so an
// unlabelled output does not undo what an earlier output said; with several known labels the last
// one wins.
qint32 evmCallOfLabel(const QString &label, qint32 current)
{
    if (label == QLatin1String("APPROVE"))
        return KtInfo::ETHC_Approve;
    if (label == QLatin1String("TRANSFEROUT"))
        return KtInfo::ETHC_TransferOut;
    if (label == QLatin1String("UNKNOWN"))
        return KtInfo::ETHC_Unknown;
    if (label == QLatin1String("SAFETRANSFERFROM"))
        return KtInfo::ETHC_SafeTransferFrom;
    if (label == QLatin1String("TRANSFERFROM"))
        return KtInfo::ETHC_TransferFrom;
    if (label == QLatin1String("TRANSFER"))
        return KtInfo::ETHC_Transfer;
    return current;
}

// Action names match exactly, in lower case; a name outside the table gives the unknown type
// rather than a transfer.
KtInfo::TransactionTypeE eosTypeOfAction(const QString &action)
{
    static const QList<QPair<QLatin1String, KtInfo::TransactionTypeE>> actions{
        {QLatin1String("transfer"), KtInfo::TT_Transfer},         {QLatin1String("newaccount"), KtInfo::TT_CreateAccount},
        {QLatin1String("buyram"), KtInfo::TT_BuyRam},             {QLatin1String("delegatebw"), KtInfo::TT_NetStake},
        {QLatin1String("undelegatebw"), KtInfo::TT_NetUnstake},   {QLatin1String("buyrambytes"), KtInfo::TT_BuyRamBytes},
        {QLatin1String("sellram"), KtInfo::TT_SellRam},
    };
    for (const auto &a : actions) {
        if (action == a.first)
            return a.second;
    }
    return KtInfo::TT_Unknown;
}

KtAmount decodedValidAmount(const uint256_t& value)
{
    KtAmount a;
    a.value = value;
    a.state = KtAmount::Valid;
    return a;
}

// The Cardano marker outputs; true when the entry was one (it takes no part in the own-address tests).
bool takeCardanoMarker(const QString &address, const transactionIoS &entry, transactionRowS &row)
{
    if (address == QLatin1String("registeredAddress") || address == QLatin1String("deregisteredAddress")) {
        // The bits are added with OR because one transaction can carry several markers. A
        // registration followed by a delegation leaves both bits set, and cardanoTransactionTypeOf
        // then picks the type.
        row.delegation |= address == QLatin1String("registeredAddress") ? KtInfo::DT_Register : KtInfo::DT_Unregister;
        row.registrationAddress = text(entry.note);
        row.registrationFee = entry.amount.low64();
        return true;
    }
    if (address == QLatin1String("delegatedTo")) {
        row.delegation |= KtInfo::DT_Delegate;
        row.delegatedTo = text(entry.note);
        return true;
    }
    if (address == QLatin1String("drepDelegation")) {
        row.delegation |= KtInfo::DT_DelegateRep;
        const QString value = text(entry.note);
        // The two fixed votes are stored as a kind without an id; any other text is kept as the id
        // of the representative.
        if (value == QLatin1String("drep_always_no_confidence")) {
            row.delegatedRepresentativeType = KtInfo::DRT_NoConfidence;
        } else if (value == QLatin1String("drep_always_abstain")) {
            row.delegatedRepresentativeType = KtInfo::DRT_Abstain;
        } else {
            row.delegatedRepresentativeType = KtInfo::DRT_KeyHash;
            row.delegatedRepresentativeId = value;
        }
        return true;
    }
    return false;
}

} // namespace

// A call without a label keeps ETHC_None and lands in the default, so a plain coin payment is a
// transfer, while ETHC_Unknown has its own case and stays unknown.
KtInfo::TransactionTypeE transactionTypeOfCall(qint32 function)
{
    switch (function) {
    case KtInfo::ETHC_Approve:
        return KtInfo::TT_Approve;
    case KtInfo::ETHC_TransferOut:
        return KtInfo::TT_TransferOut;
    case KtInfo::ETHC_SafeTransferFrom:
    case KtInfo::ETHC_TransferFrom:
        return KtInfo::TT_TransferFunction;
    case KtInfo::ETHC_Unknown:
        return KtInfo::TT_Unknown;
    default:
        return KtInfo::TT_Transfer;
    }
}

KtInfo::TransactionTypeE cardanoTransactionTypeOf(qint32 delegation)
{
    // Later tests win: a DRep delegation over a deregistration over a delegation over a registration.
    // A pool delegation that also carries the wallet's vote (a first delegation abstains) stays a
    // pool delegation: that is what the user asked for.
    KtInfo::TransactionTypeE type = KtInfo::TT_Transfer;
    if (delegation & KtInfo::DT_Register)
        type = KtInfo::TT_Register;
    if (delegation & KtInfo::DT_Delegate)
        type = KtInfo::TT_Delegate;
    // The pool bit blocks the first branch but not the second. DelegateRep with Unregister gives
    // TT_DelegateDrep, whereas Delegate, DelegateRep and Unregister together give TT_Unregister.
    if ((delegation & KtInfo::DT_DelegateRep) && !(delegation & KtInfo::DT_Delegate))
        type = KtInfo::TT_DelegateDrep;
    else if (delegation & KtInfo::DT_Unregister)
        type = KtInfo::TT_Unregister;
    return type;
}

// Reads type, confirmations, nonce, status and transaction type, so the row must have all of these
// filled in before the call.
bool speedupEligible(const transactionRowS &row)
{
    const quint32 type = quint32(row.walletType);
    const KtInfo::BaseTypeE base = baseType(type);
    if (base != KtInfo::BT_bitcoin && !isEvm(base))
        return false;
    // A Bitcoin-family network's nodes replace only what signals it: not Bitcoin Cash and Dash.
    if (base == KtInfo::BT_bitcoin && !fees::replacementRule(row.walletType))
        return false;
    if (row.confirmations != 0)
        return false;
    // All bits set stands for a nonce that is not known. A replacement on these chains has to
    // reuse the nonce of the transaction it replaces, so without it nothing can be offered.
    if (isEvm(base) && row.nonce == ~quint64(0))
        return false;
    return row.status == KtInfo::TS_Pending && row.transactionType != KtInfo::TT_TransferOut;
}

KtInfo::TransactionStatusE confirmationStatusFor(const transactionRowS &row, quint64 confirmationsForConfirmed)
{
    switch (baseType(quint32(row.walletType))) {
    case KtInfo::BT_ripple:
    case KtInfo::BT_stellar:
    case KtInfo::BT_tron:
    case KtInfo::BT_eos:
    case KtInfo::BT_cardano:
    case KtInfo::BT_bnb:
    case KtInfo::BT_solana:
    case KtInfo::BT_cryptoOrg:
        return KtInfo::TS_Finished;
    default:
        // With the default of 4, a row with 3 confirmations is pending and one with 4 is finished.
        // A setting of 0 finishes the row at once.
        return row.confirmations < confirmationsForConfirmed ? KtInfo::TS_Pending : KtInfo::TS_Finished;
    }
}

// Code 1 alone looks at the row, whose wallet type and confirmations must already be set; the
// other codes map directly.
KtInfo::TransactionStatusE statusOfLibraryCode(quint8 status, const transactionRowS &row, quint64 confirmationsForConfirmed)
{
    switch (status) {
    case 1:
        return confirmationStatusFor(row, confirmationsForConfirmed);
    case 2:
        return KtInfo::TS_Pending;
    case 0:
    case 4:
        return KtInfo::TS_NonExistant;
    default:
        return KtInfo::TS_Rejected;
    }
}

transactionRowS rowFromTransactionData(const transactionDataS &record, KtInfo::WalletTypeE walletType, const QStringList &ownAddresses,
                                       const decodingContextS &context)
{
    const quint32 type = quint32(walletType);
    const KtInfo::BaseTypeE base = baseType(type);
    const bool cardano = base == KtInfo::BT_cardano;
    const bool evm = isEvm(base);
    // Record addresses go through the same case rule as ownAddresses. Without it the exact
    // comparisons below would miss own addresses and give the row a wrong direction.
    auto caseOf = [type](const std::string &address) { return KtTransactions::addressCaseForType(type, text(address)); };

    transactionRowS row;
    row.walletType = walletType;
    row.transactionDirection = KtInfo::TD_None;
    row.fee = record.feeUnits;
    row.feePrice = record.feeUnitPrice;
    // The cast reads the low 32 bits as unsigned, so the date cannot fall before 1970.
    row.time = QDateTime::fromSecsSinceEpoch(qint64(quint32(record.time)), Qt::UTC); // no time-zone lookup per record
    row.hash = normalizeCaseForType(type, text(record.hash));
    row.secondaryHash = text(record.extraText);
    // The callback may be unset, and calling an empty std::function would throw. When no chain is
    // found the list holds the row's own hash, so it has at least one entry either way.
    row.allHashes = context.replacementChainOf ? context.replacementChainOf(row.hash) : QStringList();
    if (row.allHashes.isEmpty())
        row.allHashes = QStringList{row.hash};
    row.confirmations = record.confirmations;
    row.sizeBytes = record.size;
    row.nonce = record.nonce;
    row.chainId = record.chainId;
    row.delegation = 0;
    // Fewer than three outputs fits a payment with at most one change output. From here on the
    // flag can be cleared but not set again: a foreign output after the first, a foreign input or
    // a failed speedupEligible each clear it.
    row.canSpeedup = record.outputs.size() < 3;
    row.function = (type & kCustomTokenKindBits) ? qint32(KtInfo::ETHC_Transfer) : qint32(KtInfo::ETHC_None);

    uint256_t accumulated;
    QString firstOwn;
    bool allOwn = true;
    bool toSet = false;

    for (std::size_t i = 0; i < record.outputs.size(); ++i) {
        const transactionIoS &entry = record.outputs[i];
        const QString a = caseOf(entry.address);
        if (cardano) {
            // Markers are skipped before the own-address test, so they leave allOwn and canSpeedup
            // alone, but they still count in the index i.
            if (takeCardanoMarker(a, entry, row))
                continue;
            // A native token sits at index 1. Its amount replaces the coin sum gathered so far,
            // and the set tokenAddress stops later coin amounts from being added: with 2 coins at
            // index 0 and 50 tokens at index 1, accumulated ends at 50.
            if (i == 1 && !entry.detail.empty()) {
                row.tokenAddress = text(entry.detail);
                accumulated = entry.amount;
                continue;
            }
        } else if (evm) {
            row.function = evmCallOfLabel(text(entry.detail), row.function);
        }
        if (ownAddresses.contains(a)) {
            if (i == 0)
                firstOwn = a;
            if (!row.ownAddresses.contains(a))
                row.ownAddresses.append(a);
            // Provisional, since an own input in the next loop turns the row into a sent one. The
            // first own output gives the recipient, while owner address and memo follow the last
            // one.
            row.transactionDirection = KtInfo::TD_Received;
            if (!toSet) {
                row.to = a;
                toSet = true;
            }
            if (row.tokenAddress.isEmpty())
                accumulated += entry.amount;
            row.ownerAddress = a;
            row.memo = text(entry.note);
            // On EOS the first own output decides the row; later ones add nothing to the amount.
            if (base == KtInfo::BT_eos)
                break;
        } else {
            // One foreign output is enough to tell a payment from a transfer within the wallet,
            // which matters when change is skipped below.
            allOwn = false;
            if (i > 0)
                row.canSpeedup = false;
        }
    }

    for (const transactionIoS &entry : record.inputs) {
        const QString raw = text(entry.address);
        const QString a = KtTransactions::addressCaseForType(type, raw); // shares raw's text where unchanged
        if (cardano) {
            if (a == QLatin1String("withdrawAmount")) {
                row.delegation |= KtInfo::DT_Withdraw;
                row.withdrawAmount = entry.amount.low64();
                continue;
            }
            if (!entry.note.empty() && row.tokenAddress.isEmpty()) {
                row.tokenAddress = text(entry.detail);
                continue;
            }
        } else if (evm) {
            row.contract = text(entry.detail);
            // Needs the contract from the line above and the function settled by the output loop.
            // A plain transfer on an NFT contract is thereby shown as a transfer function call.
            if (row.function == qint32(KtInfo::ETHC_Transfer) && isTransferNftContract(row.contract))
                row.function = KtInfo::ETHC_SafeTransferFrom;
            // The raw call data is kept just for calls that could not be decoded; the note holds
            // it as hexadecimal text.
            if (row.function == qint32(KtInfo::ETHC_Unknown))
                row.inputData = QByteArray::fromHex(QByteArray::fromStdString(entry.note));
        } else if (base == KtInfo::BT_bnb && entry.detail == "TRANSFEROUT") {
            // This entry marks the call. It is left out of the row's inputs and of the own-address
            // test.
            row.bnbCall = KtInfo::BNBC_TransferOut;
            continue;
        }
        txInputS input;
        input.txid = text(entry.detail);
        input.outputIndex = quint32(entry.index);
        input.amount = entry.amount;
        // The input keeps the address as the record spells it; the normalized form is used for
        // comparing.
        input.address = raw;
        input.kind = entry.addressType;
        row.inputs.append(input);
        if (ownAddresses.contains(a)) {
            // What the sending wallet received back is change.
            for (const walletEntryS &w : context.selectedWallets) {
                // The wallet must have the row's type and hold the input address. All its
                // addresses are then taken out of ownAddresses, so what remains are receiving
                // addresses of other wallets.
                if (w.walletType != walletType || !w.addressList.contains(a))
                    continue;
                for (const QString &x : w.addressList) {
                    if (firstOwn == x)
                        firstOwn.clear();
                    row.ownAddresses.removeAll(x);
                }
                break;
            }
            // Overrides a received direction from the output loop. With several own inputs, from
            // and ownerAddress end at the last one.
            row.transactionDirection = KtInfo::TD_Sent;
            row.from = a;
            if (!record.outputs.empty())
                row.memo = text(record.outputs.front().note);
            row.ownerAddress = a;
        } else {
            row.canSpeedup = false;
        }
    }
    if (row.ownAddresses.isEmpty() && !firstOwn.isEmpty())
        row.ownAddresses = QStringList{firstOwn};

    // Runs after both loops because labels, markers and the transfer-out flag come from outputs as
    // well as inputs. EOS takes its action from the first input.
    if (evm)
        row.transactionType = transactionTypeOfCall(row.function);
    else if (cardano)
        row.transactionType = cardanoTransactionTypeOf(row.delegation);
    else if (base == KtInfo::BT_eos)
        row.transactionType = record.inputs.empty() ? KtInfo::TT_Unknown : eosTypeOfAction(text(record.inputs.front().detail));
    else if (base == KtInfo::BT_bnb)
        row.transactionType = row.bnbCall == KtInfo::BNBC_TransferOut ? KtInfo::TT_TransferOut : KtInfo::TT_Transfer;
    else
        row.transactionType = KtInfo::TT_Transfer;

    // A token's transfer or approval in the history of its network's coin: the answer names the
    // token's recipient and amount, the coin moved only the call's own value (which the decoded call
    // keeps on its input), beside the fee.
    const bool coinOfTokenCall = evm && quint32(parentType(type)) == type && !record.inputs.empty()
        && (row.function == qint32(KtInfo::ETHC_Transfer) || row.function == qint32(KtInfo::ETHC_Approve));

    // Must come before the direction branches, which would take the token amount from the outputs
    // as a coin amount.
    if (coinOfTokenCall) {
        row.amount = decodedValidAmount(record.inputs.front().amount);
        if (row.transactionDirection == KtInfo::TD_Sent && !record.outputs.empty()) {
            row.to = caseOf(record.outputs.front().address);
            row.memo = text(record.outputs.front().note);
        }
    } else if (row.transactionDirection != KtInfo::TD_Sent) {
        // Covers received rows and rows that touch no own address. The amount is the sum of the
        // own outputs, or the token amount on Cardano; a record without inputs is newly created
        // coin.
        row.amount = decodedValidAmount(accumulated);
        row.from = record.inputs.empty() ? QStringLiteral("Mining") : caseOf(record.inputs.front().address);
    } else if (row.transactionType == KtInfo::TT_SellRam) {
        // Clears the own address that the output loop may have stored, as selling RAM has no
        // recipient.
        row.to.clear();
    } else {
        for (const transactionIoS &entry : record.outputs) {
            row.amount = decodedValidAmount(entry.amount);
            row.to = caseOf(entry.address);
            row.memo = text(entry.note);
            // Sent from A with outputs A 3 and B 5, the first is skipped and the row shows 5 to B.
            // If every output is own, allOwn stops the skipping and the first output is taken.
            if (!allOwn && row.to == row.from && row.transactionType == KtInfo::TT_Transfer)
                continue; // change: the next output is the payment
            break;
        }
        // The output loop has just stored a coin amount; for a token row the token amount
        // collected earlier replaces it.
        if (!row.tokenAddress.isEmpty())
            row.amount = decodedValidAmount(accumulated);
    }

    row.status = statusOfLibraryCode(record.status, row, context.confirmationsForConfirmed);
    // Must follow the status, since speedupEligible accepts pending rows only.
    row.canSpeedup = row.canSpeedup && speedupEligible(row);
    return row;
}

// Reads digits from left to right, so "0x1F" becomes 1 and then 16 + 15 = 31. A bare "0x", a sign,
// a space or an upper-case "0X" makes the text invalid.
KtAmount amountOfRecordText(const QString &text)
{
    const bool hex = text.startsWith(QLatin1String("0x"));
    const QStringView digits = hex ? QStringView(text).mid(2) : QStringView(text);
    KtAmount invalid;
    invalid.state = KtAmount::Partial;
    if (digits.isEmpty())
        return invalid;
    const uint256_t max = uint256_t(0) - uint256_t(1);
    const uint256_t base(hex ? 16u : 10u);
    // The largest value that can be multiplied by the base without wrapping; it is checked before
    // the multiplication.
    const uint256_t limit = max / base;
    uint256_t v;
    for (QChar c : digits) {
        int d = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d = c.unicode() - '0';
        else if (hex && c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            d = c.unicode() - 'a' + 10;
        else if (hex && c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            d = c.unicode() - 'A' + 10;
        if (d < 0 || v > limit)
            return invalid;
        v *= base;
        const uint256_t next = v + uint256_t(unsigned(d));
        // Catches a wrap in the addition. In decimal, limit times 10 is the maximum minus 5, so a
        // last digit of 5 still fits, while 6 wraps to 0 and is refused.
        if (next < v)
            return invalid;
        v = next;
    }
    return decodedValidAmount(v);
}
