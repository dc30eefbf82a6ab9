#pragma once
// KtLib: the program's one gateway to the library. Synchronous invokables call a tl_ function on
// the caller's thread and return its result; asynchronous launchers copy their arguments into a
// worker that runs the call on a thread of its own (WorkerSemaphore.h, ThreadedObject.h) and
// answer with one of the result signals below, emitted on the worker thread and delivered queued.
// Every asynchronous operation answers each request it accepted exactly once, whatever the status.
// A receiver that must take an answer on the emitting thread connects through an AnswerGate
// (AnswerGate.h), never with Qt::DirectConnection: it may go while an answer is on its way.
//
// Shutdown: shutdown() (the destructor calls it when nobody did) stops the launchers, calls
// tl_Finish so that waiting library calls return, forgets queued requests, and waits at most
// 4999 ms for the running workers while delivering their results. No worker is ever terminated:
// shutdown() returns how many still run, and a caller that gets a non-zero count ends the process
// with _exit instead of unloading the library under a live thread.

#include "bridge/CoalescingQueue.h"
#include "bridge/ExchangeRecords.h"
#include "bridge/ObjThread.h"
#include "bridge/OrderedTurns.h"
#include "bridge/TlApi.h"
#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#ifndef Q_MOC_RUN
#include <tamberlib/balanceReply.h>
#include <tamberlib/cryptoFiatDetailS.h>
#include <tamberlib/currencyExtraInfoS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/minMaxFeesS.h>
#include <tamberlib/transactionDataS.h>
#endif

#include <cstdint>
#include <functional>

class KtLib : public QObject {
    Q_OBJECT

public:
    // One backup on the device's card, read from its file name (parseBackupFileName).
    struct bkpInfoS {
        QString name; // the backup's own name; empty when the file name holds none
        QDateTime timeStamp;
        QString fileName; // as the device lists it
    };
    // One unspent output.
    struct unspentTxS {
        QString txId;
        int outputIndex = 0;
        uint256_t amount;
        QList<QPair<uint256_t, QString>> outputs; // (amount, address)
        int addressType = 0; // KtInfo::AddressTypeE
    };
    // One non-fungible token of a balance answer.
    struct nftItemS {
        quint32 walletType = 0xFFFFFFFF;
        QString collection;
        QString detail;
        QString token;
    };
    // One name of an address and the naming service that holds it.
    struct resolvedAddressS {
        QString name;
        QString provider;
    };
    // One wallet on the device.
    struct libWalletDetailsS {
        QString address;
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        quint16 status = 0; // 1 hidden, 2 secure, 4 backed up
        quint8 passId = 0;
        QByteArray userData;
        QVariantMap extraFields;
    };
    struct libWalletDetailsWithErrS {
        KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR;
        QList<libWalletDetailsS> wallets;
    };
    // One queued non-fungible balance request.
    struct walletBalanceS {
        KtInfo::walletTypeWithAddressS walletType;
        QStringList addresses;
    };

    KtLib();
    // The same bridge over another table of library functions (tests).
    explicit KtLib(const TlApi& api);
    ~KtLib() override;

    // See the header comment; returns the number of workers still running. Idempotent.
    int shutdown();
    bool isFinishing() const { return finishing.loadAcquire() != 0; }
    int runningWorkerCount() const { return runningWorkers.loadAcquire(); }

    // ---- worker scheme ----
    // Runs body once on a new thread named name. Does nothing when the bridge is finishing (unless
    // ignoreFinishing). With every permit taken the launch waits for one and this call returns at
    // once; a thread that cannot start answers through failed with EC_INSUFFICIENT_MEMORY.
    void launchWorker(const QString& name, std::function<void(ObjThread*)> body,
        std::function<void(KtInfo::ErrorCodeE)> failed, bool ignoreFinishing = false);
    // The first and the last step of every worker body.
    void beginWorker(ObjThread* thread);
    void endWorker(ObjThread* thread);
    // The stack size of the worker threads started from now on (0: the system's; tests).
    static void setWorkerStackSize(uint bytes);

    // The library functions the bridge calls (the seam tests replace entries of), for the models
    // that call a library function directly.
    const TlApi& libraryFunctions() const { return api; }

    // ---- current device ----
    // Changes are announced by currentDeviceChanged in the order they were made, all from one
    // worker at a time, so a receiver hears the id that is current last. A receiver that gets an
    // id other than currentDevice() ignores it: the announcement of the newer change follows.
    struct deviceStateS {
        uchar id = 0xFF;
        quint64 generation = 0; // raised by every change
    };
    Q_INVOKABLE uchar currentDevice() const;
    // The current id together with the number of changes made so far, read at once.
    deviceStateS currentDeviceState() const;
    Q_INVOKABLE void setCurrentDevice(uchar deviceId);

    // ---- synchronous calls ----
    Q_INVOKABLE void TerminateCurrentAction(uchar device);
    Q_INVOKABLE QVariantMap FirmwareVersion(uchar device);
    Q_INVOKABLE QVariantMap AvailableSpace(uchar device);
    Q_INVOKABLE QList<int> Devices();
    Q_INVOKABLE QStringList ExchangeSignatureTypes(uchar device);
    Q_INVOKABLE KtInfo::ErrorCodeE MaxInputsForOutputs(
        uchar device, KtInfo::WalletTypeE walletType, uint outputs, quint32* maxInputs);
    Q_INVOKABLE QList<KtInfo::WebServiceDescS> WebServices(KtInfo::WalletTypeE walletType);
    Q_INVOKABLE KtInfo::ErrorCodeE SelectWebService(KtInfo::WalletTypeE walletType, KtInfo::WebServiceTypeE serviceType);
    Q_INVOKABLE KtInfo::ErrorCodeE SetDefaultWebService(KtInfo::WalletTypeE walletType);
    Q_INVOKABLE KtInfo::ErrorCodeE RemoveProvider(KtInfo::WalletTypeE type);
    Q_INVOKABLE KtInfo::ErrorCodeE RemoveViewOnlyDevice(uchar id);
    Q_INVOKABLE KtInfo::ErrorCodeE InitViewOnlyDevice(
        const QString& fileName, const QString& newPassword, const QByteArray& uniqueId, uint8_t* newId);

    // ---- wallet queries ----
    Q_INVOKABLE void WalletTypes(uchar device);
    Q_INVOKABLE void WalletAddressTypesAsync(uchar device, KtInfo::WalletTypeE walletType);
    Q_INVOKABLE QList<KtInfo::AddressTypeE> WalletAddressTypes(uchar device, KtInfo::WalletTypeE walletType);
    Q_INVOKABLE QList<KtInfo::WalletTypeE> SavedWalletTypes(uchar device);
    libWalletDetailsWithErrS WalletsOfTypes(uchar device, const QList<KtInfo::WalletTypeE>& walletTypes);
    KtInfo::ErrorCodeE WalletUserData(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
        QByteArray* userData, QVariantMap* extraFields = nullptr, quint8* passId = nullptr);
    KtInfo::ErrorCodeE WalletStatus(
        uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, quint16* statusData);
    Q_INVOKABLE KtInfo::ErrorCodeE SetWalletStatus(uchar device, KtInfo::WalletTypeE walletType,
        const QString& sourcePublicID, quint16 statusData, quint16 statusMask);
    Q_INVOKABLE QString AddressToType(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
        KtInfo::AddressTypeE newType, const QString& extraData = QString());
    Q_INVOKABLE KtInfo::AddressTypeE AddressType(uchar device, KtInfo::WalletTypeE walletType, const QString& address);
    Q_INVOKABLE KtInfo::ErrorCodeE IsInputValid(
        uchar device, KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, const QString& input);

    // ---- device maintenance ----
    Q_INVOKABLE void AvailableBackups(uchar device);
    Q_INVOKABLE void Backup(uchar device, KtInfo::BackupTypeE type, const QString& name);
    Q_INVOKABLE void Restore(uchar device, KtInfo::BackupTypeE type, const QByteArray& data);
    Q_INVOKABLE void FormatSDCard(uchar device);
    Q_INVOKABLE void EraseBackups(uchar device, const QStringList& names);
    Q_INVOKABLE void UpdateFirmware(uchar device, QByteArray* firmwareData = nullptr);
    Q_INVOKABLE void EnterGlobalPin(uchar device, const QString& password);
    Q_INVOKABLE void ForgetGlobalPin(uchar device);
    Q_INVOKABLE void ResetRNGSeed(uchar device);
    KtInfo::ErrorCodeE DeviceID(uchar device, QByteArray* id);

    // ---- wallet creation and changes ----
    Q_INVOKABLE void GenerateWallet(uchar device, KtInfo::WalletTypeE walletType, const QString& password,
        const QByteArray& userData, const QVariantMap& extraFields, const QString& uiId = QString(),
        const QString& privateKey = QString());
    Q_INVOKABLE void SetWalletUserData(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
        const QByteArray& userData, const QVariantMap& extraFields);
    Q_INVOKABLE void RemoveWallet(
        uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password);
    Q_INVOKABLE void ChangeWalletPassword(uchar device, KtInfo::WalletTypeE walletType,
        const QString& sourcePublicID, const QString& oldPassword, const QString& newPassword);
    Q_INVOKABLE void CheckWalletPassword(
        uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password);
    Q_INVOKABLE void CopyWalletToType(uchar device, KtInfo::WalletTypeE walletType,
        KtInfo::WalletTypeE newWalletType, const QString& sourcePublicID, const QString& password);
    Q_INVOKABLE void DisplayPrivateKey(
        uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password);
    Q_INVOKABLE void DisplayAddress(
        uchar device, const KtInfo::walletTypeWithAddressS& walletType, const QString& publicID);

    // ---- web requests answered by the library's completion handlers (CompletionHandlers.h) ----
    // None starts a worker but SubmitDebugLog (which compresses off the caller's thread); each
    // answers once with its signal, and nothing is sent or answered once the bridge is finishing.
    Q_INVOKABLE void MinMaxFees(const QList<KtInfo::WalletTypeE>& walletTypes);
    Q_INVOKABLE void CurrencyExtraInfo(const QList<KtInfo::WalletTypeE>& walletTypes, bool onlyInternal);
    Q_INVOKABLE void TokenDetailsInfo(
        KtInfo::WalletTypeE walletType, const QList<QPair<QString, QStringList>>& requestInfo);
    Q_INVOKABLE void ResolveName(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& names);
    Q_INVOKABLE void ResolveAddress(
        const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses, bool ownCall);
    Q_INVOKABLE void FetchEvents();
    Q_INVOKABLE void FetchBanners();
    Q_INVOKABLE void EvmChainList(const QString& testnets = QString());
    // With testOnly the backend only checks the ticket and no log is sent; otherwise the log is
    // sent, and a log with nothing in it is answered EC_FILE_INVALID without a request.
    Q_INVOKABLE void SubmitDebugLog(
        const QString& ticketId, const QString& description, const QByteArray& debugLog, bool testOnly);
    // As above, the log read by readLog on the worker that compresses it (never when testOnly).
    void SubmitDebugLog(const QString& ticketId, const QString& description, bool testOnly,
        std::function<QByteArray()> readLog);
    Q_INVOKABLE void MetaTransactions(
        const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID);
    Q_INVOKABLE void StakePoolInfo(KtInfo::WalletTypeE walletType, const QString& poolId);
    Q_INVOKABLE void DrepInfo(KtInfo::WalletTypeE walletType, const QString& drepId);
    Q_INVOKABLE void WalletStakingInfo(KtInfo::WalletTypeE walletType, const QStringList& sourcePublicID);

    // ---- transactions ----
    // Generation and signing run on a worker each, named after the operation, and answer with
    // transactionGenerated (unsignedTransactionGenerated, dataSigned). The parameter object is
    // read on the calling thread, at the call; the values the library chose (and, for a
    // Bitcoin-family signing, the inputs of the signed bytes) reach it as a queued call on its
    // own thread before the answer, and not at all once it is gone. A parameter that does not fit
    // the library's block answers EC_WRONG_PARAMETER_VALUE; an exchange transaction id without a
    // stored record answers EC_RECORD_NOT_FOUND and writes a warning; neither reaches the device.
    void GenerateTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
        const QString& password, TransactionParameterSource* parameters, qulonglong exchangeTransactionID = 0);
    void GenerateUnsignedTransaction(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
        TransactionParameterSource* parameters);
    void SignTransactionData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray& data,
        const QString& sourcePublicID, const QString& password, TransactionParameterSource* parameters,
        qulonglong exchangeTransactionID, const uint256_t& defaultMultiplier);
    Q_INVOKABLE void SignData(uchar device, KtInfo::WalletTypeE walletType, const QByteArray& srcData,
        const QString& sourcePublicID, const QString& password, KtInfo::SignDataTypeE dataType);
    // The library's size of a transaction (*signedSize) and, where the family has one, the size
    // its fee is computed on (*feeSize). Synchronous, any thread.
    KtInfo::ErrorCodeE TransactionSize(uchar device, KtInfo::WalletTypeE walletType, uint numInputs,
        uint numOutputs, bool signedData, const QList<KtInfo::AddressTypeE>& inputTypes,
        const QList<KtInfo::AddressTypeE>& outputTypes, const KtAmount& amount, KtInfo::DelegationTaskE delegation,
        uint* feeSize, int* signedSize);
    KtInfo::ErrorCodeE DecodeTransaction(uchar device, KtInfo::WalletTypeE walletType, const QByteArray& inputData,
        bool isSigned, transactionDataS* outputData);
    // The id of a transaction from its bytes; empty unless the status is EC_NO_ERROR.
    KtInfo::ErrorCodeE TransactionIdFromData(
        KtInfo::WalletTypeE walletType, const QByteArray& data, QString* transactionID);
    // Broadcasts on a worker "SendTransaction"; answered by transactionSent with the bytes passed.
    // Only EC_NO_ERROR counts as sent: then the exchange partner is told of a deposit (and its
    // record dropped once it was), any other status is a network failure with a warning (and,
    // when the network gave its reason, broadcastRefused before it).
    Q_INVOKABLE void SendTransaction(KtInfo::WalletTypeE walletType, const QByteArray& data,
        qulonglong exchangeTransactionID, bool testOnly, const QString& replacingTxHash, const QString& context);

    // ---- balances ----
    // Fungible balances go to the library's completion function (answered once by
    // walletBalanceFinished, also when the library refuses them); non-fungible kinds (ERC-721,
    // SPL NFT, native NFT) to the NFT queue, answered by walletNftBalanceFinished. False while the
    // bridge is finishing or for an NFT request equal to one still waiting.
    Q_INVOKABLE bool WalletBalance(
        const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID);
    // The most NFT request workers at once: each holds the library's 10000 records of 289 bytes.
    static constexpr int kNftWorkers = 8;

    // ---- chain data ----
    // The first four are queued (CoalescingQueue.h): a request equal to a waiting one is served by
    // that one's answer. UnspentTransactions requests are equal by type and address (the first
    // one's includeUnconfirmed holds), Transactions by type and the address list in order,
    // TransactionDetails by all three fields; ExchangeFiatValue requests are all served. The
    // others start a worker per call. Each answers with its signal, then networkStatus, and on
    // failure writes a warning.
    Q_INVOKABLE void UnspentTransactions(
        KtInfo::WalletTypeE walletType, const QString& sourcePublicID, bool includeUnconfirmed);
    Q_INVOKABLE void Transactions(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID);
    Q_INVOKABLE void TransactionDetails(KtInfo::WalletTypeE walletType, const QString& txID, const QString& context);
    Q_INVOKABLE void ExchangeFiatValue(
        const QList<KtInfo::walletTypeWithAddressS>& walletTypes, const QList<KtInfo::FiatTypeE>& fiatID);
    Q_INVOKABLE void TransactionStatus(KtInfo::WalletTypeE walletType, const QStringList& txID);
    Q_INVOKABLE void AddressExists(
        KtInfo::WalletTypeE walletType, const QString& sourcePublicID, bool explicitCall, bool internalCall);
    Q_INVOKABLE void AddressesVerify(KtInfo::WalletTypeE walletType, const QList<QMap<QString, QString>>& addresessData);
    Q_INVOKABLE void SpenderBalance(
        const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID, const QString& spender);
    Q_INVOKABLE void OutboundTransactionsCount(KtInfo::WalletTypeE walletType, const QString& sourcePublicID);
    Q_INVOKABLE void ExchangeSupportedCurrencies(KtInfo::ExchangeCurrencyTypeE currencyType);

    // ---- exchanges and tokens (KtLibExchange.cpp) ----
    // Partner ids are texts of eight Latin-1 characters. ExchangeDetails asks for a partner's offer
    // (getOffer) or for the partners' details of the pairs, answered by exchangeDetailsFilled;
    // CreateExchangeTransaction registers an exchange, answered by exchangeTransactionFilled, and on
    // success keeps the partner's payload in exchangeRecords() under the new exchange transaction
    // id, after dropping the records created more than five minutes before; TokenSearch answers
    // with tokenSearchFilled. Each starts a worker per call and ends like the chain-data ones.
    Q_INVOKABLE void ExchangeDetails(const QList<KtInfo::walletTypeWithAddressS>& from,
        const QList<KtInfo::walletTypeWithAddressS>& to, const KtAmount& fromAmount,
        KtInfo::ExchangeOfferTypeE offerType, const QString& exchangeID, bool getOffer);
    // The device signs the exchange order; returns its id, empty on failure. The call waits until
    // the user answered on the device: it is meant for a worker thread, and a call on the GUI
    // thread writes a warning.
    Q_INVOKABLE QString CreateExchangeTransactionID(uchar device, const QString& exchangeID,
        const KtInfo::walletTypeWithAddressS& fromCurrency, const KtInfo::walletTypeWithAddressS& toCurrency,
        const KtAmount& fromAmount, const QString& fromAddress, const QString& toAddress,
        const QString& refundAddress = QString());
    Q_INVOKABLE void CreateExchangeTransaction(const KtInfo::cetParametersS& params);
    Q_INVOKABLE void TokenSearch(const KtInfo::fullCustomTypeS& type, const QStringList& contractAddress,
        const QStringList& addresses, const QString& nameContains, bool internalCall);

    // ---- update check ----
    // Asks the update service about a component ("tamber_fmwr_TamberUSB", "tamber_appl_TamberUSB"
    // or any other name; empty: the firmware) at a version (empty: the device's or this build's),
    // answered by updateChecked, or, with checkAlerts, fetches its alerts, answered by one alert
    // signal per valid alert. A worker "UpdateCheck" per call, which also reads the current
    // device's version (the caller never waits for the device).
    Q_INVOKABLE void UpdateCheck(const QString& component = QString(), const QVariantMap& version = QVariantMap(),
        const QString& url = QString(), bool checkAlerts = false);
    // The version map of a build version text of four dot-separated numbers a.b.c.d.
    static QVariantMap buildVersionMap(const QString& buildVersion);

    // ---- custom network providers ----
    Q_INVOKABLE KtInfo::ErrorCodeE AddProvider(KtInfo::WalletTypeE parentCryptoType, const QString& ticker,
        qulonglong chainId, const QString& wsName, const QString& wsSource, const QString& endpoint,
        const QString& wsApiKey, const QString& rpcUrl, KtInfo::WalletTypeE* addedCryptoType);
    Q_INVOKABLE KtInfo::ErrorCodeE SetWebServiceInfo(KtInfo::WalletTypeE walletType,
        KtInfo::WebServiceTypeE serviceType, const QStringList& explorerInfo, const QStringList& rpcInfo);
    // Tries the endpoints on a worker "RpcChainId"; answered by providerInfoChecked.
    Q_INVOKABLE void CheckProviderInfo(KtInfo::BaseTypeE baseType, const QString& rpcAddr,
        const QString& explorerAddr, const QString& apiKey, qlonglong chainId);

    // The backup named by a file name of the device's card; needs no bridge.
    static bkpInfoS parseBackupFileName(const QString& name);

    // The exchange transactions of this run (ExchangeRecords.h); shared by the exchange,
    // generation, signing and sending operations.
    ExchangeRecordCache& exchangeRecords() { return exchangeRecords_; }

signals:
    void currentDeviceChanged(uchar newId);
    void walletTypesFilled(KtInfo::ErrorCodeE err, uchar device, QList<KtInfo::WalletTypeE> types);
    void addressTypesFilled(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QList<KtInfo::AddressTypeE> addressTypes);
    void walletCreated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address,
        QByteArray userData, QVariantMap extraFields, QString uiId);
    void walletUserDataset(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QString sourcePublicID, QByteArray userData, QVariantMap extraFields);
    void transactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray data,
        QString sourcePublicID);
    void unsignedTransactionGenerated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QByteArray data, QString sourcePublicID);
    void dataSigned(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QByteArray signedData,
        QByteArray pubKey, QString sourcePublicID, KtInfo::SignDataTypeE dataType);
    void walletRemoved(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void passwordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void passwordChecked(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void walletCopied(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        KtInfo::WalletTypeE newWalletType, QString oldAddress, QString newAddress, QByteArray userData,
        QVariantMap extraFields);
    void firmwareUpdated(KtInfo::ErrorCodeE err, uchar device, QByteArray* firmwareData);
    void availableBackups(KtInfo::ErrorCodeE err, uchar device, QList<KtLib::bkpInfoS> backups);
    void backupData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, QByteArray bkpData);
    void restoreData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type);
    void backupsErased(KtInfo::ErrorCodeE err, uchar device, QHash<QString, KtInfo::FileOperationResultE> results);
    void formatSDCardFinished(KtInfo::ErrorCodeE err, uchar device);
    void globalPinEntered(KtInfo::ErrorCodeE err, uchar device);
    void privateKeyDisplayed(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QString sourcePublicID);
    void rNGSeedReset(KtInfo::ErrorCodeE err, uchar device);
    void globalPinForgotten(KtInfo::ErrorCodeE err, uchar device);
    void addressDisplayed(
        KtInfo::ErrorCodeE err, uchar device, KtInfo::walletTypeWithAddressS walletType, QString publicID);
    void updateChecked(KtInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
        QStringList releaseNotes);
    void transactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray data,
        qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash, QString context);
    // Just before the transactionSent of a failed broadcast whose network gave its reason.
    void broadcastRefused(KtInfo::WalletTypeE walletType, QString reason, QString context);
    void walletBalanceFinished(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType,
        QStringList address, QHash<QString, balanceReply> balances);
    void walletNftBalanceFinished(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType,
        QStringList address, QHash<QString, QList<KtLib::nftItemS>> balances);
    void spenderBalanceFinished(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType,
        QStringList address, QString spender, QList<balanceReply> balances);
    void unspentTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString address,
        QList<KtLib::unspentTxS> unspentTransactions, QString sourceInfo);
    void transactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType, QStringList address,
        QList<transactionDataS> filledTransactions, QString sourceInfo);
    void transactionDetailsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString txID,
        transactionDataS transaction, QString sourceInfo, QString context);
    void transactionStatusFilled(
        KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QHash<QString, KtInfo::TransactionStatusE> stats);
    void outboundTransactionsCountFilled(
        KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString sourcePublicID, qulonglong count);
    void addressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QString sourcePublicID,
        bool exists, bool explicitCall, bool internalCall);
    void addressVerifiedFilled(
        KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QHash<QString, KtInfo::AddressVerifiedE> results);
    void exchangeSupportedCurrenciesFilled(
        KtInfo::ErrorCodeE err, KtInfo::ExchangeCurrencyTypeE currencyType, QStringList ids);
    void exchangeFiatValueFilled(KtInfo::ErrorCodeE err,
        QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>> values);
    void exchangeCurrencyInfoFilled(
        KtInfo::ErrorCodeE err, QHash<KtInfo::walletTypeWithAddressS, cryptoFiatDetailS> exchangeCurrencyInfo);
    // asked: the networks the request asked for (parent types, in the order sent), so that a
    // failed reply, which carries no levels, still tells whose levels it failed to bring.
    void minMaxFeesFilled(KtInfo::ErrorCodeE err, QHash<KtInfo::WalletTypeE, minMaxFeesS> reply,
        QList<KtInfo::WalletTypeE> asked);
    void currencyExtraInfoFilled(KtInfo::ErrorCodeE err, QHash<KtInfo::WalletTypeE, currencyExtraInfoS> reply);
    void exchangePairsFilled(KtInfo::ErrorCodeE err,
        QHash<KtInfo::walletTypeWithAddressS, QList<KtInfo::walletTypeWithAddressS>> pairs);
    void exchangeDetailsFilled(KtInfo::ErrorCodeE err, QList<KtInfo::walletTypeWithAddressS> from,
        QList<KtInfo::walletTypeWithAddressS> to, KtAmount fromAmount, QString exchangeID, bool isOffer,
        QList<KtInfo::fullExchangeDetailsS> details);
    void exchangeTransactionFilled(KtInfo::ErrorCodeE err, KtInfo::fullExchangeTransactionS offer);
    void metaTransactionsFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType,
        QStringList address, QList<KtInfo::metaTransactionS> filledTransactions);
    void tokenSearchFilled(
        KtInfo::ErrorCodeE err, KtInfo::fullCustomTypeS type, QVariantList tokenData, bool internalCall);
    void stakePoolInfoFilled(
        KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QList<KtInfo::stakePoolInfoS> poolInfo);
    void dRepInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QList<KtInfo::dRepInfoS> poolInfo);
    void walletStakingInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType,
        QHash<QString, KtInfo::walletStakingInfoS> walletStakingInfoS);
    void nftCollectionsFilled(QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>> collections);
    void resolveNameFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType, QStringList requested,
        QHash<QString, QString> resolved);
    void resolveAddressFilled(KtInfo::ErrorCodeE err, KtInfo::walletTypeWithAddressS walletType,
        QStringList requested, QHash<QString, QList<KtLib::resolvedAddressS>> resolved, bool ownCall);
    void eventsFetched(KtInfo::ErrorCodeE err, QList<KtInfo::eventInfoS> events);
    void bannersFetched(KtInfo::ErrorCodeE err, QList<KtInfo::bannerInfoS> banners, QString bundleId);
    void evmChainListFetched(KtInfo::ErrorCodeE err, QList<KtInfo::evmChainInfoS> chainInfo);
    void debugLogSubmitted(KtInfo::ErrorCodeE err, QString ticketId, bool testOnly);
    void providerInfoChecked(
        KtInfo::ErrorCodeE err, QString rpcAddr, QString explorerAddr, QString apiKey, qlonglong chainId);
    void networkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode = KtInfo::EC_NO_ERROR,
        QString description = QString(), KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType);
    void alert(QString component, uint severity, QString message, QDateTime date);
    void logIt(KtInfo::DebugLevelE level, QString message);

private:
    struct unspentRequestS {
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        QString sourcePublicID;
        bool includeUnconfirmed = false;
    };
    struct transactionsRequestS {
        KtInfo::walletTypeWithAddressS walletType;
        QStringList sourcePublicID;
    };
    struct detailsRequestS {
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        QString txID;
        QString context;
    };
    struct fiatRequestS {
        QList<KtInfo::walletTypeWithAddressS> walletTypes;
        QList<KtInfo::FiatTypeE> fiatID;
    };
    // Starts the drain worker of a queue; a worker that cannot start answers every waiting request
    // with the error through fail.
    template <typename Request, typename Serve, typename Fail>
    void startDrain(const char* name, CoalescingQueue<Request>& queue, Serve serve, Fail fail);
    bool enqueueNftBalance(const walletBalanceS& request);
    void nftDispatcherBody(ObjThread* thread);
    void nftBalanceBody(const walletBalanceS& request);
    void serveUnspent(const unspentRequestS& request);
    void serveTransactions(const transactionsRequestS& request);
    void serveDetails(const detailsRequestS& request);
    void serveFiat(const fiatRequestS& request);

    void startWorker(const QString& name, const std::function<void(ObjThread*)>& body,
        const std::function<void(KtInfo::ErrorCodeE)>& failed);
    void handOnPermit(const QString& name, const std::function<void(ObjThread*)>& body,
        const std::function<void(KtInfo::ErrorCodeE)>& failed, bool ignoreFinishing);
    // Runs body between beginWorker and endWorker on a worker named name.
    void launch(const char* name, std::function<void()> body, std::function<void(KtInfo::ErrorCodeE)> failed);
    void availableBackupsBody(uchar device);
    // Emits currentDeviceChanged for every change waiting, oldest first, until none is left.
    void announceDeviceChanges();
    void submitDebugLogBody(const QString& ticketId, const QString& description, bool testOnly,
        const std::function<QByteArray()>& readLog);
    // The exchange signature of an id (0: none) into *record: false, with a warning, for an id
    // without a stored record.
    bool exchangeSignature(quint64 exchangeTransactionID, exchangeSigInfoS* record);
    void updateCheckBody(const QString& component, QVariantMap version, const QString& url, bool checkAlerts);
    // The registration's library call and its cache entry; the answer's created fields on success.
    uint16_t registerExchange(const KtInfo::cetParametersS& params, KtInfo::fullExchangeTransactionS* answer);

    TlApi api;
    QAtomicInt runningWorkers{ 0 };
    QAtomicInt startedWorkers{ 0 }; // threads started whose body has not returned yet
    // Thread objects of launches from a worker, which the bridge's own thread deletes, not yet
    // deleted: that thread ends only once they are gone.
    QAtomicInt bridgeOwnedThreads{ 0 };
    QThread* ownThread = nullptr;
    QAtomicInt finishing{ 0 };
    // The PIN's entries and forgets reach the device in the order they were asked for.
    OrderedTurns pinTurns;
    // WalletAddressTypesAsync's queue: (device, wallet type) pairs in request order, no duplicates.
    QMutex addressTypesMutex;
    QList<QPair<uchar, KtInfo::WalletTypeE>> pendingAddressTypes;
    // The NFT queue: requests in arrival order and whether a dispatcher runs (set from its launch
    // until it found the list empty), both under nftBalanceMutex; a permit of nftBalanceSemaphore
    // per running request worker.
    QRecursiveMutex nftBalanceMutex;
    QList<walletBalanceS> pendingNftBalances;
    bool nftDispatcherRunning = false;
    QSemaphore nftBalanceSemaphore{ kNftWorkers };
    CoalescingQueue<unspentRequestS> unspentQueue;
    CoalescingQueue<transactionsRequestS> transactionsQueue;
    CoalescingQueue<detailsRequestS> detailsQueue;
    CoalescingQueue<fiatRequestS> fiatQueue;
    QMutex runningThreadsMutex;
    QList<ObjThread*> runningThreads;
    // The current id in the low byte, the number of changes above it; written under
    // deviceChangesMutex, read without a lock.
    QAtomicInteger<quint64> curDevice{ 0xFF };
    // Changes not yet announced, oldest first, and whether an announcing worker runs (from its
    // launch until it found the list empty).
    QMutex deviceChangesMutex;
    QList<uchar> deviceChanges;
    bool announcingDeviceChanges = false;
    bool shutDown = false;
    int stillRunning = 0;
    ExchangeRecordCache exchangeRecords_;
};

Q_DECLARE_METATYPE(KtLib::bkpInfoS)
Q_DECLARE_METATYPE(KtLib::unspentTxS)
Q_DECLARE_METATYPE(KtLib::nftItemS)
Q_DECLARE_METATYPE(KtLib::resolvedAddressS)
Q_DECLARE_METATYPE(KtLib::libWalletDetailsS)
Q_DECLARE_METATYPE(KtLib::libWalletDetailsWithErrS)
Q_DECLARE_METATYPE(KtLib::walletBalanceS)
