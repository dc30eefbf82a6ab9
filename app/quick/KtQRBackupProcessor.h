#pragma once
// Collects the parts of a device backup shown as a series of QR codes. Each code carries one part:
//
//   offset 0   8 bytes  "KETTARA" and a zero byte
//          8   4        format version: 1 device backup, 2 device data (KtMobileQRProcessor)
//         12   4        part number, 1 to count
//         16   4        count of parts in the set, 1 to kMaxParts
//         20   4        set id: the first four bytes of SHA-256(SHA-256(whole data))
//         24   4        check: the first four bytes of SHA-256(SHA-256(payload))
//         28   n        payload, this part's slice of the data (n may be 0)
//
// Integers are unsigned 32-bit little-endian; set id and check keep the digest's byte order. The
// payloads in ascending part number give the data back. Parts of one set are collected whatever
// their order; a part already held is ignored; a set whose reassembled data does not match its set
// id is refused and forgotten. Everything runs on the thread that owns the processor.

#include "models/KtItemModel.h"
#include "quick/QRProcessor.h"
#include "types/KtInfo.h"

#include <QList>
#include <QMap>
#include <QtGlobal>

class KtBackupModel;

// One decoded part.
struct qrBackupPartS {
    quint32 partNumber = 0;
    int count = 0;
    quint32 setId = 0;
    QByteArray payload;
};

class KtQRBackupProcessor : public QRProcessor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(QList<quint32> available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)
    Q_PROPERTY(KtItemModel* model READ model CONSTANT)

public:
    static constexpr int kHeaderBytes = 28;
    // The largest count of a set: far above any backup's (a part carries up to 256 bytes), and a
    // row count the parts model can show.
    static constexpr int kMaxParts = 4096;
    static constexpr quint32 kResetIndex = 4294967295u;

    explicit KtQRBackupProcessor(QObject* parent = nullptr);
    ~KtQRBackupProcessor() override;

    int size() const { return size_; }
    QList<quint32> available() const;
    bool complete() const;
    KtItemModel* model() const;
    // Whether part partNumber is held.
    bool holds(quint32 partNumber) const;

    // Forgets every part, the count and the set.
    Q_INVOKABLE void reset();
    // The payloads held, in ascending part number (whether or not the set is complete).
    Q_INVOKABLE QByteArray backupData() const;

    // The first four bytes of SHA-256(SHA-256(data)) read as a little-endian number: the set id of
    // data, or the check of a payload.
    static quint32 shortDigest(const QByteArray& data);
    // One part of format version version: the header, then payload.
    static QByteArray encodePart(
        quint32 version, quint32 partNumber, quint32 count, quint32 setId, const QByteArray& payload);

    // Reads one code as a part of this processor's format version into part: RE_notBackup for a
    // code that is no part (too short, another magic, a count or part number out of range),
    // RE_wrongBackupVersion, RE_crcError for a payload that does not match its check.
    virtual KtInfo::RestoreErrorE decodePart(const QByteArray& data, qrBackupPartS& part);

public slots:
    void onCodeDetected(QByteArray data) override;

signals:
    void sizeChanged();
    // idx: the part number just stored, or kResetIndex after a reset.
    void availableChanged(uint idx);
    void completeChanged();
    void errorDetected(KtInfo::RestoreErrorE error);

protected:
    // decodePart for the given format version.
    static KtInfo::RestoreErrorE decodePartOfVersion(const QByteArray& data, qrBackupPartS& part, quint32 version);

private:
    // Whether the payloads held with part added give data whose set id is the part's.
    bool setIdMatches(const qrBackupPartS& part) const;

    int size_ = 0;
    QMap<quint32, QByteArray> parts;
    quint32 setId = 0;
    KtBackupModel* model_ = nullptr;
};
