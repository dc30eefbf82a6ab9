#pragma once
// The records of the transaction list: a row of the history, an input of a Bitcoin-family
// transaction, a wallet of the selection as the list keeps it, a transaction the program keeps per
// device, the status checks waiting for their time, a cached history answer and the exchange
// records rows link to.

#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/Uint256Metatype.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One input of a Bitcoin-family transaction: the output it spends.
struct txInputS {
    QString txid;
    quint32 outputIndex = 0;
    uint256_t amount;
    QString address; // may be empty
    quint8 kind = 0; // the library's address-type byte of the spent output
};

// One row of the history.
struct transactionRowS {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
    KtInfo::TransactionDirectionE transactionDirection = KtInfo::TD_None;
    KtInfo::TransactionTypeE transactionType = KtInfo::TT_Unknown;
    QString from;
    QString to;
    quint64 fee = 0;
    quint64 feePrice = 0; // price of a fee unit in base units of the network's coin
    KtAmount amount;
    QDateTime time;
    QString hash;
    QString secondaryHash;
    QStringList allHashes; // the replacement chain, or the row's own id alone
    QString description;
    quint64 confirmations = 0;
    quint64 sizeBytes = 0;
    quint64 nonce = 0;
    quint64 chainId = 0;
    KtInfo::TransactionStatusE status = KtInfo::TS_NonExistant;
    QString memo;
    bool canSpeedup = false;
    QString ownerAddress;
    QStringList ownAddresses;
    QList<txInputS> inputs;
    qint32 exchangeIndex = -1; // position in the exchange records, -1 when not linked
    qint32 exchangeStatus = KtInfo::ETS_Invalid;
    qint32 delegation = 0; // DelegationTaskE flags
    quint64 registrationFee = 0;
    QString registrationAddress;
    QString delegatedTo;
    QString delegatedRepresentativeId;
    qint32 delegatedRepresentativeType = KtInfo::DRT_KeyHash;
    quint64 withdrawAmount = 0;
    QString tokenAddress;
    KtInfo::DotFunctionE dotFunction = KtInfo::DF_BalanceSendKeepAlive;
    KtAmount tip;
    QString contract;
    qint32 function = KtInfo::ETHC_None; // EthCallE
    QByteArray inputData;
    KtInfo::BnbCallE bnbCall = KtInfo::BNBC_Transfer;
    QString tag;
    // A send of the program's that another transaction of its nonce replaced: rejected, nothing paid.
    bool replaced = false;
};

// A wallet of the selection model: its type, address and the address forms whose history is asked.
struct walletEntryS {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
    QString publicAddress;
    QStringList addressList;
};

// What became of a signed transaction's broadcast, as far as the program can tell. Only Sent,
// Unanswered and NotSent are stored: the others last for one run of the send road.
enum class SendCourse : quint8 {
    Sent,         // the network took it (and every record of before the course was kept)
    Signed,       // signed, not handed to the network (yet, or ever)
    Broadcasting, // handed to the network, its answer awaited
    Unanswered,   // handed to the network, no answer came: it may be out there
    NotSent,      // never reached the network as far as it tells: refused, or unknown to it too long
};

// A transaction the program generated and broadcast, or one the user annotated, kept per device.
struct StoredTransaction {
    QString fullType;
    QString description;
    QDateTime time;
    QString from;
    QString to;
    KtAmount amount;
    quint64 fee = 0;
    quint64 feePrice = 0;
    QString memo;
    KtInfo::TransactionTypeE transactionType = KtInfo::TT_Unknown;
    KtInfo::TransactionStatusE status = KtInfo::TS_Finished;
    qint64 netStake = 0;
    qint64 cpuStake = 0;
    qint64 ramBytesValue = 0;
    qint64 ramValue = 0;
    qint64 nonce = 0;
    qint64 chainId = 0;
    qint32 callFunction = KtInfo::ETHC_Unknown;
    QString contract;
    QList<txInputS> inputs;
    qint32 delegation = 0;
    quint64 registrationFee = 0;
    QString delegatedTo;
    QString delegatedRep;
    quint32 delegatedRepType = 0;
    quint64 withdrawAmount = 0;
    KtAmount tip;
    quint64 dotNonce = 0;
    KtInfo::DotFunctionE dotFunction = KtInfo::DF_BalanceSendKeepAlive;
    KtInfo::SolFunctionE solFunction = KtInfo::SF_CustomInstructions;
    QString solBlockHash;
    qint64 croNonce = 0;
    QString tag;
    // Another mined transaction of the account took its nonce: it paid nothing (status rejected).
    bool replaced = false;
    SendCourse course = SendCourse::Sent;
};

// A status check waiting for its time: the ids of one wallet type, due at a monotonic time in
// milliseconds.
struct statusCheckEntryS {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
    QStringList ids;
    qint64 dueMs = 0;
};

// The rows last merged for one wallet address, and when.
struct historyCacheEntryS {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
    QString address;
    QDateTime fetched;
    QList<transactionRowS> rows;
};

// A destination check of a transaction check waiting for the library's answer.
struct transactionCheckS {
    int kind = 0;
    QString address;
    KtAmount amount;
};

// One exchange as seen from one of the wallets involved.
struct ExchangeRecord {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(-1);
    QString txHash;
    QString exchangeTxId;
    QString exchangeId;
    qint32 status = 0;
    QDateTime timeStamp;
    KtInfo::WalletTypeE fromType = KtInfo::WalletTypeE(-1);
    KtInfo::WalletTypeE toType = KtInfo::WalletTypeE(-1);
    KtAmount amountFrom;
    KtAmount amountTo;
    QString payinTxId;
    QString payoutTxId;
    QString fromAddress;
    QString fromID;
    QString toAddress;
    QString toID;
    QString refundAddress;
    QString refundID;
    qint32 offerType = 0;
    KtInfo::walletTypeWithAddressS fromTypeFull;
    KtInfo::walletTypeWithAddressS toTypeFull;
    QString kycAddress;
};

// An offer query that is to become an exchange order, kept from the query until its answers.
struct ExchangeRequest {
    quint8 device = 0;
    QString exchangeID;
    KtInfo::WalletTypeE fromType = KtInfo::WalletTypeE(-1);
    QString fromPublicID;
    KtInfo::WalletTypeE toType = KtInfo::WalletTypeE(-1);
    QString toPublicID;
    KtAmount fromAmount;
    QString refundPublicID;
    KtInfo::ExchangeOfferTypeE offerType = KtInfo::EOT_Floating;
    friend bool operator==(const ExchangeRequest &a, const ExchangeRequest &b)
    {
        return a.device == b.device && a.exchangeID == b.exchangeID && a.fromType == b.fromType && a.fromPublicID == b.fromPublicID
            && a.toType == b.toType && a.toPublicID == b.toPublicID && a.fromAmount == b.fromAmount && a.refundPublicID == b.refundPublicID
            && a.offerType == b.offerType;
    }
};
