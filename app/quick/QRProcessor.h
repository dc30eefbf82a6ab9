#pragma once
// The base of the objects that turn scanned QR codes into something the interface uses: a text, or
// the reassembled data of a device backup. The QR-code filter hands each decoded code to the
// processor set as its processor.

#include <QByteArray>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QRProcessor : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

public slots:
    // One call per decoded code; data is the code's raw content.
    virtual void onCodeDetected(QByteArray data) = 0;
};
