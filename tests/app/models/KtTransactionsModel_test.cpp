// The transaction list as a model: what each role gives, descriptions and tags given to every row
// of a transaction, the selection of wallets through a filtered wallet list (rows coming and going
// with its wallets, resets, a deleted filter), the history requests the selection makes, the
// refresh flag over requests the bridge answers once, and the history sources, their rate limit
// told in the language shown. The bridge is the real one over recorded library calls; the
// item-model tester watches the list throughout.

#include "TransactionsTesting.h"
#include "models/KtLanguages.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace txtest;

// Qt Test calls init and cleanup around each test function and each of its data rows, so rows,
// selections and recorded calls do not pass from one to the next.
class KtTransactionsModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingLib> lib;
    // The model keeps a plain pointer to the library and the tester one to the model. Members are
    // destroyed in reverse order of declaration, so this order lets the tester go first and the
    // library last.
    std::unique_ptr<KtTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Takes the old objects down from the user to the used, tester, model, library, then builds
    // them up the other way round. Resetting the library first would leave the model with a
    // dangling pointer.
    void fresh()
    {
        tester.reset();
        model.reset();
        lib = std::make_unique<RecordingLib>();
        model = std::make_unique<KtTransactions>(lib.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // In Fatal mode a broken item-model rule, such as a row count that disagrees with the
        // announced removals, aborts the program where it happens and not at a later comparison.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(txtest::makeCurrent(*lib, 1)); // history answers are taken in while a device is current
        // Making the device current may itself be recorded. Cleared here, the recorder lets the
        // tests compare their call counts with absolute numbers.
        recorder().clear();
    }

    // The list has one column. A row out of range makes an invalid index, for which data gives an
    // invalid QVariant.
    QVariant value(int row, int role) const { return model->data(model->index(row, 0), role); }

private slots:
    void init() { fresh(); }

    void cleanup()
    {
        // A test that stops early can leave a history call held in the recorder. It is let go
        // before the model and the library are destroyed, so that nothing is still waiting when
        // they go.
        recorder().releaseHeld();
        tester.reset();
        model.reset();
        lib.reset();
    }

    void rolesAndNames()
    {
        const QHash<int, QByteArray> names = model->roleNames();
        // The roles stand here as plain numbers, so renumbering them fails this test even where
        // code using the enum still compiles. 257 is Qt::UserRole + 1, and 257 to 282 are 26
        // numbers, as many as there are names.
        QCOMPARE(names.size(), 26);
        QCOMPARE(names.value(281), QByteArray("extraInfo"));
        QCOMPARE(names.value(282), QByteArray("tag"));
        QCOMPARE(model->roleForName("hash"), 270);
        // QList compares element by element, so the order of the roles is checked along with their
        // presence.
        QCOMPARE(model->numericRoles(), QList<int>({257, 258, 262, 263, 264, 267, 268, 276}));
        QCOMPARE(model->dateTimeRoles(), QList<int>({269}));
        QVERIFY(model->boolRoles().isEmpty());
    }

    // Each row describes one transaction and asks it for one role. Roles 0, 1 and 2 are Qt's own
    // display, decoration and edit roles; the first and the last give the hash so that plain views
    // show something. 283 is one past the tag role.
    void dataByRole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint64>("fee");
        QTest::addColumn<quint64>("feePrice");
        QTest::addColumn<QStringList>("allHashes");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        const QStringList own{"H1"};
        const QStringList chain{"H0", "H1"};
        QTest::newRow("display is the hash") << int(kBitcoin) << quint64(0) << quint64(0) << own << 0 << QVariant(QStringLiteral("H1"));
        QTest::newRow("edit is the hash") << int(kBitcoin) << quint64(0) << quint64(0) << own << 2 << QVariant(QStringLiteral("H1"));
        QTest::newRow("decoration is nothing") << int(kBitcoin) << quint64(0) << quint64(0) << own << 1 << QVariant();
        QTest::newRow("unknown role") << int(kBitcoin) << quint64(0) << quint64(0) << own << 283 << QVariant();
        // Fee 7 and fee price 5000 are used for both families, so the wallet type alone picks the
        // formula: Crypto.org gives 5000 and leaves the 7 out, Ethereum gives 7 * 5000 = 35000.
        QTest::newRow("Crypto.org total fee is the fee price")
            << int(kCryptoOrg) << quint64(7) << quint64(5000) << own << 265 << QVariant::fromValue(KtAmount(uint64_t(5000)));
        QTest::newRow("Ethereum total fee is gas times price")
            << int(kEthereum) << quint64(7) << quint64(5000) << own << 265 << QVariant::fromValue(KtAmount(uint64_t(35000)));
        QTest::newRow("fee is an amount") << int(kEthereum) << quint64(7) << quint64(5000) << own << 262 << QVariant::fromValue(KtAmount(uint64_t(7)));
        QTest::newRow("own id alone is no speed-up") << int(kBitcoin) << quint64(0) << quint64(0) << own << 279 << QVariant(false);
        // The row's own hash is H1. A list of just H1 names no other transaction and gives false;
        // H0 beside it is a second one and gives true.
        QTest::newRow("a replacement makes a speed-up") << int(kBitcoin) << quint64(0) << quint64(0) << chain << 279 << QVariant(true);
        QTest::newRow("no exchange record") << int(kBitcoin) << quint64(0) << quint64(0) << own << 280 << QVariant();
        QTest::newRow("no extra details for Bitcoin") << int(kBitcoin) << quint64(0) << quint64(0) << own << 281 << QVariant();
        // There is no price to multiply by here, so the expected value is a default-built amount,
        // not the 35000 of the total fee.
        QTest::newRow("fiat without prices") << int(kEthereum) << quint64(7) << quint64(5000) << own << 266 << QVariant::fromValue(KtAmount());
    }

    void dataByRole()
    {
        QFETCH(int, type);
        QFETCH(quint64, fee);
        QFETCH(quint64, feePrice);
        QFETCH(QStringList, allHashes);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        transactionRowS r = row(KtInfo::WalletTypeE(type), "H1", KtInfo::TD_Sent, "a", "b");
        r.fee = fee;
        r.feePrice = feePrice;
        r.allHashes = allHashes;
        model->appendRowsForTest({r});
        const QVariant got = value(0, role);
        // Amounts are taken out of the QVariant so that KtAmount's own comparison decides; the
        // other values are compared as QVariants, type included.
        if (expected.metaType() == QMetaType::fromType<KtAmount>())
            QCOMPARE(got.value<KtAmount>(), expected.value<KtAmount>());
        else
            QCOMPARE(got, expected);
        // Indexes of no row give nothing.
        QVERIFY(!model->data(model->index(1, 0), 270).isValid());
        QVERIFY(!model->data(QModelIndex(), 270).isValid());
    }

    void extraDetailsByFamily()
    {
        // Role 281 gives a map whose keys depend on the wallet type: delegation and token for
        // Cardano, contract and function for Ethereum. A detail that does not apply is left out of
        // the map, not entered as an empty value, so a reader has to test for the key.
        transactionRowS ada = row(kCardano, "C1", KtInfo::TD_Sent, "addr1", "addr1");
        ada.delegation = KtInfo::DT_Delegate;
        ada.delegatedTo = "pool1";
        ada.tokenAddress = "policy";
        transactionRowS eth = row(kEthereum, "E1", KtInfo::TD_Sent, "0xa", "0xb");
        eth.contract = "0xc";
        eth.function = KtInfo::ETHC_Transfer;
        model->appendRowsForTest({ada, eth});
        const QVariantMap cardano = value(0, 281).toMap();
        QCOMPARE(cardano.value("delegatedTo").toString(), QStringLiteral("pool1"));
        QCOMPARE(cardano.value("tokenAddress").toString(), QStringLiteral("policy"));
        QVERIFY(!cardano.contains("registrationFee")); // not registered
        const QVariantMap evm = value(1, 281).toMap();
        QCOMPARE(evm.value("contract").toString(), QStringLiteral("0xc"));
        QCOMPARE(evm.value("function").toInt(), int(KtInfo::ETHC_Transfer));
    }

    void descriptionsReachEveryRowOfTheTransaction()
    {
        // An own transfer: its sent and its received row, and an unrelated row between them.
        model->appendRowsForTest({row(kBitcoin, "T1", KtInfo::TD_Sent, "1A", "1B"), row(kBitcoin, "T2", KtInfo::TD_Received, "1C", "1A"),
                                  row(kBitcoin, "T1", KtInfo::TD_Received, "1A", "1B")});
        // The spy is made after the rows are added, so it counts only what setData announces.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("rent"), KtTransactions::DescriptionRole));
        QCOMPARE(value(0, 272).toString(), QStringLiteral("rent"));
        QCOMPARE(value(2, 272).toString(), QStringLiteral("rent"));
        QCOMPARE(value(1, 272).toString(), QString());
        // One dataChanged signal covers an unbroken range of rows. Rows 0 and 2 change while row 1
        // between them belongs to T2, so a single range 0-2 would announce a row that did not
        // change.
        QCOMPARE(changed.count(), 2); // rows 0 and 2 are no run
        // The count goes by transaction, not by row: two rows of T1 changed and one is pending.
        // The tag set below belongs to T1 as well and leaves the count at 1.
        QCOMPARE(model->pendingTransactionCount(), 1);
        // The same text again: true, nothing announced.
        QVERIFY(model->setData(model->index(2, 0), QStringLiteral("rent"), KtTransactions::DescriptionRole));
        QCOMPARE(changed.count(), 2);
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("mine"), KtTransactions::TagRole));
        QCOMPARE(value(2, 282).toString(), QStringLiteral("mine"));
        QCOMPARE(model->pendingTransactionCount(), 1);
        // Other roles and other indexes are refused.
        QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("x"), KtTransactions::MemoRole));
        // Three rows make 2 the last valid index, so row 3 gives an invalid one.
        QVERIFY(!model->setData(model->index(3, 0), QStringLiteral("x"), KtTransactions::DescriptionRole));
        QCOMPARE(value(0, 277).toString(), QString());
    }

    // An expected entry reads as the wallet type in hex, a colon, then the addresses joined by
    // commas. The entries are listed in sorted order because the test sorts the recorded calls
    // before comparing.
    void selectionAsksForHistory_data()
    {
        QTest::addColumn<QList<Wallet>>("wallets");
        QTest::addColumn<QStringList>("flagged");
        QTest::addColumn<QStringList>("history");
        const QString flagged = "1FlaggedAddressXXXXXXXXXXXXXXXXXX";
        // Bitcoin addresses are matched with their case. The lower-case variant is therefore
        // another address, not flagged, and remains the only one asked for.
        QTest::newRow("flagged skipped, its case variant asked")
            << QList<Wallet>{{kBitcoin, flagged, {}}, {kBitcoin, flagged.toLower(), {}}} << QStringList{flagged}
            << QStringList{"0:" + flagged.toLower()};
        // A wallet with a list of addresses is asked for by all of them, one without a list by its
        // own address. 1Aa is both the wallet's address and in its list, yet appears once:
        // 1Aa,bc1qaa,1Bb.
        QTest::newRow("two wallets of one type, one request")
            << QList<Wallet>{{kBitcoin, "1Aa", {"1Aa", "bc1qaa"}}, {kBitcoin, "1Bb", {}}} << QStringList()
            << QStringList{"0:1Aa,bc1qaa,1Bb"};
        // The Ethereum wallet is added first but sorts second: its type 16777216 is 1000000 in
        // hex, and "0:" comes before "1".
        QTest::newRow("EVM in lower case, Bitcoin as it is")
            << QList<Wallet>{{kEthereum, "0xAbCd", {"0xAbCd"}}, {kBitcoin, "1MiXeD", {}}} << QStringList()
            << QStringList{"0:1MiXeD", "1000000:0xabcd"};
        QTest::newRow("a hidden wallet is filtered out") << QList<Wallet>{{kBitcoin, "1Shown", {}}} << QStringList() << QStringList{"0:1Shown"};
    }

    void selectionAsksForHistory()
    {
        QFETCH(QList<Wallet>, wallets);
        QFETCH(QStringList, flagged);
        QFETCH(QStringList, history);
        model->setFlaggedAddresses(flagged);
        Selection selection;
        for (const Wallet &w : wallets)
            selection.add(w);
        // Every data row gets this extra wallet, which the filter hides. If the model read the
        // source list behind the filter, 1Hidden would turn up in the Bitcoin request and fail the
        // comparison.
        selection.add({kBitcoin, "1Hidden", {}}, true);
        model->selectWallets(&selection.proxy);
        QVERIFY(model->refreshingTransactions());
        // The meta calls are recorded by the time selectWallets returns, one for each wallet type
        // to be asked; the history calls follow later and have to be waited for.
        QCOMPARE(recorder().metaCalls().size(), history.size());
        QTRY_COMPARE(recorder().historyCalls().size(), history.size());
        QStringList calls = recorder().historyCalls();
        calls.sort();
        QCOMPARE(calls, history);
        // Flagged addresses are kept out of the selection itself, not just out of the requests.
        for (const walletEntryS &w : model->selection())
            QVERIFY2(!flagged.contains(w.publicAddress), qPrintable(w.publicAddress));
        QTRY_VERIFY(!model->refreshingTransactions());
    }

    void removedWalletsTakeTheirRowsOnly()
    {
        Selection selection;
        selection.add({kBitcoin, "1A", {"1A", "bc1qa"}});
        selection.add({kEthereum, "0xB", {}});
        // The rows are added after the selection is made, because selecting a new model clears the
        // list.
        model->selectWallets(&selection.proxy);
        // Rows of 1A (sent from it, received by its other form), of 0xb, and a Bitcoin row of 0xB's text.
        model->appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1X"), row(kEthereum, "R1", KtInfo::TD_Received, "0xc", "0xB"),
                                  row(kBitcoin, "R2", KtInfo::TD_Received, "1Y", "bc1qa"), row(kBitcoin, "R3", KtInfo::TD_Received, "1A", "0xB"),
                                  row(kBitcoin, "R4", KtInfo::TD_Network, "1A", "1Z")});
        QSignalSpy removing(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
        // Which address ties a row to a wallet depends on its direction: the sender for sent and
        // network rows, the receiver for received ones. So R0 and R4 go by 1A and R2 by bc1qa,
        // while R3, received at 0xB, stays although 1A sent it.
        selection.removeAt(0);
        // Rows 0, 2 and 4 are three runs, removed from the last.
        QStringList removals;
        // The signal's arguments are the parent, the first row and the last row. Going from the
        // end keeps the remaining numbers valid; removing row 0 first would turn rows 2 and 4 into
        // 1 and 3.
        for (const QList<QVariant> &r : std::as_const(removing))
            removals.append(QStringLiteral("%1-%2").arg(r.at(1).toInt()).arg(r.at(2).toInt()));
        QCOMPARE(removals, QStringList({"4-4", "2-2", "0-0"}));
        QStringList left;
        for (int i = 0; i < model->rowCount(); ++i)
            left.append(value(i, 270).toString());
        QCOMPARE(left, QStringList({"R1", "R3"}));
        QCOMPARE(model->selection().size(), 1);
        // The wallet was added as 0xB; the selection keeps EVM addresses in lower case.
        QCOMPARE(model->selection().at(0).publicAddress, QStringLiteral("0xb"));
    }

    void aModelOfItsOwnAndNone()
    {
        Selection selection;
        selection.add({kBitcoin, "1A", {}});
        model->selectWallets(&selection.proxy);
        QTRY_COMPARE(recorder().metaCalls().size(), 1);
        model->appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1X")});
        // The same model again does nothing; forced, it rebuilds.
        model->selectWallets(&selection.proxy);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(recorder().metaCalls().size(), 1);
        model->selectWallets(&selection.proxy, true);
        // The forced rebuild empties the list at once, without waiting for the new answer.
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(recorder().metaCalls().size(), 2);
        // No model: the rows stay, and a refresh asks for no history.
        model->appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1X")});
        model->selectWallets(nullptr);
        QCOMPARE(model->rowCount(), 1);
        model->updateTransactionList();
        QCOMPARE(recorder().metaCalls().size(), 2);
    }

    void aDeletedFilterCountsAsNone()
    {
        // Held by pointer so that the filter can be destroyed in the middle of the test, while the
        // model still has it selected.
        auto selection = std::make_unique<Selection>();
        selection->add({kBitcoin, "1A", {}});
        model->selectWallets(&selection->proxy);
        QTRY_COMPARE(recorder().metaCalls().size(), 1);
        model->appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Sent, "1A", "1X")});
        selection.reset(); // the screen's filter goes with its screen
        // The model does not own the filter and has to notice its end: a pointer kept here would
        // dangle at the next list update.
        QCOMPARE(model->selectedModel(), nullptr);
        model->setTimerSecond(1); // the list update comes within 180 ms
        // That no request comes can only be shown by letting time pass; 400 ms is more than twice
        // the 180 ms within which the update is due. The count stays at the 1 of the first
        // selection.
        QTest::qWait(400);
        QCOMPARE(recorder().metaCalls().size(), 1);
        QCOMPARE(model->rowCount(), 1);
    }

    void resetsOfTheSelectedModelOnly()
    {
        Selection first;
        first.add({kBitcoin, "1A", {}});
        Selection second;
        second.add({kBitcoin, "1B", {}});
        model->selectWallets(&first.proxy);
        model->selectWallets(&second.proxy);
        QTRY_COMPARE(recorder().metaCalls().size(), 2);
        // The model left behind resets: nothing happens here.
        first.reset();
        QCOMPARE(recorder().metaCalls().size(), 2);
        QCOMPARE(model->selection().size(), 1);
        QCOMPARE(model->selection().at(0).publicAddress, QStringLiteral("1B"));

        // Forced three times, then reset once: one rebuild, and the empty phase of the reset changes nothing.
        model->selectWallets(&second.proxy, true);
        model->selectWallets(&second.proxy, true);
        model->selectWallets(&second.proxy, true);
        // Two selections and three forced ones make 5. Had each forced call added its own
        // connection to the model, the single reset below would give 8 requests and not 6.
        QCOMPARE(recorder().metaCalls().size(), 5);
        model->appendRowsForTest({row(kBitcoin, "R0", KtInfo::TD_Received, "1X", "1B")});
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        second.reset();
        QCOMPARE(recorder().metaCalls().size(), 6);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->rowCount(), 0);
    }

    void aSelectionWithoutRowsStillReplacesTheOld()
    {
        Selection first;
        first.add({kBitcoin, "1A", {}});
        Selection empty;
        model->selectWallets(&first.proxy);
        model->selectWallets(&empty.proxy);
        // With no wallets there is no row to trigger a change, so the old selection has to be
        // cleared by the switch itself. Otherwise 1A would still be taken for a selected address.
        QVERIFY(model->selection().isEmpty());
        QVERIFY(!model->isSelectedWalletAddress(kBitcoin, "1A"));
    }

    void refreshesOverAHeldReplyEndNotRefreshing()
    {
        Selection selection;
        selection.add({kBitcoin, "1A", {}});
        selection.add({kEthereum, "0xe", {}});
        QSignalSpy flag(model.get(), &KtTransactions::refreshingTransactionsChanged);
        // Has to be set before the selection is made, since it applies to the next history call.
        recorder().holdNextHistory = true;
        // The first type's request is held in flight, the second's waits behind it; a refresh then
        // repeats both: the waiting one is answered once for the two.
        model->selectWallets(&selection.proxy);
        // Waits up to 5 seconds until the first call is really being held. Without this the
        // refresh could come before the request is in flight, and the test would show another
        // case.
        QVERIFY(recorder().held.tryAcquire(1, 5000));
        model->updateTransactionList();
        QVERIFY(model->refreshingTransactions());
        // The refresh finds the flag already up and does not announce it again.
        QCOMPARE(flag.count(), 1);
        recorder().release.release();
        // The held type is asked twice, the waiting one once for both refreshes: 2 + 1 = 3 calls.
        // The flag must fall all the same, so the end of refreshing cannot depend on getting one
        // answer for every request made.
        QTRY_VERIFY(recorder().historyCalls().size() >= 3);
        QTRY_VERIFY(!model->refreshingTransactions());
        QCOMPARE(flag.count(), 2);
        // Two wallet types asked for by the selection and again by the refresh make 2 * 2 = 4,
        // even though fewer history calls reach the library.
        QCOMPARE(recorder().metaCalls().size(), 4);
    }

    void everyHistoryAnswerNamesItsSource()
    {
        QSignalSpy changed(model.get(), &KtTransactions::sourceInfoChanged);
        const KtInfo::walletTypeWithAddressS btc(kBitcoin);
        emit lib->transactionsFilled(KtInfo::EC_NO_ERROR, btc, {"1A"}, {}, "explorer one");
        emit lib->transactionsFilled(KtInfo::EC_SERVICE_NOT_AVAILABLE, btc, {"1B"}, {}, "explorer one");
        emit lib->transactionsFilled(KtInfo::EC_SERVICE_NOT_AVAILABLE, KtInfo::walletTypeWithAddressS(kEthereum), {"0xa"}, {}, "");
        // The second answer fails but names the same source, so nothing is announced. The third
        // brings a wallet type not seen before and is announced although its name is empty: 2
        // signals from 3 answers.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model->sourceInfo(), QVariantMap({{"0", "explorer one"}, {"16777216", ""}}));
        // Reads the same map through the Qt property, the way QML gets it.
        QCOMPARE(model->property("sourceInfo").toMap().value("0").toString(), QStringLiteral("explorer one"));
    }

    // An answer that names no source, failed or empty, keeps the rows shown and the name of the
    // source that gave them; a source named anew replaces it.
    void theSourceStaysWithItsRows_data()
    {
        // The codes are held as plain ints and cast back to ErrorCodeE in the test. The answers
        // come one after the other for the same wallet type, and shown is the text after the
        // second.
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("then");
        QTest::addColumn<QString>("thenName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("failed, no name") << 0x9000 << "explorer one" << 0x9789 << ""
                                         << "explorer one";
        QTest::newRow("empty, no name") << 0x9000 << "explorer one" << 0x9000 << ""
                                        << "explorer one";
        QTest::newRow("an answer that does not read") << 0x9000 << "explorer one" << 0x6602 << ""
                                                      << "explorer one";
        // The kept name and the new state are put together: the name comes from the first answer,
        // the rate limit's words from the second.
        QTest::newRow("rate limited, no name") << 0x9000 << "explorer one" << 0x91CA << ""
                                               << "explorer one - rate limit reached!";
        QTest::newRow("another source") << 0x9000 << "explorer one" << 0x9000 << "explorer two"
                                        << "explorer two";
        // No answer has named a source yet, so there is none to keep and the text stays empty.
        QTest::newRow("failed from the start") << 0x9789 << "" << 0x9789 << ""
                                               << "";
    }

    void theSourceStaysWithItsRows()
    {
        QFETCH(int, first);
        QFETCH(QString, firstName);
        QFETCH(int, then);
        QFETCH(QString, thenName);
        QFETCH(QString, shown);
        const KtInfo::walletTypeWithAddressS btc(kBitcoin);
        emit lib->transactionsFilled(KtInfo::ErrorCodeE(first), btc, { "1A" }, {}, firstName);
        emit lib->transactionsFilled(KtInfo::ErrorCodeE(then), btc, { "1A" }, {}, thenName);
        QCOMPARE(model->sourceInfo().value("0").toString(), shown);
    }

    // The rate limit's words are made as the source is read: a switch of the installed translation
    // announces the source again, in the new language; an answer within the limit names the source
    // alone, and a switch then changes nothing.
    void theRateLimitsWordsFollowTheLanguage()
    {
        QSignalSpy changed(model.get(), &KtTransactions::sourceInfoChanged);
        const KtInfo::walletTypeWithAddressS btc(kBitcoin);
        // Asks the model anew at each call, since the text is put together on reading and a stored
        // copy would keep the old language.
        const auto shown = [this] { return model->sourceInfo().value("0").toString(); };
        emit lib->transactionsFilled(
            KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED, btc, { "1A" }, {}, "history-service");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shown(), QStringLiteral("history-service - rate limit reached!"));
        {
            KtLanguages languages(nullptr, nullptr);
            languages.selectLanguage(QStringLiteral(":/Translations/Kettara_de.qm"));
            // One signal came from the answer itself, so more than 1 means that the switch
            // announced the source as well. How many signals a switch sends is left open.
            QVERIFY(changed.count() > 1);
            // The dash differs from the English one, and the Chinese text has a full-width
            // exclamation mark: the punctuation comes from the translation too, and only the
            // source's name is carried over.
            QCOMPARE(shown(), QStringLiteral("history-service – Anfragelimit erreicht!"));
            QCOMPARE(model->property("sourceInfo").toMap().value("0").toString(), shown());
            changed.clear();
            languages.selectLanguage(QStringLiteral(":/Translations/Kettara_zh.qm"));
            QVERIFY(changed.count() > 0);
            QCOMPARE(shown(), QStringLiteral("history-service - 已达到速率限制！"));
            // Cleared as the last step of the block, so the signals counted after it can come only
            // from the destruction of languages at the closing brace.
            changed.clear();
        }
        // The list gone, its translation left with it.
        QVERIFY(changed.count() > 0);
        QCOMPARE(shown(), QStringLiteral("history-service - rate limit reached!"));

        changed.clear();
        emit lib->transactionsFilled(KtInfo::EC_NO_ERROR, btc, { "1A" }, {}, "history-service");
        // The name is the same as before, but the rate limit's words fall away. The shown text
        // changes, and that is enough for a signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shown(), QStringLiteral("history-service"));
        KtLanguages languages(nullptr, nullptr);
        languages.selectLanguage(QStringLiteral(":/Translations/Kettara_de.qm"));
        // Still the 1 signal of the answer: without the rate limit's words there is nothing to
        // translate, so the switch is not announced.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shown(), QStringLiteral("history-service"));
    }

    void unspentOutputsUnderTheirAddress()
    {
        QSignalSpy filled(model.get(), &KtTransactions::unspentTransactionsFilled);
        QList<KtLib::unspentTxS> outputs(2);
        // The two addresses of one request stay together as a single key, "1A,1B"; neither is
        // filed on its own. The error code does not stop the outputs from being stored and passed
        // on with their number, 2.
        emit lib->unspentTransactionsFilled(KtInfo::EC_WRONG_LENGTH, kBitcoin, "1A,1B", outputs, "src");
        QTRY_COMPARE(filled.count(), 1);
        QCOMPARE(filled.at(0).at(2).toString(), QStringLiteral("1A,1B"));
        QCOMPARE(filled.at(0).at(3).toInt(), 2);
        QCOMPARE(model->unspentOutputsOf("1A,1B").size(), 2);
    }

    void addressExistsAnswersOnlyItsOwnQuestion()
    {
        QSignalSpy exists(model.get(), &KtTransactions::addressExistsFilled);
        // Only this combination of flags, true, true, false, is passed on. The three answers after
        // it succeed as well but differ in the second flag, the third or both, and must be
        // dropped.
        emit lib->addressExistsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1A", true, true, false);
        emit lib->addressExistsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1B", true, false, true);
        emit lib->addressExistsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1C", true, true, true);
        emit lib->addressExistsFilled(KtInfo::EC_NO_ERROR, kBitcoin, "1D", true, false, false);
        QTRY_COMPARE(exists.count(), 1);
        // The wait above ends as soon as the first signal is there. Another 50 ms give a wrongly
        // passed answer the time to show up before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(exists.count(), 1);
        QCOMPARE(exists.at(0).at(2).toString(), QStringLiteral("1A"));
    }
};

QTEST_GUILESS_MAIN(KtTransactionsModelTest)
#include "KtTransactionsModel_test.moc"
