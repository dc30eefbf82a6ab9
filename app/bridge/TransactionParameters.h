#pragma once
// The parameters of one transaction as the bridge hands them to the library: one plain record per
// chain family (the values of the send flow's parameter objects, which live in a higher layer and
// fill these records), the interface through which the bridge reads and writes such an object,
// and the library's parameter block packed from them.
//
// A generating operation packs on its launching thread: the object fills a transactionParametersS
// there, and PackedParameters copies the family's arm into a block that the worker owns with
// every text and list the block points at. After the library built the transaction, the values it
// chose travel back to the object as a queued call on the object's own thread.

#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/Uint256Metatype.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#ifndef Q_MOC_RUN
#include <tamberlib/generateTransactionParameters.h>
#include <tamberlib/solanaInstructionS.h>
#endif

#include <cstdint>
#include <memory>
#include <vector>

// One input the send flow chose for a Bitcoin-family transaction.
struct chosenInputS {
    QString txId;
    int outputIndex = 0;
    uint256_t amount;
    QString address;
    quint8 flag = 0;
};

struct tpBitcoinS {
    QString destination;
    QString changeAddress;
    KtAmount amount;
    KtAmount fee;
    QList<chosenInputS> inputs;
};

struct tpStellarS {
    QString destination;
    KtAmount amount;
    KtAmount fee;
    KtAmount nonce;
    QString memo;
    uchar createDestination = 0;
};

struct tpRippleS {
    QString destination;
    KtAmount amount;
    KtAmount fee;
    KtAmount nonce;
    QString destinationTag;
};

struct tpEthereumS {
    QString destination;
    KtAmount amount;
    KtAmount gasPrice;
    KtAmount gasLimit;
    KtAmount nonce;
    QByteArray customData;
    qlonglong chainId = 0;
    KtAmount multiplier;
    QString currencyTicker;
    KtInfo::EthCallE callFunction = KtInfo::ETHC_None;
    QString currencyAddress;
    // The least nonce a fetched nonce is raised to (the one after the highest that the program's
    // own waiting sends of the account hold); -1: none.
    qint64 nonceFloor = -1;
};

struct tpEosS {
    QString destination;
    KtAmount amount;
    QString destinationOwner;
    QString destinationActive;
    qlonglong netStake = 0;
    qlonglong cpuStake = 0;
    qlonglong ramBytesValue = 0;
    qlonglong ramValue = 0;
    KtAmount expiration;
    uint refBlockNum = 0;
    KtAmount refBlockPrefix;
    QString memo;
};

struct tpBnbS {
    QString destination;
    KtAmount amount;
    KtAmount accountNumber;
    KtAmount nonce;
    QString memo;
    QString currencyAddress;
    QString networkId;
    KtInfo::BnbCallE callFunction = KtInfo::BNBC_Transfer;
    qulonglong sourceNum = 0;
};

struct tpTronS {
    QString destination;
    KtAmount amount;
    KtAmount timeStamp;
    KtAmount expiration;
    uint refBlockBytes = 0;
    KtAmount refBlockHash;
    QByteArray customData;
    KtAmount multiplier;
    QString currencyTicker;
    KtInfo::EthCallE callFunction = KtInfo::ETHC_None;
    QString currencyAddress;
    qint64 feeLimit = -1; // all bits set: the library's own limit
};

struct tpCardanoS {
    QString destination;
    QString changeAddress;
    KtAmount amount;
    KtAmount fee;
    qulonglong ttl = 0;
    KtInfo::DelegationTaskE delegation = KtInfo::DT_None;
    KtAmount withdrawAmount;
    QString poolHash; // hexadecimal
    QString currencyAddress;
    KtAmount multiplier;
    QString currencyTicker;
    QString delegatedRep; // hexadecimal
};

struct tpPolkadotS {
    QString destination;
    KtAmount amount;
    KtAmount tip;
    KtAmount nonce;
    uint era = 0;
    KtInfo::DotFunctionE type = KtInfo::DF_BalanceSend;
};

// A decentralised application's Solana transaction, prepared by its decoder and built as it is.
struct solanaPreparedS {
    std::vector<solanaInstructionS> instructions;
    std::vector<std::vector<uint8_t>> signatures;
    std::vector<std::vector<uint8_t>> staticKeys;
    uint8_t header[3] = { 0, 0, 0 }; // required signatures, read-only signed, read-only unsigned
    std::vector<uint8_t> lookupTables;
};

struct tpSolanaS {
    QString destination;
    KtAmount amount;
    KtInfo::SolFunctionE type = KtInfo::SF_Transfer;
    QString refBlockHash; // Base58, or hexadecimal with an optional "0x"
    QString currencyAddress; // the token mint in Base58; empty for the coin
    KtAmount multiplier;
    QString currencyTicker;
    solanaPreparedS prepared;
};

struct tpCryptoOrgS {
    QString destination;
    KtAmount amount;
    KtAmount gasPrice;
    KtAmount gasLimit;
    QString memo;
    QString currencyAddress; // the denomination; empty: the chain's own
    KtAmount nonce;
    KtAmount timeOutBlock;
};

// The parameters of every family, as one parameter object holds them.
struct transactionParametersS {
    tpBitcoinS bitcoin;
    tpStellarS stellar;
    tpRippleS ripple;
    tpEthereumS ethereum;
    tpEosS eos;
    tpBnbS bnb;
    tpTronS tron;
    tpCardanoS cardano;
    tpPolkadotS polkadot;
    tpSolanaS solana;
    tpCryptoOrgS cryptoOrg;
};

// What the bridge needs of a parameter object. transactionParameters() is called on the thread
// that launches an operation; the accept functions are called on the object's own thread (the
// bridge queues them there and never calls them once the object is gone).
class TransactionParameterSource {
public:
    virtual ~TransactionParameterSource() = default;
    // The object's values now, for a transaction of the wallet type. For a Solana-family type the
    // object switches to a token transfer when its mint is a token's (a change signal on the
    // calling thread).
    virtual transactionParametersS transactionParameters(quint32 walletType) = 0;
    // The values the library chose for a transaction of the wallet type's family; only the fields
    // that a generation fills in are taken.
    virtual void acceptGeneratedParameters(quint32 walletType, const transactionParametersS& generated) = 0;
    // The inputs of a Bitcoin-family transaction that was signed from its bytes.
    virtual void acceptChosenInputs(const QList<chosenInputS>& inputs) = 0;
    // The QObject the values belong to: the queued write-backs run on its thread.
    virtual QObject* parametersObject() = 0;
};

// The family whose parameter arm a wallet type uses: a BaseTypeE value (Velas EVM as Ethereum,
// user-added EVM networks as BT_ethereumCustom), or -1 when the bridge packs none for it.
int parameterFamily(quint32 walletType);

// A 256-bit value as the library takes amounts: four 64-bit words, least significant first.
void putAmountWords(uint64_t (&words)[4], const uint256_t& value);

// The 32 bytes of a Solana mint: true with them in *mint when the text is Base58 of exactly 32
// bytes; false otherwise (the empty text too).
bool solanaMintBytes(const QString& text, QByteArray* mint);

// The library's parameter block of one transaction with everything it points at. Not copyable:
// the block points into the object itself.
class PackedParameters {
public:
    PackedParameters();
    PackedParameters(const PackedParameters&) = delete;
    PackedParameters& operator=(const PackedParameters&) = delete;

    // Fills the block for the wallet type's family: EC_NO_ERROR; EC_WRONG_PARAMETER_VALUE, with
    // the block all zero, for a family without an arm or a value that does not fit its field.
    KtInfo::ErrorCodeE pack(quint32 walletType, const transactionParametersS& parameters);
    generateTransactionParameters* block() { return &block_; }
    const generateTransactionParameters& view() const { return block_; }
    // The values the library wrote back into the block, as the family's record of *out: every
    // field a generation fills in; the others are left as they are.
    void generatedValues(quint32 walletType, transactionParametersS* out) const;
    // Bytes the block points at, for tests: the first, second and third text arrays and the
    // input records.
    const QByteArray& firstArray() const { return first_; }
    const QByteArray& secondArray() const { return second_; }
    const QByteArray& thirdArray() const { return third_; }
    const std::vector<unspentInputS>& inputRecords() const { return inputs_; }

private:
    generateTransactionParameters block_;
    transactionOutputRequestS output_;
    std::vector<unspentInputS> inputs_;
    QByteArray first_, second_, third_;
    solanaPreparedS solana_;
};

Q_DECLARE_METATYPE(chosenInputS)
Q_DECLARE_METATYPE(transactionParametersS)
