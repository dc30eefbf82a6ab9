// The QR payload processors: the text processor, the backup and device-data processors with their
// part checks, collection, completion and reset, and the model of the parts of a set. Parts come
// from the tests' own writer (OpenSSL digests).

#include "quick/KtBackupModel.h"
#include "quick/KtMobileQRProcessor.h"
#include "quick/KtQRBackupProcessor.h"
#include "quick/KtQRTextProcessor.h"
#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Feeds codes built by qrtest into the processors through onCodeDetected and compares the exact
// run of signals, then what the getters and the model report. A SignalLog attached to a processor
// records its signals and those of its model in one list, so the order between the two is checked
// as well. Each test makes its own processors, and only the QML type registration is shared. Most
// expectations follow from the part layout: 28 bytes of head, then up to 256 bytes of payload as
// writeParts cuts it, with part numbers counted from 1 and model rows from 0.
extern void qml_register_types_com_halvern_kettara();

namespace {

// Every signal of a processor and its model, in the order they came.
class SignalLog : public QObject {
public:
    // The lambdas hold the processor by reference, so a log is declared after its processor and
    // goes first. What was emitted before the log was made is not in it, which lets a test prepare
    // a state silently.
    explicit SignalLog(KtQRBackupProcessor& processor)
    {
        // The size is read from the getter while the signal is delivered, so the entry also shows
        // that the new value is already in place by then.
        connect(&processor, &KtQRBackupProcessor::sizeChanged, this,
            [this, &processor] { entries << QStringLiteral("size %1").arg(processor.size()); });
        // The number is the part's, counted from 1. A reset sends 4294967295, the largest uint,
        // which is no part's number.
        connect(&processor, &KtQRBackupProcessor::availableChanged, this,
            [this](uint idx) { entries << QStringLiteral("available %1").arg(idx); });
        connect(&processor, &KtQRBackupProcessor::completeChanged, this,
            [this, &processor] { entries << QStringLiteral("complete %1").arg(processor.complete()); });
        connect(&processor, &KtQRBackupProcessor::errorDetected, this,
            [this](KtInfo::RestoreErrorE error) { entries << QStringLiteral("error %1").arg(int(error)); });
        // The model is asked for once, so the log follows only the model the processor has at this
        // moment.
        QAbstractItemModel* model = processor.model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { entries << QStringLiteral("rows+ %1-%2").arg(first).arg(last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { entries << QStringLiteral("rows- %1-%2").arg(first).arg(last); });
        // Rows count from 0 and roles are listed by number: part 3 coming in gives "changed 2-2
        // [258]", 258 being the available role.
        connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                QStringList names;
                for (int role : roles)
                    names << QString::number(role);
                entries << QStringLiteral("changed %1-%2 [%3]").arg(from.row()).arg(to.row()).arg(names.join(','));
            });
    }
    // Hands out the entries and leaves the list empty, so each comparison covers only what came
    // since the one before.
    QStringList take() { return std::exchange(entries, {}); }

    QStringList entries;
};

QByteArray randomBytes(int size)
{
    return qrtest::randomBytes(size, ktest::rng());
}

// Reads the flags through index and data, as a view does, so the model is checked apart from the
// processor's own available().
QList<bool> availability(QAbstractItemModel* model)
{
    QList<bool> flags;
    for (int row = 0; row < model->rowCount(); ++row)
        flags << model->data(model->index(row, 0), KtBackupModel::AvailableRole).toBool();
    return flags;
}

} // namespace

class QRProcessorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textIsTheBytesUpToTheFirstZero_data();
    void textIsTheBytesUpToTheFirstZero();
    void partsInAnyOrderGiveTheDataBack();
    void onePartSetSignalsInOrder();
    void emptyPayloadIsAccepted();
    void sameCodeTwiceChangesNothing();
    void partOfAnotherSetIsRefusedUntilReset();
    void resetOnEmptyEmitsNothing();
    void resetOnCompleteEmitsAndClearsTheModel();
    void backupDataBeforeCompleteHoldsWhatCame();
    void refusedCodesKeepTheState_data();
    void refusedCodesKeepTheState();
    void eachProcessorReadsItsVersion_data();
    void eachProcessorReadsItsVersion();
    void forgedSetIsRefusedAndForgotten();
    void largestCountIsAccepted();
    void modelAnswersByRole();
    void qmlSeesTheTypes();
};

void QRProcessorTest::initTestCase()
{
    qml_register_types_com_halvern_kettara();
}

void QRProcessorTest::textIsTheBytesUpToTheFirstZero_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("text");
    // The length is given because a QByteArray made from a plain literal would end at the zero
    // byte, and the case would test nothing.
    QTest::newRow("zero byte") << QByteArray("abc\0def", 7) << QStringLiteral("abc");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("starts with zero") << QByteArray("\0abc", 4) << QString();
    // Two bytes, c3 a9, make one character, so the text is shorter than the code and a
    // byte-by-byte conversion would fail here.
    QTest::newRow("utf-8") << QByteArray("wc:\xc3\xa9t\xc3\xa9") << QStringLiteral("wc:\u00e9t\u00e9");
}

void QRProcessorTest::textIsTheBytesUpToTheFirstZero()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, text);
    KtQRTextProcessor processor;
    QSignalSpy spy(&processor, &KtQRTextProcessor::codeProcessed);
    processor.onCodeDetected(code);
    // One signal comes for each code, also when the text is empty.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), text);
}

void QRProcessorTest::partsInAnyOrderGiveTheDataBack()
{
    const QByteArray data = randomBytes(600);
    const QList<QByteArray> parts = qrtest::writeParts(data, 1);
    // 600 bytes are cut into 256 + 256 + 88.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).size() - 28, 256);
    QCOMPARE(parts.at(2).size() - 28, 88);

    KtQRBackupProcessor processor;
    // The tester is attached while the model is still empty, so it checks the row insertion of the
    // first part too.
    QAbstractItemModelTester tester(processor.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(processor);
    // The last part comes first. Every part carries the count, so this one alone settles the size
    // and all three rows; the parts after it only change a flag.
    processor.onCodeDetected(parts.at(2));
    QCOMPARE(log.take(), (QStringList{ "rows+ 0-2", "size 3", "changed 2-2 [258]", "available 3" }));
    QCOMPARE(availability(processor.model()), (QList<bool>{ false, false, true }));
    processor.onCodeDetected(parts.at(0));
    QCOMPARE(log.take(), (QStringList{ "changed 0-0 [258]", "available 1" }));
    QVERIFY(!processor.complete());
    processor.onCodeDetected(parts.at(1));
    // The completion is reported last, after the part that brought it.
    QCOMPARE(log.take(), (QStringList{ "changed 1-1 [258]", "available 2", "complete 1" }));
    QVERIFY(processor.complete());
    // The numbers are in ascending order although the parts came as 3, 1, 2.
    QCOMPARE(processor.available(), (QList<quint32>{ 1, 2, 3 }));
    QCOMPARE(processor.backupData(), data);
    QCOMPARE(availability(processor.model()), (QList<bool>{ true, true, true }));
}

void QRProcessorTest::onePartSetSignalsInOrder()
{
    KtQRBackupProcessor processor;
    SignalLog log(processor);
    // A single call goes through the whole sequence here, from the new row to the completion.
    processor.onCodeDetected(qrtest::writeParts("one part", 1).at(0));
    QCOMPARE(log.take(), (QStringList{ "rows+ 0-0", "size 1", "changed 0-0 [258]", "available 1", "complete 1" }));
    QCOMPARE(processor.backupData(), QByteArray("one part"));
}

void QRProcessorTest::emptyPayloadIsAccepted()
{
    // The set id is the digest of the whole data. The first part adds nothing to it, so the data
    // is just "tail".
    const QByteArray setId = qrtest::shortDigest("tail");
    const QByteArray empty = qrtest::part(1, 1, 2, setId, {});
    // The head alone is the shortest code that is accepted; one byte less is refused in
    // refusedCodesKeepTheState.
    QCOMPARE(empty.size(), 28);
    KtQRBackupProcessor processor;
    QSignalSpy errors(&processor, &KtQRBackupProcessor::errorDetected);
    processor.onCodeDetected(empty);
    QCOMPARE(processor.available(), QList<quint32>{ 1 });
    // The data is empty although a part is held, so only available() tells an empty part from a
    // missing one.
    QCOMPARE(processor.backupData(), QByteArray());
    processor.onCodeDetected(qrtest::part(1, 2, 2, setId, "tail"));
    QVERIFY(processor.complete());
    QCOMPARE(processor.backupData(), QByteArray("tail"));
    QCOMPARE(errors.count(), 0);
}

void QRProcessorTest::sameCodeTwiceChangesNothing()
{
    const QByteArray data = randomBytes(300);
    const QList<QByteArray> parts = qrtest::writeParts(data, 1);
    KtQRBackupProcessor processor;
    processor.onCodeDetected(parts.at(0));
    // Made after the first part, so the log shows only what the repeats cause, which is nothing,
    // not even an error.
    SignalLog log(processor);
    processor.onCodeDetected(parts.at(0));
    // Another payload under a part number already held: the first one stays.
    processor.onCodeDetected(qrtest::part(1, 1, 2, qrtest::shortDigest(data), "something else"));
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(processor.backupData(), data.first(256));
    QCOMPARE(processor.size(), 2);
}

void QRProcessorTest::partOfAnotherSetIsRefusedUntilReset()
{
    // The sets differ in size as well, three parts against two, so the sizes below show which set
    // is held.
    const QList<QByteArray> first = qrtest::writeParts(randomBytes(600), 1);
    const QList<QByteArray> other = qrtest::writeParts(randomBytes(300), 1);
    KtQRBackupProcessor processor;
    processor.onCodeDetected(first.at(0));
    SignalLog log(processor);
    processor.onCodeDetected(other.at(1));
    // Error 1 is RE_differentBackup. The held set wins over the newcomer until reset() is called.
    QCOMPARE(log.take(), QStringList{ "error 1" });
    QCOMPARE(processor.size(), 3);
    QCOMPARE(processor.available(), QList<quint32>{ 1 });

    processor.reset();
    // The flags are withdrawn first, then the rows go, then the size falls to 0. There is no
    // "complete 0", because the set was not complete.
    QCOMPARE(log.take(), (QStringList{ "available 4294967295", "rows- 0-2", "size 0" }));
    processor.onCodeDetected(other.at(1));
    QCOMPARE(log.take(), (QStringList{ "rows+ 0-1", "size 2", "changed 1-1 [258]", "available 2" }));
    // The first set is now the other one.
    processor.onCodeDetected(first.at(1));
    QCOMPARE(log.take(), QStringList{ "error 1" });
}

// With nothing held there is no change to report, so not even the size signal is sent.
void QRProcessorTest::resetOnEmptyEmitsNothing()
{
    KtQRBackupProcessor processor;
    SignalLog log(processor);
    processor.reset();
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(processor.model()->rowCount(), 0);
}

void QRProcessorTest::resetOnCompleteEmitsAndClearsTheModel()
{
    KtQRBackupProcessor processor;
    QAbstractItemModelTester tester(processor.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QByteArray& part : qrtest::writeParts(randomBytes(700), 1))
        processor.onCodeDetected(part);
    QVERIFY(processor.complete());
    SignalLog log(processor);
    processor.reset();
    // The same order as for an unfinished set, with the completion withdrawn at the end.
    QCOMPARE(log.take(), (QStringList{ "available 4294967295", "rows- 0-2", "size 0", "complete 0" }));
    QCOMPARE(processor.model()->rowCount(), 0);
    QCOMPARE(processor.backupData(), QByteArray());
    QCOMPARE(processor.available(), QList<quint32>());
}

void QRProcessorTest::backupDataBeforeCompleteHoldsWhatCame()
{
    // Four parts: three of 256 bytes and one of 232.
    const QByteArray data = randomBytes(1000);
    const QList<QByteArray> parts = qrtest::writeParts(data, 1);
    KtQRBackupProcessor processor;
    processor.onCodeDetected(parts.at(3));
    processor.onCodeDetected(parts.at(1));
    // The held payloads are joined in the order of their numbers with no gap for the missing ones:
    // part 2 is bytes 256 to 511, part 4 starts at 768. Before complete() is true, an offset in
    // the result is therefore not an offset in the data.
    QCOMPARE(processor.backupData(), data.mid(256, 256) + data.mid(768));
    QCOMPARE(processor.available(), (QList<quint32>{ 2, 4 }));
}

void QRProcessorTest::refusedCodesKeepTheState_data()
{
    const QByteArray setId = qrtest::shortDigest("whatever");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("error");
    // The test holds part 1 of 3 of this set, so this code would be accepted as it stands. The
    // rows below depart from it, mostly in one respect, to show which check refuses them.
    const QByteArray good = qrtest::part(1, 2, 3, setId, "payload");
    QTest::newRow("27 bytes") << good.first(27) << int(KtInfo::RE_notBackup);
    // At 39 bytes this is longer than the head, so it is refused for its content and not for its
    // length.
    QTest::newRow("no code of ours") << QByteArray("https://example.org/some/link/of/length") << int(KtInfo::RE_notBackup);
    QByteArray magic = good;
    magic[7] = '!';
    QTest::newRow("magic without its zero") << magic << int(KtInfo::RE_notBackup);
    QTest::newRow("check differs") << qrtest::part(1, 2, 3, setId, "payload", "abcd") << int(KtInfo::RE_crcError);
    QByteArray flipped = good;
    // Flips the lowest bit of the last payload byte, "d" to "e", and leaves the check as it was.
    flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 1);
    QTest::newRow("payload changed") << flipped << int(KtInfo::RE_crcError);
    QTest::newRow("version 2") << qrtest::part(2, 2, 3, setId, "payload") << int(KtInfo::RE_wrongBackupVersion);
    QTest::newRow("count 0") << qrtest::part(1, 1, 0, setId, "payload") << int(KtInfo::RE_notBackup);
    // One above the largest accepted count, see largestCountIsAccepted.
    QTest::newRow("count 4097") << qrtest::part(1, 1, 4097, setId, "payload") << int(KtInfo::RE_notBackup);
    // Taken as a signed 32-bit number this is -1, which a test for the upper limit alone would let
    // through.
    QTest::newRow("count 2^32 - 1") << qrtest::part(1, 1, 0xffffffffu, setId, "payload") << int(KtInfo::RE_notBackup);
    QTest::newRow("part 0") << qrtest::part(1, 0, 3, setId, "payload") << int(KtInfo::RE_notBackup);
    QTest::newRow("part above count") << qrtest::part(1, 4, 3, setId, "payload") << int(KtInfo::RE_notBackup);
    QTest::newRow("another set") << qrtest::part(1, 2, 3, qrtest::shortDigest("other"), "payload")
                                 << int(KtInfo::RE_differentBackup);
    // The set id matches here, so the id alone does not make a part belong to the set; the count
    // has to agree too.
    QTest::newRow("another count") << qrtest::part(1, 2, 4, setId, "payload") << int(KtInfo::RE_differentBackup);
}

void QRProcessorTest::refusedCodesKeepTheState()
{
    QFETCH(QByteArray, code);
    QFETCH(int, error);
    KtQRBackupProcessor processor;
    // Something has to be held first: the last two rows are errors only against a held set, and
    // the others could not show that the state survives.
    processor.onCodeDetected(qrtest::part(1, 1, 3, qrtest::shortDigest("whatever"), "first"));
    SignalLog log(processor);
    processor.onCodeDetected(code);
    // The error is the only entry, so a refused code touches neither the rows nor the size.
    QCOMPARE(log.take(), QStringList{ QStringLiteral("error %1").arg(error) });
    QCOMPARE(processor.size(), 3);
    QCOMPARE(processor.available(), QList<quint32>{ 1 });
    QCOMPARE(processor.backupData(), QByteArray("first"));
    // The right part still comes in afterwards.
    processor.onCodeDetected(qrtest::part(1, 2, 3, qrtest::shortDigest("whatever"), "second"));
    QCOMPARE(processor.available(), (QList<quint32>{ 1, 2 }));
}

void QRProcessorTest::eachProcessorReadsItsVersion_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<quint32>("version");
    QTest::addColumn<int>("error");
    QTest::newRow("backup, version 1") << false << 1u << int(KtInfo::RE_noError);
    QTest::newRow("backup, version 2") << false << 2u << int(KtInfo::RE_wrongBackupVersion);
    QTest::newRow("device data, version 2") << true << 2u << int(KtInfo::RE_noError);
    QTest::newRow("device data, version 1") << true << 1u << int(KtInfo::RE_wrongBackupVersion);
    QTest::newRow("device data, version 0") << true << 0u << int(KtInfo::RE_wrongBackupVersion);
    // 257 is 0x101, whose low byte is 1. A reader that looked at one byte of the version would
    // take it for version 1.
    QTest::newRow("backup, version 257") << false << 257u << int(KtInfo::RE_wrongBackupVersion);
}

void QRProcessorTest::eachProcessorReadsItsVersion()
{
    QFETCH(bool, mobile);
    QFETCH(quint32, version);
    QFETCH(int, error);
    // Both kinds are used through the base class pointer, so the accepted version has to follow
    // the object and not the type of the pointer.
    std::unique_ptr<KtQRBackupProcessor> processor
        = mobile ? std::make_unique<KtMobileQRProcessor>() : std::make_unique<KtQRBackupProcessor>();
    // 513 = 2 * 256 + 1, so the third part carries a single byte.
    const QByteArray data = randomBytes(513);
    const QList<QByteArray> parts = qrtest::writeParts(data, version);
    qrBackupPartS part;
    QCOMPARE(int(processor->decodePart(parts.at(2), part)), error);
    // For a refused version only the returned error counts; the decoded part is not looked at.
    if (error != KtInfo::RE_noError)
        return;
    QCOMPARE(part.partNumber, 3u);
    QCOMPARE(part.count, 3);
    // The set id is the first four digest bytes read as a little-endian number, which gives the
    // same value on any machine.
    QCOMPARE(part.setId, qFromLittleEndian<quint32>(qrtest::shortDigest(data).constData()));
    QCOMPARE(part.payload, data.mid(512));
    for (const QByteArray& code : parts)
        processor->onCodeDetected(code);
    QVERIFY(processor->complete());
    QCOMPARE(processor->backupData(), data);
}

void QRProcessorTest::forgedSetIsRefusedAndForgotten()
{
    // Every part's own check is right, but the set id is not the data's.
    const QByteArray data = randomBytes(400);
    const QByteArray forged = qrtest::shortDigest("not the data");
    const QByteArray one = qrtest::part(1, 1, 2, forged, data.first(256));
    const QByteArray two = qrtest::part(1, 2, 2, forged, data.mid(256));
    KtQRBackupProcessor processor;
    // The id can be compared with the data only once all parts are in, so this part is still
    // accepted.
    processor.onCodeDetected(two);
    SignalLog log(processor);
    processor.onCodeDetected(one);
    // The completing part is never reported as available: the error comes first, then the held
    // part is dropped with the signals of a reset. Without that the true set, which has another
    // id, would be refused below.
    QCOMPARE(log.take(), (QStringList{ "error 4", "available 4294967295", "rows- 0-1", "size 0" }));
    QVERIFY(!processor.complete());
    QCOMPARE(processor.backupData(), QByteArray());

    // A forged set of one part is refused without anything held.
    processor.onCodeDetected(qrtest::part(1, 1, 1, forged, data));
    // The log has no row or size entry, so the digest is checked before a one-part set reaches the
    // model.
    QCOMPARE(log.take(), QStringList{ "error 4" });
    // The true set goes through afterwards.
    for (const QByteArray& code : qrtest::writeParts(data, 1))
        processor.onCodeDetected(code);
    QVERIFY(processor.complete());
    QCOMPARE(processor.backupData(), data);
}

void QRProcessorTest::largestCountIsAccepted()
{
    KtQRBackupProcessor processor;
    QSignalSpy errors(&processor, &KtQRBackupProcessor::errorDetected);
    // Both limits at once: the largest count, and a part number equal to the count. One code is
    // enough to create all 4096 rows.
    processor.onCodeDetected(qrtest::part(1, 4096, 4096, qrtest::shortDigest("big"), "last"));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(processor.size(), KtQRBackupProcessor::kMaxParts);
    QCOMPARE(processor.model()->rowCount(), 4096);
    QCOMPARE(processor.model()->data(processor.model()->index(4095, 0), KtBackupModel::AvailableRole), QVariant(true));
}

void QRProcessorTest::modelAnswersByRole()
{
    KtQRBackupProcessor processor;
    auto* model = qobject_cast<KtBackupModel*>(processor.model());
    QVERIFY(model != nullptr);
    QCOMPARE(model->parent(), nullptr);
    // The roles start at Qt::UserRole + 1, which is 257.
    QCOMPARE(model->roleNames(), (QHash<int, QByteArray>{ { 257, "partNumber" }, { 258, "available" } }));
    QCOMPARE(model->numericRoles(), QList<int>{ 257 });
    QCOMPARE(model->boolRoles(), QList<int>{ 258 });
    QCOMPARE(model->dateTimeRoles(), QList<int>());
    // Without rows there is no valid index, and the answer is an empty QVariant.
    QCOMPARE(model->data(model->index(0, 0), 257), QVariant());
    // 520 bytes give three parts. Only the second is fed, so row 1 is available and row 2 is not.
    processor.onCodeDetected(qrtest::writeParts(randomBytes(520), 1).at(1));
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 1);
    const QModelIndex second = model->index(1, 0);
    QCOMPARE(model->data(second, 257), QVariant(2));
    // The display and edit roles answer with the part number, and so does data() without a role,
    // which means the display role.
    QCOMPARE(model->data(second, Qt::DisplayRole), QVariant(2));
    QCOMPARE(model->data(second, Qt::EditRole), QVariant(2));
    QCOMPARE(model->data(second), QVariant(2));
    QCOMPARE(model->data(second, 258), QVariant(true));
    QCOMPARE(model->data(model->index(2, 0), 258), QVariant(false));
    QCOMPARE(model->data(second, Qt::DecorationRole), QVariant());
    QCOMPARE(model->data(second, 259), QVariant());
    QCOMPARE(model->data(QModelIndex(), 257), QVariant());
    // The model is read-only from outside; its flags change through the processor.
    QVERIFY(!model->setData(second, 7, 257));
    QCOMPARE(model->dataFromRow(0, "partNumber"), QVariant(1));
    QCOMPARE(model->dataFromRow(1, "available"), QVariant(true));
    // A part number without a row reports nothing.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The argument is a part number, so the row is one less: 9 lies beyond the three rows, and 0
    // would be the row before the first.
    model->onAvailableChanged(9);
    model->onAvailableChanged(0);
    QCOMPARE(changed.count(), 0);
}

void QRProcessorTest::qmlSeesTheTypes()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The properties are declared with the types themselves, so the component fails to load if one
    // of them is not registered. The rows binding also needs rowCount() to be callable from QML.
    component.setData(R"(
        import QtQml
        import com.halvern.kettara
        QtObject {
            property KtQRBackupProcessor backup: KtQRBackupProcessor {}
            property KtMobileQRProcessor mobile: KtMobileQRProcessor {}
            property KtQRTextProcessor text: KtQRTextProcessor {}
            property int rows: backup.model.rowCount()
            property int size: mobile.size
            property bool complete: backup.complete
        }
    )",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QCOMPARE(root->property("rows").toInt(), 0);
    QCOMPARE(root->property("complete").toBool(), false);

    QQmlComponent refused(&engine);
    // The type is known to QML but cannot be created there. The message is checked because an
    // unknown type would fail to load as well.
    refused.setData("import com.halvern.kettara\nKtBackupModel {}\n", QUrl());
    std::unique_ptr<QObject> none(refused.create());
    QVERIFY(!none);
    QVERIFY2(refused.errorString().contains("backend creates"), qPrintable(refused.errorString()));
}

// No window is opened, and QtQml's QtObject needs no GUI application.
QTEST_GUILESS_MAIN(QRProcessorTest)
#include "QRProcessor_test.moc"
